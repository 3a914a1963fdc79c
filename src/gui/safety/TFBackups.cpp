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
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace nbl {

TFBackups::TFBackups(QString root, QWidget* owner) : QWidget(owner, Qt::Window), m_root(std::move(root)) {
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
    connect(CBBackupsOn, &QCheckBox::toggled, this, &TFBackups::storeSettings);
    connect(SEKeepCount, &QSpinBox::valueChanged, this, &TFBackups::storeSettings);
    connect(SEKeepDays, &QSpinBox::valueChanged, this, &TFBackups::storeSettings);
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
    const BackupStore store(m_root, clock);
    for (int i = 0; i < CBProfile->count(); ++i)
        CBProfile->setItemText(i, store.setCaption(CBProfile->itemData(i).toString()));
    for (int i = 0; i < LVVersions->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LVVersions->topLevelItem(i);
        const int at = item->data(0, Qt::UserRole).toInt();
        if (at >= 0 && at < m_entries.size()) setItemTexts(item, m_entries.at(at));
    }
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
    QString size = bytes < 1024 ? tr("%1 Б").arg(bytes)
                   : bytes < 1024 * 1024
                       ? tr("%1 КБ").arg(QLocale::c().toString(double(bytes) / 1024, 'f', 1))
                       : tr("%1 МБ").arg(QLocale::c().toString(double(bytes) / (1024 * 1024), 'f', 1));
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
}

// Hashing every version at open would cost more than the whole window; the shown one is checked.
void TFBackups::verify(QTreeWidgetItem* item, Entry& entry, QByteArray* bytes) {
    if (entry.state != VersionFileState::Intact) return;
    entry.state = entry.version.state(entry.file, bytes);
    if (entry.state == VersionFileState::Intact) return;
    setItemTexts(item, entry);
    for (int c = 0; c < 4; ++c)
        item->setForeground(c, QColor(150, 0, 0));
}

void TFBackups::showFor(const QString& folder) {
    m_first = folder;
    refresh();
    show();
    raise();
    activateWindow();
}

void TFBackups::refresh() {
    const BackupSettings s = BackupSettings::read(m_root);
    {
        const QSignalBlocker b1(CBBackupsOn), b2(SEKeepCount), b3(SEKeepDays);
        CBBackupsOn->setChecked(s.enabled);
        SEKeepCount->setValue(s.keepCount);
        SEKeepDays->setValue(s.keepDays);
    }
    const BackupStore store(m_root, clock);
    const QString was = CBProfile->currentData().toString();
    const QSignalBlocker block(CBProfile);
    CBProfile->clear();
    for (const QString& set : store.sets(m_first))
        CBProfile->addItem(store.setCaption(set), set);
    const int again = CBProfile->findData(was);
    CBProfile->setCurrentIndex(again >= 0 && m_first.isEmpty() ? again : (CBProfile->count() > 0 ? 0 : -1));
    m_first.clear();
    listVersions();
}

void TFBackups::listVersions() {
    // The selection is shown once, at the end, rather than at every change on the way.
    const QSignalBlocker block(LVVersions);
    LVVersions->clear();
    m_entries.clear();
    QList<QTreeWidgetItem*> items;
    const QString set = CBProfile->currentData().toString();
    if (!set.isEmpty()) {
        const BackupStore store(m_root, clock);
        const QList<BackupVersion> versions = store.versions(set);
        for (qsizetype i = 0; i < versions.size(); ++i) {
            const BackupVersion& v = versions.at(i);
            // Newest first: a date later than a newer version's was made while the clock was ahead.
            const bool outOfOrder = i > 0 && v.time > versions.at(i - 1).time;
            for (const VersionFile& f : v.files) {
                Entry entry{v, f, v.quickState(f), outOfOrder};
                auto* item = new QTreeWidgetItem;
                setItemTexts(item, entry);
                item->setData(0, Qt::UserRole, int(m_entries.size()));
                if (entry.state != VersionFileState::Intact)
                    for (int c = 0; c < 4; ++c)
                        item->setForeground(c, QColor(150, 0, 0));
                m_entries.append(entry);
                items.append(item);
            }
        }
    }
    LVVersions->addTopLevelItems(items);
    if (LVVersions->topLevelItemCount() > 0) LVVersions->setCurrentItem(LVVersions->topLevelItem(0));
    showSelected();
}

const TFBackups::Entry* TFBackups::selected() const {
    const QTreeWidgetItem* item = LVVersions->currentItem();
    if (!item) return nullptr;
    const int i = item->data(0, Qt::UserRole).toInt();
    return i >= 0 && i < m_entries.size() ? &m_entries.at(i) : nullptr;
}

QString TFBackups::targetOf(const Entry& entry) const {
    return resolvePath(entry.version.source, entry.file.name);
}

void TFBackups::showSelected() {
    QByteArray kept;
    if (selected()) {
        QTreeWidgetItem* item = LVVersions->currentItem();
        verify(item, m_entries[item->data(0, Qt::UserRole).toInt()], &kept);
    }
    const Entry* entry = selected();
    BRestore->setEnabled(entry && entry->state == VersionFileState::Intact);
    if (!entry) {
        note->setText(CBProfile->count() == 0 ? tr("Резервных копий пока нет.") : QString());
        diff->showDiff({});
        return;
    }
    if (entry->state != VersionFileState::Intact) {
        note->setText(entry->state == VersionFileState::Missing
                          ? tr("Файл этой версии удалён: её нельзя восстановить.")
                          : tr("Файл этой версии повреждён: её нельзя восстановить."));
        diff->showDiff({});
        return;
    }
    QByteArray now;
    const QString target = targetOf(*entry);
    const bool exists = QFileInfo::exists(target);
    if (exists) readFileBytes(target, &now, nullptr);
    const TextDiff d = diffTexts(now, kept);
    if (!exists)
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
    const Entry entry = *chosen;
    const QString target = targetOf(entry);
    const BackupStore store(m_root, clock);
    QString shownTarget = QDir::toNativeSeparators(target);
    const QString targetSet = store.setFor(QFileInfo(target).absolutePath());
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
        refresh();
        return;
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        showMessage(this, MessageKind::Error,
                    tr("Папка %1 не создаётся.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!replaceKeeping(folder, {{QFileInfo(target).fileName(), bytes}}, BackupReason::Restore, &error)) {
        showMessage(this, MessageKind::Error, error);
        return;
    }
    refresh();
    if (afterRestore) afterRestore(target);
}

void TFBackups::BOpenFolderClick() {
    const QString folder = BackupStore(m_root).folder();
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void TFBackups::storeSettings() {
    BackupSettings s = BackupSettings::read(m_root);
    s.enabled = CBBackupsOn->isChecked();
    s.keepCount = SEKeepCount->value();
    s.keepDays = SEKeepDays->value();
    QString error;
    if (!s.write(m_root, &error)) showMessage(this, MessageKind::Error, error);
}

} // namespace nbl
