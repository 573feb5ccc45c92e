// The kept game's writing thread.
#include "game/storage/kept_game_writer.h"

#include "game/storage/resume_file.h"

namespace tessaly {

KeptGameWriter::KeptGameWriter() : thread_([this] { Run(); }) {}

// Run returns only when nothing waits, so a text handed to Write before the destructor is still
// written before join returns.
KeptGameWriter::~KeptGameWriter() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// Any text not yet taken is replaced, so only the latest one is written.
void KeptGameWriter::Write(std::string text) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        waiting_ = std::move(text);
    }
    wake_.notify_one();
}

// The waiting text is dropped. A write already under way is allowed to finish, and the function
// returns with the lock still held, so the thread can take nothing new.
std::unique_lock<std::mutex> KeptGameWriter::TakeOver() {
    std::unique_lock<std::mutex> lock(mutex_);
    waiting_.reset();
    idle_.wait(lock, [this] { return !writing_; });
    return lock;
}

QString KeptGameWriter::WriteNow(const std::string& text) {
    // The thread starts nothing new while the lock is held and nothing waits.
    const std::unique_lock<std::mutex> lock = TakeOver();
    return WriteResumeFile(text);
}

void KeptGameWriter::RemoveNow() {
    const std::unique_lock<std::mutex> lock = TakeOver();
    RemoveResumeFile();
}

void KeptGameWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_.has_value() || ending_; });
        if (!waiting_) return;  // the end, with nothing left to write
        const std::string text = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        // The file is written with the lock released, so Write can queue the next text meanwhile.
        // writing_ tells TakeOver that a write is under way.
        lock.unlock();
        (void)WriteResumeFile(text);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace tessaly
