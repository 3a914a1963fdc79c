/*
 * Tests the manager window from its first start to launching a bot: profiles are listed, saved and
 * deleted through its fields and click handlers, and the results are read back from config files,
 * message logs and data/nimset.cfg. withProfiles() lays out the folders, then Manager opens the
 * window, whose constructor already creates Default and loads the lists. A MessageLog therefore
 * has to exist before the window if messages from its opening matter. Start tests play the bot in
 * an onStart handler, which adds a window and leaves later changes to a timer, so that the
 * launcher has something to wait for.
 */
#include "../common/Installation.h"

#include "core/install/Hooks.h"
#include "core/platform/RecordingLayer.h"
#include "core/text/TextFile.h"
#include "gui/manager/Launcher.h"
#include "gui/manager/TFManager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

QString demoFolder() {
    return QStringLiteral(NBL_SOURCE_DIR "/demo");
}

// Wraps the real window with lookups by object name. get() gives a null pointer for a wrong name
// or type and the tests use the result directly, so the names have to match the window's.
struct Manager {
    // The window does its start work while it is built: it may create Default and show messages.
    // started() then tells whether it can go on.
    explicit Manager(const QString& root) : window(root) {}
    TFManager window;
    template <typename T> T* get(const char* name) { return window.findChild<T*>(QString::fromLatin1(name)); }
    QStringList profiles() {
        QStringList names;
        auto* list = get<QListWidget>("LBaccs");
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
        return names;
    }
    void select(const QString& name) {
        auto* list = get<QListWidget>("LBaccs");
        // value(0) gives a null item instead of an assert when the name is not listed. Setting the
        // item in code is not a click, so the handler is called by hand.
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
        window.LBaccsClick();
    }
};

// A demo installation whose accounts/ already holds profiles.
void withProfiles(Installation& inst, const QStringList& names) {
    // Each round copies the demo, moves its control/ into the profile and copies the demo again,
    // as the move took control/ away. In the end the profiles and control/ hold the same files and
    // differ just where a test changes them. The names must differ, since rename() does not
    // replace a folder with files in it.
    inst.copyFrom(demoFolder());
    for (const QString& name : names) {
        QDir(inst.root()).mkpath(u"accounts/"_qs + name);
        inst.copyFrom(demoFolder());
        QDir().rename(inst.path(u"control"_qs), inst.path(u"accounts/"_qs + name + u"/control"_qs));
        inst.copyFrom(demoFolder());
    }
}

} // namespace

class TstManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_os = RecordingLayer();
        setOsLayer(&m_os);
    }
    void firstStartMakesDefault();
    void emptyAccountsFolderGetsDefault();
    void noControlFolderEndsWithoutTrace();
    void listAndServers();
    void loginKeysShownAndSaved();
    void badIndexStopsTheLaterKeys();
    void masterMissingFromServersIsKept();
    void typedServerType_data();
    void typedServerType();
    void saveUnderNewAndExistingNames();
    void deleteProtectsDefaultAndTheAccountsFolder_data();
    void deleteProtectsDefaultAndTheAccountsFolder();
    void deleteRemovesTheNamedEntry();
    void settingsButtonCollapses();
    void consoleStart();
    void windowedStart();
    void startAsksForControlChanges_data();
    void startAsksForControlChanges();
    void unreadableHookedFileIsReported();
    void startThatTimesOutRestoresEverything();
    void startWaitsForTheStartBefore();

private:
    RecordingLayer m_os;
};

void TstManager::firstStartMakesDefault() {
    Installation inst;
    inst.copyFrom(demoFolder());
    MessageLog log;
    Manager m(inst.root());
    QVERIFY(m.window.started());
    QCOMPARE(log.texts, QStringList());
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
    QCOMPARE(inst.read(u"accounts/Default/control/macros.txt"_qs), inst.read(u"control/macros.txt"_qs));
    QCOMPARE(m.profiles(), QStringList{u"Default"_qs});
    QCOMPARE(m.get<QLineEdit>("Eacc")->text(), u"Default"_qs);
    QCOMPARE(m.get<QComboBox>("CBMaster")->currentText(), u"Demo Server - Localhost"_qs);
    QCOMPARE(m.get<QLineEdit>("Epass")->echoMode(), QLineEdit::Password);
    auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    };
    QCOMPARE(items(m.get<QComboBox>("CBServer")),
             (QStringList{u"0 (Chaos)"_qs, u"1 (Loki)"_qs, u"2 (Iris)"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
    QCOMPARE(items(m.get<QComboBox>("CBChar")).size(), 9);
    const QStringList types = items(m.get<QComboBox>("CBservtype"));
    // Entries run from 0 to 13, so an entry's index equals its server type; the test of typed
    // types relies on that.
    QCOMPARE(types.size(), 14);
    QCOMPARE(types.first(), u"0- Normal server"_qs);
    QCOMPARE(types.at(7), u"7- Aegis 10.x with padded packets"_qs);
    QCOMPARE(types.last(), u"13- rRO"_qs);
}

void TstManager::emptyAccountsFolderGetsDefault() {
    Installation inst;
    inst.copyFrom(demoFolder());
    // accounts/ exists but holds just a folder starting with a dot, which is no profile. What
    // counts is whether a profile is there, not whether the folder is.
    QVERIFY(QDir().mkpath(inst.path(u"accounts/.hidden"_qs)));
    MessageLog log;
    Manager m(inst.root());
    QVERIFY(m.window.started());
    QCOMPARE(log.texts, QStringList());
    QCOMPARE(m.profiles(), QStringList{u"Default"_qs});
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
}

void TstManager::noControlFolderEndsWithoutTrace() {
    Installation inst;
    // Without control/ there is nothing to make Default from. The window object is still built,
    // started() is false, and accounts/ may not have been made on the way.
    inst.remove(u"control"_qs);
    MessageLog log;
    Manager m(inst.root());
    QVERIFY(!m.window.started());
    QCOMPARE(log.texts, QStringList{u"Не была найдена папка control\r\n, программа будет завершена."_qs});
    QVERIFY(!QFile::exists(inst.path(u"accounts"_qs)));
}

void TstManager::listAndServers() {
    Installation inst;
    // Sorted without regard to case, alpha comes before Default; the dot folder and the stray file
    // are not listed.
    withProfiles(inst, {u"Zeta"_qs, u"alpha"_qs, u"Default"_qs, u".hidden"_qs});
    inst.write(u"accounts/stray.txt"_qs, "x");
    // Of these lines the first [A] and [B] count: « [not]» starts with a blank, [] has no name and
    // the second [A] is the same server.
    inst.write(u"tables/servers.txt"_qs, "[A]\r\nip 1\r\n\r\n[B]\r\n [not]\r\n[A]\r\n[]\r\n");
    MessageLog log;
    Manager m(inst.root());
    QCOMPARE(m.profiles(), (QStringList{u"alpha"_qs, u"Default"_qs, u"Zeta"_qs}));
    auto* master = m.get<QComboBox>("CBMaster");
    QStringList items;
    for (int i = 0; i < master->count(); ++i)
        items.append(master->itemText(i));
    // As the bot reads the file: a section named twice is one server, an unnamed one none.
    // and the selected profile's own master, which this file lacks.
    QCOMPARE(items, (QStringList{u"A"_qs, u"B"_qs, u"Demo Server - Localhost (нет в servers.txt)"_qs}));
    QCOMPARE(m.get<QLineEdit>("Eacc")->text(), u"alpha"_qs);

    inst.remove(u"tables/servers.txt"_qs);
    // A second window, now without servers.txt: the single message in the log is its own, so the
    // first window gave none. The one entry left in its list is the profile's own master.
    Manager without(inst.root());
    QCOMPARE(log.texts.size(), 1);
    QVERIFY(log.texts.first().contains(u"servers.txt"_qs));
    QCOMPARE(without.get<QComboBox>("CBMaster")->count(), 1);
}

void TstManager::loginKeysShownAndSaved() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs});
    // An empty password and a missing char are two cases: the first shows as an empty field, the
    // second as no selection (-1), not as character 0.
    inst.writeLines(u"accounts/Default/control/config.txt"_qs,
                    {u"master Demo Server - Localhost"_qs, u"server 2"_qs, u"username Вася"_qs,
                     u"password"_qs, u"serverType 13"_qs, u"# no char key"_qs});
    MessageLog log;
    Manager m(inst.root());
    QCOMPARE(m.get<QComboBox>("CBServer")->currentText(), u"2 (Iris)"_qs);
    QCOMPARE(m.get<QLineEdit>("Elogin")->text(), u"Вася"_qs);
    QCOMPARE(m.get<QLineEdit>("Epass")->text(), QString());
    QCOMPARE(m.get<QComboBox>("CBChar")->currentIndex(), -1);
    QCOMPARE(m.get<QComboBox>("CBservtype")->currentText(), u"13- rRO"_qs);
    m.get<QLineEdit>("Epass")->setText(u"секрет 1"_qs);
    m.get<QComboBox>("CBChar")->setCurrentIndex(3);
    // No selection means nothing to write, so the master line stays.
    m.get<QComboBox>("CBMaster")->setCurrentIndex(-1);
    m.window.BsaveClick();
    // Keys already there are changed in their own line, and the blank inside the password is kept;
    // char had no line and is added at the end. The comment that mentions char is not taken for
    // one.
    QCOMPARE(readLines(inst.path(u"accounts/Default/control/config.txt"_qs)).lines,
             (QStringList{u"master Demo Server - Localhost"_qs, u"server 2"_qs, u"username Вася"_qs,
                          u"password секрет 1"_qs, u"serverType 13"_qs, u"# no char key"_qs, u"char 3"_qs}));
    QCOMPARE(log.texts, QStringList());
}

void TstManager::badIndexStopsTheLaterKeys() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs});
    // x is no server number: loading stops there with one message, so the login stays empty
    // although its own line could be read.
    inst.writeLines(u"accounts/Default/control/config.txt"_qs,
                    {u"server x"_qs, u"username late"_qs, u"char 1"_qs});
    MessageLog log;
    Manager m(inst.root());
    QCOMPARE(log.texts.size(), 1);
    QCOMPARE(m.get<QLineEdit>("Elogin")->text(), QString());
}

void TstManager::masterMissingFromServersIsKept() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs, u"Known"_qs});
    inst.writeLines(u"accounts/Default/control/config.txt"_qs,
                    {u"master Renamed Server"_qs, u"username a"_qs});
    inst.writeLines(u"accounts/Known/control/config.txt"_qs,
                    {u"master Demo Server - Localhost"_qs, u"username b"_qs});
    MessageLog log;
    Manager m(inst.root());
    m.select(u"Default"_qs);
    auto* master = m.get<QComboBox>("CBMaster");
    // The mark is for display. Saving must write the bare name, or the profile would end up with a
    // server called «Renamed Server (нет в servers.txt)».
    QCOMPARE(master->currentText(), u"Renamed Server (нет в servers.txt)"_qs);
    // With Default selected the count includes its marked entry. For Known it is one less, and
    // back on Default the entry is there once, not twice.
    const int entries = master->count();
    m.get<QLineEdit>("Elogin")->setText(u"c"_qs);
    m.window.BsaveClick();
    QCOMPARE(readLines(inst.path(u"accounts/Default/control/config.txt"_qs)).lines,
             (QStringList{u"master Renamed Server"_qs, u"username c"_qs}));
    // The marked entry belongs to that profile only.
    m.select(u"Known"_qs);
    QCOMPARE(master->count(), entries - 1);
    QCOMPARE(master->currentText(), u"Demo Server - Localhost"_qs);
    m.select(u"Default"_qs);
    QCOMPARE(master->count(), entries);
    QCOMPARE(log.texts, QStringList());
}

// The profile has type 13 before each row is typed, so 13 in the second column is the old value,
// kept for text that names no type.
void TstManager::typedServerType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("not an entry") << u"my server"_qs << u"serverType 13"_qs;
    QTest::newRow("an entry") << u"8- kRO"_qs << u"serverType 8"_qs;
    QTest::newRow("an entry in other case") << u"8- kro"_qs << u"serverType 8"_qs;
    QTest::newRow("its number") << u"5"_qs << u"serverType 5"_qs;
    QTest::newRow("a number past the list") << u"99"_qs << u"serverType 13"_qs;
}

void TstManager::typedServerType() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Installation inst;
    withProfiles(inst, {u"Default"_qs});
    inst.writeLines(u"accounts/Default/control/config.txt"_qs, {u"serverType 13"_qs});
    MessageLog log;
    Manager m(inst.root());
    auto* type = m.get<QComboBox>("CBservtype");
    type->setEditText(typed);
    m.window.BsaveClick();
    QCOMPARE(readLines(inst.path(u"accounts/Default/control/config.txt"_qs)).lines, QStringList{saved});
    // After the save the box shows the entry itself: for «serverType 8» section() gives 8, and
    // entry 8 is «8- kRO», even if «8- kro» was typed.
    QCOMPARE(type->currentText(), type->itemText(saved.section(u' ', 1).toInt()));
}

void TstManager::saveUnderNewAndExistingNames() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs, u"Other"_qs});
    // A file beside config.txt shows whether a save copies the whole control folder or just the
    // one file.
    inst.write(u"accounts/Default/control/extra.txt"_qs, "extra");
    MessageLog log;
    Manager m(inst.root());
    m.select(u"Default"_qs);
    m.get<QLineEdit>("Elogin")->setText(u"newbie"_qs);
    m.get<QLineEdit>("Eacc")->setText(u"Новый"_qs);
    m.window.BsaveClick();
    // Cyrillic sorts after Latin, so the new profile is last. It is also selected, which makes it
    // the source of the saves that follow.
    QCOMPARE(m.profiles().last(), u"Новый"_qs);
    QCOMPARE(m.get<QListWidget>("LBaccs")->currentItem()->text(), u"Новый"_qs);
    QCOMPARE(inst.read(u"accounts/Новый/control/extra.txt"_qs), QByteArray("extra"));
    QStringList lines = readLines(inst.path(u"accounts/Новый/control/config.txt"_qs)).lines;
    QVERIFY(lines.contains(u"username newbie"_qs));
    QVERIFY(!readLines(inst.path(u"accounts/Default/control/config.txt"_qs))
                 .lines.contains(u"username newbie"_qs));
    // Under another existing name that profile's config.txt is replaced, after a question whose
    // default keeps it.
    const QByteArray other = inst.read(u"accounts/Other/control/config.txt"_qs);
    m.get<QLineEdit>("Eacc")->setText(u"Other"_qs);
    m.window.BsaveClick();
    QCOMPARE(log.questions.size(), 1);
    QCOMPARE(log.choices.last(), (QStringList{u"Заменить"_qs, u"Отмена"_qs}));
    QCOMPARE(log.defaults.last(), 1);
    QCOMPARE(inst.read(u"accounts/Other/control/config.txt"_qs), other);
    log.answers = {0};
    m.window.BsaveClick();
    QCOMPARE(log.questions.size(), 2);
    QVERIFY(
        readLines(inst.path(u"accounts/Other/control/config.txt"_qs)).lines.contains(u"username newbie"_qs));
    // Just config.txt is replaced: extra.txt of the selected profile is not brought along.
    QVERIFY(!QFile::exists(inst.path(u"accounts/Other/control/extra.txt"_qs)));
    // A case variant of an existing name is that profile (the file system's view), not a new one.
    m.get<QLineEdit>("Elogin")->setText(u"variant"_qs);
    m.get<QLineEdit>("Eacc")->setText(u"oTHER"_qs);
    // Other became the selected profile with the replace, so saving to it again asks nothing and
    // the count stays at 2. A nested control/control would mean that its folder was copied into
    // itself.
    m.window.BsaveClick();
    QVERIFY(
        readLines(inst.path(u"accounts/Other/control/config.txt"_qs)).lines.contains(u"username variant"_qs));
    QVERIFY(!QFile::exists(inst.path(u"accounts/Other/control/control"_qs)));
    QCOMPARE(m.profiles(), (QStringList{u"Default"_qs, u"Other"_qs, u"Новый"_qs}));
    QCOMPARE(m.get<QLineEdit>("Eacc")->text(), u"Other"_qs);
    QCOMPARE(log.questions.size(), 2);
    // A name that is not a single folder name is refused, control characters included.
    m.get<QLineEdit>("Eacc")->setText(u"../escape"_qs);
    m.window.BsaveClick();
    QCOMPARE(log.texts.size(), 1);
    // Taken as a path below accounts/, «../escape» would land in the root as escape, which is the
    // place checked.
    QVERIFY(!QFile::exists(inst.path(u"escape"_qs)));
    m.get<QLineEdit>("Eacc")->setText(u"two\r\nlines"_qs);
    m.window.BsaveClick();
    QCOMPARE(log.texts.size(), 2);
    QCOMPARE(m.profiles().size(), 3);
}

// An empty message column means that one message is expected but its wording is left open.
void TstManager::deleteProtectsDefaultAndTheAccountsFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("Default") << u"Default"_qs << u"Нельзя удалить Default"_qs;
    QTest::newRow("default, as the file system resolves it") << u"dEFAULT"_qs << u"Нельзя удалить Default"_qs;
    QTest::newRow("line break") << u"Other\nx"_qs << QString();
    QTest::newRow("no such profile") << u"Nobody"_qs << QString();
    // An empty name would stand for accounts/ itself, «..» for the installation and
    // «Other/control» for the inside of a profile; deleting one of them would take away something
    // other than a single profile.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("dot dot") << u".."_qs << QString();
    QTest::newRow("path") << u"Other/control"_qs << QString();
}

void TstManager::deleteProtectsDefaultAndTheAccountsFolder() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    Installation inst;
    withProfiles(inst, {u"Default"_qs, u"Other"_qs});
    MessageLog log;
    Manager m(inst.root());
    m.get<QLineEdit>("Eacc")->setText(name);
    m.window.BdeleteClick();
    QCOMPARE(log.texts.size(), 1);
    if (!message.isEmpty()) QCOMPARE(log.texts.first(), message);
    QCOMPARE(m.profiles(), (QStringList{u"Default"_qs, u"Other"_qs}));
    QVERIFY(QFile::exists(inst.path(u"accounts/Other/control/config.txt"_qs)));
    QVERIFY(QFile::exists(inst.path(u"accounts/Default/control/config.txt"_qs)));
}

void TstManager::deleteRemovesTheNamedEntry() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs, u"Other"_qs, u"Third"_qs});
    MessageLog log;
    Manager m(inst.root());
    // Default is selected, yet the name in the field decides. «third» finds Third, and the
    // question shows the folder's spelling.
    m.select(u"Default"_qs);
    // Asked first; "Отмена" keeps the folder.
    m.get<QLineEdit>("Eacc")->setText(u"third"_qs);
    log.answers = {1};
    m.window.BdeleteClick();
    QCOMPARE(log.questions, QStringList{u"Удалить профиль «Third»?"_qs});
    QCOMPARE(log.defaults, QList<int>{1}); // Enter keeps the profile
    QVERIFY(QFile::exists(inst.path(u"accounts/Third/control/config.txt"_qs)));
    log.answers = {0};
    m.window.BdeleteClick();
    QCOMPARE(log.questions.size(), 2);
    QVERIFY(!QFile::exists(inst.path(u"accounts/Third"_qs)));
    QCOMPARE(m.profiles(), (QStringList{u"Default"_qs, u"Other"_qs}));
    // The field goes back to the selected profile, since the name it held is gone.
    QCOMPARE(m.get<QLineEdit>("Eacc")->text(), u"Default"_qs);
}

void TstManager::settingsButtonCollapses() {
    Installation inst;
    inst.copyFrom(demoFolder());
    Manager m(inst.root());
    QCOMPARE(m.window.height(), TFManager::kCollapsedHeight);
    m.get<QToolButton>("SBacc_set")->click();
    QCOMPARE(m.window.height(), TFManager::kExpandedHeight);
    // The window is not shown in this test, so isVisible() would be false; isVisibleTo() asks
    // whether the panel would show together with its window.
    QVERIFY(m.get<QWidget>("Pacc_set")->isVisibleTo(&m.window));
    m.get<QToolButton>("SBacc_set")->click();
    QCOMPARE(m.window.height(), TFManager::kCollapsedHeight);

    // Controls placed by hand in the settings panel may not cover each other.
    m.get<QToolButton>("SBacc_set")->click();
    // The panel is open again at this point, because hidden buttons are left out of the
    // comparison.
    const QList<QAbstractButton*> buttons = m.get<QWidget>("Pacc_set")->findChildren<QAbstractButton*>();
    // Guards against an empty list, with which the loops would pass without comparing anything.
    QVERIFY(buttons.size() > 3);
    // A button's geometry counts from its parent, so just buttons with the same parent can be
    // compared.
    for (const QAbstractButton* a : buttons)
        for (const QAbstractButton* b : buttons)
            if (a != b && a->parentWidget() == b->parentWidget() && a->isVisibleTo(&m.window) &&
                b->isVisibleTo(&m.window))
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + u" covers "_qs + b->objectName()));
}

void TstManager::consoleStart() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs, u"Bot2"_qs});
    // A file found just in Bot2 and one found just in control/ show that the start replaces the
    // folder's content and does not merely add to it. stale.txt is also the change the question is
    // about.
    inst.write(u"accounts/Bot2/control/only-in-bot2.txt"_qs, "2");
    inst.write(u"control/stale.txt"_qs, "old");
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    Manager m(inst.root());
    m.window.launcher().settlePause = 0;
    m.window.launcher().pollInterval = 10;
    bool hookedDuringStart = false;
    WindowId console = 0;
    m_os.onStart = [&](const StartCommand&) {
        // Looks while the start is under way; afterwards the hook is out again and the file could
        // not tell.
        hookedDuringStart = inst.read(u"src/Commands.pm"_qs).contains(consoleHookCommand());
        console = m_os.addWindow(botConsoleTitle(inst.root()));
        // console belongs to the test function, so the timer may refer to it. The new title plays
        // the bot coming up, 50 ms after its window.
        QTimer::singleShot(50, [&] { m_os.setTitle(console, u"Bot2 - OpenKore"_qs); });
        return true;
    };
    m.window.show();
    m.select(u"Bot2"_qs);
    MessageLog log;
    // 1 is «Не переносить»: the start goes on, but stale.txt does not get into Default.
    log.answers = {1};
    m.window.BstartClick();
    QCOMPARE(log.questions, QStringList{u"Перенести изменения из control/ в профиль «Default»?"_qs});
    QVERIFY(!QFile::exists(inst.path(u"accounts/Default/control/stale.txt"_qs)));
    QCOMPARE(log.texts, QStringList());
    QVERIFY(hookedDuringStart);
#ifdef Q_OS_WIN
    QCOMPARE(m_os.events.first(), u"start %1 "_qs.arg(botConsoleTitle(inst.root())));
#else
    QCOMPARE(m_os.events.first(), u"start xterm -u8 -T %1 -e perl openkore.pl"_qs.arg(
                                      QDir(inst.root()).absoluteFilePath(u"start.exe"_qs)));
#endif
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"control/only-in-bot2.txt"_qs), QByteArray("2"));
    QVERIFY(!QFile::exists(inst.path(u"control/stale.txt"_qs)));
    const QStringList settings = readLines(inst.path(u"data/nimset.cfg"_qs)).lines;
    // mid(2, 3) takes entries 2 to 4 counted from 0: the console's window id, an empty line and
    // the started profile.
    QCOMPARE(settings.mid(2, 3), (QStringList{QString::number(console), QString(), u"Bot2"_qs}));
    QVERIFY(!m.window.isVisible());
}

// The answer is the button's index; the other two columns say whether the bot starts and whether
// the edit in control/ goes into the profile first.
void TstManager::startAsksForControlChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("moved");
    QTest::newRow("Перенести") << 0 << true << true;
    QTest::newRow("Не переносить") << 1 << true << false;
    QTest::newRow("Отмена") << 2 << false << false;
}

void TstManager::startAsksForControlChanges() {
    QFETCH(int, answer);
    QFETCH(bool, started);
    QFETCH(bool, moved);
    Installation inst;
    withProfiles(inst, {u"Default"_qs, u"Bot2"_qs});
    inst.write(u"control/config.txt"_qs, "lockMap saved_by_cfg\r\n");
    const QByteArray before = inst.read(u"accounts/Default/control/config.txt"_qs);
    Manager m(inst.root());
    m.window.launcher().settlePause = 0;
    m.window.launcher().pollInterval = 10;
    m_os.onStart = [&](const StartCommand&) {
        const WindowId console = m_os.addWindow(botConsoleTitle(inst.root()));
        // console is copied: it is a local of the handler, which has returned before the timer
        // fires.
        QTimer::singleShot(20, [&, console] { m_os.setTitle(console, u"Bot2 - OpenKore"_qs); });
        return true;
    };
    m.select(u"Bot2"_qs);
    MessageLog log;
    log.answers = {answer};
    m.window.BstartClick();
    QCOMPARE(log.questions, QStringList{u"Перенести изменения из control/ в профиль «Default»?"_qs});
    QCOMPARE(log.choices.first(), (QStringList{u"Перенести"_qs, u"Не переносить"_qs, u"Отмена"_qs}));
    // The default is the cancel, which neither starts a bot nor changes a config file.
    QCOMPARE(log.defaults.first(), 2);
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs),
             moved ? QByteArray("lockMap saved_by_cfg\r\n") : before);
    QCOMPARE(m_os.events.size() > 0, started);
    // On a cancel the edited file stays in control/. On a start Bot2's takes its place, whether or
    // not the edit was moved to Default first.
    QCOMPARE(inst.read(u"control/config.txt"_qs), started ? inst.read(u"accounts/Bot2/control/config.txt"_qs)
                                                          : QByteArray("lockMap saved_by_cfg\r\n"));
    // The same files again: no question.
    if (started) {
        m.select(u"Default"_qs);
        QVERIFY(QDir(inst.root()).remove(u"data/nimset.cfg"_qs));
        // Names Bot2 as the profile in control/, with 0 for the window. control/ still equals
        // Bot2's folder, so the second start, now of Default, has nothing to ask.
        inst.write(u"data/nimset.cfg"_qs, "left 1\r\ntop 2\r\n0\r\n\r\nBot2\r\n");
        m.window.BstartClick();
        QCOMPARE(log.questions.size(), 1);
    }
}

void TstManager::windowedStart() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs});
    // Entries 2 to 4 counted from 0 (55, 66 and Old) are to be replaced; the lines before and
    // after them must come through unchanged.
    inst.write(u"data/nimset.cfg"_qs, "left 1\r\ntop 2\r\n55\r\n66\r\nOld\r\nmore\r\n");
    const QByteArray wx = inst.read(u"src/Interface/Wx.pm"_qs);
    // Another bot runs already: its window is never taken for the new one.
    m_os.addWindow(u"Other - OpenKore"_qs);
    Manager m(inst.root());
    m.window.launcher().pollInterval = 10;
    bool hooked = false;
    WindowId bot = 0;
    m_os.onStart = [&](const StartCommand& command) {
        // The windowed bot: wxstart.exe on Windows, perl's Wx interface elsewhere.
        const StartCommand expected = botStartCommand(BotKind::Windowed, inst.root());
        // The command and the two hook marks are gathered in one flag and checked after the start:
        // QVERIFY returns without a value, which does not compile in a handler that returns bool.
        hooked = command.program == expected.program && command.arguments == expected.arguments &&
                 inst.read(u"src/Interface/Wx.pm"_qs).contains("\t# NBL menu") &&
                 inst.read(u"src/Interface/Wx.pm"_qs).contains("761, \"RAll\"");
        // This window is new as well, but its title does not end in « - OpenKore»: the launcher
        // must go on waiting for the real one 30 ms later.
        m_os.addWindow(u"OpenKore helper"_qs);
        QTimer::singleShot(30, [&] { bot = m_os.addWindow(u"Not connected - OpenKore"_qs); });
        return true;
    };
    MessageLog log;
    m.window.BwxstartClick();
    QCOMPARE(log.texts, QStringList());
    QVERIFY(hooked);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
    // The id is that of the window from the timer, neither the other bot's nor the helper's.
    QCOMPARE(
        readLines(inst.path(u"data/nimset.cfg"_qs)).lines,
        (QStringList{u"left 1"_qs, u"top 2"_qs, QString::number(bot), QString(), u"Default"_qs, u"more"_qs}));
}

void TstManager::unreadableHookedFileIsReported() {
    // The hooked source cannot be read back when the hook should come out: the user is told, not
    // told that all went well.
    Installation inst;
    withProfiles(inst, {u"Default"_qs});
    Manager m(inst.root());
    m.window.launcher().settlePause = 0;
    m.window.launcher().pollInterval = 10;
    m_os.onStart = [&](const StartCommand&) {
        const WindowId console = m_os.addWindow(botConsoleTitle(inst.root()));
        QTimer::singleShot(30, [&, console] {
            // The title comes first, so the bot counts as started and the trouble begins with
            // taking the hook out.
            m_os.setTitle(console, u"Default - OpenKore"_qs);
            inst.remove(u"src/Commands.pm"_qs);
            // A folder under the file's name cannot be read as a file, whatever rights the test
            // runs with.
            QDir().mkpath(inst.path(u"src/Commands.pm"_qs));
        });
        return true;
    };
    m.window.show();
    MessageLog log;
    m.window.BstartClick();
    QCOMPARE(log.texts.size(), 1);
    QVERIFY2(log.texts.first().contains(u"Commands.pm"_qs) && log.texts.first().contains(u"осталась"_qs),
             qPrintable(log.texts.first()));
    // The manager stays open, unlike after a start that went well.
    QVERIFY(m.window.isVisible());
}

void TstManager::startThatTimesOutRestoresEverything() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs});
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    const QByteArray settings = inst.read(u"data/nimset.cfg"_qs);
    Manager m(inst.root());
    // A short limit, since the handler reports a start but no window comes and the wait runs to
    // its end.
    m.window.launcher().waitLimit = 200;
    m.window.launcher().pollInterval = 10;
    m_os.onStart = [](const StartCommand&) { return true; };
    m.window.show();
    MessageLog log;
    m.window.BstartClick();
    QCOMPARE(log.texts.size(), 1);
    QVERIFY(m.window.isVisible());
    // The hook has to come out on this path as well, and nimset.cfg may not name a bot that did
    // not come.
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), settings);
    // A bot that does not start at all: the same.
    m_os.onStart = {};
    m.window.BwxstartClick();
    QCOMPARE(log.texts.size(), 2);
    QVERIFY(m.window.isVisible());
}

// The lock of a start still taking its hooks out (another manager's, or a bot group's): the next start
// waits for it, and gives up without touching anything when it stays.
void TstManager::startWaitsForTheStartBefore() {
    Installation inst;
    withProfiles(inst, {u"Default"_qs, u"Bot2"_qs});
    inst.write(u"accounts/Bot2/control/only-in-bot2.txt"_qs, "2");
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    const QByteArray settings = inst.read(u"data/nimset.cfg"_qs);
    // Plays the other start by holding the lock file; tryLock(0) does not wait, so the lock must
    // be free at first.
    QLockFile other(inst.path(u"data/start.lock"_qs));
    QVERIFY(other.tryLock(0));
    Manager m(inst.root());
    m.window.launcher().settlePause = 0;
    m.window.launcher().pollInterval = 10;
    m.window.launcher().waitLimit = 300;
    int started = 0;
    m_os.onStart = [&](const StartCommand&) {
        ++started;
        const WindowId console = m_os.addWindow(botConsoleTitle(inst.root()));
        QTimer::singleShot(20, [&, console] { m_os.setTitle(console, u"Bot2 - OpenKore"_qs); });
        return true;
    };
    m.window.show();
    m.select(u"Bot2"_qs);
    MessageLog log;
    m.window.BstartClick();
    // No bot, one error, and control/, the source and nimset.cfg as before: the lock comes before
    // the changes.
    QCOMPARE(started, 0);
    QCOMPARE(log.errors().size(), 1);
    QVERIFY2(log.errors().first().startsWith(u"Другой запуск бота не закончился"_qs),
             qPrintable(log.texts.first()));
    QVERIFY(!QFile::exists(inst.path(u"control/only-in-bot2.txt"_qs)));
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), settings);
    QVERIFY(m.window.isVisible());

    m.window.launcher().waitLimit = 5000;
    // The lock goes away 100 ms into the wait, well within the limit of 5000. The timer can fire
    // just because the waiting start keeps the event loop running.
    QTimer::singleShot(100, [&] { other.unlock(); });
    m.window.BstartClick();
    QCOMPARE(started, 1);
    QCOMPARE(log.errors().size(), 1);
    QCOMPARE(inst.read(u"control/only-in-bot2.txt"_qs), QByteArray("2"));
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    // The start gives back its own lock too, or the next one would have to wait.
    QVERIFY(!QFile::exists(inst.path(u"data/start.lock"_qs)));
}

QTEST_MAIN(TstManager)
#include "tst_manager.moc"
