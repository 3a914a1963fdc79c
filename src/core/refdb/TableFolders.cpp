#include "core/refdb/TableFolders.h"

#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace nbl {

namespace {

// Lines as the bot's reader gives them: no comments, no blank lines.
QStringList meaningfulLines(const QString& path) {
    const ReadResult read = readLines(path);
    QStringList lines;
    if (!read.ok()) return lines;
    for (const QString& line : read.lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        lines.append(line);
    }
    return lines;
}

} // namespace

QString installationMaster(const QString& root) {
    QString master;
    bool inBlock = false;
    for (QString line : meaningfulLines(resolvePath(root, QStringLiteral("control/config.txt")))) {
        line = line.trimmed();
        if (!inBlock && line.endsWith(u'{')) {
            inBlock = true;
            continue;
        }
        if (inBlock) {
            if (line == u"}") inBlock = false;
            continue;
        }
        const qsizetype blank = line.indexOf(u' ');
        const QString key = blank < 0 ? line : line.left(blank);
        if (key == u"master") master = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
    }
    return master;
}

TableFolders resolveTableFolders(const QString& root, const QString& master) {
    TableFolders result;
    result.master = master;
    const QString tables = resolvePath(root, QStringLiteral("tables"));
    const QString servers = resolvePath(tables, QStringLiteral("servers.txt"));
    result.serversFound = QFileInfo(servers).isFile();
    QString addFolders;
    QString section;
    bool hasSection = false;
    for (const QString& raw : meaningfulLines(servers)) {
        QString line = raw;
        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
            if (section == master) hasSection = true;
            continue;
        }
        if (section != master || !hasSection) continue;
        const qsizetype blank = line.indexOf(u' ');
        if (blank > 0 && line.left(blank) == u"addTableFolders") addFolders = line.mid(blank + 1);
    }
    result.sectionFound = hasSection && !master.isEmpty();
    if (result.sectionFound) {
        for (const QString& name : addFolders.split(u';', Qt::SkipEmptyParts)) {
            const QString folder = resolvePath(tables, name);
            if (QFileInfo(folder).isDir()) {
                result.folders.append(folder);
                result.names.append(QStringLiteral("tables/") + name);
            }
        }
    }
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
