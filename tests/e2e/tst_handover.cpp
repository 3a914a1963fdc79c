// The save's hand-over to a running bot through the real X11 layer: a bot stand-in in its own
// process, the configurator in this one, both on the test's private Xvfb.
#include "../common/Installation.h"
#include "../common/TestWindow.h"

#include "core/console/Console.h"
#include "core/text/TextFile.h"
#include "gui/configurator/Configurator.h"
#include "x11/X11Layer.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace nbl;
using nbl::test::Bot;
using nbl::test::Installation;
using nbl::test::kPatience;
using nbl::test::MessageLog;

namespace {

// The hand-off file has CR LF line ends. Its third line is the bot's window id in decimal, the
// fourth is empty and the fifth names the Default profile, so the save finds its bot here without
// searching by title.
void prepare(Installation& inst, WindowId bot) {
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    inst.write(u"data/nimset.cfg"_qs,
               "left 1\r\ntop 2\r\n" + QByteArray::number(bot) + "\r\n\r\nDefault\r\n");
}

// Calls the save slot directly with the action N3 as its sender, so no menu has to open. The
// result is the slot's own.
bool save(ConfiguratorWindows& w) {
    return w.Form1->NSAVEClick(w.Form1->findChild<QAction*>(u"N3"_qs));
}

} // namespace

class TstHandOver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setOsLayer(&m_x11); }
    // The layer is a member of the test object, so the global pointer is reset before that object
    // goes.
    void cleanupTestCase() { setOsLayer(nullptr); }
    void consoleBotReceivesReloadAll();
    void windowedBotGetsReloadAllTypedPerSave();

private:
    X11Layer m_x11;
};

void TstHandOver::consoleBotReceivesReloadAll() {
    Bot bot(u"/opt/bot/start.exe"_qs, 0);
    const WindowId id = bot.waitForWindow();
    QVERIFY(id);
    Installation inst;
    prepare(inst, id);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::ConsoleBot);
    // Changes one option first, so this save has an edit to write; the windowed test saves with
    // none.
    w->Form1->findChild<QCheckBox*>(u"CheckBox12"_qs)->toggle();
    QVERIFY(save(*w));
    QCOMPARE(log.texts, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(bot.typed(), u"reload all\n"_qs, kPatience);
    // After the save the profile's own config.txt and the one in control must hold the same bytes.
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
}

void TstHandOver::windowedBotGetsReloadAllTypedPerSave() {
    // Like the real bot under GTK 3: no native child windows, a focused command line.
    Bot bot(u"Not connected - OpenKore"_qs, 0);
    const WindowId id = bot.waitForWindow();
    QVERIFY(id);
    QCOMPARE(osLayer().childWindows(id), QList<WindowId>());
    Installation inst;
    prepare(inst, id);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::WindowedBot);
    QVERIFY(save(*w));
    QTRY_COMPARE_WITH_TIMEOUT(bot.typed(), u"reload all\n"_qs, kPatience);
    // A second save without any edit must type the command again. The bot's typed text
    // accumulates, so the expected value grows to two lines instead of starting over.
    QVERIFY(save(*w));
    QTRY_COMPARE_WITH_TIMEOUT(bot.typed(), u"reload all\nreload all\n"_qs, kPatience);
    QCOMPARE(log.texts, QStringList());
    QCOMPARE(bot.clicks(), 0);
    // Index 3 is the fourth line, which prepare() wrote empty; two saves must leave it so.
    QCOMPARE(readLines(inst.path(u"data/nimset.cfg"_qs)).lines.at(3), QString());
}

QTEST_MAIN(TstHandOver)
#include "tst_handover.moc"
