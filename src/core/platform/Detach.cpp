/*
 * Cuts the process loose from whoever started it, in two independent steps: a session of its own,
 * then standard streams that no longer lead to the caller's terminal. Once the streams are
 * redirected, Qt's messages pass through a handler that writes to standard error, and so into the
 * same log.
 */
#include "core/platform/Detach.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace nbl {

bool detachFromCaller() {
#ifdef Q_OS_WIN
    // A Windows GUI program has no console and no process group of its caller's to leave.
    return true;
#else
    if (::setsid() >= 0) return true;
    // A process group leader cannot start a session: a child of it can.
    const pid_t child = ::fork();
    if (child < 0) return false;
    // The child returns from this function and carries on as the program, under a new process id.
    // _exit() skips exit handlers and buffered output, which the child has its own copy of and
    // would otherwise repeat.
    if (child > 0) ::_exit(0);
    return ::setsid() >= 0;
#endif
}

namespace {

#ifdef Q_OS_WIN
int processId() {
    return ::_getpid();
}
void writeAll(const QByteArray& line) {
    [[maybe_unused]] const int written = ::_write(2, line.constData(), unsigned(line.size()));
}
#else
int processId() {
    return int(::getpid());
}
void writeAll(const QByteArray& line) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
}
#endif

void writeMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Indexed by QtMsgType, whose values run debug 0, warning 1, critical 2, fatal 3, info 4.
    static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    const char* kind = type >= 0 && type < 5 ? kinds[type] : "message";
    const QByteArray line =
        QByteArray::number(processId()) + ' ' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + ' ' + kind +
        ": " + text.toUtf8() + '\n';
    // One write per message, so lines of two configurators never mix.
    writeAll(line);
    if (type == QtFatalMsg) ::abort();
}

} // namespace

bool sendMessagesTo(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
#ifdef Q_OS_WIN
    const int log = ::_wopen(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                             _O_WRONLY | _O_CREAT | _O_APPEND | _O_BINARY | _O_NOINHERIT, 0644);
    if (log < 0) return false;
    const int none = ::_open("NUL", _O_RDONLY | _O_NOINHERIT);
    std::fflush(stdout);
    std::fflush(stderr);
    if (none >= 0) {
        ::_dup2(none, 0);
        ::_close(none);
    }
    ::_dup2(log, 1);
    ::_dup2(log, 2);
    ::_close(log);
#else
    const int log =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) return false;
    const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Text still buffered belongs to the old destination, so it is flushed before the descriptors
    // change. The copies dup2() makes keep the log open after `log` is closed, and they lack its
    // close-on-exec flag, so child processes inherit them.
    std::fflush(stdout);
    std::fflush(stderr);
    if (none >= 0) {
        ::dup2(none, STDIN_FILENO);
        ::close(none);
    }
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    ::close(log);
#endif
    qInstallMessageHandler(writeMessage);
    return true;
}

} // namespace nbl
