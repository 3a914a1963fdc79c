/*
 * Keeps what is known of a bot started beside others in a small text file, and decides which
 * profile and logs folder names such a bot can have. Writer and reader have to agree on the key
 * names and on ISO dates. A logs folder once recorded comes back through logsFolderOf, which falls
 * back to a default built from the profile's name or number. Nothing is cached, so each call sees
 * the file as it is on disk.
 */
#include "core/bots/BotRecord.h"

#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nbl {

namespace {

// Accepts the printable range from space to tilde, so tabs and other control characters fail too.
// An empty string passes, which is why logsFolderProblem tests for that first.
bool isAscii(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

} // namespace

// The name goes into the path as it stands; besideProfile therefore checks it before reading a
// record.
QString botRecordPath(const QString& root, const QString& profile) {
    return resolvePath(root, QStringLiteral("data/bots/%1.cfg").arg(profile));
}

bool readBotRecord(const QString& root, const QString& profile, BotRecord* record, QString* error) {
    QByteArray bytes;
    QString why;
    if (!readFileBytes(botRecordPath(root, profile), &bytes, &why)) {
        if (error) *error = why;
        return false;
    }
    // Filled apart and copied out at the very end, so on failure the caller's record is left
    // untouched.
    BotRecord r;
    for (const QByteArray& raw : bytes.split('\n')) {
        // Trimming also drops the carriage return of Windows line ends, and the empty piece after
        // the last newline is skipped.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        // Only the first equals sign splits the line: "logs=a=b" gives the folder "a=b". A line
        // without one, or starting with one, makes the whole record damaged.
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) {
            if (error)
                *error = QCoreApplication::translate("BotRecord", "запись бота повреждена: %1")
                             .arg(QString::fromUtf8(line));
            return false;
        }
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        // Only the window number can turn this false. An unreadable date becomes an invalid
        // QDateTime, and an unknown key is passed over.
        bool ok = true;
        if (key == "kind")
            r.kind = value;
        else if (key == "window")
            r.window = value.toULongLong(&ok);
        else if (key == "start")
            r.start = QDateTime::fromString(value, Qt::ISODate);
        else if (key == "reload")
            r.lastReload = QDateTime::fromString(value, Qt::ISODate);
        else if (key == "logs")
            r.logs = value;
        if (!ok) {
            if (error)
                *error = QCoreApplication::translate("BotRecord", "запись бота повреждена: %1")
                             .arg(QString::fromUtf8(line));
            return false;
        }
    }
    *record = r;
    return true;
}

bool writeBotRecord(const QString& root, const QString& profile, const BotRecord& record, QString* error) {
    const QString path = botRecordPath(root, profile);
    // The first record of an installation finds no data/bots yet, and the write needs the folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    bytes += "kind=" + record.kind.toUtf8() + '\n';
    bytes += "window=" + QByteArray::number(record.window) + '\n';
    bytes += "start=" + record.start.toString(Qt::ISODate).toUtf8() + '\n';
    // A bot that was never told to reload has an invalid time here, written as an empty value and
    // read back as invalid.
    bytes += "reload=" + record.lastReload.toString(Qt::ISODate).toUtf8() + '\n';
    bytes += "logs=" + record.logs.toUtf8() + '\n';
    return writeBytesAtomically(path, bytes, error);
}

// A profile "main" gets logs/main; one with a Cyrillic name, third in the list, gets logs/bot3.
QString defaultLogsFolder(const QString& profile, int n) {
    if (isAscii(profile) && logsFolderProblem(QStringLiteral("logs/") + profile).isEmpty())
        return QStringLiteral("logs/") + profile;
    return QStringLiteral("logs/bot%1").arg(n);
}

QString sideBySideNameProblem(const QString& profile) {
    // --control is split at the path separator of the system: such a name would name two folders.
#ifdef Q_OS_WIN
    const QChar separator = u';';
#else
    const QChar separator = u':';
#endif
    if (profile.contains(separator))
        return QCoreApplication::translate("BotRecord", "имя с «%1» нельзя запустить рядом с другими")
            .arg(separator);
    return {};
}

QString logsFolderProblem(const QString& folder) {
    if (folder.trimmed().isEmpty()) return QCoreApplication::translate("BotRecord", "папка логов не указана");
    // The bot loses its logs in a folder whose name is not ASCII once its config has loaded.
    if (!isAscii(folder))
        return QCoreApplication::translate("BotRecord", "папка логов должна быть латиницей");
    return sideBySideNameProblem(folder);
}

// A recorded folder wins even if that bot has since closed. A missing record, a damaged one and
// one without a folder all lead to the default.
QString logsFolderOf(const QString& root, const QString& profile, int n) {
    BotRecord record;
    if (readBotRecord(root, profile, &record) && !record.logs.isEmpty()) return record.logs;
    return defaultLogsFolder(profile, n);
}

} // namespace nbl
