// The data folder and its stale temporary files.
#include "game/storage/data_folder.h"

#include <QFile>
#include <QStandardPaths>

#include "engine/storage/stale_temporaries.h"

namespace tessaly {

// Only the path is built; the folder is not created here.
QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tessaly");
}

void RemoveStaleDataTemporaries() {
    // The folder is encoded the way the file system expects file names. Only temporaries whose
    // target is one of the two file names above are removed.
    RemoveStaleTemporaries(QFile::encodeName(DataFolder()).toStdString(),
                           TemporaryNaming::BesideTarget, [](std::string_view target) {
                               return target == kHallOfFameFileName || target == kLastGameFileName;
                           });
}

}  // namespace tessaly
