// HallOfFame.dat on disk: where it lives, reading one table from it and writing one table into it.
// The bytes of the records are the engine's (engine/storage/hall_of_fame_records.h); this file
// only moves them between the disk and memory. Callers: RecordTime and HallOfFame_frm.
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

#include "engine/storage/hall_of_fame_records.h"

namespace tessaly {

// A failure of the file system under the hall of fame (a folder that cannot be made, a file that
// cannot be read or replaced). what() is the reason in UTF-8, ready to be shown to the player.
class HallOfFameError : public std::runtime_error {
public:
    explicit HallOfFameError(const QString& reason);
    [[nodiscard]] QString Reason() const;
};

// The per-user data folder's HallOfFame.dat: ~/.local/share/Tessaly/HallOfFame.dat, or under
// $XDG_DATA_HOME when that is set. The folder does not depend on the application's names, so the
// program and its tests find the file at the same place.
[[nodiscard]] QString HallOfFamePath();

// The stored table with these keys, else the default one. Only whole records within the first
// MaxHallOfFameBytes of the file are read, whatever its size; a partial record at the end of a
// damaged file is ignored. A missing file is created empty (a folder that cannot be written leaves
// it missing, which reads as the default just the same).
// Throws HallOfFameError when an existing file cannot be read.
[[nodiscard]] HallOfFameRecord ReadHallOfFame(int32_t type, int32_t difficulty, int32_t layout);

// Writes the table over the first stored record with its keys, else after the last whole record.
// The new file is written beside the old one and renamed over it, so a failure leaves the old
// file as it was; every whole record of the old file is kept, a partial tail is dropped.
// Throws HallOfFameError when the folder cannot be made, the old file cannot be read or is larger
// than a store can be (it is then left as it is), or the new file cannot be written.
void WriteHallOfFame(const HallOfFameRecord& record);

}  // namespace tessaly
