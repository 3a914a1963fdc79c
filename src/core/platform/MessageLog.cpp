/*
 * Sends Qt's messages and the standard streams to one log file. The layer first points the streams
 * at the file, then descriptor 2 is opened for unbuffered writing, and the message handler goes in
 * last, so it finds its file open from the first message on.
 */
#include "core/platform/MessageLog.h"

#include "core/platform/OsLayer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace nbl {

namespace {

QFile& standardError() {
    static QFile file;
    return file;
}

void writeMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Indexed by QtMsgType's values, in which info is 4 and comes after fatal; a type outside them
    // is logged as "message".
    static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    const char* kind = type >= 0 && type < 5 ? kinds[type] : "message";
    const QByteArray line =
        QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + ' ' + kind +
        ": " + text.toUtf8() + '\n';
    // One unbuffered write per message, so lines of two configurators never mix.
    standardError().write(line);
    if (type == QtFatalMsg) std::abort();
}

} // namespace

bool sendMessagesTo(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!osLayer().redirectStandardStreams(path)) return false;
    QFile& err = standardError();
    if (!err.isOpen() && !err.open(2, QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    qInstallMessageHandler(writeMessage);
    return true;
}

} // namespace nbl
