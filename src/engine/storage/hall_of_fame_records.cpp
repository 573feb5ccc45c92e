/*
 * Maps hall-of-fame records to fixed 302-byte blocks and back, and edits the byte string of a
 * whole file. Each block holds 12 bytes of keys, then five 58-byte entries, each a little-endian
 * double followed by a 50-byte name (12 + 5 * 58 = 302). FindHallOfFame and StoreHallOfFame scan
 * the file block by block, decoding each block to compare its three keys. HallOfFameRank and
 * EnterHallOfFame change a decoded record, which is then encoded and stored again.
 */
#include "engine/storage/hall_of_fame_records.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/difficulty.h"
#include "engine/core/grid_layout.h"

namespace tessaly {

namespace {

constexpr std::size_t kKeysBytes = 12;
// Eight bytes of the double's bits, then the name.
constexpr std::size_t kEntryBytes = 8 + kHallOfFameNameBytes;

// Writes byte i as bits 8i to 8i+7, which is little-endian order. `out` must already reach offset
// + bytes.
void PutUint(std::string& out, std::size_t offset, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFFu);
    }
}

uint64_t GetUint(std::string_view in, std::size_t offset, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // Going through unsigned char keeps bytes above 0x7F from sign-extending into the high
        // bits.
        value |= static_cast<uint64_t>(
                     static_cast<unsigned char>(in[offset + static_cast<std::size_t>(i)]))
                 << (8 * i);
    }
    return value;
}

// Truncating division drops a partial tail: a 700-byte file holds 2 records, and its last 96 bytes
// are ignored.
std::size_t WholeRecords(std::string_view file) {
    return file.size() / kHallOfFameRecordBytes;
}

std::string_view RecordAt(std::string_view file, std::size_t index) {
    return file.substr(index * kHallOfFameRecordBytes, kHallOfFameRecordBytes);
}

// The time as ranking sees it: a damaged time (not a number, infinite or negative, which no game
// gives) is slower than every real one, so a table of them still takes new times and loses them
// one by one; compared with each other, damaged times are equal.
double RankingTime(double time) {
    return std::isfinite(time) && time >= 0 ? time : std::numeric_limits<double>::infinity();
}

}  // namespace

std::size_t MaxHallOfFameBytes() {
    constexpr std::size_t kRecordsPerCombination = 5;
    std::size_t combinations = 0;
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            // Every layout the type has adds one combination per difficulty, from kEasy through
            // kDifficult.
            if (TypeHasLayout(type, code)) combinations += kDifficult - kEasy + 1;
        }
    }
    return combinations * kRecordsPerCombination * kHallOfFameRecordBytes;
}

std::string FitHallOfFameName(std::string_view latin1) {
    std::string name(latin1.substr(0, kHallOfFameNameBytes));
    name.resize(kHallOfFameNameBytes, ' ');
    return name;
}

HallOfFameRecord DefaultHallOfFame(int32_t type, int32_t difficulty, int32_t layout) {
    HallOfFameRecord record{type, difficulty, layout, {}};
    for (int i = 1; i <= kHallOfFameEntries; ++i) {
        // Entry 1 is (5 + 10) / 1440 days, which is 15 minutes; entry 5 is 55 minutes.
        record.Entry(i) = {(5.0 + 10.0 * i) / 1440.0, FitHallOfFameName(kDefaultHallOfFameName)};
    }
    return record;
}

std::string EncodeHallOfFameRecord(const HallOfFameRecord& record) {
    std::string out(kHallOfFameRecordBytes, '\0');
    // Negative keys are written as their two's-complement bits, and the casts in
    // DecodeHallOfFameRecord turn them back.
    PutUint(out, 0, static_cast<uint32_t>(record.PuzzleType), 4);
    PutUint(out, 4, static_cast<uint32_t>(record.Difficulty), 4);
    PutUint(out, 8, static_cast<uint32_t>(record.GridLayout), 4);
    for (int i = 1; i <= kHallOfFameEntries; ++i) {
        const std::size_t at = kKeysBytes + kEntryBytes * static_cast<std::size_t>(i - 1);
        // bit_cast stores the double's exact bits, so a damaged time such as NaN survives a round
        // trip unchanged.
        PutUint(out, at, std::bit_cast<uint64_t>(record.Entry(i).Time), 8);
        // The fitted name is exactly 50 bytes, so the replace keeps the record at 302 bytes.
        out.replace(at + 8, kHallOfFameNameBytes, FitHallOfFameName(record.Entry(i).Name));
    }
    return out;
}

HallOfFameRecord DecodeHallOfFameRecord(std::string_view bytes) {
    assert(bytes.size() >= kHallOfFameRecordBytes);
    HallOfFameRecord record;
    record.PuzzleType = static_cast<int32_t>(static_cast<uint32_t>(GetUint(bytes, 0, 4)));
    record.Difficulty = static_cast<int32_t>(static_cast<uint32_t>(GetUint(bytes, 4, 4)));
    record.GridLayout = static_cast<int32_t>(static_cast<uint32_t>(GetUint(bytes, 8, 4)));
    for (int i = 1; i <= kHallOfFameEntries; ++i) {
        const std::size_t at = kKeysBytes + kEntryBytes * static_cast<std::size_t>(i - 1);
        record.Entry(i).Time = std::bit_cast<double>(GetUint(bytes, at, 8));
        // The stored name is taken as it stands, without trimming the blank padding.
        record.Entry(i).Name = std::string(bytes.substr(at + 8, kHallOfFameNameBytes));
    }
    return record;
}

HallOfFameRecord FindHallOfFame(std::string_view file, int32_t type, int32_t difficulty,
                                int32_t layout) {
    // First match wins; any later records with the same keys are never read.
    for (std::size_t i = 0; i < WholeRecords(file); ++i) {
        const HallOfFameRecord record = DecodeHallOfFameRecord(RecordAt(file, i));
        if (record.HasKeys(type, difficulty, layout)) return record;
    }
    return DefaultHallOfFame(type, difficulty, layout);
}

std::string StoreHallOfFame(std::string_view file, const HallOfFameRecord& record) {
    const std::size_t count = WholeRecords(file);
    // Only whole records are copied, so the tail of a damaged file is dropped here.
    std::string out(file.substr(0, count * kHallOfFameRecordBytes));
    const std::string encoded = EncodeHallOfFameRecord(record);
    for (std::size_t i = 0; i < count; ++i) {
        const HallOfFameRecord stored = DecodeHallOfFameRecord(RecordAt(file, i));
        if (stored.HasKeys(record.PuzzleType, record.Difficulty, record.GridLayout)) {
            // Only the first matching record is replaced; later duplicates keep their old bytes.
            out.replace(i * kHallOfFameRecordBytes, kHallOfFameRecordBytes, encoded);
            return out;
        }
    }
    out += encoded;
    return out;
}

std::optional<int> HallOfFameRank(const HallOfFameRecord& record, double time) {
    for (int i = 1; i <= kHallOfFameEntries; ++i) {
        // With entries of 15, 25, 35, 45 and 55 minutes, a time of 25 minutes gets rank 3, because
        // 25 is not strictly greater than 25. A damaged time ranks as infinity, and no entry is
        // greater than that.
        if (RankingTime(record.Entry(i).Time) > RankingTime(time)) return i;
    }
    return std::nullopt;
}

void EnterHallOfFame(HallOfFameRecord& record, int rank, double time, std::string_view latin1Name) {
    assert(rank >= 1 && rank <= kHallOfFameEntries);
    // Copies from the bottom up, so each entry is read before it is overwritten; the old entry 5
    // is discarded.
    for (int k = kHallOfFameEntries; k > rank; --k)
        record.Entry(k) = record.Entry(k - 1);
    record.Entry(rank) = {time, FitHallOfFameName(latin1Name)};
}

}  // namespace tessaly
