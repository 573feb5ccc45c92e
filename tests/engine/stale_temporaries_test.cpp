// The temporary files a killed write left behind: found by their exact naming, removed only when
// they belong to one of our files and are older than a write can take; nothing else is touched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/storage/stale_temporaries.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

TEST(StaleTemporaries, TheNamingGivesTheTarget) {
    const struct {
        const char* name;
        TemporaryNaming naming;
        const char* target;
    } cases[] = {
        {"HallOfFame.dat.qWxYzA", TemporaryNaming::BesideTarget, "HallOfFame.dat"},
        {"HallOfFame.dat.qWxYz", TemporaryNaming::BesideTarget, ""},    // five
        {"HallOfFame.dat.qWxYzAb", TemporaryNaming::BesideTarget, ""},  // seven
        {"HallOfFame.dat.qW1YzA", TemporaryNaming::BesideTarget, ""},   // a digit
        {"HallOfFame.dat.backup", TemporaryNaming::BesideTarget, ""},   // a word
        {"HallOfFame.dat.BACKUP", TemporaryNaming::BesideTarget, ""},
        {"HallOfFame.dat.Backup", TemporaryNaming::BesideTarget, ""},
        {"HallOfFame.dat.BackUp", TemporaryNaming::BesideTarget, "HallOfFame.dat"},
        {"HallOfFame.dat-qWxYzA", TemporaryNaming::BesideTarget, ""},
        {".qWxYzA", TemporaryNaming::BesideTarget, ""},
        {".a.tsy.a1B2c3", TemporaryNaming::HiddenBesideTarget, "a.tsy"},
        {"a.tsy.a1B2c3", TemporaryNaming::HiddenBesideTarget, ""},  // not hidden
        {".a.tsy.a1B2c", TemporaryNaming::HiddenBesideTarget, ""},
        {".a.tsy.a1B2c_", TemporaryNaming::HiddenBesideTarget, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TemporaryTarget(c.name, c.naming), c.target) << c.name;
    }
}

TEST(StaleTemporaries, OnlyOldTemporariesOfOurFilesGo) {
    const fs::path folder =
        fs::temp_directory_path() / ("stale_temporaries_test_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto old =
        fs::file_time_type::clock::now() - kStaleTemporaryAge - std::chrono::seconds(5);
    const auto recent =
        fs::file_time_type::clock::now() - kStaleTemporaryAge + std::chrono::seconds(30);
    const struct {
        const char* name;
        bool old;
        bool goes;
    } files[] = {
        {"HallOfFame.dat", true, false},        // the file itself
        {"HallOfFame.dat.qWxYzA", true, true},  // a killed write's
        {"LastGame.tsy.AbCdEf", true, true},
        {"HallOfFame.dat.RsTuVw", false, false},  // a write under way, perhaps
        {"HallOfFame.dat.backup", true, false},   // the player's, by its name
        {"HallOfFame.dat.bak", true, false},
        {"HallOfFame.dat.backup1", true, false},
        {"Other.dat.qWxYzA", true, false},  // not one of ours
        {"HallOfFame.dat.qW1YzA", true, false},
    };
    for (const auto& f : files) {
        std::ofstream(folder / f.name) << "x";
        fs::last_write_time(folder / f.name, f.old ? old : recent);
    }
    // A folder and a link named like temporaries are never removed.
    fs::create_directory(folder / "LastGame.tsy.GhIjKl");
    fs::last_write_time(folder / "LastGame.tsy.GhIjKl", old);
    fs::create_symlink(folder / "HallOfFame.dat", folder / "HallOfFame.dat.MnOpQr");

    RemoveStaleTemporaries(folder.string(), TemporaryNaming::BesideTarget,
                           [](std::string_view target) {
                               return target == "HallOfFame.dat" || target == "LastGame.tsy";
                           });
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        left.insert(entry.path().filename().string());
    for (const auto& f : files)
        EXPECT_EQ(left.count(f.name), f.goes ? 0u : 1u) << f.name;
    EXPECT_EQ(left.count("LastGame.tsy.GhIjKl"), 1u);
    EXPECT_EQ(left.count("HallOfFame.dat.MnOpQr"), 1u);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tessaly
