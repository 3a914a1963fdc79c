#include "core/platform/TerminationSignals.h"

#include "core/platform/OsLayer.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

#include <csignal>

namespace nbl {

#ifdef Q_OS_WIN

// Windows asks through the console instead of signals; a killed process ends at once, as it does here.
TerminationSignals::TerminationSignals(std::function<void()> cleanup, QObject* parent)
    : QObject(parent), m_cleanup(std::move(cleanup)) {
    osLayer().setTerminationHandler([this] { received(); });
}

TerminationSignals::~TerminationSignals() {
    osLayer().setTerminationHandler({});
}

void TerminationSignals::received() {
    if (m_cleanup) m_cleanup();
}

#else

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_writeFd = -1;
struct sigaction g_previous[std::size(kSignals)];

void onSignal(int number) {
    // Only async-signal-safe work here: the event loop does the rest.
    const unsigned char byte = static_cast<unsigned char>(number);
    if (g_writeFd >= 0) [[maybe_unused]]
        ssize_t written = ::write(g_writeFd, &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> cleanup, QObject* parent)
    : QObject(parent), m_cleanup(std::move(cleanup)) {
    if (::pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_writeFd = m_fds[1];
    m_notifier = new QSocketNotifier(m_fds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::received);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (m_fds[0] < 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_writeFd = -1;
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

void TerminationSignals::received() {
    unsigned char number = 0;
    if (::read(m_fds[0], &number, 1) != 1) return;
    if (m_cleanup) m_cleanup();
    // End as the signal would have ended us, so whoever sent it sees the usual status.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    ::signal(number, SIG_DFL);
    ::raise(number);
}

#endif

} // namespace nbl
