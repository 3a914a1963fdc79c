/*
 * Writes a previewed batch to the profiles' files and can later put the old bytes back.
 * applyBatch() backs up each file, saves a JSON record of the batch with the SHA-256 of the old
 * and new bytes, and only then writes. undoBatch() compares each file's present hash with those
 * two to decide whether to restore, skip or leave it. The old bytes themselves live in the backup
 * store, so pruneBatchRecords() drops records whose backups are gone or which have passed the
 * store's limits.
 */
#include "core/bots/BatchUndo.h"

#include "core/safety/BackupStore.h"
#include "core/safety/Overwrite.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace nbl {

namespace {

// Lower-case hex, 64 characters: the form kept in the records and compared with the store's own
// hashes.
QByteArray shaOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString recordsFolder(const QString& root) {
    return resolvePath(root, QStringLiteral("data/bots/batches"));
}

QByteArray toJson(const BatchRecord& record) {
    QJsonArray files;
    for (const BatchRecord::File& f : record.files)
        files.append(QJsonObject{{u"profile"_qs, f.profile},
                                 {u"path"_qs, f.path},
                                 {u"version"_qs, f.version},
                                 {u"old"_qs, QString::fromLatin1(f.oldSha)},
                                 {u"new"_qs, QString::fromLatin1(f.newSha)}});
    QJsonObject o{{u"time"_qs, record.time.toString(Qt::ISODateWithMs)},
                  {u"key"_qs, record.key},
                  {u"value"_qs, record.value},
                  {u"files"_qs, files}};
    // The key is left out until the batch is undone; fromJson() then reads an empty string, which
    // gives an invalid time, meaning not undone.
    if (record.undone.isValid()) o.insert(u"undone"_qs, record.undone.toString(Qt::ISODateWithMs));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// One bad file entry rejects the whole record, and batchRecords() then lists it as damaged. An
// empty version is accepted: it means that no backup was found when the batch was applied.
std::optional<BatchRecord> fromJson(const QString& path, const QByteArray& bytes) {
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    BatchRecord r;
    r.path = path;
    r.time = QDateTime::fromString(o.value(u"time"_qs).toString(), Qt::ISODateWithMs);
    r.key = o.value(u"key"_qs).toString();
    r.value = o.value(u"value"_qs).toString();
    r.undone = QDateTime::fromString(o.value(u"undone"_qs).toString(), Qt::ISODateWithMs);
    if (!r.time.isValid() || r.key.isEmpty()) return std::nullopt;
    for (const QJsonValue& v : o.value(u"files"_qs).toArray()) {
        const QJsonObject f = v.toObject();
        BatchRecord::File file{f.value(u"profile"_qs).toString(), f.value(u"path"_qs).toString(),
                               f.value(u"version"_qs).toString(), f.value(u"old"_qs).toString().toLatin1(),
                               f.value(u"new"_qs).toString().toLatin1()};
        // Without the old hash undoBatch() could not tell whether a backup holds the right bytes.
        if (file.path.isEmpty() || file.oldSha.isEmpty()) return std::nullopt;
        // A version names a folder inside the store, never one elsewhere.
        if (!file.version.isEmpty() &&
            (!QDir::isRelativePath(file.version) || QDir::cleanPath(file.version).startsWith(u"..") ||
             file.version.contains(u'\\')))
            return std::nullopt;
        r.files.append(file);
    }
    return r;
}

// error may be null, as in the calls that rewrite an existing record.
bool writeRecord(const BatchRecord& record, QString* error) {
    if (!QDir().mkpath(QFileInfo(record.path).absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("BatchUndo", "Папка %1 не создаётся.")
                         .arg(QDir::toNativeSeparators(QFileInfo(record.path).absolutePath()));
        return false;
    }
    return writeBytesAtomically(record.path, toJson(record), error);
}

// The newest version of the file's set that holds these bytes: keep() skips a file equal to its
// newest version, so the version may be an older batch's or save's.
QString versionHolding(const BackupStore& store, const QString& path, const QByteArray& sha) {
    // Sets belong to folders, so the file is looked up by its folder first and then by its bare
    // name. The result is relative to the store's folder, the only form fromJson() accepts, and
    // empty when no intact version matches.
    const QFileInfo info(path);
    for (const BackupVersion& v : store.versions(store.setFor(info.absolutePath())))
        for (const VersionFile& f : v.files)
            if (f.name == info.fileName() && f.sha256 == sha && v.state(f) == VersionFileState::Intact)
                return QDir(store.folder()).relativeFilePath(v.path);
    return {};
}

} // namespace

QStringList BatchRecord::profiles() const {
    QStringList out;
    for (const File& f : files)
        out.append(f.profile);
    return out;
}

QList<BatchRecord> batchRecords(const QString& root) {
    QList<BatchRecord> out;
    const QDir dir(recordsFolder(root));
    for (const QString& name : dir.entryList({u"*.json"_qs}, QDir::Files)) {
        QByteArray bytes;
        QString error;
        std::optional<BatchRecord> r;
        if (readFileBytes(dir.filePath(name), &bytes, &error)) r = fromJson(dir.filePath(name), bytes);
        // A record that cannot be read or parsed stays in the list, with the file's modification
        // time standing in for the batch's so that it can be sorted with the others.
        if (!r) {
            r = BatchRecord();
            r->path = dir.filePath(name);
            r->time = QFileInfo(r->path).lastModified().toUTC();
            r->damage = error.isEmpty() ? QCoreApplication::translate("BatchUndo", "повреждена") : error;
        }
        out.append(*r);
    }
    // Newest first. At equal times the greater path comes first, so "-002" precedes "-001".
    std::sort(out.begin(), out.end(), [](const BatchRecord& a, const BatchRecord& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    return out;
}

namespace {

// True while the store still holds the file's old bytes under the recorded version. It relies on
// quickState(), where versionHolding() uses state().
bool versionLeft(const BackupStore& store, const BatchRecord::File& f) {
    if (f.version.isEmpty()) return false;
    const std::optional<BackupVersion> v = readVersion(store.folder() + u'/' + f.version);
    if (!v) return false;
    for (const VersionFile& file : v->files)
        if (file.name == QFileInfo(f.path).fileName() && file.sha256 == f.oldSha &&
            v->quickState(file) == VersionFileState::Intact)
            return true;
    return false;
}

} // namespace

// Names the profiles that an undo could not restore from the store, including those recorded
// without a version.
QStringList lostVersions(const QString& root, const BatchRecord& record) {
    const BackupStore store(root);
    QStringList out;
    for (const BatchRecord::File& f : record.files)
        if (!versionLeft(store, f)) out.append(f.profile);
    return out;
}

QStringList pruneBatchRecords(const QString& root) {
    // As many as the store always keeps of a set.
    constexpr int kAlwaysKept = 5;
    const BackupStore store(root, safetyNet().clock);
    const BackupSettings settings = store.settings();
    const QDateTime now = store.now();
    const QString folder = QFileInfo(recordsFolder(root)).canonicalFilePath();
    QStringList removed;
    int index = 0;
    for (const BatchRecord& record : batchRecords(root)) {
        if (!record.damage.isEmpty()) continue;
        // Only undamaged records are counted, so a damaged one neither uses up a place among the
        // newest nor is removed here.
        const int i = index++;
        // A record dated later than the present clock counts as age 0.
        const qint64 age = std::max<qint64>(0, record.time.secsTo(now));
        // With keepCount 20 and keepDays 30, a record at index 7 aged 31 days (2678400 s against
        // 2592000) is past the limits, while one at index 3 is within them at any age. The product
        // is taken in 64 bits because days times 86400 overflows an int from 24856 days on.
        const bool withinLimits =
            i < kAlwaysKept || (i < settings.keepCount && age <= qint64(settings.keepDays) * 86400);
        // One restorable file is enough to keep the record. A record with no files gives false and
        // goes, even if it is the newest.
        const bool restorable =
            std::any_of(record.files.cbegin(), record.files.cend(),
                        [&](const BatchRecord::File& f) { return versionLeft(store, f); });
        if (withinLimits && restorable) continue;
        const QFileInfo info(record.path);
        // Deletes only regular files that lie directly in the records folder once links are
        // resolved. canonicalFilePath() is empty for a folder that does not exist, and then
        // nothing is removed.
        if (folder.isEmpty() || info.isSymLink() || !info.isFile() ||
            QFileInfo(info.absolutePath()).canonicalFilePath() != folder)
            continue;
        if (QFile::remove(record.path)) removed.append(record.path);
    }
    return removed;
}

// Returns one entry for each row marked Changes, and skips the other rows. Nothing is written to a
// config.txt until every row has been checked and backed up and the record is on disk.
QList<BatchWrite> applyBatch(const QString& root, const QString& key, const QString& value,
                             const QList<BatchRow>& rows) {
    const BackupStore store(root, safetyNet().clock);
    BatchRecord record;
    record.time = store.now();
    record.key = key;
    // The record gets the masked text for a secret; undo does not need the value, since it
    // restores whole files from the backups.
    record.value = shownValue(key, value);
    // The loop below builds "-001" on its first pass and goes on while the path just built exists,
    // so a taken "-001" leads to "-002".
    const QString stem = record.time.toString(u"yyyyMMdd-HHmmss-zzz"_qs);
    // Two batches in one millisecond still sort by their names.
    for (int n = 1; n == 1 || QFileInfo::exists(record.path); ++n)
        record.path =
            recordsFolder(root) + QStringLiteral("/%1-%2.json").arg(stem).arg(n, 3, 10, QChar(u'0'));

    QList<BatchWrite> out;
    QList<const BatchRow*> toWrite;
    for (const BatchRow& row : rows) {
        if (row.outcome != BatchRow::Outcome::Changes) continue;
        BatchWrite w;
        w.profile = row.profile;
        QByteArray now;
        QString error;
        // row.written was built from the bytes of the preview, so writing it over a file edited
        // since would lose that edit.
        if (!readFileBytes(row.path, &now, &error)) {
            w.problem = error;
        } else if (now != row.read) {
            w.problem = QCoreApplication::translate("BatchEdit", "изменён после просмотра");
        } else if (!keepBeforeOverwrite(QFileInfo(row.path).absolutePath(), {QFileInfo(row.path).fileName()},
                                        BackupReason::OptionChange, &error)) {
            w.problem = error;
        } else {
            // The lookup comes after keepBeforeOverwrite(), so that a version made just now can be
            // found. record.files and toWrite grow together and share their indexes.
            record.files.append({row.profile, row.path, versionHolding(store, row.path, shaOf(row.read)),
                                 shaOf(row.read), shaOf(row.written)});
            toWrite.append(&row);
        }
        out.append(w);
    }
    if (toWrite.isEmpty()) return out;
    // Before the writes, so that no write is left without its record.
    QString recordError;
    if (!writeRecord(record, &recordError)) {
        // No config.txt has been touched yet, so returning here leaves the profiles as they were.
        for (BatchWrite& w : out)
            if (w.problem.isEmpty())
                w.problem = QCoreApplication::translate("BatchUndo", "запись для отмены не сохранена: %1")
                                .arg(recordError);
        return out;
    }
    QList<BatchRecord::File> written;
    // i runs over all entries, t only over those without a problem. For entries ok, problem, ok,
    // the third has i = 2 and t = 1. t must also advance after a failed write, or later entries
    // would get the wrong row.
    for (qsizetype i = 0, t = 0; i < out.size(); ++i) {
        if (!out[i].problem.isEmpty()) continue;
        const BatchRow& row = *toWrite[t];
        QString error;
        if (writeBytesAtomically(row.path, row.written, &error)) {
            out[i].written = true;
            written.append(record.files[t]);
        } else {
            out[i].problem = error;
        }
        ++t;
    }
    // The record is cut down to the files really written. If rewriting it fails, the fuller one
    // still works: undoBatch() finds the unwritten files at their old hash and leaves them alone.
    if (written.isEmpty()) {
        QFile::remove(record.path);
    } else if (written.size() != record.files.size()) {
        record.files = written;
        writeRecord(record, nullptr);
    }
    // The versions just kept may have rotated older ones away.
    pruneBatchRecords(root);
    return out;
}

// Lists the files that hold neither the batch's bytes nor the earlier ones. An unreadable file
// gets an empty hash and is listed too.
QStringList changedSinceBatch(const BatchRecord& record) {
    QStringList out;
    for (const BatchRecord::File& f : record.files) {
        QByteArray now;
        const QByteArray sha = readFileBytes(f.path, &now, nullptr) ? shaOf(now) : QByteArray();
        if (sha != f.newSha && sha != f.oldSha) out.append(f.profile);
    }
    return out;
}

// Restores whole files, not the single option. overwriteChanged therefore also replaces later
// edits to other lines of a file. A damaged record gives an empty list.
QList<BatchWrite> undoBatch(const QString& root, const BatchRecord& record, bool overwriteChanged) {
    if (!record.damage.isEmpty()) return {};
    const BackupStore store(root, safetyNet().clock);
    QList<BatchWrite> out;
    bool failed = false;
    for (const BatchRecord::File& f : record.files) {
        BatchWrite w;
        w.profile = f.profile;
        QByteArray now;
        QString error;
        const bool readable = readFileBytes(f.path, &now, &error);
        const QByteArray sha = readable ? shaOf(now) : QByteArray();
        QByteArray old;
        // Such an entry has written false and an empty problem. This also makes a second try
        // harmless for files restored by the first.
        if (readable && sha == f.oldSha) {
            out.append(w); // already as before: nothing to do
            continue;
        }
        // A file that cannot be read has an empty hash and is skipped here as well, unless
        // overwriteChanged is set; then the restore is attempted.
        if (sha != f.newSha && !overwriteChanged) {
            w.problem = QCoreApplication::translate("BatchUndo", "изменён после этого изменения, пропущен");
        } else if (f.version.isEmpty()) {
            // The backup's bytes are hashed again before use, so a copy altered in the store is
            // reported and never written.
            w.problem = QCoreApplication::translate("BatchUndo", "резервная копия не сохранялась");
        } else if (!readFileBytes(store.folder() + u'/' + f.version + u'/' + QFileInfo(f.path).fileName(),
                                  &old, &error) ||
                   shaOf(old) != f.oldSha) {
            w.problem = QCoreApplication::translate("BatchUndo", "резервная копия %1 пропала или повреждена")
                            .arg(f.version);
        } else if (!replaceKeeping(QFileInfo(f.path).absolutePath(), {{QFileInfo(f.path).fileName(), old}},
                                   BackupReason::Restore, &error)) {
            w.problem = error;
        } else {
            w.written = true;
        }
        // A file skipped because it was changed does not count as a failure; a missing backup for
        // a file still at newSha does, and keeps the batch from being marked undone.
        failed = failed || (!w.written && !w.problem.isEmpty() && (sha == f.newSha || overwriteChanged));
        out.append(w);
    }
    // A failed file can be tried again; one skipped by choice stays as the user left it.
    if (failed) return out;
    // The copy keeps the same path, so the record on disk is replaced by one that carries the time
    // of the undo.
    BatchRecord done = record;
    done.undone = store.now();
    writeRecord(done, nullptr);
    pruneBatchRecords(root);
    return out;
}

} // namespace nbl
