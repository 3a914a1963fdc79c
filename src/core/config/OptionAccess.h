#pragma once

#include <QString>
#include <QStringList>

namespace nbl {

// The option named `name` is the first line that begins with `name` (case-sensitive prefix); its value
// is everything after the line's first blank. A line without a blank gets one appended when found.
QString ReadOption(QStringList& list, const QString& name);

// Replaces the value of the first matching line; a missing option is never added.
void WriteOption(QStringList& list, const QString& name, const QString& value);

// Index of the line ReadOption/WriteOption would use, or -1.
qsizetype findOptionLine(const QStringList& list, const QString& name);

} // namespace nbl
