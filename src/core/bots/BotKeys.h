#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// A port the bot listens on while it runs.
struct ListenPort {
    QString address; // as the bot takes it, defaults filled in
    int port = 0;
    QString key; // the option that gave the port
};

// What a profile's bot would read of the keys that tell two bots apart, as parseConfigFile reads
// config.txt (its includes followed).
struct BotKeys {
    QString profile;
    QString master;
    QString username;
    QString character;
    QString bindIp;
    QString server;
    QString logsFolder; // the folder the bot is given with --logs, relative to the root
    bool logAppendUsername = false;
    bool logAppendServer = false;
    QList<ListenPort> ports;
    QStringList problems; // why the reading is incomplete (unreadable file, include faults)
};

// The keys of `configPath` (a profile's config.txt) as its bot reads them.
BotKeys readBotKeys(const QString& profile, const QString& configPath, const QString& logsFolder);
// The same from bytes, includes read from the file system relative to `configPath`.
BotKeys readBotKeys(const QString& profile, const QByteArray& bytes, const QString& configPath,
                    const QString& logsFolder);

// The profiles of the installation: folders under accounts/ (hidden ones left out), by name.
QStringList profileNames(const QString& root);

} // namespace nbl
