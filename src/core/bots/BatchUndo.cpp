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
    if (record.undone.isValid()) o.insert(u"undone"_qs, record.undone.toString(Qt::ISODateWithMs));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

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
        if (file.path.isEmpty() || file.oldSha.isEmpty()) return std::nullopt;
        r.files.append(file);
    }
    return r;
}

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
        if (!readFileBytes(dir.filePath(name), &bytes, nullptr)) continue;
        if (std::optional<BatchRecord> r = fromJson(dir.filePath(name), bytes)) out.append(*r);
    }
    std::sort(out.begin(), out.end(), [](const BatchRecord& a, const BatchRecord& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    return out;
}

QList<BatchWrite> applyBatch(const QString& root, const QString& key, const QString& value,
                             const QList<BatchRow>& rows) {
    const BackupStore store(root, safetyNet().clock);
    BatchRecord record;
    record.time = store.now();
    record.key = key;
    record.value = shownValue(key, value);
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
        if (!readFileBytes(row.path, &now, &error)) {
            w.problem = error;
        } else if (now != row.read) {
            w.problem = QCoreApplication::translate("BatchEdit", "изменён после просмотра");
        } else if (!keepBeforeOverwrite(QFileInfo(row.path).absolutePath(), {QFileInfo(row.path).fileName()},
                                        BackupReason::OptionChange, &error)) {
            w.problem = error;
        } else {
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
        for (BatchWrite& w : out)
            if (w.problem.isEmpty())
                w.problem = QCoreApplication::translate("BatchUndo", "запись для отмены не сохранена: %1")
                                .arg(recordError);
        return out;
    }
    QList<BatchRecord::File> written;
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
    if (written.isEmpty()) {
        QFile::remove(record.path);
    } else if (written.size() != record.files.size()) {
        record.files = written;
        writeRecord(record, nullptr);
    }
    return out;
}

QStringList changedSinceBatch(const BatchRecord& record) {
    QStringList out;
    for (const BatchRecord::File& f : record.files) {
        QByteArray now;
        const QByteArray sha = readFileBytes(f.path, &now, nullptr) ? shaOf(now) : QByteArray();
        if (sha != f.newSha && sha != f.oldSha) out.append(f.profile);
    }
    return out;
}

QList<BatchWrite> undoBatch(const QString& root, const BatchRecord& record, bool overwriteChanged) {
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
        if (readable && sha == f.oldSha) {
            out.append(w); // already as before: nothing to do
            continue;
        }
        if (sha != f.newSha && !overwriteChanged) {
            w.problem = QCoreApplication::translate("BatchUndo", "изменён после этого изменения, пропущен");
        } else if (f.version.isEmpty()) {
            w.problem = QCoreApplication::translate("BatchUndo", "резервная копия не сохранялась");
        } else if (!readFileBytes(store.folder() + u'/' + f.version + u'/' + QFileInfo(f.path).fileName(),
                                  &old, &error) ||
                   shaOf(old) != f.oldSha) {
            w.problem = QCoreApplication::translate("BatchUndo", "резервная копия %1 пропала или повреждена")
                            .arg(f.version);
        } else if (!keepBeforeOverwrite(QFileInfo(f.path).absolutePath(), {QFileInfo(f.path).fileName()},
                                        BackupReason::Restore, &error) ||
                   !writeBytesAtomically(f.path, old, &error)) {
            w.problem = error;
        } else {
            w.written = true;
        }
        failed = failed || (!w.written && !w.problem.isEmpty() && (sha == f.newSha || overwriteChanged));
        out.append(w);
    }
    // A failed file can be tried again; one skipped by choice stays as the user left it.
    if (failed) return out;
    BatchRecord done = record;
    done.undone = store.now();
    writeRecord(done, nullptr);
    return out;
}

} // namespace nbl
