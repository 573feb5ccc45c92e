// The self-pipe for the termination signals.
#include "game/core/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>

namespace tessaly {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The one thing a signal handler may reach is a global: the pipe's write end while a
// TerminationSignals object exists, else -1.
std::atomic<int> gSignalPipe{-1};

extern "C" void WriteSignalToPipe(int signalNumber) {
    const int saved = errno;
    const int pipe = gSignalPipe.load(std::memory_order_relaxed);
    if (pipe >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // Non-blocking: a pipe full of signals not yet read loses nothing that matters.
        [[maybe_unused]] const ssize_t written = ::write(pipe, &byte, 1);
    }
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    [[maybe_unused]] const int before = gSignalPipe.exchange(writeEnd_);
    assert(before == -1);
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::pipe_Activated,
            Qt::DirectConnection);
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
    gSignalPipe.store(-1);
    delete notifier_;  // before the descriptor it watches goes
    ::close(writeEnd_);
    ::close(readEnd_);
}

void TerminationSignals::pipe_Activated() {
    unsigned char byte = 0;
    int last = 0;
    while (::read(readEnd_, &byte, 1) == 1)
        last = byte;
    if (last != 0) emit Received(last);
}

}  // namespace tessaly
