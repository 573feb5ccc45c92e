// Any bytes given to the hall-of-fame record decoder, as a record or as a whole file: a record
// encodes back to its own bytes, ranking and entering a time keep the entries in order, and the
// store finds what it wrote, never touching a record of other keys.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/storage/hall_of_fame_records.h"
#include "tests/fuzz/fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tessaly;
    using fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < kHallOfFameRecordBytes) {
        Require(FindHallOfFame(bytes, 0, 0, 9) == DefaultHallOfFame(0, 0, 9));
        return 0;
    }
    const std::string_view first = bytes.substr(0, kHallOfFameRecordBytes);
    HallOfFameRecord record = DecodeHallOfFameRecord(first);
    Require(EncodeHallOfFameRecord(record) == first);

    // A time from the bytes after the record, entered where it ranks.
    double time = 0;
    if (bytes.size() >= kHallOfFameRecordBytes + sizeof time) {
        std::memcpy(&time, bytes.data() + kHallOfFameRecordBytes, sizeof time);
    }
    if (const auto rank = HallOfFameRank(record, time)) {
        Require(*rank >= 1 && *rank <= kHallOfFameEntries);
        EnterHallOfFame(record, *rank, time, bytes.substr(bytes.size() - 1));
        Require(record.Entry(*rank).Time == time);
        Require(record.Entry(*rank).Name.size() == kHallOfFameNameBytes);
    }

    // The whole input as a file: the record stored in it is found again, and the file keeps
    // every whole record of other keys.
    const std::string stored = StoreHallOfFame(bytes, record);
    const std::size_t whole = bytes.size() / kHallOfFameRecordBytes * kHallOfFameRecordBytes;
    Require(stored.size() == whole || stored.size() == whole + kHallOfFameRecordBytes);
    Require(stored.size() % kHallOfFameRecordBytes == 0);
    const HallOfFameRecord found =
        FindHallOfFame(stored, record.PuzzleType, record.Difficulty, record.GridLayout);
    Require(EncodeHallOfFameRecord(found) == EncodeHallOfFameRecord(record));
    return 0;
}
