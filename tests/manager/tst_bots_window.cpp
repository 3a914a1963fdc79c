#include "../common/Installation.h"

#include "core/bots/BotRecord.h"
#include "core/platform/RecordingLayer.h"
#include "gui/manager/TFBots.h"
#include "gui/manager/TFManager.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// Three profiles: A and B one account, C apart but with A's bindIp.
void writeProfiles(Installation& inst) {
    inst.write(u"control/config.txt"_qs, "master S\n");
    inst.write(u"tables/servers.txt"_qs, "[S]\nip 1.2.3.4\n");
    inst.write(u"accounts/A/control/config.txt"_qs, "master S\nusername hero\nchar 0\nbindIp 10.0.0.9\npassword pw-of-a\n");
    inst.write(u"accounts/B/control/config.txt"_qs, "master S\nusername Hero\nchar 0\n");
    inst.write(u"accounts/C/control/config.txt"_qs, "master S\nusername other\nbindIp 10.0.0.9\n");
}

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
    void init() {
        m_os = RecordingLayer();
        setOsLayer(&m_os);
    }
    void managerOpensTheGroup();
    void ticksDecideTheConflicts();
    void startAsksAboutConflicts();
    void statesFromRecords();
    void exportFromTheManager();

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
    QCOMPARE(menu, (QStringList{u"Группа ботов..."_qs, u"Экспорт без паролей..."_qs}));
    list->actions().first()->trigger();
    TFBots* bots = manager.bots();
    QVERIFY(bots && bots->isVisible());
    QCOMPARE(bots->windowTitle(), u"NBL: Группа ботов"_qs);
    auto* table = bots->findChild<QTableWidget*>(u"GBots"_qs);
    QCOMPARE(table->rowCount(), 3);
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
    QVERIFY(listed(conflicts).isEmpty());
    bots.setTicked(u"A"_qs, true);
    bots.setTicked(u"B"_qs, true);
    QCOMPARE(listed(conflicts),
             QStringList{u"Конфликт: A и B — один аккаунт «hero» на «S», тот же персонаж"_qs});
    bots.setTicked(u"B"_qs, false);
    bots.setTicked(u"C"_qs, true);
    QCOMPARE(listed(conflicts), QStringList{u"Предупреждение: A и C — один bindIp 10.0.0.9"_qs});
    // A logs folder typed into the row counts at once.
    auto* table = bots.findChild<QTableWidget*>(u"GBots"_qs);
    table->item(2, TFBots::Logs)->setText(u"logs/A"_qs);
    QCOMPARE(listed(conflicts), (QStringList{u"Предупреждение: A и C — один bindIp 10.0.0.9"_qs,
                                             u"Предупреждение: A и C — одни файлы логов в logs/A"_qs}));
}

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
    QCOMPARE(log.defaults[0], 1);
    // Warnings alone ask nothing.
    bots.setTicked(u"B"_qs, false);
    bots.setTicked(u"C"_qs, true);
    MessageLog quiet;
    bots.BBotsStartClick();
    QVERIFY(quiet.questions.isEmpty());
}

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
    QCOMPARE(bots.conflicts().size(), 1);
    QCOMPARE(bots.conflicts()[0].first, u"A"_qs);
}

void TstBotsWindow::exportFromTheManager() {
    Installation inst;
    writeProfiles(inst);
    TFManager manager(inst.root());
    const QString target = inst.path(u"out.zip"_qs);
    manager.chooseExportTarget = [&](const QString&) { return target; };
    auto* list = manager.findChild<QListWidget*>(u"LBaccs"_qs);
    list->setCurrentRow(0);
    MessageLog log;
    log.answers = {0};
    list->actions().at(1)->trigger();
    QCOMPARE(log.questions.size(), 1);
    QVERIFY2(log.questions[0].contains(u"config.txt:2: username"_qs), qPrintable(log.questions[0]));
    QVERIFY(log.questions[0].contains(u"config.txt:5: password"_qs));
    QVERIFY(!log.questions[0].contains(u"pw-of-a"_qs));
    QVERIFY(QFileInfo(target).size() > 0 || QFileInfo(target).isDir());
}

QTEST_MAIN(TstBotsWindow)
#include "tst_bots_window.moc"
