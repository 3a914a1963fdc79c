#pragma once

#include "core/bots/BatchEdit.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace nbl {

// What an applied batch changed, in data/bots/batches/ beside the bots' own records: the store keeps
// the bytes, this names which of its versions belong together. The value of a secret key is kept
// only as "••••".
struct BatchRecord {
    struct File {
        QString profile;
        QString path;      // the profile's config.txt
        QString version;   // the version's folder relative to data/backups; empty: no copy was kept
        QByteArray oldSha; // hex SHA-256 of the bytes before the batch
        QByteArray newSha; // and of the ones it wrote
    };
    QString path; // the record's file
    QDateTime time;
    QString key;
    QString value; // as shown
    QList<File> files;
    QDateTime undone; // invalid while not undone
    // Why the record cannot be read; then only `path` and `time` (the file's) are known.
    QString damage;

    QStringList profiles() const;
};

// Every record, newest first; a damaged one too, with its damage said.
QList<BatchRecord> batchRecords(const QString& root);

// The profiles whose version of the old bytes is no longer in the store (rotated away, deleted, never
// kept): those files cannot be put back.
QStringList lostVersions(const QString& root, const BatchRecord& record);

// Removes records that can restore nothing any more, and those beyond the store's keepCount or
// keepDays (the five newest excepted, as in the store). Damaged records and links stay. Returns the
// removed files.
QStringList pruneBatchRecords(const QString& root);

// Writes each row that changes, when its file still holds the bytes of the preview: first its old
// bytes as a version ("Изменение параметра"), then the record naming them, then the atomic write.
QList<BatchWrite> applyBatch(const QString& root, const QString& key, const QString& value,
                             const QList<BatchRow>& rows);

// The files of a batch that hold neither the bytes it wrote nor the ones it replaced.
QStringList changedSinceBatch(const BatchRecord& record);

// Puts back the bytes each file had before the batch, keeping the replaced ones as a version
// ("Восстановление"). Files changed since the batch are skipped unless `overwriteChanged`; files
// already holding their old bytes are left alone.
QList<BatchWrite> undoBatch(const QString& root, const BatchRecord& record, bool overwriteChanged);

} // namespace nbl
