/*
 * Keeps versions of configuration files in data/backups, one set of numbered folders per profile
 * or source folder. keepFiles does the work: it reads and hashes the files, drops those equal to
 * their newest kept copy, fills a new folder, syncs it and finally renames version.ini into place,
 * which is what makes the version count. Readers take a folder without a valid version.ini as
 * unfinished, so an interrupted run never shows up as a version. rotate() then removes what the
 * settings no longer keep. The folders hold all the state; nothing is cached between calls.
 */
#include "core/safety/BackupStore.h"

#include "core/console/Folders.h"
#include "core/install/NblIni.h"
#include "core/install/Settings.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifdef NBL_OPENSSL
#include <openssl/evp.h>
#endif
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nbl {

namespace {

struct ReasonRow {
    BackupReason reason;
    const char* key;
    const char* caption;
};

// The key is what version.ini stores. Changing one makes readVersion reject the versions already
// written with it. The captions are merely marked for translation here and translated in
// backupReasonCaption.
const ReasonRow kReasons[] = {
    {BackupReason::Save, "save", QT_TRANSLATE_NOOP("BackupStore", "Сохранение")},
    {BackupReason::ItemsControl, "items", QT_TRANSLATE_NOOP("BackupStore", "Контроль вещей")},
    {BackupReason::ProfileCopy, "profile-copy", QT_TRANSLATE_NOOP("BackupStore", "Копия в профиль")},
    {BackupReason::Manager, "manager", QT_TRANSLATE_NOOP("BackupStore", "Менеджер")},
    {BackupReason::Merge, "merge", QT_TRANSLATE_NOOP("BackupStore", "Объединение")},
    {BackupReason::Restore, "restore", QT_TRANSLATE_NOOP("BackupStore", "Восстановление")},
    {BackupReason::BotStart, "bot-start", QT_TRANSLATE_NOOP("BackupStore", "Запуск бота")},
    {BackupReason::ProfileDelete, "profile-delete", QT_TRANSLATE_NOOP("BackupStore", "Удаление профиля")},
    {BackupReason::OptionChange, "option", QT_TRANSLATE_NOOP("BackupStore", "Изменение параметра")},
    {BackupReason::BotGroup, "bot-group", QT_TRANSLATE_NOOP("BackupStore", "Группа ботов")},
};

// The execute bit is part of it because a POSIX folder can't be entered without it.
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// An unfinished folder may belong to a writer still at work, so rotate() removes it only once it
// is older than this.
constexpr qint64 kUnfinishedLifetimeSecs = 3600;

// Owner-only on POSIX (passwords are inside); on Windows the folder inherits the installation's rights.
bool makeFolder(const QString& path) {
#ifdef Q_OS_WIN
    return QDir().mkdir(path);
#else
    return QDir().mkdir(path, kOwnerOnly);
#endif
}
// This many of the newest versions of a set survive rotation whatever keepCount and keepDays say.
constexpr int kAlwaysKept = 5;

// UTC with a trailing Z, so that readVersion gets the same instant back in any time zone.
// Fractions of a second are lost.
QString timeKey(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

// Both ways give the same 64 lowercase hex digits, so hashes made by one compare equal to the
// other's. If EVP_Digest fails, Qt computes the hash instead.
QByteArray sha256Hex(const QByteArray& bytes) {
#ifdef NBL_OPENSSL
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_sha256(), nullptr) == 1)
        return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
#endif
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The file's bytes on the disk itself, before anything names them.
bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    // Qt's files on Windows have no C runtime descriptor; the flush of another one covers the file.
    const std::wstring path = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const int fd = ::_wopen(path.c_str(), _O_RDWR | _O_BINARY);
    if (fd < 0) return false;
    const bool synced = ::_commit(fd) == 0;
    ::_close(fd);
    return synced;
#else
    // Covers just what has reached the kernel, so callers must flush() the QFile first.
    return ::fdatasync(file.handle()) == 0;
#endif
}

// The sequence a version folder's name starts with; -1 for names of no version.
int sequenceOf(const QString& name) {
    // "000012-20240102-030405" gives 12. A name shorter than seven characters or without the dash
    // at index 6 gives -1, and callers take a negative result as "not a version".
    if (name.size() < 7 || name.at(6) != u'-') return -1;
    bool ok = false;
    const int n = name.left(6).toInt(&ok);
    return ok ? n : -1;
}

// Text that is none of these words, the empty string included, gives the fallback.
bool parseBool(const QString& text, bool fallback) {
    const QString t = text.toLower();
    if (t == u"true" || t == u"1" || t == u"yes" || t == u"on") return true;
    if (t == u"false" || t == u"0" || t == u"no" || t == u"off") return false;
    return fallback;
}

int parsePositive(const QString& text, int fallback) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // "0", "-3", "abc" and numbers too large for int all give the fallback, so a stored value
    // can't turn a limit into zero.
    return ok && n > 0 ? n : fallback;
}

// A line break inside a value would start a new line in version.ini and could be read there as
// another key or section. "a\r\nb" becomes "a  b".
QString oneLine(QString text) {
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

QString systemReason(const QFileDevice& file) {
    return file.errorString();
}

// Makes `path` and every missing folder above it up to `base` owner-only.
bool makeOwnerOnlyPath(const QString& base, const QString& relative, QString* error) {
    QString at = base;
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    // Goes down one part at a time, since mkdir makes one level. Folders already there are
    // accepted with the permissions they have; `base` itself must exist.
    for (const QString& part : parts) {
        at += u'/' + part;
        const QFileInfo info(at);
        if (info.isDir()) continue;
        // isSymLink() catches a link to nowhere: exists() follows the link and would report
        // nothing in the way.
        if (info.exists() || info.isSymLink()) {
            *error =
                QCoreApplication::translate("BackupStore", "«%1» не папка").arg(QDir::toNativeSeparators(at));
            return false;
        }
        // A failed mkdir is no error if the folder is there now: another process may have made it
        // since the check above.
        if (!makeFolder(at) && !QFileInfo(at).isDir()) {
            *error = QCoreApplication::translate("BackupStore", "папка «%1» не создаётся")
                         .arg(QDir::toNativeSeparators(at));
            return false;
        }
    }
    return true;
}

} // namespace

QString backupReasonKey(BackupReason reason) {
    for (const ReasonRow& row : kReasons)
        if (row.reason == reason) return QString::fromLatin1(row.key);
    return {};
}

std::optional<BackupReason> backupReasonFromKey(const QString& key) {
    for (const ReasonRow& row : kReasons)
        if (key == QLatin1String(row.key)) return row.reason;
    return std::nullopt;
}

QString backupReasonCaption(BackupReason reason) {
    for (const ReasonRow& row : kReasons)
        if (row.reason == reason) return QCoreApplication::translate("BackupStore", row.caption);
    return {};
}

BackupSettings BackupSettings::read(const QString& root) {
    QByteArray bytes;
    QFile file(NblIni::path(root));
    // Read once, so that the four values come from the same state of the file.
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    const BackupSettings defaults;
    BackupSettings s;
    const QString section = QStringLiteral("backups");
    s.enabled = parseBool(NblIni::valueIn(bytes, section, QStringLiteral("enabled")), defaults.enabled);
    s.keepCount =
        parsePositive(NblIni::valueIn(bytes, section, QStringLiteral("keepCount")), defaults.keepCount);
    s.keepDays =
        parsePositive(NblIni::valueIn(bytes, section, QStringLiteral("keepDays")), defaults.keepDays);
    s.confirmSave =
        parseBool(NblIni::valueIn(bytes, section, QStringLiteral("confirmSave")), defaults.confirmSave);
    return s;
}

bool BackupSettings::write(const QString& root, QString* error) const {
    const QString section = QStringLiteral("backups");
    auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    // Stops at the first failure. Values written before it stay written.
    return NblIni::setValue(root, section, QStringLiteral("enabled"), flag(enabled), error) &&
           NblIni::setValue(root, section, QStringLiteral("keepCount"), QString::number(keepCount), error) &&
           NblIni::setValue(root, section, QStringLiteral("keepDays"), QString::number(keepDays), error) &&
           NblIni::setValue(root, section, QStringLiteral("confirmSave"), flag(confirmSave), error);
}

VersionFileState BackupVersion::state(const VersionFile& file, QByteArray* bytes) const {
    QFile f(filePath(file.name));
    if (!f.exists()) return VersionFileState::Missing;
    if (!f.open(QIODevice::ReadOnly)) return VersionFileState::Damaged;
    const QByteArray read = f.readAll();
    // Handed out before the verdict, so a caller gets the bytes of a damaged file too and must
    // look at the returned state. When the file is missing or can't be opened, `bytes` stays
    // untouched.
    if (bytes) *bytes = read;
    return read.size() == file.size && sha256Hex(read) == file.sha256 ? VersionFileState::Intact
                                                                      : VersionFileState::Damaged;
}

// Looks at existence and size without reading: a file changed to other bytes of the same length
// still passes as intact.
VersionFileState BackupVersion::quickState(const VersionFile& file) const {
    const QFileInfo info(filePath(file.name));
    if (!info.exists()) return VersionFileState::Missing;
    return info.isFile() && info.size() == file.size ? VersionFileState::Intact : VersionFileState::Damaged;
}

std::optional<BackupVersion> readVersion(const QString& path) {
    QFile file(path + QStringLiteral("/version.ini"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QHash<QString, QString> ini = NblIni::valuesIn(file.readAll());
    BackupVersion v;
    v.path = path;
    // The number comes from the folder's name, not from version.ini, so a renamed folder changes
    // its place in the order. `set` is left for the caller to fill in.
    v.sequence = sequenceOf(QFileInfo(path).fileName());
    v.time = QDateTime::fromString(ini.value(QStringLiteral("version/time")), Qt::ISODate);
    const std::optional<BackupReason> reason =
        backupReasonFromKey(ini.value(QStringLiteral("version/reason")));
    if (v.sequence < 0 || !v.time.isValid() || !reason) return std::nullopt;
    v.reason = *reason;
    v.mode = ini.value(QStringLiteral("version/mode"));
    v.source = ini.value(QStringLiteral("version/source"));
    // A missing or unreadable count gives 0, and the version is then valid but lists no files.
    const int count = ini.value(QStringLiteral("version/files")).toInt();
    for (int i = 1; i <= count; ++i) {
        // Sections are numbered from 1, as keepFiles writes them. An entry left out below does not
        // shift the numbers of those after it.
        const QString fs = QStringLiteral("file%1/").arg(i);
        VersionFile f;
        f.name = ini.value(fs + QStringLiteral("name"));
        f.size = ini.value(fs + QStringLiteral("size")).toLongLong();
        f.sha256 = ini.value(fs + QStringLiteral("sha256")).toLatin1();
        // A name that leaves the version's folder is no file of it.
        if (f.name.isEmpty() || f.name.contains(u'/') || f.name.contains(u'\\') || f.name == u"." ||
            f.name == u"..")
            continue;
        v.files.append(f);
    }
    return v;
}

BackupStore::BackupStore(QString root, Clock clock) : m_root(std::move(root)), m_clock(std::move(clock)) {}

QString BackupStore::folder() const {
    return resolvePath(m_root, QStringLiteral("data/backups"));
}

QDateTime BackupStore::now() const {
    // A clock given to the constructor takes the place of the system's, both for the times of new
    // versions and for the ages in rotate().
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

// Names the set a source folder's versions go to. While the settings name profile "foo", control/
// and accounts/foo/control both give "profiles/foo", so their versions share one history. Without
// a valid profile name control/ has its own set, "control"; other folders fall under "folders/".
QString BackupStore::setFor(const QString& folder) const {
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString control =
        QDir::cleanPath(QFileInfo(resolvePath(m_root, QStringLiteral("control"))).absoluteFilePath());
    const Qt::CaseSensitivity cs =
#ifdef Q_OS_WIN
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    if (path.compare(control, cs) == 0) {
        SettingsFile settings(m_root);
        settings.loadRepaired(nullptr);
        const QString profile = settings.lines().at(SettingsFile::kProfileLine);
        return isValidProfileName(profile) ? QStringLiteral("profiles/") + profile
                                           : QStringLiteral("control");
    }
    const QString accounts =
        QDir::cleanPath(QFileInfo(resolvePath(m_root, QStringLiteral("accounts"))).absoluteFilePath());
    const QFileInfo info(path);
    if (info.fileName().compare(u"control", cs) == 0) {
        // For .../accounts/foo/control this is .../accounts/foo; its parent must be accounts/
        // itself, so a control folder nested deeper does not count as a profile's.
        const QFileInfo profile(info.absolutePath());
        if (profile.absolutePath().compare(accounts, cs) == 0 && isValidProfileName(profile.fileName()))
            return QStringLiteral("profiles/") + profile.fileName();
    }
    // The first 16 hex digits of the path's hash name the set. It depends on the path alone: a
    // folder that is moved starts a new set.
    return QStringLiteral("folders/") + QString::fromLatin1(sha256Hex(path.toUtf8()).left(16));
}

QString BackupStore::setCaption(const QString& set) const {
    if (set == u"control") return QStringLiteral("control/");
    if (set.startsWith(u"profiles/")) {
        // 9 is the length of "profiles/".
        const QString name = set.mid(9);
        if (QFileInfo(profileControlFolder(m_root, name)).isDir()) return name;
        // The profile of control/ that has no folder of its own yet is no deleted one.
        if (setFor(resolvePath(m_root, QStringLiteral("control"))) == set)
            return QCoreApplication::translate("BackupStore", "%1 (control/)").arg(name);
        return QCoreApplication::translate("BackupStore", "%1 (удалён)").arg(name);
    }
    const QList<BackupVersion> all = versions(set);
    // versions() puts the newest first, so the caption is the source path recorded last. An empty
    // set shows its own name.
    return all.isEmpty() ? set : QDir::toNativeSeparators(all.first().source);
}

namespace {

// A set holds a finished version: its own check, without reading every version.
bool holdsVersion(const QString& setPath) {
    // Reversed name order tries the highest number first, since the numbers are zero-padded. The
    // first valid version ends the search, so usually one version.ini is read.
    const QStringList names =
        QDir(setPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& name : names)
        if (sequenceOf(name) >= 0 && readVersion(setPath + u'/' + name)) return true;
    return false;
}

} // namespace

QStringList BackupStore::sets(const QString& first) const {
    QStringList found;
    const QDir base(folder());
    if (holdsVersion(base.filePath(QStringLiteral("control")))) found.append(QStringLiteral("control"));
    for (const QString& group : {QStringLiteral("profiles"), QStringLiteral("folders")}) {
        const QStringList names =
            QDir(base.filePath(group)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            const QString set = group + u'/' + name;
            if (holdsVersion(base.filePath(set))) found.append(set);
        }
    }
    if (!first.isEmpty()) {
        const QString mine = setFor(first);
        // Moved to the front only when it was found, so `first` can't bring in a set without
        // versions.
        if (found.removeAll(mine) > 0) found.prepend(mine);
    }
    return found;
}

QList<BackupVersion> BackupStore::versionsIn(const QString& setPath, QStringList* unfinished) const {
    QList<BackupVersion> list;
    const QStringList names = QDir(setPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        // Folders that don't start with a number are passed over entirely and, not being reported
        // as unfinished, are also left alone by rotate().
        if (sequenceOf(name) < 0) continue;
        const QString path = setPath + u'/' + name;
        std::optional<BackupVersion> v = readVersion(path);
        if (v)
            list.append(std::move(*v));
        else if (unfinished)
            unfinished->append(path);
    }
    // Newest first is relied on elsewhere: keepFiles takes the first version that holds a file as
    // its newest, and rotate() counts from the front.
    std::sort(list.begin(), list.end(),
              [](const BackupVersion& a, const BackupVersion& b) { return a.sequence > b.sequence; });
    return list;
}

QList<BackupVersion> BackupStore::versions(const QString& set) const {
    QList<BackupVersion> list = versionsIn(folder() + u'/' + set, nullptr);
    for (BackupVersion& v : list)
        v.set = set;
    return list;
}

BackupStore::Kept BackupStore::keep(const QString& sourceFolder, const QStringList& names,
                                    BackupReason reason, const QString& mode) {
    QList<Replaced> files;
    for (const QString& name : names) {
        const QString source = resolvePath(sourceFolder, name);
        // The version records the file name of the resolved path, which may differ from the name
        // passed in.
        files.append({QFileInfo(source).fileName(), source});
    }
    // Linking is off: the caller promises nothing about how it will write the files later, so each
    // one is copied.
    return keepFiles(sourceFolder, files, reason, mode, false, {}, {});
}

// For files about to be replaced by new ones. A kept file may be a hard link to the live one, so
// the caller must put a new file in its place; writing into the old one would change the version
// as well. Names listed in Kept::linked are the ones concerned, and unshare() gives such a name
// its own copy.
BackupStore::Kept BackupStore::keepReplaced(const QString& sourceFolder, const QList<Replaced>& files,
                                            BackupReason reason, const QString& mode,
                                            const std::function<void()>& write,
                                            const std::function<void()>& sync) {
    return keepFiles(sourceFolder, files, reason, mode, true, write, sync);
}

namespace {

#ifndef Q_OS_WIN
bool sameFile(const struct stat& a, const struct stat& b) {
    // An inode number is unique only within its device, hence both.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// No write reached the file between the two looks at it (the link itself changes only its status time).
bool unwrittenSince(const struct stat& before, const struct stat& now) {
    // The status time is left out on purpose: link() itself changes it, and each linked file would
    // then look written.
    return before.st_size == now.st_size && before.st_mtim.tv_sec == now.st_mtim.tv_sec &&
           before.st_mtim.tv_nsec == now.st_mtim.tv_nsec;
}

// A copy of `bytes` at `target`, with `mode`'s permissions, on the disk itself.
bool writeCopy(const QString& target, const QByteArray& bytes, QFileDevice::Permissions mode,
               QString* error) {
    QFile out(target);
    // NewOnly refuses an existing target, so a copy can't overwrite another file. flush() goes
    // before the sync, which sees only what the kernel has.
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                         out.write(bytes) == bytes.size() && out.flush() && syncToDisk(out);
    if (written) QFile::setPermissions(target, mode);
    out.close();
    // Asked after close(), which may itself fail to write.
    if (written && out.error() == QFileDevice::NoError) return true;
    *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), systemReason(out));
    return false;
}
#endif

// The caller's own work, each step once, beside the store's: `write` from the start, `sync` once
// the version is written, and both done by the time the store returns, whatever it returns.
class Beside {
public:
    Beside(const std::function<void()>& write, const std::function<void()>& sync) : m_sync(sync) {
        // Runs from construction on, at the same time as the store's reading. An empty function
        // starts no thread.
        if (write) m_thread = std::thread(write);
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;
    void startSync() {
        // `sync` starts after `write` has ended, so the two never overlap and share one thread
        // member.
        if (m_thread.joinable()) m_thread.join();
        if (m_sync) m_thread = std::thread(m_sync);
        m_synced = true;
    }
    void join() {
        // A store that returned before reaching the sync stage still owes the caller this step.
        if (!m_synced) startSync();
        if (m_thread.joinable()) m_thread.join();
    }
    // Covers each early return. A std::thread destroyed while joinable would end the program.
    ~Beside() { join(); }

private:
    std::function<void()> m_sync;
    std::thread m_thread;
    bool m_synced = false;
};

} // namespace

BackupStore::Kept BackupStore::keepFiles(const QString& sourceFolder, const QList<Replaced>& files,
                                         BackupReason reason, const QString& mode, bool mayLink,
                                         const std::function<void()>& write,
                                         const std::function<void()>& sync) {
    // Declared first and so destroyed last. `write` already runs while the files below are being
    // read, so it must not touch those files itself; putting the new ones in place is for after
    // the return.
    Beside beside(write, sync);
    Kept kept;
    // With backups turned off nothing is read or made, yet the caller's two steps are still
    // carried out by `beside`.
    if (!settings().enabled) return kept;

    struct Item {
        QString name;
        QString source;
        QByteArray bytes;
        QByteArray sha;
        std::unique_ptr<QFile> read; // open on what was read, so that a link names that very file
        bool link = false;
#ifndef Q_OS_WIN
        struct stat before {}; // as the reading found it
#endif
    };
    std::vector<Item> read;
    for (const Replaced& file : files) {
        // A name with no file behind it has nothing to keep and is no error.
        if (!QFileInfo(file.path).isFile()) continue;
        auto in = std::make_unique<QFile>(file.path);
        QByteArray bytes;
#ifndef Q_OS_WIN
        struct stat before {};
        bool statted = false;
        if (in->open(QIODevice::ReadOnly)) {
            // Taken from the open handle, so it describes the very file being read, and before the
            // reading, so that a write during it shows up in the later comparison.
            statted = ::fstat(in->handle(), &before) == 0;
            bytes = in->readAll();
        }
#else
        if (in->open(QIODevice::ReadOnly)) bytes = in->readAll();
#endif
        // One unreadable file fails the whole call. Nothing has been made on the disk yet, so
        // there is nothing to undo.
        if (!in->isOpen() || in->error() != QFileDevice::NoError) {
            kept.ok = false;
            kept.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.path), systemReason(*in));
            return kept;
        }
#ifdef Q_OS_WIN
        // Nothing is linked there: the file stays free for the write that follows.
        in->close();
#endif
#ifndef Q_OS_WIN
        // Not read as it stood (no stat): never linked, since a later write could not be told.
        if (!statted) before.st_nlink = 0;
        read.push_back({file.name, file.path, std::move(bytes), {}, std::move(in), false, before});
#else
        read.push_back({file.name, file.path, std::move(bytes), {}, std::move(in)});
#endif
    }
    // Every file's hash is needed, to compare with its newest version or to record: it is made while
    // the versions are listed.
    std::thread hashing([&read] {
        for (Item& item : read)
            item.sha = sha256Hex(item.bytes);
    });
    const QString set = setFor(sourceFolder);
    QStringList unfinished;
    QList<BackupVersion> existing = versionsIn(folder() + u'/' + set, &unfinished);
    // Until here `read` belongs to the hashing thread; the code in between must not touch it.
    hashing.join();

    std::vector<Item> items;
    for (Item& item : read) {
        const BackupVersion* newestVersion = nullptr;
        const VersionFile* newest = nullptr;
        // A version holds only the files that had changed, so the search goes back until one has
        // this name. If version 3 holds a.txt and version 2 holds b.txt, b.txt is compared with
        // version 2.
        for (const BackupVersion& v : existing) {
            for (const VersionFile& f : v.files)
                if (f.name == item.name) newest = &f;
            if (newest) {
                newestVersion = &v;
                break;
            }
        }
        // Equal to the newest version: the size and hash it recorded, and the bytes of its file, the
        // copy's own record of them.
        if (newest && newest->size == item.bytes.size() && item.sha == newest->sha256) {
            // Matching records are not enough: if the kept file is gone or damaged, a new copy is
            // made even though the source did not change.
            QFile keptFile(newestVersion->filePath(newest->name));
            if (keptFile.open(QIODevice::ReadOnly) && keptFile.readAll() == item.bytes) continue;
        }
        items.push_back(std::move(item));
    }
    // All files equal their newest copies: no folder is made and kept.version stays as it was.
    if (items.empty()) return kept;

    // Clears the version and the linked names too, so a failed call can't point to a folder that
    // abandon() has removed.
    auto failed = [&](const QString& why) {
        kept.ok = false;
        kept.error = why;
        kept.version.clear();
        kept.linked.clear();
        return kept;
    };
    QString why;
    if (!makeOwnerOnlyPath(m_root, QStringLiteral("data/backups/") + set, &why)) return failed(why);
#ifndef Q_OS_WIN
    // Tightened at each keep, since makeOwnerOnlyPath leaves a folder that already exists as it
    // is.
    QFile::setPermissions(folder(), kOwnerOnly);
#endif
    const QString setPath = folder() + u'/' + set;

    // Unfinished folders count as well, so their numbers aren't given out again. With versions 7
    // and 9 and an unfinished 10, the first number tried is 11.
    int sequence = 0;
    for (const BackupVersion& v : std::as_const(existing))
        sequence = std::max(sequence, v.sequence);
    for (const QString& path : std::as_const(unfinished))
        sequence = std::max(sequence, sequenceOf(QFileInfo(path).fileName()));
    const QDateTime time = now().toUTC();
    QString versionPath;
    // Two writers may pick the same number: mkdir decides, the loser takes the next one.
    for (int attempt = 0; attempt < 1000 && versionPath.isEmpty(); ++attempt) {
        ++sequence;
        // Number 12 made at 03:04:05 UTC on 2 January 2024 is "000012-20240102-030405". Six padded
        // digits make the order by name the order by number.
        const QString name = QStringLiteral("%1-%2")
                                 .arg(sequence, 6, 10, QLatin1Char('0'))
                                 .arg(time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
        const QString path = setPath + u'/' + name;
        if (makeFolder(path))
            versionPath = path;
        else if (!QFileInfo::exists(path))
            return failed(QCoreApplication::translate("BackupStore", "папка «%1» не создаётся")
                              .arg(QDir::toNativeSeparators(path)));
    }
    if (versionPath.isEmpty()) return failed(QStringLiteral("no free version number"));

#ifndef Q_OS_WIN
    // A second name only for a file that has no other one (another name's writes would change the
    // version) and on the store's own file system.
    struct stat storeFolder {};
    // The new folder's device is needed because a hard link can't cross file systems.
    if (mayLink && ::stat(QFile::encodeName(versionPath).constData(), &storeFolder) == 0) {
        for (Item& item : items) {
            struct stat live {};
            // The count must be 1 both at the reading and now. A count of 0 now means the file has
            // lost its name since, for example through a replacement, and its bytes are copied
            // instead.
            item.link = item.before.st_nlink == 1 && ::fstat(item.read->handle(), &live) == 0 &&
                        S_ISREG(live.st_mode) && live.st_nlink == 1 && live.st_dev == storeFolder.st_dev;
        }
    }
#else
    Q_UNUSED(mayLink);
#endif

    std::vector<std::unique_ptr<QFile>> copies;
    auto abandon = [&](const QString& reasonText) {
        // Closed before the removal, since Windows does not delete files that are open. Removing a
        // linked name leaves the live file in place.
        for (const std::unique_ptr<QFile>& copy : copies)
            copy->close();
        QDir(versionPath).removeRecursively();
        return failed(reasonText);
    };
    // Every copy is on the disk itself before version.ini names it, and so is a file a link is to name.
    std::vector<QFile*> toSync;
    for (Item& item : items) {
        if (item.link) {
            // The live file is synced through the handle it was read with; the link itself is made
            // much later.
            toSync.push_back(item.read.get());
            continue;
        }
        const QString target = versionPath + u'/' + item.name;
        auto out = std::make_unique<QFile>(target);
        // NewOnly makes a name that occurs twice among the copies fail here instead of overwriting
        // the first.
        if (!out->open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            out->write(item.bytes) != item.bytes.size() || !out->flush())
            return abandon(
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), systemReason(*out)));
        QFile::setPermissions(target, QFile::permissions(item.source));
        // Flushed but not synced yet. The file stays open because the sync further down needs its
        // handle.
        toSync.push_back(out.get());
        copies.push_back(std::move(out));
    }
    QByteArray ini = "[version]\n";
    ini += "time=" + timeKey(time).toUtf8() + '\n';
    ini += "reason=" + backupReasonKey(reason).toUtf8() + '\n';
    ini += "mode=" + oneLine(mode).toUtf8() + '\n';
    ini += "source=" + oneLine(QDir::cleanPath(QFileInfo(sourceFolder).absoluteFilePath())).toUtf8() + '\n';
    // readVersion reads exactly this many [fileN] sections, so the count and the numbering from 1
    // must agree with the loop below.
    ini += "files=" + QByteArray::number(qsizetype(items.size())) + '\n';
    int index = 0;
    for (const Item& item : items) {
        ++index;
        ini += "[file" + QByteArray::number(index) + "]\n";
        ini += "name=" + item.name.toUtf8() + '\n';
        ini += "size=" + QByteArray::number(item.bytes.size()) + '\n';
        ini += "sha256=" + item.sha + '\n';
    }
    // Written under another name and renamed last: a version without version.ini is unfinished and
    // never listed.
    const QString iniPath = versionPath + QStringLiteral("/version.ini");
    QFile iniFile(iniPath + QStringLiteral(".part"));
    bool iniWritten = iniFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                      iniFile.write(ini) == ini.size() && iniFile.flush();
    // All written, all synced at once: one commit of the file system's journal can take them together.
    beside.startSync();
    int syncError = 0;
    std::thread syncCopies([&toSync, &syncError] {
        for (QFile* file : toSync)
            if (!syncToDisk(*file) && syncError == 0) syncError = errno ? errno : EIO;
    });
    iniWritten = iniWritten && syncToDisk(iniFile);
    // Taken before close(), which resets the error string.
    const QString iniError = iniFile.errorString();
    iniFile.close();
    // Both joins come before any return below: abandon() closes the files this thread works on,
    // and syncError may be read only once it has ended. The caller's sync is over as well before
    // the first link is made.
    syncCopies.join();
    beside.join();
    for (const std::unique_ptr<QFile>& copy : copies) {
        copy->close();
        if (copy->error() != QFileDevice::NoError)
            return abandon(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(copy->fileName()),
                                                        systemReason(*copy)));
    }
    // A copy that may not be on the disk must not be named by a version.ini, so the whole version
    // is given up.
    if (syncError != 0)
        return abandon(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(versionPath),
                                                    QString::fromLocal8Bit(std::strerror(syncError))));
    if (!iniWritten)
        return abandon(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(iniPath), iniError));
#ifndef Q_OS_WIN
    // The links come last, right before the renames they wait for: the shorter the time the file has
    // two names, the less any other writer of it can reach the version.
    for (Item& item : items) {
        if (!item.link) continue;
        const QString target = versionPath + u'/' + item.name;
        const QByteArray targetName = QFile::encodeName(target);
        struct stat live {};
        struct stat linked {};
        // link() goes by path, and the path may meanwhile lead to another file than the one read.
        // That is why the result is checked afterwards and not before.
        bool named = ::link(QFile::encodeName(item.source).constData(), targetName.constData()) == 0;
        // Replaced since it was read, or written in place since (another program, the bot's own
        // writer): the name leads to other bytes than the version records. Those it read are copied.
        if (named &&
            (::fstat(item.read->handle(), &live) != 0 || ::lstat(targetName.constData(), &linked) != 0 ||
             !sameFile(live, linked) || !unwrittenSince(item.before, live))) {
            ::unlink(targetName.constData());
            named = false;
        }
        if (named) {
            // Tells the caller which names share their bytes with the live file.
            kept.linked.append(item.name);
            continue;
        }
        item.link = false;
        // The common sync is already past, so writeCopy syncs this copy itself. The bytes are
        // those read at the start, which the recorded hash belongs to.
        if (!writeCopy(target, item.bytes, QFile::permissions(item.source), &why)) return abandon(why);
    }
    // Set while the file still has its temporary name, so version.ini appears with its final
    // rights.
    QFile::setPermissions(iniFile.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
    // From this rename on the version counts. A failure before it leaves an unfinished folder at
    // most.
    if (!QFile::rename(iniFile.fileName(), iniPath))
        return abandon(QCoreApplication::translate("BackupStore", "«%1» не записывается")
                           .arg(QDir::toNativeSeparators(iniPath)));
    kept.version = versionPath;
    // Filled in by hand to save a second listing. `mode` and `source` stay empty, since rotate()
    // uses the path, time and files.
    BackupVersion made;
    made.set = set;
    made.path = versionPath;
    made.sequence = sequence;
    made.time = time;
    made.reason = reason;
    for (const Item& item : items)
        made.files.append({item.name, item.bytes.size(), item.sha});
    // Its number is higher than all those listed, so putting it first keeps the newest-first
    // order.
    existing.prepend(made);
    // Versions another writer finished meanwhile are left for its own rotation.
    rotate(existing, unfinished);
    return kept;
}

// Gives a linked name in a version its own copy, so that the live file can be written in place
// afterwards. False means that failed and the name was removed: the version then reports the file
// as missing instead of showing bytes that later change.
bool BackupStore::unshare(const QString& version, const QString& name) {
#ifdef Q_OS_WIN
    Q_UNUSED(version);
    Q_UNUSED(name);
    return true;
#else
    const QString path = version + u'/' + name;
    const QByteArray pathName = QFile::encodeName(path);
    const QString part = path + QStringLiteral(".part");
    QByteArray bytes;
    QString error;
    // A leftover .part from an interrupted call would make writeCopy refuse, as it opens with
    // NewOnly.
    QFile::remove(part);
    if (readFileBytes(path, &bytes, &error) && writeCopy(part, bytes, QFile::permissions(path), &error) &&
        ::rename(QFile::encodeName(part).constData(), pathName.constData()) == 0)
        return true;
    QFile::remove(part);
    ::unlink(pathName.constData());
    return false;
#endif
}

void BackupStore::rotate(const QString& set) const {
    QStringList unfinished;
    const QList<BackupVersion> list = versionsIn(folder() + u'/' + set, &unfinished);
    rotate(list, unfinished);
}

// Expects `list` newest first. A version stays if it is among the first kAlwaysKept, if it holds
// the newest copy of some file, or if it is within both keepCount and keepDays. With keepCount 20
// and keepDays 30, the seventh version at 31 days goes unless it has the newest copy of a file.
void BackupStore::rotate(const QList<BackupVersion>& list, const QStringList& unfinished) const {
    const BackupSettings s = settings();
    const QDateTime time = now();
    std::set<QString> newestOf;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BackupVersion& v = list.at(i);
        bool keep = i < kAlwaysKept;
        // Runs in full even for versions already kept, because their names must be on record
        // before older versions are judged. If versions 9 and 4 both hold a.txt, only 9 is kept on
        // its account.
        for (const VersionFile& f : v.files)
            if (newestOf.insert(f.name).second) keep = true;
        // A date ahead of the clock (the clock went back) is age 0.
        const qint64 age = std::max<qint64>(0, v.time.secsTo(time));
        if (i < s.keepCount && age <= qint64(s.keepDays) * 86400) keep = true;
        // For a linked file this drops just the version's name; the live file stays. The result is
        // not looked at, so a folder that can't be removed is met again at the next rotation.
        if (!keep) QDir(v.path).removeRecursively();
    }
    for (const QString& path : std::as_const(unfinished)) {
        // The folder's modification time stands for its age, since without a valid version.ini no
        // recorded time can be trusted. If it can't be read, the folder stays.
        const QDateTime made = QFileInfo(path).lastModified().toUTC();
        if (made.isValid() && made.secsTo(time) > kUnfinishedLifetimeSecs) QDir(path).removeRecursively();
    }
}

} // namespace nbl
