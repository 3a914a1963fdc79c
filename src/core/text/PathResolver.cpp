/*
 * Follows a relative path one component at a time and lists a folder only when the exact name is
 * not in it.
 */
#include "core/text/PathResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace nbl {

QString resolvePath(const QString& root, const QString& relative) {
    QString current = root;
    while (current.size() > 1 && current.endsWith(u'/'))
        current.chop(1);
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = relative.split(separators, Qt::SkipEmptyParts);
    // Once false it stays false: below a missing folder there is nothing to search, so the
    // remaining components are appended as given.
    bool exists = QFileInfo(current).isDir();
    for (const QString& part : parts) {
        const QString direct = current + u'/' + part;
        if (!exists || part == u"." || part == u".." || QFileInfo::exists(direct)) {
            current = direct;
            exists = exists && QFileInfo::exists(direct);
            continue;
        }
        QString found;
        const QStringList entries =
            QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Where several entries differ only in case, the first one in the listing is taken.
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty()) {
            current = direct;
            exists = false;
        } else {
            current += u'/' + found;
        }
    }
    return current;
}

} // namespace nbl
