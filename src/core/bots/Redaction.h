#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// Whether a line keyed `key` has its value taken out of an export: login and password keys always,
// network addresses unless `value` is empty or loopback.
bool isSecretKey(const QString& key, const QString& value);

struct Redaction {
    QString file;   // relative to the exported folder
    qsizetype line; // 1-based
    QString key;    // empty: a removed value found elsewhere and replaced by "***"
};

struct RedactedFile {
    QByteArray bytes;
    QList<Redaction> redactions;
};

// A config file's lines keyed by a secret keep only their key (comments and block members too); the
// other bytes stay. `values` gets each removed value.
RedactedFile redactConfig(const QString& file, const QByteArray& bytes, QStringList* values);
// Every occurrence of a removed value of four or more characters becomes "***".
RedactedFile scrubValues(const QString& file, const QByteArray& bytes, const QStringList& values);

struct ExportFile {
    QString path; // relative to the control folder, '/' separated
    QByteArray bytes;
};

struct ExportPlan {
    QList<ExportFile> files;
    QList<Redaction> redactions;
    QStringList leftOut; // "path: why" for symlinks and files with a NUL
    QStringList problems;
};

// The control folder as an export holds it, nothing written yet.
ExportPlan planExport(const QString& controlFolder);

// Writes the plan under `<profile>/control/` into a zip (OUT ending in ".zip") or a new folder OUT.
// An existing OUT is refused.
bool writeExport(const ExportPlan& plan, const QString& profile, const QString& out, QString* error);
// Whether this build writes zips (libzip).
bool canWriteZip();

} // namespace nbl
