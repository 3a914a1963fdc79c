/*
 * Answers questions about the backup sets from readings kept in memory, each tied to the stamp its
 * file or folder had when it was read. A reading is used again when the stamp is equal and was
 * already settled, that is, old enough at the time of reading to rule out an unnoticed write.
 * look() refreshes the paths and the folder-to-set answers that the other methods build on; those
 * that need them call it themselves the first time only. After that the caller must call look() to
 * take in changes to the installation's layout.
 */
#include "core/safety/BackupListing.h"

#include "core/console/Folders.h"
#include "core/install/NblIni.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace nbl {

namespace {

// Longer than any file system's clock tick for modification times (FAT's is two seconds).
constexpr qint64 kSettleNs = qint64(2'500) * 1'000'000;

} // namespace

qint64 wallClockNs() {
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

// A missing path gives the default stamp, whose size of -1 differs from that of an empty file.
// Links are followed, so the stamp is the target's.
FileStamp FileStamp::of(const QString& path) {
    FileStamp s;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists()) return s;
    s.exists = true;
    s.isFile = info.isFile();
    s.isDir = info.isDir();
    s.size = info.size();
    s.modified = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    // Here `changed` holds the creation time, in milliseconds. That suffices because it is only
    // compared for equality.
    s.changed = info.birthTime().isValid() ? info.birthTime().toMSecsSinceEpoch() : 0;
#else
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return s;
    s.exists = true;
    s.isFile = S_ISREG(st.st_mode);
    s.isDir = S_ISDIR(st.st_mode);
    s.size = qint64(st.st_size);
    s.modified = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    s.inode = quint64(st.st_ino);
#endif
    return s;
}

bool FileStamp::settledAt(qint64 readAtNs) const {
    // A file modified at 10.0 s and read at 12.0 s is not settled (10.0 is not below 9.5); read at
    // 13.0 s it is. A missing file is settled at once, since its appearance changes `exists`.
    return !exists || modified < readAtNs - kSettleNs;
}

bool FileBytes::refresh(const QString& path) {
    // Clock first, stamp second, bytes last: a write that slips in between leaves the older stamp
    // on record, and the next call reads again.
    const qint64 readAt = wallClockNs();
    const FileStamp stamp = FileStamp::of(path);
    if (m_read && path == m_path && stamp == m_stamp && m_settled) return false;
    QByteArray bytes;
    if (stamp.isFile) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    }
    // Must be worked out before the members are overwritten below. A file that exists but can't be
    // opened counts as having no bytes.
    const bool differs = !m_read || path != m_path || stamp.exists != m_stamp.exists || bytes != m_bytes;
    m_path = path;
    m_stamp = stamp;
    m_settled = stamp.settledAt(readAt);
    m_read = true;
    m_bytes = std::move(bytes);
    return differs;
}

// m_store is declared before m_root and so is initialised first; it copies `root` before the move
// empties it.
BackupListing::BackupListing(QString root) : m_store(root), m_root(std::move(root)) {}

BackupSettings BackupListing::settings() {
    if (m_placePaths.isEmpty()) look();
    // refresh() stands first in the condition so that it runs on every call and keeps its stamp
    // current.
    if (m_ini.refresh(m_iniPath) || !m_settingsRead) m_settings = BackupSettings::read(m_root);
    m_settingsRead = true;
    return m_settings;
}

const QStringList& BackupListing::folders(const QString& path) {
    const qint64 readAt = wallClockNs();
    const FileStamp stamp = FileStamp::of(path);
    // A new entry has settled == false, so the first call for a path lists the folder. The
    // returned reference points into m_listed and may dangle once another path is added.
    Listed& listed = m_listed[path];
    if (listed.settled && listed.stamp == stamp) return listed.names;
    listed.stamp = stamp;
    listed.settled = stamp.settledAt(readAt);
    listed.names =
        stamp.isDir ? QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name) : QStringList();
    return listed.names;
}

const std::optional<BackupVersion>& BackupListing::version(const QString& path) {
    const qint64 readAt = wallClockNs();
    const FileStamp stamp = FileStamp::of(path + QStringLiteral("/version.ini"));
    Read& read = m_read[path];
    if (read.settled && read.stamp == stamp) return read.version;
    read.stamp = stamp;
    read.settled = stamp.settledAt(readAt);
    // A folder without a valid version.ini is remembered as nullopt too, so it isn't parsed again
    // at each listing.
    read.version = stamp.exists ? readVersion(path) : std::nullopt;
    return read.version;
}

void BackupListing::look() {
    const qint64 readAt = wallClockNs();
    bool settled = true;
    auto stamps = [&] {
        QList<FileStamp> list;
        settled = true;
        for (const QString& path : std::as_const(m_placePaths)) {
            list.append(FileStamp::of(path));
            settled = settled && list.last().settledAt(readAt);
        }
        return list;
    };
    auto resolve = [&] {
        // The order matters: setCaption takes accounts/ by its index, 3, from this list and from
        // m_place.
        m_placePaths = {m_root, resolvePath(m_root, QStringLiteral("data")),
                        resolvePath(m_root, QStringLiteral("data/nimset.cfg")),
                        resolvePath(m_root, QStringLiteral("accounts")),
                        resolvePath(m_root, QStringLiteral("control"))};
    };
    if (m_placePaths.isEmpty()) resolve();
    QList<FileStamp> now = stamps();
    if (m_placeSettled && now == m_place) return;
    // The names may resolve otherwise now; what was worked out from them goes.
    resolve();
    // Stamped again, because resolve() may just have changed the paths. This also sets `settled`
    // anew for the line below.
    m_place = stamps();
    m_placeSettled = settled;
    m_iniPath = NblIni::path(m_root);
    m_backupsPath = m_store.folder();
    m_setFor.clear();
}

QString BackupListing::setFor(const QString& folder) {
    if (m_placePaths.isEmpty()) look();
    // Keyed by the folder as the caller spells it. An answer stays until look() finds a change and
    // clears the map.
    const auto it = m_setFor.constFind(folder);
    if (it != m_setFor.constEnd()) return *it;
    const QString set = m_store.setFor(folder);
    m_setFor.insert(folder, set);
    return set;
}

// BackupStore::setCaption's answer, from the readings kept here.
QString BackupListing::setCaption(const QString& set) {
    if (set == u"control") return QStringLiteral("control/");
    if (set.startsWith(u"profiles/")) {
        const QString name = set.mid(9);
        if (m_placePaths.isEmpty()) look();
        // Without accounts/ no profile has a folder; a folder spelt as the name needs no search.
        const FileStamp& accounts = m_place.at(3);
        if (accounts.isDir &&
            (FileStamp::of(m_placePaths.at(3) + u'/' + name + QStringLiteral("/control")).isDir ||
             FileStamp::of(profileControlFolder(m_root, name)).isDir))
            return name;
        if (setFor(resolvePath(m_root, QStringLiteral("control"))) == set)
            return QCoreApplication::translate("BackupStore", "%1 (control/)").arg(name);
        return QCoreApplication::translate("BackupStore", "%1 (удалён)").arg(name);
    }
    const QList<BackupVersion> all = versions(set);
    return all.isEmpty() ? set : QDir::toNativeSeparators(all.first().source);
}

QStringList BackupListing::sets(const QString& first) {
    if (m_placePaths.isEmpty()) look();
    const QString& base = m_backupsPath;
    auto holds = [&](const QString& setPath) {
        // The reference holds through the loop, since version() adds to m_read and not to
        // m_listed. Going from the end tries the highest number first, and one valid version is
        // enough.
        const QStringList& names = folders(setPath);
        for (qsizetype i = names.size() - 1; i >= 0; --i)
            if (version(setPath + u'/' + names.at(i))) return true;
        return false;
    };
    QStringList found;
    if (holds(base + QStringLiteral("/control"))) found.append(QStringLiteral("control"));
    for (const QString& group : {QStringLiteral("profiles"), QStringLiteral("folders")}) {
        // A copy, because holds() adds entries to m_listed while the loop runs.
        const QStringList names = folders(base + u'/' + group);
        for (const QString& name : names) {
            const QString set = group + u'/' + name;
            if (holds(base + u'/' + set)) found.append(set);
        }
    }
    if (!first.isEmpty()) {
        const QString mine = setFor(first);
        // The set moves to the front only if it was found; a folder without versions adds no
        // entry.
        if (found.removeAll(mine) > 0) found.prepend(mine);
    }
    return found;
}

QList<BackupVersion> BackupListing::versions(const QString& set) {
    if (m_placePaths.isEmpty()) look();
    const QString setPath = m_backupsPath + u'/' + set;
    QList<BackupVersion> list;
    const QStringList names = folders(setPath);
    for (const QString& name : names) {
        const std::optional<BackupVersion>& v = version(setPath + u'/' + name);
        if (!v) continue;
        list.append(*v);
        // version.ini does not name the set, so it is filled in here.
        list.last().set = set;
    }
    std::sort(list.begin(), list.end(),
              [](const BackupVersion& a, const BackupVersion& b) { return a.sequence > b.sequence; });
    return list;
}

VersionFileState BackupListing::quickState(const BackupVersion& version, const VersionFile& file) {
    const QString path = version.filePath(file.name);
    const FileStamp stamp = FileStamp::of(path);
    if (!stamp.exists) return VersionFileState::Missing;
    if (!stamp.isFile || stamp.size != file.size) return VersionFileState::Damaged;
    const auto it = m_verdicts.constFind(path);
    // A file once found damaged stays so while it is unchanged; a sound one only while its stamp vouches.
    if (it != m_verdicts.constEnd() && it->stamp == stamp && it->size == file.size &&
        it->sha == file.sha256 && (it->settled || it->state == VersionFileState::Damaged))
        return it->state;
    // No bytes were read: equal size passes as intact until state() has recorded a verdict to the
    // contrary.
    return VersionFileState::Intact;
}

VersionFileState BackupListing::state(const BackupVersion& version, const VersionFile& file) {
    const QString path = version.filePath(file.name);
    const qint64 readAt = wallClockNs();
    const FileStamp stamp = FileStamp::of(path);
    if (!stamp.exists) return VersionFileState::Missing;
    const auto it = m_verdicts.constFind(path);
    // The recorded size and hash are compared as well, so a verdict lapses when version.ini says
    // something else of the same file. An unsettled verdict is not reused here, and the file is
    // hashed again.
    if (it != m_verdicts.constEnd() && it->stamp == stamp && it->size == file.size &&
        it->sha == file.sha256 && it->settled)
        return it->state;
    const VersionFileState state = version.state(file);
    // Stored with the stamp taken before the check, so a write during the hashing shows as a
    // different stamp next time.
    m_verdicts.insert(path, {stamp, stamp.settledAt(readAt), state, file.size, file.sha256});
    return state;
}

} // namespace nbl
