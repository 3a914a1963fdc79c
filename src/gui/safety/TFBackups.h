#pragma once

#include "core/safety/BackupListing.h"
#include "core/safety/BackupStore.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace nbl {

class DiffView;

// "NBL: Резервные копии": the versions of a set, each file's difference from the file now, and a
// restore that keeps the file it replaces as a new version.
class TFBackups : public QWidget {
    Q_OBJECT
public:
    TFBackups(QString root, QWidget* owner = nullptr);

    // Lists the sets anew, the one of `folder` first, and shows the window.
    void showFor(const QString& folder);
    void refresh();

    // Asked before a restore overwrites `path` (the window's unsaved edits); false cancels.
    std::function<bool(const QString& path)> beforeRestore;
    // Told after `path` was restored.
    std::function<void(const QString& path)> afterRestore;
    BackupStore::Clock clock;

    void BRestoreClick();
    void BOpenFolderClick();

    QComboBox* CBProfile;
    QTreeWidget* LVVersions;
    DiffView* diff;
    QLabel* note;
    QPushButton* BRestore;
    QCheckBox* CBBackupsOn;
    QSpinBox* SEKeepCount;
    QSpinBox* SEKeepDays;
    QPushButton* BOpenFolder;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Entry {
        BackupVersion version;
        VersionFile file;
        VersionFileState state = VersionFileState::Intact;
        bool outOfOrder = false;
    };
    void retranslate();
    void setItemTexts(QTreeWidgetItem* item, const Entry& entry) const;
    void listVersions();
    void showSelected();
    void showNoDiff(const QString& text);
    void storeSettings();
    const Entry* selected() const;
    QString targetOf(const Entry& entry) const;

    QLabel* m_profileLabel;
    QGroupBox* m_keeping;
    QLabel* m_countLabel;
    QLabel* m_daysLabel;
    QString m_root;
    QString m_first;
    // Row i of LVVersions shows m_entries[i].
    QList<Entry> m_entries;
    QString m_listedSet;
    BackupListing m_listing;
    // The comparison below the list, made again only when its version or the file now changed.
    QString m_diffFor;
    FileBytes m_kept;
    FileBytes m_now;
};

} // namespace nbl
