/*
 * Lists the backup versions of a chosen set, compares the selected one with the file as it is now,
 * and restores it on request. refresh() takes settings and sets from m_listing and passes on to
 * listVersions(), which updates the rows in place and ends in showSelected(), where the selected
 * version is checked and compared. Choosing another set or row enters the same chain further down.
 * refresh() and listVersions() block the controls' signals while they fill them, so no stage runs
 * on half-filled controls. m_entries runs parallel to the rows of LVVersions, and both must change
 * in the same step.
 */
#include "gui/safety/TFBackups.h"

#include "core/safety/Overwrite.h"
#include "core/safety/TextDiff.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"
#include "gui/common/Messages.h"
#include "gui/safety/DiffView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace nbl {

// m_listing is built from the member, not from the parameter, which has been moved from by then.
// This relies on m_root being declared before m_listing in the class.
TFBackups::TFBackups(QString root, QWidget* owner)
    : QWidget(owner, Qt::Window), m_root(std::move(root)), m_listing(m_root) {
    setObjectName(QStringLiteral("FBackups"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* profileLabel = m_profileLabel = new QLabel(this);
    CBProfile = new QComboBox(this);
    CBProfile->setObjectName(QStringLiteral("CBProfile"));
    CBProfile->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    profileLabel->setBuddy(CBProfile);
    top->addWidget(profileLabel);
    top->addWidget(CBProfile, 1);
    layout->addLayout(top);

    auto* split = new QSplitter(Qt::Vertical, this);
    LVVersions = new QTreeWidget(split);
    LVVersions->setObjectName(QStringLiteral("LVVersions"));
    LVVersions->setRootIsDecorated(false);
    LVVersions->setUniformRowHeights(true);
    LVVersions->setColumnCount(4);
    LVVersions->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* lower = new QWidget(split);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    note = new QLabel(lower);
    note->setObjectName(QStringLiteral("LNote"));
    note->setWordWrap(true);
    diff = new DiffView(lower);
    diff->setObjectName(QStringLiteral("TVDiff"));
    lowerLayout->addWidget(note);
    lowerLayout->addWidget(diff, 1);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    auto* bottom = new QHBoxLayout;
    auto* keeping = m_keeping = new QGroupBox(this);
    auto* grid = new QGridLayout(keeping);
    CBBackupsOn = new QCheckBox(keeping);
    CBBackupsOn->setObjectName(QStringLiteral("CBBackupsOn"));
    SEKeepCount = new QSpinBox(keeping);
    SEKeepCount->setObjectName(QStringLiteral("SEKeepCount"));
    SEKeepCount->setRange(1, 10000);
    SEKeepDays = new QSpinBox(keeping);
    SEKeepDays->setObjectName(QStringLiteral("SEKeepDays"));
    SEKeepDays->setRange(1, 100000);
    BOpenFolder = new QPushButton(keeping);
    BOpenFolder->setObjectName(QStringLiteral("BOpenFolder"));
    auto* countLabel = m_countLabel = new QLabel(keeping);
    countLabel->setBuddy(SEKeepCount);
    auto* daysLabel = m_daysLabel = new QLabel(keeping);
    daysLabel->setBuddy(SEKeepDays);
    grid->addWidget(CBBackupsOn, 0, 0, 1, 2);
    grid->addWidget(countLabel, 1, 0);
    grid->addWidget(SEKeepCount, 1, 1);
    grid->addWidget(daysLabel, 2, 0);
    grid->addWidget(SEKeepDays, 2, 1);
    grid->addWidget(BOpenFolder, 0, 2);
    bottom->addWidget(keeping);
    bottom->addStretch(1);
    BRestore = new QPushButton(this);
    BRestore->setObjectName(QStringLiteral("BRestore"));
    BRestore->setEnabled(false);
    bottom->addWidget(BRestore, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    connect(CBProfile, &QComboBox::currentIndexChanged, this, &TFBackups::listVersions);
    connect(LVVersions, &QTreeWidget::currentItemChanged, this, &TFBackups::showSelected);
    connect(BRestore, &QPushButton::clicked, this, &TFBackups::BRestoreClick);
    connect(BOpenFolder, &QPushButton::clicked, this, &TFBackups::BOpenFolderClick);
    // Connected only after the ranges are set: setRange() lifts a new spin box from 0 to 1, and
    // that change would otherwise be stored as if the user had made it.
    connect(CBBackupsOn, &QCheckBox::toggled, this, &TFBackups::storeSettings);
    connect(SEKeepCount, &QSpinBox::valueChanged, this, &TFBackups::storeSettings);
    connect(SEKeepDays, &QSpinBox::valueChanged, this, &TFBackups::storeSettings);
    // Needs all the widgets to exist. It ends in showSelected(), so it also puts up the first
    // note; the lists stay empty until refresh() runs.
    retranslate();
    resize(820, 600);
}

void TFBackups::retranslate() {
    setWindowTitle(tr("NBL: Резервные копии"));
    m_profileLabel->setText(tr("Профиль:"));
    LVVersions->setHeaderLabels({tr("Дата"), tr("Файл"), tr("Причина"), tr("Размер")});
    m_keeping->setTitle(tr("Хранение"));
    CBBackupsOn->setText(tr("Сохранять резервные копии"));
    BOpenFolder->setText(tr("Открыть папку"));
    m_countLabel->setText(tr("Хранить версий:"));
    m_daysLabel->setText(tr("Не дольше, дней:"));
    BRestore->setText(tr("Восстановить"));
    // Only the caption changes. The item data, by which the set is looked up, stays, and so does
    // the current choice.
    for (int i = 0; i < CBProfile->count(); ++i)
        CBProfile->setItemText(i, m_listing.setCaption(CBProfile->itemData(i).toString()));
    for (int i = 0; i < LVVersions->topLevelItemCount() && i < m_entries.size(); ++i)
        setItemTexts(LVVersions->topLevelItem(i), m_entries.at(i));
    // The note below is in words of the language.
    m_diffFor.clear();
    showSelected();
}

void TFBackups::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFBackups::setItemTexts(QTreeWidgetItem* item, const Entry& entry) const {
    // The units are the interface's words, the number the C locale's: the system's locale may be
    // another language's.
    const qint64 bytes = entry.file.size;
    // 1023 bytes are shown as bytes, 1536 as 1.5 of the next unit. The unit is picked before
    // rounding, so one byte short of 1024 * 1024 still reads 1024.0 in the middle unit.
    QString size = bytes < 1024 ? tr("%1 Б").arg(bytes)
                   : bytes < 1024 * 1024
                       ? tr("%1 КБ").arg(QLocale::c().toString(double(bytes) / 1024, 'f', 1))
                       : tr("%1 МБ").arg(QLocale::c().toString(double(bytes) / (1024 * 1024), 'f', 1));
    // For a file that is gone or damaged its state takes the place of the size.
    if (entry.state == VersionFileState::Missing) size = tr("файл удалён");
    if (entry.state == VersionFileState::Damaged) size = tr("файл повреждён");
    item->setText(0, (entry.outOfOrder ? QStringLiteral("⚠ ") : QString()) +
                         entry.version.time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    item->setText(1, entry.file.name);
    item->setText(2, backupReasonCaption(entry.version.reason));
    item->setText(3, size);
    item->setToolTip(0, entry.outOfOrder ? tr("Дата позже, чем у более новой версии: часы компьютера были "
                                              "переведены. Порядок версий — по номеру.")
                                         : QString());
    // Rows are reused, so an intact entry has to set the empty brush to take off a red left from
    // an earlier state. The empty tooltip above does the same for the clock warning.
    const QBrush colour = entry.state == VersionFileState::Intact ? QBrush() : QBrush(QColor(150, 0, 0));
    for (int c = 0; c < 4; ++c)
        item->setForeground(c, colour);
}

void TFBackups::showFor(const QString& folder) {
    // Holds for one refresh only, which clears it at its end. Later refreshes then keep the set
    // the user has chosen.
    m_first = folder;
    refresh();
    // A window already in front only gets its new contents and is not raised again.
    if (isVisible() && isActiveWindow() && !isMinimized()) return;
    show();
    raise();
    activateWindow();
}

void TFBackups::refresh() {
    m_listing.look();
    const BackupSettings s = m_listing.settings();
    {
        // A spin box repaints on every setValue, even of the value it holds.
        const QSignalBlocker b1(CBBackupsOn), b2(SEKeepCount), b3(SEKeepDays);
        // storeSettings() writes all three controls at once. Were the signals not blocked,
        // changing the check box first would store the old spin values over the settings just
        // read.
        if (CBBackupsOn->isChecked() != s.enabled) CBBackupsOn->setChecked(s.enabled);
        if (SEKeepCount->value() != s.keepCount) SEKeepCount->setValue(s.keepCount);
        if (SEKeepDays->value() != s.keepDays) SEKeepDays->setValue(s.keepDays);
    }
    // Taken before the box may be cleared, as this is how the previous choice is found again.
    const QString was = CBProfile->currentData().toString();
    const QStringList sets = m_listing.sets(m_first);
    QStringList captions;
    for (const QString& set : sets)
        captions.append(m_listing.setCaption(set));
    // The box is filled anew only if the number, order, keys or captions of the sets differ.
    bool same = CBProfile->count() == sets.size();
    for (int i = 0; same && i < CBProfile->count(); ++i)
        same = CBProfile->itemData(i).toString() == sets.at(i) && CBProfile->itemText(i) == captions.at(i);
    // Clearing and filling move the current index, and each move would list the versions of a set
    // in passing. The one call at the end does it for the final choice.
    const QSignalBlocker block(CBProfile);
    if (!same) {
        CBProfile->clear();
        for (qsizetype i = 0; i < sets.size(); ++i)
            CBProfile->addItem(captions.at(i), sets.at(i));
    }
    const int again = CBProfile->findData(was);
    // If the previous set is now at index 2 and no folder was asked for, 2 is chosen. With a
    // folder asked for it is 0, where sets() was told to put that folder's set; an empty box gets
    // -1.
    const int wanted = again >= 0 && m_first.isEmpty() ? again : (CBProfile->count() > 0 ? 0 : -1);
    if (CBProfile->currentIndex() != wanted) CBProfile->setCurrentIndex(wanted);
    m_first.clear();
    listVersions();
}

namespace {

// A row's identity between two listings: the path of the kept file. Date, reason and state may
// differ while the row stays the same one.
QString rowKey(const BackupVersion& version, const VersionFile& file) {
    return version.filePath(file.name);
}

} // namespace

void TFBackups::listVersions() {
    const QString set = CBProfile->currentData().toString();
    QList<Entry> fresh;
    if (!set.isEmpty()) {
        const QList<BackupVersion> versions = m_listing.versions(set);
        // For dates 12:00, 15:00 and 11:00, newest version first, the second is marked because it
        // is later than its newer neighbour. The mark belongs to the version, so each row made
        // from its files carries it.
        for (qsizetype i = 0; i < versions.size(); ++i) {
            const BackupVersion& v = versions.at(i);
            // Newest first: a date later than a newer version's was made while the clock was ahead.
            const bool outOfOrder = i > 0 && v.time > versions.at(i - 1).time;
            for (const VersionFile& f : v.files)
                fresh.append({v, f, m_listing.quickState(v, f), outOfOrder});
        }
    }
    // The selection is shown once, at the end, rather than at every change on the way.
    const QSignalBlocker block(LVVersions);
    // Rows are merged only within one set. For another set the list starts empty, and its first
    // row becomes the current one below.
    if (set != m_listedSet) {
        LVVersions->clear();
        m_entries.clear();
        m_listedSet = set;
    }
    // Rows change in place, only where they differ: an unchanged list repaints nothing and keeps its
    // selection and scroll.
    QSet<QString> keys;
    for (const Entry& e : std::as_const(fresh))
        keys.insert(rowKey(e.version, e.file));
    // Compares what a row shows, and a little more. Whatever setItemTexts() comes to use must be
    // compared here too, or a row would keep its old text.
    auto shownAlike = [](const Entry& a, const Entry& b) {
        return a.state == b.state && a.outOfOrder == b.outOfOrder && a.version.time == b.version.time &&
               a.version.reason == b.version.reason && a.version.source == b.version.source &&
               a.file.size == b.file.size && a.file.sha256 == b.file.sha256;
    };
    // Merges the fresh list into the rows, which relies on both having the same order. Rows C, B,
    // A and a fresh list D, C, B: D is inserted at 0, C and B are met in place, and A is left over
    // for the loop at the end. With a fresh list C, A, row B is dropped as soon as A is looked
    // for.
    qsizetype row = 0;
    for (const Entry& e : std::as_const(fresh)) {
        const QString key = rowKey(e.version, e.file);
        while (row < m_entries.size() &&
               !keys.contains(rowKey(m_entries.at(row).version, m_entries.at(row).file))) {
            // takeTopLevelItem() hands the item over to the caller, hence the delete. The entry
            // goes in the same step, so the later indexes still match.
            delete LVVersions->takeTopLevelItem(int(row));
            m_entries.removeAt(row);
        }
        if (row < m_entries.size() && rowKey(m_entries.at(row).version, m_entries.at(row).file) == key) {
            if (!shownAlike(m_entries.at(row), e)) setItemTexts(LVVersions->topLevelItem(int(row)), e);
            // Replaced even when the row looks alike. A state that showSelected() found by its
            // full check gives way to the quick one here, and the call at the end checks the
            // selected row again.
            m_entries[row] = e;
        } else {
            auto* item = new QTreeWidgetItem;
            setItemTexts(item, e);
            LVVersions->insertTopLevelItem(int(row), item);
            m_entries.insert(row, e);
        }
        ++row;
    }
    while (m_entries.size() > row) {
        delete LVVersions->takeTopLevelItem(int(row));
        m_entries.removeAt(row);
    }
    // Only when nothing is current, as after a change of set; otherwise the user's row stays.
    if (!LVVersions->currentItem() && LVVersions->topLevelItemCount() > 0)
        LVVersions->setCurrentItem(LVVersions->topLevelItem(0));
    // Called by hand because the list's signals are still blocked at this point.
    showSelected();
}

// Null when no row is current. The pointer leads into m_entries and is good only until that list
// changes.
const TFBackups::Entry* TFBackups::selected() const {
    const int i = LVVersions->indexOfTopLevelItem(LVVersions->currentItem());
    return i >= 0 && i < m_entries.size() ? &m_entries.at(i) : nullptr;
}

QString TFBackups::targetOf(const Entry& entry) const {
    return resolvePath(entry.version.source, entry.file.name);
}

void TFBackups::showNoDiff(const QString& text) {
    note->setText(text);
    // The dash stands for an empty comparison and cannot equal a real key, which contains a line
    // break. The note is set each time, but the table is emptied only once.
    if (m_diffFor == u"-") return;
    m_diffFor = QStringLiteral("-");
    diff->showDiff({});
}

void TFBackups::showSelected() {
    const int row = LVVersions->indexOfTopLevelItem(LVVersions->currentItem());
    if (row >= 0 && row < m_entries.size() && m_entries.at(row).state == VersionFileState::Intact) {
        // Hashing every version would cost more than the whole window; the shown one is checked.
        Entry& entry = m_entries[row];
        // The quick state from the listing may turn out wrong here. The row is then rewritten, and
        // the new state also decides about the button and the note below.
        entry.state = m_listing.state(entry.version, entry.file);
        if (entry.state != VersionFileState::Intact) setItemTexts(LVVersions->topLevelItem(row), entry);
    }
    const Entry* entry = selected();
    BRestore->setEnabled(entry && entry->state == VersionFileState::Intact);
    if (!entry) {
        // With sets present but no row selected, the note is left empty.
        showNoDiff(CBProfile->count() == 0 ? tr("Резервных копий пока нет.") : QString());
        return;
    }
    if (entry->state != VersionFileState::Intact) {
        showNoDiff(entry->state == VersionFileState::Missing
                       ? tr("Файл этой версии удалён: её нельзя восстановить.")
                       : tr("Файл этой версии повреждён: её нельзя восстановить."));
        return;
    }
    const QString target = targetOf(*entry);
    const QString key = rowKey(entry->version, entry->file) + u'\n' + target;
    // Both refreshes are separate statements so that both run; joined by || in the condition, a
    // change in the first would skip the second.
    const bool keptChanged = m_kept.refresh(entry->version.filePath(entry->file.name));
    const bool nowChanged = m_now.refresh(target);
    // Returning here keeps the reader's place, since showDiff() resets the table. The key is still
    // needed: after an empty comparison, neither file may have changed, yet the table must be
    // filled again.
    if (!keptChanged && !nowChanged && key == m_diffFor) return;
    m_diffFor = key;
    const QByteArray& kept = m_kept.bytes();
    const QByteArray& now = m_now.bytes();
    // The present file is the old side and the version the new one, so added lines are those a
    // restore would bring back and removed lines those it would take away.
    const TextDiff d = diffTexts(now, kept);
    if (!m_now.exists())
        note->setText(tr("%1 сейчас нет: восстановление создаст его.").arg(QDir::toNativeSeparators(target)));
    else if (kept == now)
        note->setText(tr("Версия совпадает с файлом %1.").arg(QDir::toNativeSeparators(target)));
    else
        note->setText(tr("Слева %1 сейчас, справа эта версия (+%2 −%3).")
                          .arg(QDir::toNativeSeparators(target))
                          .arg(d.added)
                          .arg(d.removed));
    diff->showDiff(d);
}

void TFBackups::BRestoreClick() {
    const Entry* chosen = selected();
    if (!chosen || chosen->state != VersionFileState::Intact) return;
    // A copy, because m_entries may change while the question is open, and the pointer would then
    // lead nowhere.
    const Entry entry = *chosen;
    const QString target = targetOf(entry);
    const BackupStore store(m_root, clock);
    QString shownTarget = QDir::toNativeSeparators(target);
    const QString targetSet = store.setFor(QFileInfo(target).absolutePath());
    // The target may now belong to another set than the version. The question then names both
    // profiles, so the user sees that the restore crosses from one to the other.
    if (targetSet != entry.version.set)
        shownTarget = tr("%1 (профиль «%2»)").arg(shownTarget, store.setCaption(targetSet));
    const QString when = entry.version.time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    const QString from = targetSet != entry.version.set
                             ? tr("%1 (профиль «%2»)").arg(when, store.setCaption(entry.version.set))
                             : when;
    if (askQuestion(
            this,
            tr("Заменить %1 версией от %2? Текущий файл сохранится как новая версия.").arg(shownTarget, from),
            {tr("Восстановить"), tr("Отмена")}, 1, 1) != 0)
        return;
    // With no callback set the restore goes ahead. It is asked after the user has agreed and
    // before anything is written.
    if (beforeRestore && !beforeRestore(target)) return;
    QByteArray bytes;
    QString error;
    if (!readFileBytes(entry.version.filePath(entry.file.name), &bytes, &error)) {
        showMessage(this, MessageKind::Error, error);
        return;
    }
    // The bytes must still be the ones the version recorded.
    if (entry.version.state(entry.file) != VersionFileState::Intact) {
        showMessage(this, MessageKind::Error, tr("Файл этой версии повреждён: её нельзя восстановить."));
        // Lists again, so that the rows follow the files as they are now.
        refresh();
        return;
    }
    const QString folder = QFileInfo(target).absolutePath();
    // The folder may have been deleted since the version was made. mkpath() also succeeds when it
    // is already there.
    if (!QDir().mkpath(folder)) {
        showMessage(this, MessageKind::Error,
                    tr("Папка %1 не создаётся.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!replaceKeeping(folder, {{QFileInfo(target).fileName(), bytes}}, BackupReason::Restore, &error)) {
        showMessage(this, MessageKind::Error, error);
        return;
    }
    // Comes before the callback, so the window already shows the restored state when the listener
    // is told. A restore that failed returns earlier and does not reach it.
    refresh();
    if (afterRestore) afterRestore(target);
}

void TFBackups::BOpenFolderClick() {
    const QString folder = BackupStore(m_root).folder();
    // Made first, so that there is a folder to open even before the first backup.
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void TFBackups::storeSettings() {
    // Starts from the stored settings so that fields without a control here are written back as
    // they were.
    BackupSettings s = BackupSettings::read(m_root);
    s.enabled = CBBackupsOn->isChecked();
    s.keepCount = SEKeepCount->value();
    s.keepDays = SEKeepDays->value();
    QString error;
    if (!s.write(m_root, &error)) showMessage(this, MessageKind::Error, error);
}

} // namespace nbl
