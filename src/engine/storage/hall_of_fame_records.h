// The hall of fame's records: five fastest times per type, difficulty and layout, as the
// 302-byte records of HallOfFame.dat, and the rules for entering a new time. The file itself is
// the game's; these functions work on its bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

inline constexpr std::size_t kHallOfFameRecordBytes = 302;
inline constexpr std::size_t kHallOfFameNameBytes = 50;
inline constexpr int kHallOfFameEntries = 5;
inline constexpr const char* kDefaultHallOfFameName = "Ansel Thorne";

// The most bytes a hall of fame can hold: five records for every type, layout and difficulty.
// The store writes one record per combination; the room for four more each keeps the records of
// a file that another copy or version of the game has added to. Nothing past it is ever read, and
// the store never writes a file that would exceed it.
[[nodiscard]] std::size_t MaxHallOfFameBytes();

struct HallOfFameEntry {
    double Time = 0;   // days: one minute is 1/1440
    std::string Name;  // exactly 50 Latin-1 bytes, padded with blanks

    bool operator==(const HallOfFameEntry&) const = default;
};

struct HallOfFameRecord {
    int32_t PuzzleType = 0;
    int32_t Difficulty = 0;
    int32_t GridLayout = 0;
    std::array<HallOfFameEntry, kHallOfFameEntries> Entries;  // Entries[0] is entry 1, the fastest

    [[nodiscard]] HallOfFameEntry& Entry(int i) { return Entries[static_cast<std::size_t>(i - 1)]; }
    [[nodiscard]] const HallOfFameEntry& Entry(int i) const {
        return Entries[static_cast<std::size_t>(i - 1)];
    }
    [[nodiscard]] bool HasKeys(int32_t type, int32_t difficulty, int32_t layout) const {
        return PuzzleType == type && Difficulty == difficulty && GridLayout == layout;
    }
    bool operator==(const HallOfFameRecord&) const = default;
};

// The Latin-1 name cut to its first 50 bytes or padded with blanks to 50.
[[nodiscard]] std::string FitHallOfFameName(std::string_view latin1);

// The table shown for a combination that has no record yet: 15, 25, 35, 45 and 55 minutes.
[[nodiscard]] HallOfFameRecord DefaultHallOfFame(int32_t type, int32_t difficulty, int32_t layout);

// Little-endian keys, IEEE-754 doubles and 50-byte names at their fixed offsets.
[[nodiscard]] std::string EncodeHallOfFameRecord(const HallOfFameRecord& record);
// Decodes 302 bytes.
[[nodiscard]] HallOfFameRecord DecodeHallOfFameRecord(std::string_view bytes);

// The first whole record of the file's bytes with these keys, else the default. A partial record
// at the end of a damaged file is ignored.
[[nodiscard]] HallOfFameRecord FindHallOfFame(std::string_view file, int32_t type,
                                              int32_t difficulty, int32_t layout);

// The file's new bytes: the record written over the first whole record with its keys, else
// appended after the last whole record. A partial tail is dropped; every whole record is kept.
[[nodiscard]] std::string StoreHallOfFame(std::string_view file, const HallOfFameRecord& record);

// The rank (1..5) a time would take: the first entry strictly slower than it. nullopt when every
// entry is as fast or faster, so an equal time never displaces an older one. A damaged stored
// time (not a number, infinite or negative) counts as slower than any real time; a damaged time
// never enters.
[[nodiscard]] std::optional<int> HallOfFameRank(const HallOfFameRecord& record, double time);

// Shifts the entries from the rank down by one (the last is lost) and puts the time and the name
// (fitted to 50 bytes) at the rank.
void EnterHallOfFame(HallOfFameRecord& record, int rank, double time, std::string_view latin1Name);

}  // namespace tessaly
