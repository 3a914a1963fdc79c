/*
 * Finds an option by line prefix and reads or replaces the text after its first blank, directly in
 * the caller's list.
 */
#include "core/config/OptionAccess.h"

namespace nbl {

qsizetype findOptionLine(const QStringList& list, const QString& name) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).startsWith(name, Qt::CaseSensitive)) return i;
    }
    return -1;
}

QString ReadOption(QStringList& list, const QString& name) {
    const qsizetype index = findOptionLine(list, name);
    if (index < 0) return {};
    QString& line = list[index];
    qsizetype blank = line.indexOf(u' ');
    // The added blank becomes the last character, so the value read is empty.
    if (blank < 0) {
        line += u' ';
        blank = line.size() - 1;
    }
    return line.mid(blank + 1);
}

void WriteOption(QStringList& list, const QString& name, const QString& value) {
    const qsizetype index = findOptionLine(list, name);
    if (index < 0) return;
    QString& line = list[index];
    qsizetype blank = line.indexOf(u' ');
    if (blank < 0) {
        line += u' ';
        blank = line.size() - 1;
    }
    // Keeps the key and its blank; the old value goes, further blanks included.
    line.truncate(blank + 1);
    line += value;
}

} // namespace nbl
