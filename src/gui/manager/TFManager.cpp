#include "gui/manager/TFManager.h"

#include "gui/manager/Launcher.h"
#include "core/config/OptionAccess.h"
#include "core/console/Folders.h"
#include "gui/common/Messages.h"
#include "gui/common/Widgets.h"
#include "core/text/Numbers.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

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

const char* const kServerTypes[] = {"0- Normal server", "1- oRO",         "2- pRO",  "3- eAthena/Freya",
                                    "4- new Freya",     "5- new Athena",  "6- new oRO",
                                    "7- Aegis 10.x with padded packets", "8- kRO", "9- eAthena",
                                    "10- vRO",          "11- euRO",       "12- ??",  "13- rRO"};

} // namespace

TFManager::TFManager(QString root, QWidget* parent)
    : QWidget(parent), m_root(std::move(root)), m_launcher(new Launcher(m_root, this)) {
    setObjectName(QStringLiteral("FManager"));
    setWindowTitle(QStringLiteral("NBL: Менеджер учетных записей"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    FormCreate();
}

TFManager::~TFManager() = default;

void TFManager::buildControls() {
    auto* top = placed(new QWidget(this), "Panel1", 0, 0, 362, kCollapsedHeight);
    m_list = placed(new QListWidget(top), "LBaccs", 0, 0, 361, 105);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QListWidget::itemClicked, this, [this] { LBaccsClick(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { LBaccsDblClick(); });
    auto* wx = placed(new QPushButton(QStringLiteral("Оконный Запуск"), top), "Bwxstart", 8, 112, 121, 25);
    connect(wx, &QPushButton::clicked, this, &TFManager::BwxstartClick);
    auto* console = placed(new QPushButton(QStringLiteral("Консольный Запуск"), top), "Bstart", 136, 112, 121, 25);
    connect(console, &QPushButton::clicked, this, &TFManager::BstartClick);
    // A little wider than on Windows: this system's fonts need it for the caption.
    m_settings = placed(new QToolButton(top), "SBacc_set", 276, 112, 85, 25);
    m_settings->setText(QStringLiteral("Настройки..."));
    m_settings->setCheckable(true);
    connect(m_settings, &QToolButton::clicked, this, &TFManager::SBacc_setClick);

    m_settingsPanel = placed(new QWidget(this), "Pacc_set", 0, kCollapsedHeight, 362, kExpandedHeight - kCollapsedHeight);
    QGroupBox* g1 = placed(new QGroupBox(m_settingsPanel), "GroupBox1", 0, 0, 361, 289);
    placed(new QLabel(QStringLiteral("Имя учетной записи"), g1), "Label1", 136, 8);
    m_name = placed(new QLineEdit(g1), "Eacc", 96, 24, 185, 21);

    QGroupBox* login = placed(new QGroupBox(g1), "GBlogin", 8, 48, 345, 97);
    placed(new QLabel(QStringLiteral("Логин"), login), "Llogin", 16, 8);
    m_login = placed(new QLineEdit(login), "Elogin", 8, 24, 329, 21);
    placed(new QLabel(QStringLiteral("Пароль"), login), "Lpass", 16, 48);
    m_password = placed(new QLineEdit(login), "Epass", 8, 64, 329, 21);
    m_password->setEchoMode(QLineEdit::Password);

    QGroupBox* serv = placed(new QGroupBox(g1), "GBserv", 8, 152, 201, 97);
    placed(new QLabel(QStringLiteral("Мастер-сервер"), serv), "Lmaster", 16, 8);
    m_master = placed(new QComboBox(serv), "CBMaster", 8, 24, 185, 21);
    placed(new QLabel(QStringLiteral("Тип сервера"), serv), "Label2", 16, 48);
    m_serverType = placed(new QComboBox(serv), "CBservtype", 8, 64, 185, 21);
    m_serverType->setEditable(true);
    for (const char* item : kServerTypes) m_serverType->addItem(QString::fromLatin1(item));
    m_serverType->setCurrentIndex(13);
    connect(m_serverType, &QComboBox::currentIndexChanged, this, [this] { m_serverType->lineEdit()->setCursorPosition(0); });
    m_serverType->view()->setMinimumWidth(m_serverType->view()->sizeHintForColumn(0) + 24);

    QGroupBox* g2 = placed(new QGroupBox(g1), "GroupBox2", 216, 152, 137, 97);
    placed(new QLabel(QStringLiteral("Игровой сервер"), g2), "Lserver", 15, 8);
    m_server = placed(new QComboBox(g2), "CBServer", 8, 24, 121, 21);
    m_server->addItems({QStringLiteral("0 (Chaos)"), QStringLiteral("1 (Loki)"), QStringLiteral("2 (Iris)"),
                        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    m_server->setCurrentIndex(0);
    placed(new QLabel(QStringLiteral("Номер персонажа"), g2), "Lchar", 12, 48);
    m_char = placed(new QComboBox(g2), "CBChar", 8, 64, 121, 21);
    for (int i = 0; i <= 8; ++i) m_char->addItem(QString::number(i));
    m_char->setMaxVisibleItems(9);
    m_char->setCurrentIndex(-1);

    auto* del = placed(new QPushButton(QStringLiteral("Удалить"), g1), "Bdelete", 168, 256, 59, 25);
    connect(del, &QPushButton::clicked, this, &TFManager::BdeleteClick);
    auto* save = placed(new QPushButton(QStringLiteral("Добавить/Изменить"), g1), "Bsave", 232, 256, 121, 25);
    connect(save, &QPushButton::clicked, this, &TFManager::BsaveClick);
}

QString TFManager::profilePath(const QString& name, const QString& rest) const {
    return resolvePath(m_root, QStringLiteral("accounts/") + name + (rest.isEmpty() ? QString() : u'/' + rest));
}

void TFManager::FormCreate() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.width() / 2 - 362 / 2, screen.height() / 2 - kExpandedHeight / 2);
    SBacc_setClick();

    const QString accounts = resolvePath(m_root, QStringLiteral("accounts"));
    if (!QFileInfo(accounts).isDir()) {
        const QString control = resolvePath(m_root, QStringLiteral("control"));
        // Nothing is created without a control folder to copy: an empty Default would look like a profile.
        if (!QFileInfo(control).isDir() || !QDir().mkpath(accounts + QStringLiteral("/Default")) ||
            !CopyFolder(control, accounts + QStringLiteral("/Default"))) {
            if (QDir(accounts + QStringLiteral("/Default")).isEmpty()) QDir(accounts).removeRecursively();
            showMessage(this, MessageKind::Error,
                        QStringLiteral("Не была найдена папка control\r\n, программа будет завершена."));
            m_started = false;
            return;
        }
    }
    fillProfiles();
    readServers();
    ProfileLines.clear();
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        LBaccsClick();
    }
}

void TFManager::fillProfiles() {
    m_list->clear();
    // Hidden entries (a leading dot on Linux) are not profiles; listed by name, as Windows lists them.
    const QStringList names = QDir(resolvePath(m_root, QStringLiteral("accounts")))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    m_list->addItems(names);
}

void TFManager::readServers() {
    m_master->clear();
    const ReadResult servers = readLines(resolvePath(m_root, QStringLiteral("tables/servers.txt")));
    if (!servers.ok()) {
        showMessage(this, MessageKind::Error,
                    QStringLiteral("  Файл servers.txt не был найден.\r\nпоэтому серверов не может быть "
                                   "загружен.\r\n  Убедитесь, что NBL\r\nнаходится в корневой папке OpenKore."));
        return;
    }
    for (const QString& line : servers.lines)
        if (line.startsWith(u'[')) m_master->addItem(line.mid(1, line.size() - 2));
    m_master->setCurrentIndex(-1);
}

void TFManager::SBacc_setClick() {
    const bool expanded = m_settings->isChecked();
    m_settingsPanel->setVisible(expanded);
    setFixedSize(362, expanded ? kExpandedHeight : kCollapsedHeight);
}

QString TFManager::selectedProfile() const {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TFManager::LBaccsClick() {
    const QString name = selectedProfile();
    if (name.isEmpty()) return;
    ReadResult config = readLines(profilePath(name, QStringLiteral("control/config.txt")));
    if (!config.ok()) {
        showMessage(this, MessageKind::Error, config.error);
        return;
    }
    ProfileLines = std::move(config.lines);
    m_name->setText(name);
    m_master->setCurrentIndex(m_master->findText(ReadOption(ProfileLines, QStringLiteral("master")), Qt::MatchExactly |
                                                                                                      Qt::MatchCaseSensitive));
    auto index = [this](const QString& key, QComboBox* combo) {
        QString value = ReadOption(ProfileLines, key);
        if (value.isEmpty()) value = QStringLiteral("-1");
        const std::optional<int> i = strictInt(value);
        if (!i) {
            showMessage(this, MessageKind::Error,
                        QStringLiteral("\"%1\" не является целым числом (%2 в config.txt).").arg(value, key));
            return false;
        }
        combo->setCurrentIndex(*i >= 0 && *i < combo->count() ? *i : -1);
        return true;
    };
    if (!index(QStringLiteral("server"), m_server)) return;
    m_login->setText(ReadOption(ProfileLines, QStringLiteral("username")));
    m_password->setText(ReadOption(ProfileLines, QStringLiteral("password")));
    if (!index(QStringLiteral("char"), m_char)) return;
    index(QStringLiteral("serverType"), m_serverType);
}

void TFManager::BsaveClick() {
    auto indexText = [](QComboBox* combo) {
        return combo->currentIndex() < 0 ? QString() : QString::number(combo->currentIndex());
    };
    const QString name = m_name->text();
    if (!isValidProfileName(name)) {
        showMessage(this, MessageKind::Error, invalidProfileNameMessage(name));
        return;
    }
    const QString source = selectedProfile();
    WriteOption(ProfileLines, QStringLiteral("master"), m_master->currentIndex() < 0 ? QString() : m_master->currentText());
    WriteOption(ProfileLines, QStringLiteral("server"), indexText(m_server));
    WriteOption(ProfileLines, QStringLiteral("username"), m_login->text());
    WriteOption(ProfileLines, QStringLiteral("password"), m_password->text());
    WriteOption(ProfileLines, QStringLiteral("char"), indexText(m_char));
    WriteOption(ProfileLines, QStringLiteral("serverType"), indexText(m_serverType));

    QString error;
    const QList<QListWidgetItem*> existing = m_list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!existing.isEmpty()) {
        if (!writeLines(profilePath(name, QStringLiteral("control/config.txt")), ProfileLines, &error))
            showMessage(this, MessageKind::Error, error);
        m_list->setCurrentItem(existing.first());
        return;
    }
    if (source.isEmpty()) {
        showMessage(this, MessageKind::Error,
                    QStringLiteral("Выберите в списке учетную запись, с которой будет скопирована новая."));
        return;
    }
    const QString folder = profilePath(name);
    if (!QDir().mkpath(folder) || !CopyFolder(profilePath(source, QStringLiteral("control")), folder + QStringLiteral("/control")) ||
        !writeLines(folder + QStringLiteral("/control/config.txt"), ProfileLines, &error)) {
        showMessage(this, MessageKind::Error,
                    error.isEmpty() ? QStringLiteral("Не удалось создать учетную запись \"%1\".").arg(name) : error);
        return;
    }
    m_list->addItem(name);
    m_list->setCurrentRow(m_list->count() - 1);
}

void TFManager::BdeleteClick() {
    const QString name = m_name->text();
    if (name == u"Default") {
        showMessage(this, MessageKind::Plain, QStringLiteral("Нельзя удалить Default"));
        return;
    }
    if (!isValidProfileName(name)) {
        showMessage(this, MessageKind::Error, invalidProfileNameMessage(name));
        return;
    }
    DeleteFolder(profilePath(name));
    // The entry of the deleted profile goes, whichever one was selected.
    const QList<QListWidgetItem*> items = m_list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    for (QListWidgetItem* item : items) delete m_list->takeItem(m_list->row(item));
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        LBaccsClick();
    }
}

void TFManager::BstartClick() {
    const QString name = selectedProfile();
    if (name.isEmpty()) {
        showMessage(this, MessageKind::Error, QStringLiteral("Выберите учетную запись для запуска."));
        return;
    }
    if (m_launcher->start(Launcher::Kind::Console, name)) finish();
}

void TFManager::LBaccsDblClick() { BstartClick(); }

void TFManager::BwxstartClick() {
    const QString name = selectedProfile();
    if (name.isEmpty()) {
        showMessage(this, MessageKind::Error, QStringLiteral("Выберите учетную запись для запуска."));
        return;
    }
    if (m_launcher->start(Launcher::Kind::Windowed, name)) finish();
}

void TFManager::finish() {
    close();
    // The window was hidden during the start, so closing it does not end the program by itself.
    Q_EMIT botStarted();
}

void TFManager::FormClose() { ProfileLines.clear(); }

void TFManager::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

} // namespace nbl
