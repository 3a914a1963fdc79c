/*
 * Overwrites files of a folder after keeping their old contents as a version in the BackupStore.
 * The shared SafetyNet supplies the store's root, clock and mode, and the question asked when
 * keeping fails. On Windows the version is finished before the first write. Elsewhere the new
 * bytes are staged first, the version may hold hard links to the old files, and only then do the
 * commits put the new files in place one by one. The remaining functions list a folder's files and
 * compare them with another folder's.
 */
#include "core/safety/Overwrite.h"

#include "core/platform/Context.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace nbl {

SafetyNet& safetyNet() {
    static SafetyNet net;
    return net;
}

namespace {

// The user's answer when the version could not be kept: true to write without it.
bool writeWithoutCopy(const QString& folder, const QString& why, QString* error) {
    const SafetyNet& net = safetyNet();
    const QString text = QCoreApplication::translate(
                             "Overwrite", "Не удалось сохранить резервную копию %1: %2. Сохранить без копии?")
                             .arg(QDir::toNativeSeparators(folder), why);
    const QStringList choices = {QCoreApplication::translate("Overwrite", "Сохранить без копии"),
                                 QCoreApplication::translate("Overwrite", "Отмена")};
    // Cancel is preset, so with neither callback installed a failed backup stops the write instead
    // of going on without a copy.
    int choice = 1;
    if (net.question)
        choice = net.question(text, choices, 1);
    else if (context().questions)
        choice = context().questions(text, choices, 1);
    if (choice == 0) return true;
    if (error)
        *error =
            QCoreApplication::translate("Overwrite", "Резервная копия не сохранена (%1), файлы не изменены.")
                .arg(why);
    return false;
}

} // namespace

bool keepBeforeOverwrite(const QString& folder, const QStringList& names, BackupReason reason,
                         QString* error) {
    const SafetyNet& net = safetyNet();
    // An empty root switches keeping off: the caller may write, and no version is made.
    if (net.root.isEmpty() || names.isEmpty()) return true;
    BackupStore store(net.root, net.clock);
    const BackupStore::Kept kept = store.keep(folder, names, reason, net.mode);
    return kept.ok || writeWithoutCopy(folder, kept.error, error);
}

bool replaceKeeping(const QString& folder, const QList<NewBytes>& files, BackupReason reason, QString* error,
                    int* written) {
    int replaced = 0;
    // Reports the count on failure too, since files replaced before the failing one stay replaced.
    auto done = [&](bool ok) {
        if (written) *written = replaced;
        return ok;
    };
#ifdef Q_OS_WIN
    // No second names there: the version is a copy, kept before the writes as ever.
    QStringList names;
    for (const NewBytes& file : files)
        names.append(file.name);
    if (!keepBeforeOverwrite(folder, names, reason, error)) return done(false);
    for (const NewBytes& file : files) {
        if (!writeBytesAtomically(resolvePath(folder, file.name), file.bytes, error)) return done(false);
        ++replaced;
    }
    return done(true);
#else
    std::vector<std::unique_ptr<StagedFile>> staged;
    QList<BackupStore::Replaced> replacing;
    for (const NewBytes& file : files) {
        const QString path = resolvePath(folder, file.name);
        // The version stores the bare file name, while the path is the one StagedFile names as its
        // target, because that is the file the rename will replace.
        replacing.append({QFileInfo(path).fileName(), StagedFile::targetOf(path)});
    }
    QString stageError;
    auto write = [&] {
        for (const NewBytes& file : files) {
            auto next = std::make_unique<StagedFile>();
            const bool ok = next->stage(resolvePath(folder, file.name), file.bytes, &stageError);
            staged.push_back(std::move(next));
            if (!ok) return;
        }
    };
    auto sync = [&] {
        // After a failed stage nothing will be committed, so syncing the files staged so far would
        // be wasted.
        if (!stageError.isEmpty()) return;
        for (const std::unique_ptr<StagedFile>& file : staged)
            if (!file->sync(&stageError)) return;
    };
    // The new files are written while the old ones are read, and synced together with the version.
    const SafetyNet& net = safetyNet();
    BackupStore::Kept kept;
    if (!net.root.isEmpty() && !files.isEmpty()) {
        kept =
            BackupStore(net.root, net.clock).keepReplaced(folder, replacing, reason, net.mode, write, sync);
    } else {
        write();
        sync();
    }
    // A version's link to a file that stays in place would follow that file's next writes.
    auto unshareFrom = [&](int first) {
        for (int i = first; i < replacing.size(); ++i)
            if (kept.linked.contains(replacing.at(i).name))
                BackupStore::unshare(kept.version, replacing.at(i).name);
    };
    // Checked before any commit, so the old files are all still in place and each linked one needs
    // its own copy in the version.
    if (!stageError.isEmpty()) {
        unshareFrom(0);
        if (error) *error = stageError;
        return done(false);
    }
    if (!kept.ok && !writeWithoutCopy(folder, kept.error, error)) return done(false);
    for (const std::unique_ptr<StagedFile>& file : staged) {
        if (!file->commit(error)) {
            // Commits follow the order of the list, so replaced is also the index of the file that
            // failed. If the second of three fails, it is 1: files 1 and 2 are unshared, while
            // file 0 keeps its link, now the old bytes' own.
            unshareFrom(replaced);
            return done(false);
        }
        ++replaced;
    }
    return done(true);
#endif
}

QStringList filesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Works one way: names found only in the other folder are not reported.
QStringList filesDifferingFrom(const QString& folder, const QString& other) {
    QStringList differing;
    for (const QString& name : filesOf(folder)) {
        QFile mine(folder + u'/' + name);
        QFile theirs(other + u'/' + name);
        // A file that cannot be opened on either side counts as differing. Sizes are compared
        // first, so contents are read only when they match.
        if (!theirs.open(QIODevice::ReadOnly) || !mine.open(QIODevice::ReadOnly) ||
            mine.size() != theirs.size() || mine.readAll() != theirs.readAll())
            differing.append(name);
    }
    return differing;
}

} // namespace nbl
