// The game tests' entry: a temporary settings folder, the offscreen platform, one application.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/board/board_accessibility.h"

int main(int argc, char** argv) {
    // The settings store finds its folder on first use, so the folder is set before anything.
    QTemporaryDir configFolder;
    if (!configFolder.isValid()) return 1;
    setenv("XDG_CONFIG_HOME", configFolder.path().toLocal8Bit().constData(), 1);
    // The hall of fame lives in the data folder: a temporary one too, never the user's.
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid()) return 1;
    setenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit().constData(), 1);
    // The program's own update check never reaches the network from a test: its address is a
    // closed port here, and a test that checks for updates serves the file itself.
    setenv("TESSALY_UPDATE_URL", "http://127.0.0.1:1/CurrentVersion.txt", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    tessaly::InstallAccessibleInterfaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
