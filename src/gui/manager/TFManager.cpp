/*
 * Runs the account manager window: a list of the folders under accounts/, a foldable panel with
 * six login keys of the chosen profile's config.txt, and buttons that save, delete, export and
 * start profiles. The constructor builds the controls first, then captions them, then fills them
 * from disk. Choosing a profile reads its config.txt into ProfileLines and m_profileBytes and
 * records the controls' values in m_shownLogin; a save compares the controls with that record and
 * writes just the differences into a copy of the text. A successful console or windowed start
 * closes the window and emits botStarted.
 */
#include "gui/manager/TFManager.h"

#include "core/bots/Beside.h"
#include "core/config/BotReading.h"
#include "core/console/Folders.h"
#include "core/install/ServersFile.h"
#include "core/safety/Overwrite.h"
#include "core/text/Numbers.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"
#include "gui/common/Language.h"
#include "gui/common/Messages.h"
#include "gui/common/Widgets.h"
#include "gui/manager/Launcher.h"
#include "gui/manager/TFBots.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace nbl {

namespace {

// An entry's position is the value that goes into config.txt, since loginValues writes the combo's
// index. The entries must stay in order without gaps, each beginning with its own index and a
// dash, because settleServerType finds a typed number by the part before the dash.
const char* const kServerTypes[] = {
    "0- Normal server", "1- oRO",        "2- pRO",     "3- eAthena/Freya",
    "4- new Freya",     "5- new Athena", "6- new oRO", "7- Aegis 10.x with padded packets",
    "8- kRO",           "9- eAthena",    "10- vRO",    "11- euRO",
    "12- ??",           "13- rRO"};

} // namespace

// The launcher takes m_root, not root, which has been moved from by then; this works because the
// class declares m_root before m_launcher. FormCreate can leave m_started false, so the caller has
// to ask started() after construction.
TFManager::TFManager(QString root, QWidget* parent)
    : QWidget(parent), m_root(std::move(root)), m_launcher(new Launcher(m_root, this)) {
    setObjectName(QStringLiteral("FManager"));
    installLanguage(m_root);
    setCaption(this, NBL_TR("TFManager", "NBL: Менеджер учетных записей"));
    // With CustomizeWindowHint only the listed parts of the frame are asked for, so there is no
    // maximise button; the size is fixed by SBacc_setClick.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    retranslate();
    FormCreate();
}

// Qt sends LanguageChange when a translator is installed or removed, so a switch in the language
// menu reaches captions already on screen.
void TFManager::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFManager::retranslate() {
    retranslateTexts(this);
    // Labels placed at their own size follow their caption's length.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
    // Only the master missing from servers.txt carries item data, and that data is the bare name.
    // Rebuilding the text from it, not from the shown text, keeps the suffix from piling up and
    // lets it change language.
    for (int i = 0; i < m_master->count(); ++i)
        if (m_master->itemData(i).isValid())
            m_master->setItemText(i, tr("%1 (нет в servers.txt)").arg(m_master->itemData(i).toString()));
}

// The controls have Qt parents and are deleted with the window, so nothing is freed by hand here.
TFManager::~TFManager() = default;

// Creates each control at fixed coordinates and sets the member pointers the other methods use
// without a null test, so it has to run before any of them.
void TFManager::buildControls() {
    auto* top = placed(new QWidget(this), "Panel1", 0, 0, 362, kCollapsedHeight);
    m_list = placed(new QListWidget(top), "LBaccs", 0, 0, 361, 105);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // itemClicked comes from the mouse alone. Code that selects a row with setCurrentRow has to
    // call LBaccsClick itself, as FormCreate and BdeleteClick do.
    connect(m_list, &QListWidget::itemClicked, this, [this] { LBaccsClick(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { LBaccsDblClick(); });
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* groupAction = captioned(new QAction(m_list), NBL_TR("TFManager", "Группа ботов..."));
    groupAction->setObjectName(QStringLiteral("NBots"));
    connect(groupAction, &QAction::triggered, this, &TFManager::BBotsClick);
    auto* exportAction = captioned(new QAction(m_list), NBL_TR("TFManager", "Экспорт без паролей..."));
    exportAction->setObjectName(QStringLiteral("NExport"));
    connect(exportAction, &QAction::triggered, this, &TFManager::exportSelectedClick);
    m_list->addActions({groupAction, exportAction});
    auto* wx = placed(captioned(new QPushButton(top), NBL_TR("TFManager", "Оконный Запуск")), "Bwxstart", 8,
                      112, 121, 25);
    connect(wx, &QPushButton::clicked, this, &TFManager::BwxstartClick);
    // Wider than the design's 121 px, as "Добавить/Изменить" below: their captions fill that whole.
    auto* console = placed(captioned(new QPushButton(top), NBL_TR("TFManager", "Консольный Запуск")),
                           "Bstart", 136, 112, 131, 25);
    connect(console, &QPushButton::clicked, this, &TFManager::BstartClick);
    // A little wider than on Windows: this system's fonts need it for the caption.
    m_settings = placed(captioned(new QToolButton(top), NBL_TR("TFManager", "Настройки...")), "SBacc_set",
                        276, 112, 85, 25);
    m_settings->setCheckable(true);
    connect(m_settings, &QToolButton::clicked, this, &TFManager::SBacc_setClick);

    // Starts right below the top panel and takes the difference of the two window heights, 435 -
    // 145 = 290 px, so hiding it matches the collapsed size exactly.
    m_settingsPanel =
        placed(new QWidget(this), "Pacc_set", 0, kCollapsedHeight, 362, kExpandedHeight - kCollapsedHeight);
    QGroupBox* g1 = placed(new QGroupBox(m_settingsPanel), "GroupBox1", 0, 0, 361, 289);
    placed(captioned(new QLabel(g1), NBL_TR("TFManager", "Имя учетной записи")), "Label1", 136, 8);
    auto* language =
        placed(captioned(new QToolButton(g1), NBL_TR("Language", "Язык")), "SBlang", 8, 22, 81, 23);
    language->setPopupMode(QToolButton::InstantPopup);
    language->setMenu(languageMenu(m_root, language));
    m_name = placed(new QLineEdit(g1), "Eacc", 96, 24, 185, 21);

    QGroupBox* login = placed(new QGroupBox(g1), "GBlogin", 8, 48, 345, 97);
    placed(captioned(new QLabel(login), NBL_TR("TFManager", "Логин")), "Llogin", 16, 8);
    m_login = placed(new QLineEdit(login), "Elogin", 8, 24, 329, 21);
    placed(captioned(new QLabel(login), NBL_TR("TFManager", "Пароль")), "Lpass", 16, 48);
    m_password = placed(new QLineEdit(login), "Epass", 8, 64, 329, 21);
    m_password->setEchoMode(QLineEdit::Password);

    QGroupBox* serv = placed(new QGroupBox(g1), "GBserv", 8, 152, 201, 97);
    placed(captioned(new QLabel(serv), NBL_TR("TFManager", "Мастер-сервер")), "Lmaster", 16, 8);
    m_master = placed(new QComboBox(serv), "CBMaster", 8, 24, 185, 21);
    placed(captioned(new QLabel(serv), NBL_TR("TFManager", "Тип сервера")), "Label2", 16, 48);
    m_serverType = placed(new QComboBox(serv), "CBservtype", 8, 64, 185, 21);
    // Editable so that a number can be typed. NoInsert below keeps typed text from becoming an
    // entry of its own, which would get an index that no server type stands behind.
    m_serverType->setEditable(true);
    for (const char* item : kServerTypes)
        m_serverType->addItem(QString::fromLatin1(item));
    // Index 13 is the last entry, "13- rRO"; it holds until a profile is loaded.
    m_serverType->setCurrentIndex(13);
    m_serverType->setInsertPolicy(QComboBox::NoInsert);
    // Moves the cursor to the start so that a long entry shows its number, not its tail.
    connect(m_serverType, &QComboBox::currentIndexChanged, this,
            [this] { m_serverType->lineEdit()->setCursorPosition(0); });
    connect(m_serverType->lineEdit(), &QLineEdit::editingFinished, this, &TFManager::settleServerType);
    // The popup is made as wide as its longest entry plus 24 px, as the combo's own 185 px would
    // cut some of them.
    m_serverType->view()->setMinimumWidth(m_serverType->view()->sizeHintForColumn(0) + 24);

    QGroupBox* g2 = placed(new QGroupBox(g1), "GroupBox2", 216, 152, 137, 97);
    placed(captioned(new QLabel(g2), NBL_TR("TFManager", "Игровой сервер")), "Lserver", 15, 8);
    m_server = placed(new QComboBox(g2), "CBServer", 8, 24, 121, 21);
    // As with the server types, the index is what gets saved: choosing "2 (Iris)" writes 2.
    m_server->addItems({QStringLiteral("0 (Chaos)"), QStringLiteral("1 (Loki)"), QStringLiteral("2 (Iris)"),
                        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    m_server->setCurrentIndex(0);
    placed(captioned(new QLabel(g2), NBL_TR("TFManager", "Номер персонажа")), "Lchar", 12, 48);
    m_char = placed(new QComboBox(g2), "CBChar", 8, 64, 121, 21);
    for (int i = 0; i <= 8; ++i)
        m_char->addItem(QString::number(i));
    // Slots 0 to 8 make nine entries, so the popup shows them without scrolling.
    m_char->setMaxVisibleItems(9);
    m_char->setCurrentIndex(-1);

    auto* del =
        placed(captioned(new QPushButton(g1), NBL_TR("TFManager", "Удалить")), "Bdelete", 164, 256, 56, 25);
    connect(del, &QPushButton::clicked, this, &TFManager::BdeleteClick);
    auto* save = placed(captioned(new QPushButton(g1), NBL_TR("TFManager", "Добавить/Изменить")), "Bsave",
                        224, 256, 129, 25);
    connect(save, &QPushButton::clicked, this, &TFManager::BsaveClick);
    auto* bots = placed(captioned(new QPushButton(g1), NBL_TR("TFManager", "Группа ботов...")), "BBots", 8,
                        256, 153, 25);
    connect(bots, &QPushButton::clicked, this, &TFManager::BBotsClick);
}

// Builds a path under accounts/ and resolves it against the root: "Default" with
// "control/config.txt" gives accounts/Default/control/config.txt, and an empty rest gives the
// profile's folder.
QString TFManager::profilePath(const QString& name, const QString& rest) const {
    return resolvePath(m_root,
                       QStringLiteral("accounts/") + name + (rest.isEmpty() ? QString() : u'/' + rest));
}

void TFManager::FormCreate() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred by the expanded height, so the window sits in the middle once the settings are open.
    // On a 1920 x 1080 screen the corner lands at 779, 323.
    move(screen.width() / 2 - 362 / 2, screen.height() / 2 - kExpandedHeight / 2);
    // The settings button starts unchecked, so this call hides the panel and sets the collapsed
    // size.
    SBacc_setClick();

    const QString accounts = resolvePath(m_root, QStringLiteral("accounts"));
    // No profile yet (no accounts/, or an empty one): Default is made from control/, as at the first start.
    if (!QFileInfo(accounts).isDir() || profileNames().isEmpty()) {
        const QString control = resolvePath(m_root, QStringLiteral("control"));
        // Noted before mkpath can create accounts/, because the clean-up below must know whether
        // the folder was there already.
        const bool hadAccounts = QFileInfo(accounts).isDir();
        // Nothing is created without a control folder to copy: an empty Default would look like a profile.
        if (!QFileInfo(control).isDir() || !QDir().mkpath(accounts + QStringLiteral("/Default")) ||
            !CopyFolder(control, accounts + QStringLiteral("/Default"))) {
            // Only an empty Default is cleared away; a partly copied one stays. accounts/ itself
            // goes only if it did not exist before this start.
            if (QDir(accounts + QStringLiteral("/Default")).isEmpty()) {
                if (hadAccounts)
                    QDir(accounts).rmdir(QStringLiteral("Default"));
                else
                    QDir(accounts).removeRecursively();
            }
            showMessage(this, MessageKind::Error,
                        tr("Не была найдена папка control\r\n, программа будет завершена."));
            m_started = false;
            return;
        }
    }
    fillProfiles();
    // The servers must be in the combo before LBaccsClick looks up the profile's master, or that
    // master would be marked as missing.
    readServers();
    ProfileLines = LineText();
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        LBaccsClick();
    }
}

// Reads the disk at each call and gives an empty list when accounts/ does not exist.
QStringList TFManager::profileNames() const {
    // Hidden entries (a leading dot on Linux) are not profiles; listed by name, as Windows lists them.
    return QDir(resolvePath(m_root, QStringLiteral("accounts")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

void TFManager::fillProfiles() {
    m_list->clear();
    m_list->addItems(profileNames());
}

// Without servers.txt the combo stays empty after the message, and a profile's master then appears
// as the marked entry that LBaccsClick adds.
void TFManager::readServers() {
    m_master->clear();
    const ServersFile servers = ServersFile::read(resolvePath(m_root, QStringLiteral("tables/servers.txt")));
    if (!servers.found) {
        showMessage(this, MessageKind::Error,
                    tr("  Файл servers.txt не был найден.\r\nпоэтому серверов не может быть "
                       "загружен.\r\n  Убедитесь, что NBL\r\nнаходится в корневой папке OpenKore."));
        return;
    }
    for (const QString& name : servers.names)
        if (!name.isEmpty()) m_master->addItem(name);
    // Qt selects the first entry added to an empty combo; -1 takes that back, so no master looks
    // chosen before a profile is loaded.
    m_master->setCurrentIndex(-1);
}

// Needed before anything reads the index, since typing changes the combo's text but not its index.
// With entry 4 chosen, typing "99" matches nothing and the text returns to "4- new Freya".
void TFManager::settleServerType() {
    const QString typed = m_serverType->currentText().trimmed();
    // MatchFixedString ignores case, so "13- RRO" finds "13- rRO".
    int index = m_serverType->findText(typed, Qt::MatchFixedString);
    // "13" or "13-" picks "13- rRO", as the number is what the file gets.
    const QString number = typed.section(u'-', 0, 0).trimmed();
    // Only a bare number gets here, with or without its dash; "13- abc" has text after the dash
    // and is turned down. The whole number is compared, so "1" picks "1- oRO" and not "10- vRO".
    if (index < 0 && !number.isEmpty() && typed.section(u'-', 1).trimmed().isEmpty())
        for (int i = 0; i < m_serverType->count(); ++i)
            if (m_serverType->itemText(i).section(u'-', 0, 0) == number) index = i;
    if (index < 0) index = m_serverType->currentIndex();
    if (index != m_serverType->currentIndex()) m_serverType->setCurrentIndex(index);
    const QString shown = index < 0 ? QString() : m_serverType->itemText(index);
    // Needed even when the index did not move: typing "13" with entry 13 already chosen leaves
    // "13" in the field until this puts the full caption back.
    if (m_serverType->currentText() != shown) m_serverType->setEditText(shown);
}

// The button has already toggled when clicked arrives, so isChecked gives the new state.
void TFManager::SBacc_setClick() {
    const bool expanded = m_settings->isChecked();
    m_settingsPanel->setVisible(expanded);
    setFixedSize(362, expanded ? kExpandedHeight : kCollapsedHeight);
}

// Gives an empty string when nothing is selected, which the callers take as no profile.
QString TFManager::selectedProfile() const {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TFManager::LBaccsClick() {
    const QString name = selectedProfile();
    if (name.isEmpty()) return;
    const QString path = profilePath(name, QStringLiteral("control/config.txt"));
    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error)) {
        showMessage(this, MessageKind::Error, error);
        return;
    }
    // The raw bytes are kept beside the parsed lines so that BsaveClick can tell whether the
    // edited text differs from the file.
    m_profileBytes = bytes;
    ProfileLines = LineText::fromBytes(bytes);
    const BotReading reading = readAsBot(ProfileLines, path);
    // A key that is absent or has no value reads as an empty string.
    auto value = [&](const QString& key) { return reading.options.value(key).value.value_or(QString()); };
    m_name->setText(name);
    // A master that servers.txt lacks is shown and kept, marked, as the last entry.
    for (int i = m_master->count() - 1; i >= 0; --i)
        if (m_master->itemData(i).isValid()) m_master->removeItem(i);
    const QString master = value(QStringLiteral("master"));
    int masterIndex = m_master->findText(master, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The name goes in twice, as text and as data: the data marks the entry as missing from
    // servers.txt, and the retranslate call that follows adds the suffix to the text.
    if (masterIndex < 0 && !master.isEmpty()) {
        m_master->addItem(master, master);
        retranslate();
        masterIndex = m_master->count() - 1;
    }
    m_master->setCurrentIndex(masterIndex);
    // Turns a numeric option into a combo index. An empty value counts as -1 and selects nothing,
    // as does a number past the list: with nine slots, "7" selects slot 7 and "12" leaves the
    // combo blank. Text that is not a number is reported and returns false.
    auto index = [&](const QString& key, QComboBox* combo) {
        QString v = value(key);
        if (v.isEmpty()) v = QStringLiteral("-1");
        const std::optional<int> i = strictInt(v);
        if (!i) {
            showMessage(this, MessageKind::Error,
                        tr("\"%1\" не является целым числом (%2 в config.txt).").arg(v, key));
            return false;
        }
        combo->setCurrentIndex(*i >= 0 && *i < combo->count() ? *i : -1);
        return true;
    };
    m_shownLogin.clear();
    if (!index(QStringLiteral("server"), m_server)) return;
    m_login->setText(value(QStringLiteral("username")));
    m_password->setText(value(QStringLiteral("password")));
    if (!index(QStringLiteral("char"), m_char)) return;
    index(QStringLiteral("serverType"), m_serverType);
    // A save writes only the keys changed after this.
    m_shownLogin = loginValues();
}

// The order of the six pairs matters, because BsaveClick compares two such lists position by
// position. A combo without a choice gives an empty string.
QList<std::pair<QString, QString>> TFManager::loginValues() const {
    auto indexText = [](QComboBox* combo) {
        return combo->currentIndex() < 0 ? QString() : QString::number(combo->currentIndex());
    };
    // For the marked master the data is used, as the shown text carries the suffix and would end
    // up in config.txt.
    const QVariant missing = m_master->currentData();
    const QString master = m_master->currentIndex() < 0 ? QString()
                           : missing.isValid()          ? missing.toString()
                                                        : m_master->currentText();
    return {{QStringLiteral("master"), master},
            {QStringLiteral("server"), indexText(m_server)},
            {QStringLiteral("username"), m_login->text()},
            {QStringLiteral("password"), m_password->text()},
            {QStringLiteral("char"), indexText(m_char)},
            {QStringLiteral("serverType"), indexText(m_serverType)}};
}

// Has two outcomes by the name in the field: an existing profile gets its config.txt rewritten,
// after a question if it is not the selected one; a new name gets a copy of the selected profile's
// control folder with the changes applied.
void TFManager::BsaveClick() {
    const QString name = m_name->text();
    if (!isValidProfileName(name)) {
        showMessage(this, MessageKind::Error, invalidProfileNameMessage(name));
        return;
    }
    const QString source = selectedProfile();
    settleServerType();
    // Only the keys the user changed: a value the controls cannot show (a server that servers.txt
    // lacks, a slot past the list) stays as the file has it.
    QList<std::pair<QString, QString>> changed;
    const QList<std::pair<QString, QString>> now = loginValues();
    // The size test comes first, so an empty m_shownLogin is not indexed. If only the character
    // slot moved from 2 to 3, the list holds the single pair char and 3.
    for (qsizetype i = 0; i < now.size(); ++i)
        if (i >= m_shownLogin.size() || now.at(i) != m_shownLogin.at(i)) changed.append(now.at(i));
    // No master picked is no choice made: the profile's own stays.
    if (m_master->currentIndex() < 0)
        changed.removeIf([](const auto& key) { return key.first == u"master"; });
    // The edits go into a copy; ProfileLines changes only after the write has succeeded, so a
    // failed save can be tried again from the same text.
    LineText text = ProfileLines;
    const QString sourcePath = profilePath(source, QStringLiteral("control/config.txt"));
    writeOptions(text, readAsBot(text, sourcePath), changed);
    const QByteArray bytes = text.toBytes();

    QString error;
    // Names compare as the file system resolves them: "default" is the profile "Default".
    const QString existing = existingFolderName(resolvePath(m_root, QStringLiteral("accounts")), name);
    if (!existing.isEmpty()) {
        // Answer 0 is the replace button, and any other answer leaves without writing. Typing
        // "default" while Default is selected asks nothing, since both name the same profile.
        if (existing.compare(source, Qt::CaseInsensitive) != 0 &&
            askQuestion(this,
                        tr("Учетная запись «%1» уже есть. Заменить её config.txt настройками «%2»?")
                            .arg(existing, source),
                        {tr("Заменить"), tr("Отмена")}, 1, 1) != 0)
            return;
        const QString path = profilePath(existing, QStringLiteral("control/config.txt"));
        // A selected profile whose text came out the same is not written again. Another profile is
        // written even then, because m_profileBytes says nothing about its file.
        if (existing.compare(source, Qt::CaseInsensitive) != 0 || bytes != m_profileBytes) {
            if (!replaceKeeping(QFileInfo(path).absolutePath(), {{QFileInfo(path).fileName(), bytes}},
                                BackupReason::Manager, &error)) {
                showMessage(this, MessageKind::Error, error);
                return;
            }
        }
        // What was written becomes the new basis for comparison, so saving again at once finds no
        // change.
        ProfileLines = LineText::fromBytes(bytes);
        m_profileBytes = bytes;
        m_shownLogin = now;
        const QList<QListWidgetItem*> items =
            m_list->findItems(existing, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!items.isEmpty()) m_list->setCurrentItem(items.first());
        m_name->setText(existing);
        return;
    }
    if (source.isEmpty()) {
        showMessage(this, MessageKind::Error,
                    tr("Выберите в списке учетную запись, с которой будет скопирована новая."));
        return;
    }
    // The source's whole control folder is copied, not just config.txt, and nothing outside
    // control. The steps are joined by || so that each runs only if the one before it succeeded;
    // config.txt is rewritten only if it differs from the copy just made.
    const QString folder = profilePath(name);
    if (!QDir().mkpath(folder) ||
        !CopyFolder(profilePath(source, QStringLiteral("control")), folder + QStringLiteral("/control"),
                    &error) ||
        (bytes != m_profileBytes &&
         !writeBytesAtomically(folder + QStringLiteral("/control/config.txt"), bytes, &error))) {
        // A failed mkpath fills in no error text, hence the general message.
        showMessage(this, MessageKind::Error,
                    error.isEmpty() ? tr("Не удалось создать учетную запись \"%1\".").arg(name) : error);
        return;
    }
    ProfileLines = LineText::fromBytes(bytes);
    m_profileBytes = bytes;
    m_shownLogin = now;
    // Appended at the end, not in name order, and selected without a reload, as the controls
    // already show its values.
    m_list->addItem(name);
    m_list->setCurrentRow(m_list->count() - 1);
}

// Works on the name in the field, not on the selected row. All refusals and the question come
// before anything on disk is touched.
void TFManager::BdeleteClick() {
    const QString typed = m_name->text();
    if (typed.compare(u"Default", Qt::CaseInsensitive) == 0) {
        showMessage(this, MessageKind::Plain, tr("Нельзя удалить Default"));
        return;
    }
    if (!isValidProfileName(typed)) {
        showMessage(this, MessageKind::Error, invalidProfileNameMessage(typed));
        return;
    }
    // Gives the folder's name as it is on disk, which the case-sensitive search of the list
    // further down depends on.
    const QString name = existingFolderName(resolvePath(m_root, QStringLiteral("accounts")), typed);
    if (name.isEmpty()) {
        showMessage(this, MessageKind::Error, tr("Учетной записи \"%1\" нет.").arg(typed));
        return;
    }
    if (isBotRunning(m_root, name)) {
        showMessage(this, MessageKind::Error,
                    tr("Бот учетной записи «%1» работает: её нельзя удалить.").arg(name));
        return;
    }
    if (askQuestion(this, tr("Удалить профиль «%1»?").arg(name), {tr("Удалить"), tr("Отмена")}, 1, 1) != 0)
        return;
    const QString control = profileControlFolder(m_root, name);
    // Runs before the deletion, so if it returns false the profile is still whole. Only the files
    // of control are handed over, not the rest of the profile's folder.
    if (!keepBeforeOverwrite(control, filesOf(control), BackupReason::ProfileDelete)) return;
    QString error;
    // A reported failure matters only while the folder still exists; if it is gone, the entry is
    // removed as usual.
    if (!DeleteFolder(profilePath(name), &error) && QFileInfo::exists(profilePath(name))) {
        // Part of it may be gone already: the user has to know which file held it.
        showMessage(this, MessageKind::Error,
                    tr("Не удалось удалить учетную запись \"%1\": %2").arg(name, error));
        return;
    }
    // The entry of the deleted profile goes, whichever one was selected.
    const QList<QListWidgetItem*> items = m_list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    for (QListWidgetItem* item : items)
        delete m_list->takeItem(m_list->row(item));
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        LBaccsClick();
    }
}

void TFManager::BstartClick() {
    const QString name = selectedProfile();
    if (name.isEmpty()) {
        showMessage(this, MessageKind::Error, tr("Выберите учетную запись для запуска."));
        return;
    }
    // finish runs only if the launcher reports success; otherwise the manager stays open with its
    // selection.
    if (m_launcher->start(Launcher::Kind::Console, name)) finish();
}

// A double click means the console start, never the windowed one.
void TFManager::LBaccsDblClick() {
    BstartClick();
}

void TFManager::BwxstartClick() {
    const QString name = selectedProfile();
    if (name.isEmpty()) {
        showMessage(this, MessageKind::Error, tr("Выберите учетную запись для запуска."));
        return;
    }
    if (m_launcher->start(Launcher::Kind::Windowed, name)) finish();
}

// The window is made at the first click and kept as a child of the manager. Later clicks refresh
// it, so profiles added or deleted in between show up.
void TFManager::BBotsClick() {
    if (!m_bots) {
        m_bots = new TFBots(m_root, m_launcher, this);
        // Copied once, at creation: a callback set on the manager after that does not reach this
        // window.
        m_bots->chooseExportTarget = chooseExportTarget;
        m_bots->move(frameGeometry().topRight() + QPoint(8, 0));
    } else {
        m_bots->refresh();
    }
    m_bots->show();
    // The window may already be open behind others, where show alone would change nothing.
    m_bots->raise();
    m_bots->activateWindow();
}

void TFManager::exportSelectedClick() {
    const QString name = selectedProfile();
    if (name.isEmpty()) {
        showMessage(this, MessageKind::Error, tr("Выберите учетную запись для экспорта."));
        return;
    }
    exportProfile(this, m_root, name, chooseExportTarget);
}

void TFManager::finish() {
    close();
    // The window was hidden during the start, so closing it does not end the program by itself.
    Q_EMIT botStarted();
}

void TFManager::FormClose() {
    ProfileLines = LineText();
}

// Closing is accepted without a question, so edits in the controls that were not saved are
// dropped.
void TFManager::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

} // namespace nbl
