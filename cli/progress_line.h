// One line on a terminal that shows how far a long command has come ("[#####.....] 12/50
// puzzles  3.4/s  0:11 left"), redrawn at most ten times a second and erased when the command
// is done. A command makes one only when standard error is a terminal: a pipe or a file gets
// nothing from it.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace tessaly::cli {

class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Counts to `total` things called `noun` ("puzzles"); a total of 0 is not known in advance
    // (the line then shows the count and the rate only). The line first appears `showAfter`
    // into the command, so a short one shows none.
    ProgressLine(std::ostream& terminal, int total, std::string noun,
                 std::chrono::milliseconds showAfter = std::chrono::milliseconds(0),
                 Clock clock = std::chrono::steady_clock::now);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // One more done; the line is redrawn when its last drawing is a tenth of a second old.
    void Advance();
    // Time passes without anything done (a long one under way): the same redrawing.
    void Tick();
    // Takes the line off the screen, so that other output can go there; it comes back at the
    // next redrawing.
    void Clear();
    // Takes the line off for good.
    void Finish();

    // "[#####.....] 12/50 puzzles  3.4/s  0:11 left" after `elapsed`.
    [[nodiscard]] static std::string Text(int done, int total, const std::string& noun,
                                          std::chrono::steady_clock::duration elapsed);

private:
    void Redraw();

    std::ostream& terminal_;
    const int total_;
    const std::string noun_;
    const Clock clock_;
    const std::chrono::steady_clock::time_point start_;
    const std::chrono::steady_clock::time_point firstShow_;
    std::chrono::steady_clock::time_point lastDrawn_{};
    int done_ = 0;
    bool drawn_ = false;  // drawn at least once, at lastDrawn_
    bool shown_ = false;  // on the screen now
    bool finished_ = false;
};

}  // namespace tessaly::cli
