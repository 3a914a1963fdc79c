#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nbl {

// Why a version was kept; stored by key, shown by caption.
enum class BackupReason {
    Save,
    ItemsControl,
    ProfileCopy,
    Manager,
    Merge,
    Restore,
    BotStart,
    ProfileDelete,
    OptionChange,
    BotGroup,
};
QString backupReasonKey(BackupReason reason);
std::optional<BackupReason> backupReasonFromKey(const QString& key);
QString backupReasonCaption(BackupReason reason);

// [backups] of data/nbl.ini; a value that is missing or not understood is its default.
struct BackupSettings {
    bool enabled = true;
    int keepCount = 30;
    int keepDays = 90;
    bool confirmSave = false;
    static BackupSettings read(const QString& root);
    bool write(const QString& root, QString* error) const;
};

struct VersionFile {
    QString name;
    qint64 size = 0;
    QByteArray sha256; // hex
};

enum class VersionFileState { Intact, Missing, Damaged };

// One finished version: its folder holds the files byte for byte and version.ini.
struct BackupVersion {
    QString set;
    QString path; // the version's folder
    int sequence = 0;
    QDateTime time; // UTC, as the clock said when it was kept
    BackupReason reason = BackupReason::Save;
    QString mode;
    QString source; // the folder the files came from
    QList<VersionFile> files;

    QString filePath(const QString& name) const { return path + u'/' + name; }
    // Reads the file and checks its size and SHA-256; `bytes` receives what was read.
    VersionFileState state(const VersionFile& file, QByteArray* bytes = nullptr) const;
    // Existence and size only, without reading the file: Intact here may still be Damaged.
    VersionFileState quickState(const VersionFile& file) const;
};

// data/backups/: the only writer of that folder. Versions are grouped in sets, one per profile
// (profiles/<name>), the root's control/ when no profile owns it (control), and any other folder
// (folders/<16 hex digits of its path's SHA-256>). Order is the sequence, never the clock.
class BackupStore {
public:
    using Clock = std::function<QDateTime()>;
    explicit BackupStore(QString root, Clock clock = {});

    QString root() const { return m_root; }
    QString folder() const;
    QDateTime now() const;
    BackupSettings settings() const { return BackupSettings::read(m_root); }

    // The set of the bot's configuration folder `folder`.
    QString setFor(const QString& folder) const;
    // "Default", "Default (удалён)", "control/" or the folder's path.
    QString setCaption(const QString& set) const;
    // Every set with at least one finished version; the one of `first` (a folder) first.
    QStringList sets(const QString& first = QString()) const;
    // Finished versions, newest (highest sequence) first.
    QList<BackupVersion> versions(const QString& set) const;

    struct Kept {
        bool ok = true;
        QString error;
        QString version;    // the new version's folder; empty when there was nothing new to keep
        QStringList linked; // files of the version that are a second name of the file they came from
    };
    // Keeps the named files of `folder` (names relative to it) as one version, leaving out files that
    // are missing or equal to their newest version in the set. Nothing is left half written: a
    // version that fails is removed again.
    Kept keep(const QString& folder, const QStringList& names, BackupReason reason, const QString& mode = {});

    struct Replaced {
        QString name; // in the version
        QString path; // the file a rename is about to replace
    };
    // As keep, for files that the rename of a new file replaces right after (StagedFile). A file with
    // no other name, on the store's file system, is kept as a second name of it (a hard link), its
    // bytes neither copied nor written again: once the rename has put the new file in its place, that
    // name is the old bytes' only one. Where a rename then fails, unshare() those files.
    // `write` (the new files) runs beside the reading of the old ones, `sync` (theirs) beside the
    // version's; each runs once, and both are done when this returns.
    Kept keepReplaced(const QString& folder, const QList<Replaced>& files, BackupReason reason,
                      const QString& mode, const std::function<void()>& write,
                      const std::function<void()>& sync);
    // The version's file `name`, a second name of a file that was not replaced after all, becomes a
    // copy of its own, so that later writes of that file leave the version as it is; where no copy can
    // be made, the version loses the file rather than share it.
    static bool unshare(const QString& version, const QString& name);
    // Drops versions beyond keepCount or older than keepDays, except the five newest and each file's
    // newest, and unfinished versions older than an hour.
    void rotate(const QString& set) const;

private:
    Kept keepFiles(const QString& folder, const QList<Replaced>& files, BackupReason reason,
                   const QString& mode, bool mayLink, const std::function<void()>& write,
                   const std::function<void()>& sync);
    void rotate(const QList<BackupVersion>& list, const QStringList& unfinished) const;
    QList<BackupVersion> versionsIn(const QString& setPath, QStringList* unfinished) const;

    QString m_root;
    Clock m_clock;
};

// Reads one version folder; empty when it has no sound version.ini.
std::optional<BackupVersion> readVersion(const QString& path);

} // namespace nbl
