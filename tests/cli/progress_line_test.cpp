// The progress line on a terminal: its text, how often it is drawn, and that it is erased.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "cli/progress_line.h"

namespace {

using namespace std::chrono_literals;
using tessaly::cli::ProgressLine;

constexpr const char* kErase = "\r\x1b[K";

TEST(ProgressLine, TextShowsTheBarTheCountTheRateAndTheTimeLeft) {
    const struct {
        int done;
        int total;
        std::chrono::milliseconds elapsed;
        const char* text;
    } cases[] = {
        {0, 10, 0ms, "[....................] 0/10 puzzles"},
        {5, 10, 2000ms, "[##########..........] 5/10 puzzles  2.5/s  0:02 left"},
        {1, 3, 500ms, "[######..............] 1/3 puzzles  2.0/s  0:01 left"},
        {10, 10, 4000ms, "[####################] 10/10 puzzles  2.5/s"},
        {12, 400, 1000ms, "[....................] 12/400 puzzles  12/s  0:32 left"},
        {1, 100, 90000ms, "[....................] 1/100 puzzles  0.0/s  148:30 left"},
        {7, 0, 2000ms, "7 puzzles  3.5/s"},  // a total not known in advance
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressLine::Text(c.done, c.total, "puzzles", c.elapsed), c.text)
            << c.done << "/" << c.total;
    }
}

TEST(ProgressLine, DrawnAtMostTenTimesASecondAfterItsDelayAndErasedAtTheEnd) {
    std::ostringstream terminal;
    auto now = std::chrono::steady_clock::time_point{} + 1h;
    {
        ProgressLine line(terminal, 4, "puzzles", 1000ms, [&] { return now; });
        line.Advance();
        now += 999ms;
        line.Tick();
        EXPECT_EQ(terminal.str(), "");  // not before a second
        now += 1ms;
        line.Tick();
        EXPECT_EQ(terminal.str(),
                  std::string(kErase) + "[#####...............] 1/4 puzzles  1.0/s  0:03 left");
        terminal.str("");
        now += 99ms;
        line.Advance();
        EXPECT_EQ(terminal.str(), "");  // a tenth of a second after the last drawing, no sooner
        now += 1ms;
        line.Tick();
        EXPECT_EQ(terminal.str(),
                  std::string(kErase) + "[##########..........] 2/4 puzzles  1.8/s  0:01 left");
        terminal.str("");
        // Other output takes the line off; it comes back when a drawing is due again.
        line.Clear();
        EXPECT_EQ(terminal.str(), kErase);
        line.Clear();
        EXPECT_EQ(terminal.str(), kErase);
        terminal.str("");
        now += 100ms;
        line.Advance();
        EXPECT_EQ(terminal.str().rfind(kErase, 0), 0u);
        EXPECT_NE(terminal.str().find("3/4 puzzles"), std::string::npos);
        terminal.str("");
    }
    EXPECT_EQ(terminal.str(), kErase);  // erased when done
}

TEST(ProgressLine, ACommandDoneBeforeTheLineWasDueLeavesNothing) {
    std::ostringstream terminal;
    auto now = std::chrono::steady_clock::time_point{} + 1h;
    {
        ProgressLine line(terminal, 2, "puzzles", 1000ms, [&] { return now; });
        line.Advance();
        now += 500ms;
        line.Advance();
        line.Finish();
        now += 1000ms;
        line.Advance();
    }
    EXPECT_EQ(terminal.str(), "");
}

}  // namespace
