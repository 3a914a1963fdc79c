/*
 * Parses the server list in one pass, carrying the current section name from line to line, into
 * nested hashes that later lookups answer from without going back to the disk.
 */
#include "core/install/ServersFile.h"

#include "core/text/LineText.h"
#include "core/text/TextFile.h"

namespace nbl {

ServersFile ServersFile::read(const QString& path) {
    ServersFile file;
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, &file.error)) return file;
    file.found = true;
    const LineText text = LineText::fromBytes(bytes);
    QString section;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString line = text.text(i);
        line.remove(QChar(0xFEFF));
        if (line.startsWith(u'#')) continue;
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        if (line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
            if (!file.sections.contains(section)) file.names.append(section);
            // operator[] creates the entry, so a header with no lines under it still counts for
            // hasSection().
            file.sections[section];
            continue;
        }
        const qsizetype blank = line.indexOf(u' ');
        // The split is at the first blank: "ip 1 2" gives "ip" and "1 2". Without a blank the line
        // is a key holding nullopt, which value() returns as empty.
        if (blank < 0)
            file.sections[section].insert(line, std::nullopt);
        else
            file.sections[section].insert(line.left(blank), line.mid(blank + 1));
    }
    return file;
}

QString ServersFile::value(const QString& section, const QString& key) const {
    return sections.value(section).value(key).value_or(QString());
}

} // namespace nbl
