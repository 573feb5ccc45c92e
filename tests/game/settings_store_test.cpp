// The settings store over the real settings file: defaults, the leading-number rule, nothing
// cached, and the colours read at start-up.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { test::ClearSettings(); }

    // Writes the settings file as a player's editor would, bypassing the store.
    static void WriteFile(const QByteArray& text) {
        const QString path = test::SettingsFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

TEST_F(SettingsStoreTest, MissingKeyGivesTheReadersDefaultAndStoredTextComesBack) {
    EXPECT_EQ(LoadSetting("Settings", "ColorError", "255"), "255");
    StoreSetting("Settings", "ColorError", "128");
    EXPECT_EQ(LoadSetting("Settings", "ColorError", "255"), "128");
    StoreSetting("NewPuzzle", "GridSize", "124");
    EXPECT_EQ(LoadSetting("NewPuzzle", "GridSize", "9"), "124");
    EXPECT_EQ(LoadSetting("NewTridokuPuzzle", "GridSize", "9"), "9");
}

TEST_F(SettingsStoreTest, TheFileIsTheOneTheReadmeAndTheManualPageName) {
    StoreSetting("Settings", "ColorError", "128");
    // Under the user's configuration folder, as the INI format names it.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    EXPECT_TRUE(QFileInfo(config + "/Tessaly/Tessaly.ini").isFile());
    for (const char* document : {"README.md", "data/man/tessaly.6"}) {
        QFile file(QStringLiteral(TESSALY_SOURCE_DIR "/") + document);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document;
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("~/.config/Tessaly/Tessaly.ini")) << document;
        EXPECT_FALSE(text.contains("Tessaly.conf")) << document;
    }
}

TEST_F(SettingsStoreTest, EveryReadSeesTheFileAsItIsNow) {
    StoreSetting("Settings", "ShadeCurrentRanges", "1");
    EXPECT_TRUE(LoadSwitch(settings::kSettings, settings::kShadeCurrentRanges));
    WriteFile("[Settings]\nShadeCurrentRanges=0\nTimePenalties=0\n");
    EXPECT_FALSE(LoadSwitch(settings::kSettings, settings::kShadeCurrentRanges));
    WriteFile("[Settings]\nShadeCurrentRanges=2\n");
    EXPECT_TRUE(LoadSwitch(settings::kSettings, settings::kShadeCurrentRanges));
}

TEST_F(SettingsStoreTest, EmptyStoreGivesTheStartUpColours) {
    CellColors colors;
    ReadColorSettings(colors);
    EXPECT_EQ(colors.nColorBackground, 0xFFFFFF);
    EXPECT_EQ(colors.nColorCellHint, 0x00FF00);
    EXPECT_EQ(colors.nColorError, 0x0000FF);
    EXPECT_EQ(colors.nColorSudokuX, 0x909090);
    // The shaded background is light yellow here, although the Settings window offers grey.
    EXPECT_EQ(colors.nColorHighBackground, 0xC0FFFF);
    EXPECT_EQ(colors.nColorHighCellHint, 0x00C000);
    EXPECT_EQ(colors.nColorHighError, 0x0000C0);
    EXPECT_EQ(colors.nColorHighSudokuX, 0x808080);
    EXPECT_EQ(LoadInt32(settings::kSettings, settings::kColorCellHighlight), 0x0080FF);
    EXPECT_TRUE(LoadSwitch(settings::kSettings, settings::kTimePenalties));
    EXPECT_EQ(LoadNumber(settings::kSettings, settings::kTimePenaltyHighlightNextCell), 500);
}

TEST_F(SettingsStoreTest, OddTextReadsByItsLeadingNumber) {
    struct Case {
        QByteArray stored;
        int32_t colour;
    };
    const Case cases[] = {
        {"blue", 0},                  // no number at all: black
        {"255xyz", 255},              // the leading number
        {"65280.9", 65280},           // the fraction dropped
        {"-1", -1},                   // a sign is part of the number
        {"99999999999999999999", 0},  // too large for a colour: black
        {"\"12, 34\"", 12},           // quoted text with a comma
        {"12, 34", 12},               // unquoted, which the INI reader splits at the comma
        {"", 0},
    };
    for (const Case& c : cases) {
        WriteFile("[Settings]\nColorError=" + c.stored + "\n");
        CellColors colors;
        ReadColorSettings(colors);
        EXPECT_EQ(colors.nColorError, c.colour) << "stored: " << c.stored.constData();
        EXPECT_EQ(colors.nColorBackground, 0xFFFFFF);
    }
}

TEST_F(SettingsStoreTest, SwitchesAndPenaltiesFollowTheLeadingNumber) {
    WriteFile("[Settings]\nTimePenalties=off\nTimePenaltyHighlightError=7.5 seconds\n");
    EXPECT_FALSE(LoadSwitch(settings::kSettings, settings::kTimePenalties));
    EXPECT_DOUBLE_EQ(LoadNumber(settings::kSettings, settings::kTimePenaltyHighlightError), 7.5);
}

// A settings file far larger than any the game writes is set aside (the player told once) and
// the defaults used; one of exactly 1 MiB is still the player's settings file.
TEST_F(SettingsStoreTest, ASettingsFilePastOneMebibyteIsSetAsideOnce) {
    const QString path = test::SettingsFilePath();
    const QString aside = QFileInfo(path).absolutePath() + "/Tessaly.too-large.ini";
    constexpr qint64 kMebibyte = 1024 * 1024;
    for (const qint64 size : {kMebibyte - 1, kMebibyte, kMebibyte + 1}) {
        SCOPED_TRACE(size);
        QFile::remove(aside);
        QByteArray text = "[Settings]\nColorError=128\n; ";
        text += QByteArray(size - text.size() - 1, 'x') + '\n';
        ASSERT_EQ(text.size(), size);
        WriteFile(text);
        const QString told = SetAsideOversizedSettings();
        if (size <= kMebibyte) {
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
            EXPECT_EQ(QFileInfo(path).size(), size);
            EXPECT_EQ(LoadSetting("Settings", "ColorError", "255"), "128");
            continue;
        }
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(aside))) << told.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(QFileInfo(aside).size(), size);
        EXPECT_EQ(LoadSetting("Settings", "ColorError", "255"), "255");
        // Told once: the next start finds nothing to set aside.
        EXPECT_TRUE(SetAsideOversizedSettings().isEmpty());
    }
    QFile::remove(aside);
}

// A write of the store killed before its rename leaves its temporary file; the next write removes
// it, and nothing else.
TEST_F(SettingsStoreTest, TheNextWriteRemovesAStaleTemporaryFile) {
    const QFileInfo file(test::SettingsFilePath());
    QDir().mkpath(file.absolutePath());
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const QString stale = file.absoluteFilePath() + ".qWxYzA";
    const QString fresh = file.absoluteFilePath() + ".RsTuVw";
    const QString mine = file.absoluteFilePath() + ".backup";
    for (const QString& path : {stale, fresh, mine}) {
        QFile temporary(path);
        ASSERT_TRUE(temporary.open(QIODevice::WriteOnly));
        temporary.write("[Settings]\n");
        ASSERT_TRUE(temporary.flush());  // the write's own time first, then the one set here
        if (path != fresh)
            ASSERT_TRUE(temporary.setFileTime(old, QFileDevice::FileModificationTime));
    }
    StoreSetting("Settings", "ColorError", "128");
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(fresh));
    EXPECT_TRUE(QFileInfo::exists(mine));
    QFile::remove(fresh);
    QFile::remove(mine);
}

}  // namespace
}  // namespace tessaly
