/*
 * Handles the POSIX side of the process: a clean end on termination signals, detaching from the
 * caller, redirecting the standard streams, and syncing and setting modes of files. A signal
 * handler may do very little, so it only writes a byte into a pipe; the event loop reads it, runs
 * the cleanup and then lets the signal end the process.
 */
#include "x11/X11Layer.h"

#include <QFile>
#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace nbl {

namespace {

// The order matters: m_previous keeps each signal's former action at the same index.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Global because a signal handler gets no object; -1 while no pipe is open.
int g_writeFd = -1;

void onSignal(int number) {
    // Only async-signal-safe work here: the event loop does the rest.
    const unsigned char byte = static_cast<unsigned char>(number);
    if (g_writeFd >= 0) [[maybe_unused]]
        ssize_t written = ::write(g_writeFd, &byte, 1);
}

// The signals' handlers write the signal's number into a pipe that the event loop watches.
class SignalPipe : public QObject {
public:
    // The pipe and its notifier come before the handlers, so an early signal finds both.
    // Non-blocking ends keep the handler from hanging on a full pipe. If the pipe fails, the
    // signals keep their former actions.
    explicit SignalPipe(std::function<void()> cleanup) : m_cleanup(std::move(cleanup)) {
        if (::pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
        g_writeFd = m_fds[1];
        auto* notifier = new QSocketNotifier(m_fds[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &SignalPipe::received);
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &action, &m_previous[i]);
    }

    // The former actions return before the pipe closes; otherwise a signal could write to a closed
    // descriptor.
    ~SignalPipe() override {
        if (m_fds[0] < 0) return;
        restore();
        g_writeFd = -1;
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }

private:
    void restore() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
    }

    void received() {
        unsigned char number = 0;
        if (::read(m_fds[0], &number, 1) != 1) return;
        if (m_cleanup) m_cleanup();
        // End as the signal would have ended us, so whoever sent it sees the usual status.
        restore();
        ::signal(number, SIG_DFL);
        ::raise(number);
    }

    std::function<void()> m_cleanup;
    int m_fds[2] = {-1, -1};
    struct sigaction m_previous[std::size(kSignals)] = {};
};

} // namespace

void X11Layer::setTerminationHandler(std::function<void()> handler) {
    // The old pipe must go first: its destructor resets g_writeFd and the actions, which would
    // undo a new one.
    m_signals.reset();
    if (handler) m_signals = std::make_unique<SignalPipe>(std::move(handler));
}

// After a fork only the child returns, under a new pid, and the parent leaves through _exit
// without running destructors.
bool X11Layer::detachFromCaller() {
    if (::setsid() >= 0) return true;
    // A process group leader cannot start a session: a child of it can.
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child > 0) ::_exit(0);
    return ::setsid() >= 0;
}

bool X11Layer::redirectStandardStreams(const QString& path) {
    const int log =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) return false;
    const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Text still buffered belongs to the old destination, so it is flushed before the descriptors
    // change.
    std::fflush(stdout);
    std::fflush(stderr);
    if (none >= 0) {
        ::dup2(none, STDIN_FILENO);
        ::close(none);
    }
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    ::close(log);
    return true;
}

bool X11Layer::syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void X11Layer::setOrdinaryFileMode(const QString& path) {
    // The umask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

} // namespace nbl
