// The progress line: its text, and when it is drawn and erased.
#include "cli/progress_line.h"

#include <cstdio>
#include <utility>

namespace tessaly::cli {

namespace {

// The shortest gap between two drawings. Advance calls that come sooner only raise the count.
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kBarWidth = 20;
// Back to the start of the line and erase it.
constexpr const char* kErase = "\r\x1b[K";

}  // namespace

// start_ and firstShow_ call clock_ in their initializers. Members are initialized in declaration
// order, so clock_ must stay declared before start_.
ProgressLine::ProgressLine(std::ostream& terminal, int total, std::string noun,
                           std::chrono::milliseconds showAfter, Clock clock)
    : terminal_(terminal),
      total_(total),
      noun_(std::move(noun)),
      clock_(std::move(clock)),
      start_(clock_()),
      firstShow_(start_ + showAfter) {}

ProgressLine::~ProgressLine() {
    // Finishing here erases the line even when a command returns early.
    Finish();
}

void ProgressLine::Advance() {
    ++done_;
    Redraw();
}

void ProgressLine::Tick() {
    Redraw();
}

void ProgressLine::Clear() {
    // Does nothing when the line is not on the screen, so a short run that never drew writes no
    // escape codes.
    if (!shown_) return;
    terminal_ << kErase << std::flush;
    shown_ = false;
}

void ProgressLine::Finish() {
    if (finished_) return;
    Clear();
    finished_ = true;
}

void ProgressLine::Redraw() {
    if (finished_) return;
    const auto now = clock_();
    if (now < firstShow_) return;
    // The first drawing skips the throttle; after it, drawings are at least 100 ms apart.
    if (drawn_ && now - lastDrawn_ < kRedrawEvery) return;
    terminal_ << kErase << Text(done_, total_, noun_, now - start_) << std::flush;
    lastDrawn_ = now;
    drawn_ = true;
    shown_ = true;
}

std::string ProgressLine::Text(int done, int total, const std::string& noun,
                               std::chrono::steady_clock::duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    const double rate = seconds > 0 ? done / seconds : 0;
    std::string text;
    char part[64];
    if (total > 0) {
        // Integer division. For example, done 12 of total 50 gives 12*20/50 = 4, so
        // "[####................]". Once done reaches total, the bar is full and never longer.
        const int filled = done >= total ? kBarWidth : done * kBarWidth / total;
        text += '[';
        text.append(static_cast<std::size_t>(filled), '#');
        text.append(static_cast<std::size_t>(kBarWidth - filled), '.');
        text += "] ";
        std::snprintf(part, sizeof part, "%d/%d %s", done, total, noun.c_str());
    } else {
        std::snprintf(part, sizeof part, "%d %s", done, noun.c_str());
    }
    text += part;
    if (done > 0) {
        std::snprintf(part, sizeof part, rate >= 10 ? "  %.0f/s" : "  %.1f/s", rate);
        text += part;
        if (total > done) {
            // Seconds left, rounded. For example, (50-12)/3.4 = 11.18, plus 0.5, truncates to 11,
            // printed as "0:11 left".
            const long left = static_cast<long>((total - done) / rate + 0.5);
            std::snprintf(part, sizeof part, "  %ld:%02ld left", left / 60, left % 60);
            text += part;
        }
    }
    return text;
}

}  // namespace tessaly::cli
