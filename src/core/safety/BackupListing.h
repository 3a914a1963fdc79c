#pragma once

#include "core/safety/BackupStore.h"

#include <QHash>

#include <optional>

namespace nbl {

// What the file system says of a file without reading it.
struct FileStamp {
    bool exists = false;
    bool isFile = false;
    bool isDir = false;
    qint64 size = -1;
    qint64 modified = 0; // ns since the epoch
    qint64 changed = 0;  // the status change, ns (POSIX)
    quint64 inode = 0;

    static FileStamp of(const QString& path);
    // Equal stamps vouch for equal bytes only when the file was last written well before it was read:
    // a write within the file system's clock tick of the reading leaves the stamp as it was.
    bool settledAt(qint64 readAtNs) const;
    bool operator==(const FileStamp&) const = default;
};

qint64 wallClockNs();

// The bytes of one file, read again only when its stamp says they may have changed.
class FileBytes {
public:
    // True when the bytes (or the file's existence) differ from the last call's, or the path is another.
    bool refresh(const QString& path);
    bool exists() const { return m_stamp.exists; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QString m_path;
    FileStamp m_stamp;
    bool m_settled = false;
    bool m_read = false;
    QByteArray m_bytes;
};

// The store as a window lists it again and again: the same answers as BackupStore's, with each
// version.ini, folder listing and data/nbl.ini read again only when the file system says it changed.
// The folders and version.ini stay the truth: nothing is written beside them.
class BackupListing {
public:
    explicit BackupListing(QString root);

    // Takes in what changed in the installation's own files and folders (data/nimset.cfg, the names
    // of data/, accounts/, control/) since the last look; the answers below build on the last look.
    void look();

    BackupSettings settings();
    QString setFor(const QString& folder);
    QString setCaption(const QString& set);
    QStringList sets(const QString& first = QString());
    QList<BackupVersion> versions(const QString& set);
    // Existence and size; a full check's verdict on the unchanged file where one was made.
    VersionFileState quickState(const BackupVersion& version, const VersionFile& file);
    // The full check (size and SHA-256 of the bytes), made again only when the file changed.
    VersionFileState state(const BackupVersion& version, const VersionFile& file);

private:
    struct Listed {
        FileStamp stamp;
        bool settled = false;
        QStringList names;
    };
    struct Read {
        FileStamp stamp;
        bool settled = false;
        std::optional<BackupVersion> version;
    };
    struct Verdict {
        FileStamp stamp;
        bool settled = false;
        VersionFileState state = VersionFileState::Intact;
        // What version.ini said of the file when it was checked.
        qint64 size = 0;
        QByteArray sha;
    };
    const QStringList& folders(const QString& path);
    const std::optional<BackupVersion>& version(const QString& path);

    BackupStore m_store;
    QString m_root;
    QHash<QString, Listed> m_listed;
    QHash<QString, Read> m_read;
    QHash<QString, Verdict> m_verdicts;
    FileBytes m_ini;
    BackupSettings m_settings;
    bool m_settingsRead = false;
    // What setFor depends on besides the folder's name: the root's entries, data/nimset.cfg, accounts/.
    QList<QString> m_placePaths;
    QList<FileStamp> m_place;
    bool m_placeSettled = false;
    QString m_iniPath;
    QString m_backupsPath;
    QHash<QString, QString> m_setFor;
};

} // namespace nbl
