#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// One option set to one value in the config.txt of several profiles: what each file would get, then
// the writes.
struct BatchRow {
    enum class Outcome { Changes, Unchanged, Missing, Elsewhere, Refused };
    QString profile;
    QString path;        // the profile's config.txt
    qsizetype line = -1; // 1-based, the line the bot reads
    QString before;
    QString after;
    Outcome outcome = Outcome::Refused;
    QString where;      // Elsewhere: "<file>:<N>"; Refused: why
    QByteArray read;    // the file's bytes at the preview
    QByteArray written; // Changes: the bytes a write puts there
};

// Why a key or a value cannot be written as one option line; empty when it can.
QString batchKeyProblem(const QString& key);
QString batchValueProblem(const QString& value);

// A file changes only where the bot reads the key in that profile's own config.txt; no line is added.
QList<BatchRow> previewBatch(const QString& root, const QStringList& profiles, const QString& key,
                             const QString& value);

struct BatchWrite {
    QString profile;
    bool written = false;
    QString problem; // why not: changed since the preview, or the write failed
};
// applyBatch() in BatchUndo.h writes the rows.

// The row's outcome as the preview shows it.
QString outcomeText(const BatchRow& row);
// A value as the preview shows it: secrets as "••••".
QString shownValue(const QString& key, const QString& value);

} // namespace nbl
