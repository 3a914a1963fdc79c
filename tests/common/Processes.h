#pragma once

// The programs a real-window test set going outlive it when they were started detached (the manager
// starts the bot in its own session). They are found by process id: every process whose working
// folder or program file lies inside the test's installation.
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTest>

#include <csignal>
#include <utility>

namespace nbl::test {

inline QList<qint64> processesIn(const QString& folder) {
    const QString root = QFileInfo(folder).canonicalFilePath() + u'/';
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == QCoreApplication::applicationPid()) continue;
        for (const char* link : {"cwd", "exe"}) {
            const QString target =
                QFileInfo(QStringLiteral("/proc/%1/%2").arg(entry, QString::fromLatin1(link)))
                    .symLinkTarget();
            if ((target + u'/').startsWith(root)) {
                found.append(pid);
                break;
            }
        }
    }
    return found;
}

// SIGTERM first, then SIGKILL for whatever is still there after a while.
inline void endProcessesIn(const QString& folder) {
    for (qint64 pid : processesIn(folder))
        ::kill(pid_t(pid), SIGTERM);
    if (QTest::qWaitFor([&] { return processesIn(folder).isEmpty(); }, 3000)) return;
    for (qint64 pid : processesIn(folder))
        ::kill(pid_t(pid), SIGKILL);
}

// Ends what the test set going in the installation, whichever way the test ends.
class Processes {
public:
    explicit Processes(QString root) : m_root(std::move(root)) {}
    ~Processes() { endProcessesIn(m_root); }

private:
    QString m_root;
};

} // namespace nbl::test
