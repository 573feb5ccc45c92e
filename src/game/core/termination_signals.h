// SIGTERM, SIGHUP and SIGINT (kill, a closed terminal, Ctrl+C) as a Qt signal on the event loop.
// The handler itself only writes the signal's number to a pipe; a socket notifier reads it, so
// that the program ends from its event loop with everything it does there allowed.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tessaly {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; one object at a time. The destructor puts the default ones back.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    // A signal arrived (and every one that came with it has been read).
    void Received(int signalNumber);

private:
    void pipe_Activated();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tessaly
