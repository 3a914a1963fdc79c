#include "core/platform/Detach.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace nbl {

bool detachFromCaller() {
    if (::setsid() >= 0) return true;
    // A process group leader cannot start a session: a child of it can.
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child > 0) ::_exit(0);
    return ::setsid() >= 0;
}

namespace {

void writeMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    const char* kind = type >= 0 && type < 5 ? kinds[type] : "message";
    const QByteArray line =
        QByteArray::number(qint64(::getpid())) + ' ' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + ' ' + kind +
        ": " + text.toUtf8() + '\n';
    // One write per message, so lines of two configurators never mix.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    if (type == QtFatalMsg) ::abort();
}

} // namespace

bool sendMessagesTo(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int log =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) return false;
    const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::fflush(stdout);
    std::fflush(stderr);
    if (none >= 0) {
        ::dup2(none, STDIN_FILENO);
        ::close(none);
    }
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    ::close(log);
    qInstallMessageHandler(writeMessage);
    return true;
}

} // namespace nbl
