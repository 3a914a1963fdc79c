#pragma once

#include <QDateTime>
#include <QString>

namespace nbl {

// A bot started beside others: data/bots/<profile>.cfg, "key=value" lines.
struct BotRecord {
    QString kind;       // "console" or "windowed"
    quint64 window = 0; // the bot's window, 0 while unknown
    QDateTime start;
    QDateTime lastReload;
    QString logs; // the folder given with --logs, relative to the root
};

QString botRecordPath(const QString& root, const QString& profile);
// False when there is no record or it is damaged (`error` says which).
bool readBotRecord(const QString& root, const QString& profile, BotRecord* record, QString* error = nullptr);
bool writeBotRecord(const QString& root, const QString& profile, const BotRecord& record,
                    QString* error = nullptr);

// The logs folder a profile's bot gets unless the user chose one: logs/<profile>, or logs/bot<n> for a
// name the bot could not use as a folder (`n` counts from 1 in the list of profiles).
QString defaultLogsFolder(const QString& profile, int n);
// Why the bot cannot be started beside others with that profile or logs folder; empty when it can.
QString sideBySideNameProblem(const QString& profile);
QString logsFolderProblem(const QString& folder);
// The logs folder the record keeps, else the default.
QString logsFolderOf(const QString& root, const QString& profile, int n);

} // namespace nbl
