// Writing the kept game off the window's thread. A write of a few kilobytes waits on the disk for
// its sync and rename: about 8 ms here, and 70 to 160 ms while another program writes a lot,
// which a key press must never wait for. The window makes the text (a fraction of a
// millisecond); a thread of this object's own writes it. Only the latest text still waiting is
// written, and every write and the removal happen in the order they were asked for.
#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tessaly {

class KeptGameWriter {
public:
    KeptGameWriter();
    // Writes the text still waiting, then ends the thread.
    ~KeptGameWriter();
    KeptGameWriter(const KeptGameWriter&) = delete;
    KeptGameWriter& operator=(const KeptGameWriter&) = delete;

    // Asks for the text to be kept; a text still waiting is replaced by it. A failure tells no
    // one: the next change asks again, and closing the window writes with WriteNow.
    void Write(std::string text);
    // Keeps the text at once on the calling thread, after the write under way; a text still
    // waiting is older and is dropped. The failure's message, empty on success.
    [[nodiscard]] QString WriteNow(const std::string& text);
    // Removes the kept game at once, after the write under way; nothing waiting is written.
    void RemoveNow();

private:
    void Run();
    // Drops the waiting text and waits for the write under way; the lock is held on return.
    std::unique_lock<std::mutex> TakeOver();

    std::mutex mutex_;
    std::condition_variable wake_;  // a text waits, or the end has come
    std::condition_variable idle_;  // the write under way has ended
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool ending_ = false;
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace tessaly
