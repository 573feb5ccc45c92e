// How a long engine operation tells the player what it is doing. The main window fills these in
// with its status bar, progress bar and hourglass; the command-line tool prints; tests record.
// An empty function is simply not called.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace tessaly {

struct ProgressReporter {
    std::function<void(std::string_view text)> SetStatusText;
    std::function<void(bool visible)> ShowProgress;
    std::function<void(int32_t value)> SetProgressValue;
    std::function<void(bool busy)> SetBusyPointer;  // the hourglass while true

    void Status(std::string_view text) const {
        if (SetStatusText) SetStatusText(text);
    }
    void Show(bool visible) const {
        if (ShowProgress) ShowProgress(visible);
    }
    void Value(int32_t value) const {
        if (SetProgressValue) SetProgressValue(value);
    }
    void Busy(bool busy) const {
        if (SetBusyPointer) SetBusyPointer(busy);
    }
};

}  // namespace tessaly
