/*
 * Drives the bot group window and its batch edit and undo dialogs through named widgets and click
 * handlers, then checks cell texts, message boxes, files on disk and the events of a recording OS
 * layer. Many tests build an installation with profiles A, B and C, tick some and press a button.
 * Where a start is meant to work, an onStart handler plays the bot: it adds a window and retitles
 * it a little later from a timer. init() puts in a new layer before a test, while NBL_PROFILE, the
 * safety net's root and the typing wait are process-wide and are put back by the tests that change
 * them.
 */
#include "../common/Installation.h"

#include "core/bots/BatchUndo.h"
#include "core/bots/Beside.h"
#include "core/bots/BotRecord.h"
#include "core/bots/Redaction.h"
#include "core/install/Hooks.h"
#include "core/platform/RecordingLayer.h"
#include "core/safety/BackupStore.h"
#include "core/safety/Overwrite.h"
#include "core/text/TextFile.h"
#include "gui/manager/Launcher.h"
#include "gui/manager/TFBatchEdit.h"
#include "gui/manager/TFBatchUndo.h"
#include "gui/manager/TFBots.h"
#include "gui/manager/TFManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// Three profiles: A and B one account, C apart but with A's bindIp.
void writeProfiles(Installation& inst) {
    // A and B spell one login as hero and Hero and share char 0, while C has another login and no
    // char line. B has neither password nor bindIp, so a batch over those keys finds nothing to
    // change there.
    inst.write(u"control/config.txt"_qs, "master S\n");
    inst.write(u"tables/servers.txt"_qs, "[S]\nip 1.2.3.4\n");
    // The line order counts: the export test expects username at config.txt:2 and password at
    // config.txt:5.
    inst.write(u"accounts/A/control/config.txt"_qs,
               "master S\nusername hero\nchar 0\nbindIp 10.0.0.9\npassword pw-of-a\n");
    inst.write(u"accounts/B/control/config.txt"_qs, "master S\nusername Hero\nchar 0\n");
    inst.write(u"accounts/C/control/config.txt"_qs, "master S\nusername other\nbindIp 10.0.0.9\n");
}

// Keeps the rows in list order, so a comparison with its result also pins the order of the
// warnings.
QStringList listed(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

class TstBotsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The new layer drops the
    // windows, events and onStart handler of the test before, whose lambda refers to locals that
    // no longer exist.
    void init() {
        m_os = RecordingLayer();
        setOsLayer(&m_os);
    }
    void managerOpensTheGroup();
    void ticksDecideTheConflicts();
    void startAsksAboutConflicts();
    void statesFromRecords();
    void exportFromTheManager();
    void besideStarts_data();
    void besideStarts();
    void typedLogsFolder_data();
    void typedLogsFolder();
    void besideSaveSignalsItsOwnBot();
    void batchEditPreviewsAndApplies();
    void batchUndoAfterRestart();
    void usualBotCountsAsRunning();
    void undoListSaysWhatIsGone();

private:
    RecordingLayer m_os;
};

void TstBotsWindow::managerOpensTheGroup() {
    Installation inst;
    writeProfiles(inst);
    TFManager manager(inst.root());
    auto* button = manager.findChild<QPushButton*>(u"BBots"_qs);
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), u"GroupBox1"_qs);
    QCOMPARE(button->geometry(), QRect(8, 256, 153, 25));
    auto* list = manager.findChild<QListWidget*>(u"LBaccs"_qs);
    QStringList menu;
    for (QAction* a : list->actions())
        menu.append(a->text());
    // The order is part of the check: the first action opens the group below, and the export test
    // triggers the one at index 1.
    QCOMPARE(menu, (QStringList{u"Группа ботов..."_qs, u"Экспорт без паролей..."_qs}));
    list->actions().first()->trigger();
    TFBots* bots = manager.bots();
    QVERIFY(bots && bots->isVisible());
    QCOMPARE(bots->windowTitle(), u"NBL: Группа ботов"_qs);
    auto* table = bots->findChild<QTableWidget*>(u"GBots"_qs);
    QCOMPARE(table->rowCount(), 3);
    // Rows follow the profile names A, B, C, and the logs column starts as logs/ plus the name.
    // Without a record of a bot the state is «не запущен», unlike the «остановлен» of a record
    // whose window is gone.
    QCOMPARE(table->item(0, TFBots::Login)->text(), u"hero"_qs);
    QCOMPARE(table->item(2, TFBots::Logs)->text(), u"logs/C"_qs);
    QCOMPARE(table->item(1, TFBots::State)->text(), u"не запущен"_qs);
    for (const char* name : {"BBotsWx", "BBotsStart", "BBotsEdit", "BBotsUndo", "BBotsExport", "MConflicts"})
        QVERIFY2(bots->findChild<QWidget*>(QString::fromLatin1(name)), name);
}

void TstBotsWindow::ticksDecideTheConflicts() {
    Installation inst;
    writeProfiles(inst);
    TFBots bots(inst.root(), nullptr);
    auto* conflicts = bots.findChild<QListWidget*>(u"MConflicts"_qs);
    // A and B share an account from the outset, but profiles neither ticked nor running are not
    // compared.
    QVERIFY(listed(conflicts).isEmpty());
    bots.setTicked(u"A"_qs, true);
    bots.setTicked(u"B"_qs, true);
    // hero and Hero count as one login, shown in A's spelling, and the equal char 0 adds the words
    // on the same character.
    QCOMPARE(listed(conflicts),
             QStringList{u"Конфликт: A и B — один аккаунт «hero» на «S», тот же персонаж"_qs});
    bots.setTicked(u"B"_qs, false);
    bots.setTicked(u"C"_qs, true);
    QCOMPARE(listed(conflicts), QStringList{u"Предупреждение: A и C — один bindIp 10.0.0.9"_qs});
    // A logs folder typed into the row counts at once.
    auto* table = bots.findChild<QTableWidget*>(u"GBots"_qs);
    // Row 2 is C. Setting the text presses no button, so the list has to follow the cell's own
    // change; the new warning comes after the one on bindIp.
    table->item(2, TFBots::Logs)->setText(u"logs/A"_qs);
    QCOMPARE(listed(conflicts), (QStringList{u"Предупреждение: A и C — один bindIp 10.0.0.9"_qs,
                                             u"Предупреждение: A и C — одни файлы логов в logs/A"_qs}));
}

// No launcher is passed, so this covers the question alone: it comes for a conflict such as one
// account, not for a warning such as a shared bindIp.
void TstBotsWindow::startAsksAboutConflicts() {
    Installation inst;
    writeProfiles(inst);
    TFBots bots(inst.root(), nullptr);
    bots.setTicked(u"A"_qs, true);
    bots.setTicked(u"B"_qs, true);
    MessageLog log; // no answers: the default
    bots.BBotsStartClick();
    QCOMPARE(log.questions.size(), 1);
    QVERIFY(log.questions[0].startsWith(u"Запустить, несмотря на конфликты?\n\nКонфликт: A и B"_qs));
    QCOMPARE(log.choices[0], (QStringList{u"Запустить"_qs, u"Отмена"_qs}));
    // Defaults are indexes into the choices: 1 is «Отмена», so with no answer given the start is
    // dropped.
    QCOMPARE(log.defaults[0], 1);
    // Warnings alone ask nothing.
    bots.setTicked(u"B"_qs, false);
    bots.setTicked(u"C"_qs, true);
    MessageLog quiet;
    bots.BBotsStartClick();
    QVERIFY(quiet.questions.isEmpty());
}

// Gives A, B and C a record each: one with a live window, one whose id has no window and one that
// cannot be parsed. The states must be in the table as soon as the window is built.
void TstBotsWindow::statesFromRecords() {
    Installation inst;
    writeProfiles(inst);
    const WindowId live = m_os.addWindow(u"[A] Not connected - OpenKore"_qs);
    BotRecord record;
    record.kind = u"console"_qs;
    record.window = live;
    record.logs = u"logs/A"_qs;
    QVERIFY(writeBotRecord(inst.root(), u"A"_qs, record));
    record.window = live + 1000;
    record.logs = u"logs/B"_qs;
    QVERIFY(writeBotRecord(inst.root(), u"B"_qs, record));
    inst.write(u"data/bots/C.cfg"_qs, "nonsense\n");
    TFBots bots(inst.root(), nullptr);
    auto* table = bots.findChild<QTableWidget*>(u"GBots"_qs);
    QCOMPARE(table->item(0, TFBots::State)->text(), u"работает"_qs);
    QCOMPARE(table->item(0, TFBots::Window)->text(), QString::number(live));
    QCOMPARE(table->item(1, TFBots::State)->text(), u"остановлен"_qs);
    QVERIFY(table->item(2, TFBots::State)->text().startsWith(u"ошибка: "_qs));
    // The running bot counts against a ticked profile: B, started beside it, would share A's account.
    bots.setTicked(u"B"_qs, true);
    // A counts although it is not ticked, because its window is open. C shares A's bindIp but is
    // neither ticked nor running, so there is one entry, not two.
    QCOMPARE(bots.conflicts().size(), 1);
    QCOMPARE(bots.conflicts()[0].first, u"A"_qs);
}

void TstBotsWindow::exportFromTheManager() {
    Installation inst;
    writeProfiles(inst);
    TFManager manager(inst.root());
    const QString target = inst.path(canWriteZip() ? u"out.zip"_qs : u"out"_qs);
    manager.chooseExportTarget = [&](const QString&) { return target; };
    auto* list = manager.findChild<QListWidget*>(u"LBaccs"_qs);
    list->setCurrentRow(0);
    MessageLog log;
    log.answers = {0};
    list->actions().at(1)->trigger();
    QCOMPARE(log.questions.size(), 1);
    // The question names the lines concerned as file, line and key. The value itself may not
    // appear, which the check on pw-of-a covers.
    QVERIFY2(log.questions[0].contains(u"config.txt:2: username"_qs), qPrintable(log.questions[0]));
    QVERIFY(log.questions[0].contains(u"config.txt:5: password"_qs));
    QVERIFY(!log.questions[0].contains(u"pw-of-a"_qs));
    QVERIFY(QFileInfo(target).size() > 0 || QFileInfo(target).isDir());
}

void TstBotsWindow::besideStarts_data() {
    QTest::addColumn<bool>("windowed");
    QTest::newRow("console") << false;
    QTest::newRow("windowed") << true;
}

// Bots beside each other: their own control folders and logs, the title hook in while they start, and
// nothing of the usual start touched (control/, lines 2-4, the sources afterwards).
void TstBotsWindow::besideStarts() {
    // The flag picks the button pressed, the title of the new window, the kind in the record and
    // the kind of the usual start tried at the end; the rest is the same for both.
    QFETCH(bool, windowed);
    // The separator of the bot's --control list on this system.
#ifdef Q_OS_WIN
    const QString split = u"a;b"_qs;
#else
    // A Windows file name cannot contain ':', so a profile folder of this name could not be made
    // there.
    const QString split = u"a:b"_qs;
#endif
    Installation inst;
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    // Бот and the profile with the separator keep the demo's login, while B gets another one
    // below; so the start has a conflict to ask about and B is not part of it.
    for (const QString& name : {u"Бот"_qs, u"B"_qs, split})
        inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo/control"),
                      u"accounts/"_qs + name + u"/control"_qs);
    inst.write(u"accounts/B/control/config.txt"_qs, "username other\n");
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    const QByteArray wx = inst.read(u"src/Interface/Wx.pm"_qs);
    const QByteArray settings = inst.read(u"data/nimset.cfg"_qs);
    const QByteArray control = inst.read(u"control/config.txt"_qs);

    QList<StartCommand> starts;
    QList<bool> titleHooked;
    QStringList inherited;
    // Called in place of a real process start. It looks at the source file and the environment at
    // this very moment, since both are put back once the starts are over.
    m_os.onStart = [&](const StartCommand& command) {
        starts.append(command);
        titleHooked.append(inst.read(u"src/Commands.pm"_qs).contains(titleHookLine()));
        // What a bot inherits where the start passes no environment of its own.
        inherited.append(qEnvironmentVariable("NBL_PROFILE"));
        // The last entry has to be NBL_PROFILE; section() from 1 returns what follows the first
        // '=', so «NBL_PROFILE=Бот» gives «Бот».
        const QString profile = command.environment.last().section(u'=', 1);
        const WindowId w = m_os.addWindow(windowed ? u"OpenKore"_qs : botConsoleTitle(inst.root()));
        // w and profile are copied because this handler has returned by the time the timer fires.
        // The timer needs a running event loop, so the title changes while the launcher waits, as
        // a hooked bot's title also comes after its window.
        QTimer::singleShot(
            20, [this, w, profile] { m_os.setTitle(w, u"[%1] Not connected - OpenKore"_qs.arg(profile)); });
        return true;
    };
    Launcher launcher(inst.root(), nullptr);
    launcher.settlePause = 0;
    launcher.pollInterval = 5;
    TFBots bots(inst.root(), &launcher);
    for (const QString& name : {u"Бот"_qs, u"B"_qs, split})
        bots.setTicked(name, true);
    MessageLog log;
    log.answers = {0}; // started despite the one account of the demo's profiles
    windowed ? bots.BBotsWxClick() : bots.BBotsStartClick();

    auto* table = bots.findChild<QTableWidget*>(u"GBots"_qs);
    const auto state = [&](const QString& name) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, TFBots::Profile)->text() == name) return table->item(r, TFBots::State)->text();
        return QString();
    };
    // The name with the separator of --control is refused in its row; the others started in turn.
    QVERIFY2(state(split).startsWith(u"ошибка: "_qs), qPrintable(state(split)));
    QCOMPARE(state(u"Бот"_qs), u"работает"_qs);
    QCOMPARE(state(u"B"_qs), u"работает"_qs);
    QCOMPARE(starts.size(), 2);
    QCOMPARE(titleHooked, (QList<bool>{true, true}));
    // The variable is set in the test's own process for the length of one start, then removed: B's
    // start sees B, the next one Бот, and afterwards it is not set.
    QCOMPARE(inherited, (QStringList{u"B"_qs, u"Бот"_qs}));
    QVERIFY(!qEnvironmentVariableIsSet("NBL_PROFILE"));
    // In the list's order (a:b, B, Бот); a Cyrillic name gets an ASCII logs folder numbered by its row.
    QCOMPARE(starts[0].arguments.last(), u"--logs=logs/B"_qs);
    // --control and --logs are the last two arguments, in that order; Бот is the third row, hence
    // logs/bot3.
    const QStringList args = starts[1].arguments.mid(starts[1].arguments.size() - 2);
    QCOMPARE(args, (QStringList{u"--control=accounts/Бот/control"_qs, u"--logs=logs/bot3"_qs}));
    QVERIFY(starts[1].environment.contains(u"NBL_PROFILE=Бот"_qs));
    QVERIFY(QFileInfo(inst.path(u"logs/B"_qs)).isDir());

    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), settings);
    QCOMPARE(inst.read(u"control/config.txt"_qs), control);
    QVERIFY(!QFileInfo::exists(inst.path(u"data/start.lock"_qs)));
    BotRecord record;
    QVERIFY(readBotRecord(inst.root(), u"Бот"_qs, &record));
    QCOMPARE(record.kind, windowed ? u"windowed"_qs : u"console"_qs);
    QVERIFY(m_os.windowExists(record.window));
    QCOMPARE(record.logs, u"logs/bot3"_qs);

    // A running profile is not started twice.
    bots.setTicked(u"B"_qs, false);
    bots.setTicked(split, false);
    // Бот alone is ticked now. The count staying at 2 shows that the click started nothing.
    windowed ? bots.BBotsWxClick() : bots.BBotsStartClick();
    QCOMPARE(starts.size(), 2);
    QCOMPARE(state(u"Бот"_qs), u"работает"_qs);
    QVERIFY(isBotRunning(inst.root(), u"Бот"_qs));
    // Nor by the usual start, which would put it over control/ as well.
    log.texts.clear();
    log.kinds.clear();
    QVERIFY(!launcher.start(windowed ? Launcher::Kind::Windowed : Launcher::Kind::Console, u"Бот"_qs));
    QCOMPARE(log.errors(),
             QStringList{u"Бот учетной записи «Бот» уже работает рядом с другими: второй раз он не "
                         u"запускается."_qs});
    QCOMPARE(starts.size(), 2);
    QCOMPARE(inst.read(u"control/config.txt"_qs), control);
}

void TstBotsWindow::typedLogsFolder_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("state");
    QTest::newRow("its own") << u"logs/own"_qs << u"работает"_qs;
    QTest::newRow("blanks around it") << u"  logs/own "_qs << u"работает"_qs;
    // The bot loses its logs in such a folder once config.txt is read.
    QTest::newRow("Cyrillic") << u"logs/Бот"_qs << u"ошибка: папка логов должна быть латиницей"_qs;
    // ë is a Latin letter but outside ASCII, so a check for Cyrillic alone would let it through.
    QTest::newRow("Latin letters beyond ASCII")
        << u"logs/Zoë"_qs << u"ошибка: папка логов должна быть латиницей"_qs;
    QTest::newRow("empty") << QString() << u"ошибка: папка логов не указана"_qs;
#ifndef Q_OS_WIN
    QTest::newRow("the separator of --control")
        << u"logs/a:b"_qs << u"ошибка: имя с «:» нельзя запустить рядом с другими"_qs;
#endif
}

// A logs folder typed into the row is checked there; the bot starts only with one it keeps its logs in.
void TstBotsWindow::typedLogsFolder() {
    QFETCH(QString, typed);
    QFETCH(QString, state);
    Installation inst;
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo/control"), u"accounts/B/control"_qs);
    QList<StartCommand> starts;
    m_os.onStart = [&](const StartCommand& command) {
        starts.append(command);
        const WindowId w = m_os.addWindow(botConsoleTitle(inst.root()));
        QTimer::singleShot(20, [this, w] { m_os.setTitle(w, u"[B] Not connected - OpenKore"_qs); });
        return true;
    };
    Launcher launcher(inst.root(), nullptr);
    launcher.settlePause = 0;
    launcher.pollInterval = 5;
    TFBots bots(inst.root(), &launcher);
    auto* table = bots.findChild<QTableWidget*>(u"GBots"_qs);
    int row = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, TFBots::Profile)->text() == u"B"_qs) row = r;
    // Stops here if B is not listed, since item() for row -1 gives a null pointer.
    QVERIFY(row >= 0);
    table->item(row, TFBots::Logs)->setText(typed);
    bots.setTicked(u"B"_qs, true);
    MessageLog log;
    log.answers = {0};
    bots.BBotsStartClick();
    QCOMPARE(table->item(row, TFBots::State)->text(), state);
    QCOMPARE(starts.size(), state == u"работает"_qs ? 1 : 0);
    if (!starts.isEmpty()) {
        // «  logs/own » is expected as logs/own too, so the blanks are gone both from the argument
        // and from the folder made.
        QCOMPARE(starts[0].arguments.last(), u"--logs=logs/own"_qs);
        QVERIFY(QFileInfo(inst.path(u"logs/own"_qs)).isDir());
    }
}

// Tests how a reload finds its bot: NBL_PROFILE tells the profile, the profile's record tells the
// window, and the command goes to that window alone.
void TstBotsWindow::besideSaveSignalsItsOwnBot() {
    Installation inst;
    for (const char* p : {"A", "B"})
        inst.write(u"accounts/%1/control/config.txt"_qs.arg(QLatin1String(p)), "username x\n");
    const WindowId mine = m_os.addWindow(u"[A] Not connected - OpenKore"_qs);
    const WindowId other = m_os.addWindow(u"[B] Not connected - OpenKore"_qs);
    // B's window is the one that takes console input directly. A therefore gets focus and typed
    // keys, B a line written to its console without focus.
    m_os.consoles = {other};
    BotRecord record;
    record.kind = u"console"_qs;
    record.window = mine;
    QVERIFY(writeBotRecord(inst.root(), u"A"_qs, record));
    record.window = other;
    QVERIFY(writeBotRecord(inst.root(), u"B"_qs, record));
    qputenv("NBL_PROFILE", "A");
    QString problem;
    // The variable counts only with a record behind it: A has one, while C has none and gives an
    // empty name with the reason in problem.
    QCOMPARE(besideProfile(inst.root(), &problem), u"A"_qs);
    qputenv("NBL_PROFILE", "C");
    QCOMPARE(besideProfile(inst.root(), &problem), QString());
    QVERIFY(problem.startsWith(u"NBL_PROFILE=C без записи бота"_qs));
    qunsetenv("NBL_PROFILE");

    const HandOverResult a = signalBesideBot(inst.root(), u"A"_qs, Mode::ConsoleBot);
    QVERIFY(a.completed);
    QCOMPARE(m_os.typedText(), u"reload all\r"_qs);
    QVERIFY(m_os.events.contains(u"focus %1"_qs.arg(mine)));
    const HandOverResult b = signalBesideBot(inst.root(), u"B"_qs, Mode::ConsoleBot);
    QVERIFY(b.completed);
    QVERIFY(m_os.events.contains(u"console %1 reload all\r"_qs.arg(other)));
    QVERIFY(!m_os.events.contains(u"focus %1"_qs.arg(other)));
    // record is filled anew here, so from now on it is A's, and the write further down puts A's
    // record back with another window.
    QVERIFY(readBotRecord(inst.root(), u"A"_qs, &record));
    QVERIFY(record.lastReload.isValid());
    // Nor while another configurator types into its bot.
    {
        // The block ends the lock's life: held any longer, it would make the last check below pass
        // for the wrong reason.
        QLockFile typing(inst.path(u"data/typing.lock"_qs));
        QVERIFY(typing.tryLock(0));
        // std::exchange() sets 50 and hands back the old wait, which is restored right after the
        // call, before a failing check could leave the function.
        const int wait = std::exchange(TypingLock::waitMs, 50);
        const int before = int(m_os.events.size());
        const HandOverResult busy = signalBesideBot(inst.root(), u"A"_qs, Mode::ConsoleBot);
        TypingLock::waitMs = wait;
        QVERIFY(!busy.completed);
        QCOMPARE(busy.messages, QStringList{TypingLock::busyMessage()});
        QCOMPARE(m_os.events.size(), before);
    }
    // A bot that is gone is not typed into.
    record.window = 9999;
    QVERIFY(writeBotRecord(inst.root(), u"A"_qs, record));
    const int before = int(m_os.events.size());
    QVERIFY(!signalBesideBot(inst.root(), u"A"_qs, Mode::ConsoleBot).completed);
    QCOMPARE(m_os.events.size(), before);
}

void TstBotsWindow::batchEditPreviewsAndApplies() {
    Installation inst;
    writeProfiles(inst);
    inst.write(u"accounts/C/control/extra.txt"_qs, "password from-include\n");
    inst.write(u"accounts/C/control/config.txt"_qs, "master S\n!include extra.txt\n");
    TFBots bots(inst.root(), nullptr);
    for (const QString& p : {u"A"_qs, u"B"_qs, u"C"_qs})
        bots.setTicked(p, true);
    bots.BBotsEditClick();
    auto* batch = bots.findChild<TFBatchEdit*>();
    QVERIFY(batch && batch->isVisible());
    QCOMPARE(batch->windowTitle(), u"NBL: Изменение параметра"_qs);
    auto* key = batch->findChild<QComboBox*>(u"CBBatchKey"_qs);
    auto* value = batch->findChild<QLineEdit*>(u"EBatchValue"_qs);
    QVERIFY(key->findText(u"attackAuto"_qs) >= 0);
    key->setEditText(u"password"_qs);
    QCOMPARE(value->echoMode(), QLineEdit::Password);
    value->setText(u"new-secret"_qs);
    batch->BBatchPreviewClick();
    auto* preview = batch->findChild<QTableWidget*>(u"GBatchPreview"_qs);
    QCOMPARE(preview->rowCount(), 3);
    const auto cell = [&](int r, int c) { return preview->item(r, c)->text(); };
    QCOMPARE(cell(0, TFBatchEdit::Before), u"••••"_qs);
    QCOMPARE(cell(0, TFBatchEdit::After), u"••••"_qs);
    QCOMPARE(cell(0, TFBatchEdit::Outcome), u"изменится"_qs);
    QCOMPARE(cell(1, TFBatchEdit::Outcome), u"нет в config.txt"_qs);
    QCOMPARE(cell(2, TFBatchEdit::Outcome), u"бот читает другую строку: extra.txt:1"_qs);
    // Walks the whole table, because a password could also slip into a column other than the two
    // masked ones.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < TFBatchEdit::ColumnCount; ++c)
            QVERIFY(!cell(r, c).contains(u"secret"_qs) && !cell(r, c).contains(u"pw-of-a"_qs));
    MessageLog log;
    batch->BBatchApplyClick();
    QCOMPARE(log.texts, QStringList{u"Изменено файлов: 1"_qs});
    // The line is replaced where it stood; the other four keep their bytes.
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs),
             QByteArray("master S\nusername hero\nchar 0\nbindIp 10.0.0.9\npassword new-secret\n"));
    QCOMPARE(inst.read(u"accounts/B/control/config.txt"_qs), QByteArray("master S\nusername Hero\nchar 0\n"));
    QCOMPARE(inst.read(u"accounts/C/control/extra.txt"_qs), QByteArray("password from-include\n"));
    // The preview is made again after the apply: A's value now equals the typed one.
    QCOMPARE(cell(0, TFBatchEdit::Outcome), u"без изменений"_qs);

    // A check box option takes a check box, and its value as the configurator's save writes it.
    key->setEditText(u"attackAuto_inLockOnly"_qs);
    auto* box = batch->findChild<QCheckBox*>(u"CBBatchValue"_qs);
    QVERIFY(!box->isHidden() && value->isHidden());
    box->setChecked(true);
    QCOMPARE(batch->valueToWrite(), u"1"_qs);
    key->setEditText(u"dealAuto"_qs);
    // A ticked box does not stand for 1 everywhere: dealAuto is written as 3.
    box->setChecked(true);
    QCOMPARE(batch->valueToWrite(), u"3"_qs);
    key->setEditText(u"attackAuto"_qs);
    auto* choice = batch->findChild<QComboBox*>(u"CBBatchChoice"_qs);
    QVERIFY(!choice->isHidden() && box->isHidden());
    choice->setCurrentIndex(choice->count() - 1);
    QCOMPARE(batch->valueToWrite(), choice->currentText());
}

// The batches are listed again by a new window; the undo names the file changed since and, skipped, leaves
// it as it is. Of the bots running beside others, only the one whose file came back is offered a reload.
void TstBotsWindow::batchUndoAfterRestart() {
    Installation inst;
    writeProfiles(inst);
    // Process-wide, so it is set for this installation and reset at the end; a later test would
    // otherwise inherit this root.
    safetyNet().root = inst.root();
    const QByteArray a = inst.read(u"accounts/A/control/config.txt"_qs);
    const QByteArray c = inst.read(u"accounts/C/control/config.txt"_qs);
    {
        // This window applies the batch and is destroyed with the block, so the second one can
        // know of it just from what is on disk.
        TFBots bots(inst.root(), nullptr);
        for (const QString& p : {u"A"_qs, u"B"_qs, u"C"_qs})
            bots.setTicked(p, true);
        bots.BBotsEditClick();
        auto* batch = bots.findChild<TFBatchEdit*>();
        batch->findChild<QComboBox*>(u"CBBatchKey"_qs)->setEditText(u"bindIp"_qs);
        batch->findChild<QLineEdit*>(u"EBatchValue"_qs)->setText(u"10.0.0.7"_qs);
        MessageLog log;
        batch->BBatchApplyClick();
        QCOMPARE(log.texts, QStringList{u"Изменено файлов: 2"_qs});
    }
    inst.write(u"accounts/C/control/config.txt"_qs, "master S\nusername other\nbindIp 10.0.0.8\n");
    const WindowId windowA = m_os.addWindow(u"[A] Not connected - OpenKore"_qs);
    const WindowId windowC = m_os.addWindow(u"[C] Not connected - OpenKore"_qs);
    // Both windows take console input, so a reload wrongly sent to C would show up among the
    // events.
    m_os.consoles = {windowA, windowC};
    BotRecord record;
    record.kind = u"console"_qs;
    record.window = windowA;
    QVERIFY(writeBotRecord(inst.root(), u"A"_qs, record));
    record.window = windowC;
    QVERIFY(writeBotRecord(inst.root(), u"C"_qs, record));
    TFBots bots(inst.root(), nullptr);
    auto* undoButton = bots.findChild<QPushButton*>(u"BBotsUndo"_qs);
    QVERIFY(undoButton->isEnabled());
    undoButton->click();
    auto* undo = bots.findChild<TFBatchUndo*>();
    QVERIFY(undo && undo->isVisible());
    auto* list = undo->findChild<QTableWidget*>(u"GBatchUndo"_qs);
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, TFBatchUndo::Key)->text(), u"bindIp"_qs);
    // As the preview shows it: a bindIp is one of the values an export leaves out.
    QCOMPARE(list->item(0, TFBatchUndo::Value)->text(), u"••••"_qs);
    QCOMPARE(list->item(0, TFBatchUndo::Profiles)->text(), u"A, C"_qs);
    QVERIFY(list->item(0, TFBatchUndo::State)->text().isEmpty());
    undo->setCurrent(0);
    MessageLog log;
    // The first 0 skips C, the second reloads A.
    log.answers = {0, 0};
    undo->findChild<QPushButton*>(u"BBatchUndo"_qs)->click();
    QCOMPARE(log.questions.size(), 2);
    QVERIFY2(log.questions[0].contains(u": C."_qs), qPrintable(log.questions[0]));
    QCOMPARE(log.choices[0], (QStringList{u"Пропустить"_qs, u"Перезаписать"_qs}));
    QCOMPARE(log.defaults[0], 0);
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), a);
    QCOMPARE(inst.read(u"accounts/C/control/config.txt"_qs),
             QByteArray("master S\nusername other\nbindIp 10.0.0.8\n"));
    // Tells a skipped file from a restored one: the version before the batch had 10.0.0.9.
    QVERIFY(c != inst.read(u"accounts/C/control/config.txt"_qs));
    QCOMPARE(log.texts.last(), u"Восстановлено файлов: 1"_qs);
    QVERIFY(list->item(0, TFBatchUndo::State)->text().startsWith(u"отменено "_qs));
    QCOMPARE(log.questions[1], u"Перезагрузить работающих ботов (reload all): A?"_qs);
    QCOMPARE(log.choices[1], (QStringList{u"Перезагрузить"_qs, u"Не перезагружать"_qs}));
    QCOMPARE(m_os.events, QStringList{u"console %1 reload all\r"_qs.arg(windowA)});
    QVERIFY(readBotRecord(inst.root(), u"A"_qs, &record));
    QVERIFY(record.lastReload.isValid());
    QVERIFY(readBotRecord(inst.root(), u"C"_qs, &record));
    QVERIFY(!record.lastReload.isValid());
    safetyNet() = SafetyNet();
}

// The bot of the usual start (data/nimset.cfg lines 2 and 4) runs with its profile's account too: it
// counts in the checks, and its profile is neither started beside it nor deleted.
void TstBotsWindow::usualBotCountsAsRunning() {
    Installation inst;
    writeProfiles(inst);
    const WindowId usual = m_os.addWindow(u"Not connected - OpenKore"_qs);
    // Counted from 0, so these are the third and the fifth line: the window id and the profile
    // name. The file must already have five lines, since operator[] does not add any.
    QStringList lines = readLines(inst.path(u"data/nimset.cfg"_qs)).lines;
    lines[2] = QString::number(usual);
    lines[4] = u"B"_qs;
    inst.writeLines(u"data/nimset.cfg"_qs, lines);
    TFBots bots(inst.root(), nullptr);
    auto* table = bots.findChild<QTableWidget*>(u"GBots"_qs);
    QCOMPARE(table->item(1, TFBots::State)->text(), u"работает"_qs);
    bots.setTicked(u"A"_qs, true);
    // A is ticked and B runs with the same login. B has no record under data/bots; nimset.cfg is
    // enough.
    QCOMPARE(bots.conflicts().size(), 1);
    QVERIFY(isBotRunning(inst.root(), u"b"_qs));
    TFManager manager(inst.root());
    // The delete goes by the name in this field; no row is selected for it.
    manager.findChild<QLineEdit*>(u"Eacc"_qs)->setText(u"B"_qs);
    MessageLog log;
    manager.BdeleteClick();
    QCOMPARE(log.errors(), QStringList{u"Бот учетной записи «B» работает: её нельзя удалить."_qs});
    QVERIFY(QFileInfo::exists(inst.path(u"accounts/B/control/config.txt"_qs)));
    // Once its window is gone, it is not running.
    m_os = RecordingLayer();
    QVERIFY(!isBotRunning(inst.root(), u"B"_qs));
}

// A batch whose versions the store no longer holds is said to be beyond restoring, and a damaged record
// to be unreadable; neither touches a file.
void TstBotsWindow::undoListSaysWhatIsGone() {
    Installation inst;
    writeProfiles(inst);
    safetyNet().root = inst.root();
    const QStringList both = {u"A"_qs, u"B"_qs};
    // Makes the batch through the core functions, without the dialogs: applyBatch() works from the
    // preview of the two profiles. Both have char 0, so both are written.
    const QList<BatchWrite> w =
        applyBatch(inst.root(), u"char"_qs, u"1"_qs, previewBatch(inst.root(), both, u"char"_qs, u"1"_qs));
    QCOMPARE(w.size(), 2);
    // Read after the batch, so the last comparison shows that the refused undo left char 1 in
    // place.
    const QByteArray a = inst.read(u"accounts/A/control/config.txt"_qs);
    const QList<BatchRecord> records = batchRecords(inst.root());
    // Takes the stored versions away but leaves the batch record, so the list has an entry it
    // cannot carry out.
    for (const BatchRecord::File& f : records.first().files)
        QVERIFY(QDir(BackupStore(inst.root()).folder() + u'/' + f.version).removeRecursively());
    // Valid JSON, but an empty array instead of a record: it has to be listed as damaged, not
    // passed over.
    inst.write(u"data/bots/batches/broken.json"_qs, "[]");
    TFBatchUndo undo(inst.root());
    auto* list = undo.findChild<QTableWidget*>(u"GBatchUndo"_qs);
    QCOMPARE(list->rowCount(), 2);
    // The order of the two rows is not fixed here, so the row is found by its key; 1 - gone is the
    // other one.
    const int gone = list->item(0, TFBatchUndo::Key)->text() == u"char"_qs ? 0 : 1;
    QCOMPARE(list->item(gone, TFBatchUndo::State)->text(), u"не восстановить: резервных копий больше нет"_qs);
    QCOMPARE(list->item(1 - gone, TFBatchUndo::State)->text(), u"запись broken.json: повреждена"_qs);
    MessageLog log;
    undo.setCurrent(gone);
    undo.BBatchUndoClick();
    QCOMPARE(log.texts,
             QStringList{u"Резервных копий этого изменения больше нет (их убрали по числу или сроку "
                         u"хранения): его не восстановить."_qs});
    undo.setCurrent(1 - gone);
    undo.BBatchUndoClick();
    QCOMPARE(log.errors().size(), 1);
    QVERIFY(log.questions.isEmpty());
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), a);
    QCOMPARE(inst.read(u"data/bots/batches/broken.json"_qs), QByteArray("[]"));
    safetyNet() = SafetyNet();
}

// Makes main() with a QApplication and runs the slots; the .moc below is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstBotsWindow)
#include "tst_bots_window.moc"
