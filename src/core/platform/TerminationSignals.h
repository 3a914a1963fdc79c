#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace nbl {

// While it lives, SIGTERM, SIGINT and SIGHUP run `cleanup` in the event loop (nested loops included)
// and then end the process as the signal would have. The manager holds one while a start has the
// bot's sources hooked, so a killed manager still takes its hooks out.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> cleanup, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void received();

    std::function<void()> m_cleanup;
    QSocketNotifier* m_notifier = nullptr;
    int m_fds[2] = {-1, -1};
};

} // namespace nbl
