#pragma once

#include <QString>
#include <QStringList>

namespace nbl {

// `master` of control/config.txt as the bot reads it (the last such line outside blocks, trimmed);
// empty when the file or the option is missing.
QString installationMaster(const QString& root);

// The server the reference database is for: `master` of control/config.txt, or without one the server
// last chosen for an import (data/nbl.ini, [import] server=); empty when neither names one.
QString databaseServer(const QString& root);
bool rememberDatabaseServer(const QString& root, const QString& server, QString* error = nullptr);
// What every message about a missing server tells the user to do.
QString serverFixText();
// The sections of tables/servers.txt, in the file's order; empty when it is missing.
QStringList serverNames(const QString& root);

// The folders the bot looks up its tables in for a master server: the existing folders of the server's
// `addTableFolders` (tables/servers.txt, split at ';', in order), then tables/ itself.
struct TableFolders {
    QString master;
    bool serversFound = false; // tables/servers.txt was there
    bool sectionFound = false; // it has a section named `master`
    QStringList folders;       // absolute paths, most important first, tables/ last
    QStringList names;         // the same relative to the root, for messages

    // The file as the bot finds it: whole, from the first folder that holds it; empty when none does.
    QString find(const QString& fileName) const;
};
TableFolders resolveTableFolders(const QString& root, const QString& master);

} // namespace nbl
