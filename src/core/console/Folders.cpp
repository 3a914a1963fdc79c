/*
 * Copies, deletes, replaces and compares folder trees, and checks the names of profile folders. A
 * replacement first makes a full copy beside the target and then swaps it in with two renames, so
 * a failed copy leaves the target untouched. Copying reports each finished entry to an optional
 * handler held in the shared context. Error pointers may be null throughout.
 */
#include "core/console/Folders.h"

#include "core/platform/Context.h"
#include "core/platform/OsLayer.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace nbl {

namespace {

CopyProgress& progressHandler() {
    return context().copyProgress;
}

// The total stays 0 when no handler is set, because counting costs an extra walk over the tree.
// Folders do not count as steps.
struct Progress {
    qint64 done = 0;
    qint64 total = 0;
    void step() {
        ++done;
        if (progressHandler()) progressHandler()(done, total);
    }
};

// Uses the same Hidden and System flags as copyTree; without them the total would fall short.
qint64 countFiles(const QString& folder) {
    qint64 n = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Stops at the first failure and leaves what was already copied. ReplaceFolder removes such a
// remainder, CopyFolder does not.
bool copyTree(const QString& from, const QString& to, Progress& progress, QString* error) {
    // Succeeds when the folder is already there, and makes sure that empty folders are copied too.
    if (!QDir().mkpath(to)) {
        if (error) *error = QStringLiteral("%1: %2").arg(to, qt_error_string(-1));
        return false;
    }
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + u'/' + entry.fileName();
        // A link to a folder goes to copyFile as a single entry; following it could recurse
        // without end if it points to a folder above.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!copyTree(entry.filePath(), target, progress, error)) return false;
        } else {
            if (!osLayer().copyFile(entry.filePath(), target, error)) return false;
            progress.step();
        }
    }
    return true;
}

} // namespace

void setCopyProgress(CopyProgress progress) {
    context().copyProgress = std::move(progress);
}

bool CopyFolder(const QString& source, const QString& destination) {
    return CopyFolder(source, destination, nullptr);
}

bool CopyFolder(const QString& source, const QString& destination, QString* error) {
    const QFileInfo src(source);
    if (!src.isDir()) {
        if (error) *error = QCoreApplication::translate("Folders", "%1: нет такой папки").arg(source);
        return false;
    }
    QString target = destination;
    // The size test keeps a lone "/" from becoming an empty path.
    while (target.size() > 1 && target.endsWith(u'/'))
        target.chop(1);
    // An existing destination receives the copy as a subfolder: copying x/control to backup fills
    // backup/control if backup exists, otherwise backup itself becomes the copy.
    if (QFileInfo(target).isDir()) target += u'/' + src.fileName();
    // A folder copied into itself would never end.
    const QString from = src.canonicalFilePath();
    const QString absTarget = QFileInfo(target).absoluteFilePath();
    // The added slash keeps siblings apart: /a/control2 starts with /a/control but does not lie
    // inside it.
    if (absTarget == from || absTarget.startsWith(from + u'/')) {
        if (error)
            *error =
                QCoreApplication::translate("Folders", "%1: папка не копируется в саму себя").arg(target);
        return false;
    }
    Progress progress;
    if (progressHandler()) progress.total = countFiles(from);
    const bool ok = copyTree(from, target, progress, error);
    // Runs after a failed copy as well, so the handler's last call has done equal to total.
    if (progressHandler()) progressHandler()(progress.total, progress.total);
    return ok;
}

bool DeleteFolder(const QString& path) {
    return DeleteFolder(path, nullptr);
}

bool DeleteFolder(const QString& path, QString* error) {
    const QFileInfo info(path);
    // A link is refused, so the folder it points to is not deleted through it.
    if (!info.exists() || !info.isDir() || info.isSymLink()) {
        if (error) *error = QCoreApplication::translate("Folders", "%1: нет такой папки").arg(path);
        return false;
    }
    return osLayer().removeTree(path, error);
}

bool ReplaceFolder(const QString& source, const QString& target, QString* error) {
    return ReplaceFolder(source, target, error,
                         [](const QString& from, const QString& to) { return QDir().rename(from, to); });
}

// The rename step is passed in, so a caller can substitute its own; the overload above uses QDir.
bool ReplaceFolder(const QString& source, const QString& target, QString* error, const FolderRename& rename) {
    QString clean = target;
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    static std::atomic<int> calls{0};
    // The process id separates programs and the atomic counter separates calls and threads:
    // process 4711 gets 4711-1 on its first call, and 4711-1-1 if that name is taken.
    const QString unique = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++calls);
    auto taken = [](const QString& path) {
        const QFileInfo info(path);
        // exists follows links and is false for a dangling one, which still occupies the name.
        return info.exists() || info.isSymLink();
    };
    QString fresh;
    QString old;
    // A name left by a crashed run of this process id is not ours to delete: take another one.
    for (int i = 0; fresh.isEmpty() || taken(fresh) || taken(old); ++i) {
        const QString suffix = i == 0 ? unique : QStringLiteral("%1-%2").arg(unique).arg(i);
        // Both names are siblings of the target, so the renames stay within one folder and need no
        // second copy.
        fresh = clean + QStringLiteral(".nbl-new-") + suffix;
        old = clean + QStringLiteral(".nbl-old-") + suffix;
    }
    QString reason;
    // The new folder must not exist yet, or CopyFolder would put the copy in a subfolder of it.
    if (!QDir().mkpath(QFileInfo(clean).absolutePath()) || !CopyFolder(source, fresh, &reason)) {
        osLayer().removeTree(fresh, nullptr);
        if (error)
            *error = QCoreApplication::translate("Folders", "Не удалось скопировать папку \"%1\" в \"%2\".")
                         .arg(source, fresh) +
                     (reason.isEmpty() ? QString() : u' ' + reason);
        return false;
    }
    const bool hadTarget = QFileInfo::exists(clean);
    // The old folder is moved aside, not deleted, so that it can be put back if the second rename
    // fails.
    if (hadTarget && !rename(clean, old)) {
        osLayer().removeTree(fresh, nullptr);
        if (error)
            *error = QCoreApplication::translate("Folders", "Не удалось заменить папку \"%1\".").arg(clean);
        return false;
    }
    if (!rename(fresh, clean)) {
        osLayer().removeTree(fresh, nullptr);
        // When putting it back fails too, the old folder is kept and the message names where it
        // lies.
        if (hadTarget && !rename(old, clean)) {
            if (error)
                *error =
                    QCoreApplication::translate(
                        "Folders", "Не удалось заменить папку \"%1\" и вернуть её на место: её содержимое "
                                   "сохранено в \"%2\".")
                        .arg(clean, old);
            return false;
        }
        if (error)
            *error = QCoreApplication::translate("Folders", "Не удалось заменить папку \"%1\".").arg(clean);
        return false;
    }
    // The new folder is already in place, so a failed cleanup does not change the result.
    if (hadTarget) osLayer().removeTree(old, nullptr);
    return true;
}

namespace {

// Gives paths relative to the folder, with a slash after folders so that a file and a folder of
// the same name differ. Sorting is needed because the iterator promises no order.
QStringList entriesBelow(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries.append(it.fileInfo().isDir() ? it.filePath().mid(folder.size()) + u'/'
                                             : it.filePath().mid(folder.size()));
    }
    entries.sort();
    return entries;
}

// Compares the sizes first, then blocks of 65536 bytes; a file that cannot be opened counts as
// different.
bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 16) != fb.read(1 << 16)) return false;
    return true;
}

} // namespace

bool sameFolderContents(const QString& a, const QString& b) {
    const QStringList entries = entriesBelow(a);
    // Equal lists mean that every entry of a also exists in b, so the loop can open both sides.
    if (entries != entriesBelow(b)) return false;
    for (const QString& entry : entries)
        if (!entry.endsWith(u'/') && !sameBytes(a + entry, b + entry)) return false;
    return true;
}

// The name goes into the path unchecked; run calls isValidProfileName first.
QString profileControlFolder(const QString& root, const QString& name) {
    return resolvePath(root, QStringLiteral("accounts/%1/control").arg(name));
}

bool isValidProfileName(const QString& name) {
    // Separators and dot names would let the path built by profileControlFolder leave its own
    // folder under accounts.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(u'\\'))
        return false;
    // CR or LF would split line 4 of data/nimset.cfg; no control character belongs in a folder name.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

QString invalidProfileNameMessage(const QString& name) {
    QString shown = name;
    // Replaces control characters, so that a line break in the name cannot break up the message.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = QChar(0xFFFD);
    return QCoreApplication::translate(
               "Folders",
               "Недопустимое имя учетной записи: \"%1\". Имя должно быть одним именем папки "
               "(не пустым, не \".\" и не \"..\", без символов / и \\ и без управляющих символов).")
        .arg(shown);
}

QString existingFolderName(const QString& parent, const QString& name) {
    const QStringList entries = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // The exact name wins, since a case-sensitive file system can hold both Bot and bot. Otherwise
    // the first entry that differs only in case is returned, or a null string if there is none.
    if (entries.contains(name)) return name;
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

} // namespace nbl
