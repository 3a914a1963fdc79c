/*
 * Works out which server's tables apply and in which folders they lie. The server name comes from
 * control/config.txt or, failing that, from the value kept through NblIni. resolveTableFolders
 * turns a name into an ordered search list, and TableFolders::find walks that list for one file.
 * The list is a snapshot: a later change to servers.txt or to the folders needs a new resolve.
 */
#include "core/refdb/TableFolders.h"

#include <QCoreApplication>

#include "core/install/NblIni.h"

#include "core/config/BotReading.h"
#include "core/install/ServersFile.h"

#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace nbl {

QString installationMaster(const QString& root) {
    const QString path = resolvePath(root, QStringLiteral("control/config.txt"));
    QByteArray bytes;
    // An unreadable file ends like a missing option, as an empty string, which databaseServer
    // takes as the sign to fall back.
    if (!readFileBytes(path, &bytes, nullptr)) return QString();
    return readAsBot(LineText::fromBytes(bytes), path)
        .options.value(QStringLiteral("master"))
        .value.value_or(QString());
}

QString databaseServer(const QString& root) {
    const QString master = installationMaster(root);
    if (!master.isEmpty()) return master;
    return NblIni::value(root, QStringLiteral("import"), QStringLiteral("server"));
}

bool rememberDatabaseServer(const QString& root, const QString& server, QString* error) {
    return NblIni::setValue(root, QStringLiteral("import"), QStringLiteral("server"), server, error);
}

QString serverFixText() {
    return QCoreApplication::translate("TableFolders",
                                       "укажите master в config.txt или выберите сервер в менеджере");
}

QStringList serverNames(const QString& root) {
    return ServersFile::read(resolvePath(root, QStringLiteral("tables/servers.txt"))).names;
}

TableFolders resolveTableFolders(const QString& root, const QString& master) {
    TableFolders result;
    result.master = master;
    const QString tables = resolvePath(root, QStringLiteral("tables"));
    const ServersFile servers = ServersFile::read(resolvePath(tables, QStringLiteral("servers.txt")));
    result.serversFound = servers.found;
    // An empty master counts as no section, whatever servers.txt holds.
    result.sectionFound = servers.hasSection(master) && !master.isEmpty();
    if (result.sectionFound) {
        // With "a;;b" and just b existing as a folder, the list becomes tables/b, tables. Names
        // without a folder are dropped silently.
        for (const QString& name :
             servers.value(master, QStringLiteral("addTableFolders")).split(u';', Qt::SkipEmptyParts)) {
            const QString folder = resolvePath(tables, name);
            if (QFileInfo(folder).isDir()) {
                result.folders.append(folder);
                result.names.append(QStringLiteral("tables/") + name);
            }
        }
    }
    // Added without a check and even without a section, so find has at least one folder to try.
    result.folders.append(tables);
    result.names.append(QStringLiteral("tables"));
    return result;
}

QString TableFolders::find(const QString& fileName) const {
    for (const QString& folder : folders) {
        const QString path = resolvePath(folder, fileName);
        if (QFileInfo(path).isFile()) return path;
    }
    return QString();
}

} // namespace nbl
