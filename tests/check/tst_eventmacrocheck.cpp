/*
 * Tests how the macro editor shows eventMacro's findings, in the pane beside the text and in the
 * status line after saving. One test sets a file name and plugin, types a text, and then edits it
 * so that findings vanish and appear; the other lets config.txt decide which plugin reads the
 * file. Expected texts are the Russian ones, so a change of wording has to be made here too.
 */
#include "../common/Installation.h"
#include "../common/MacroTabPage.h"

#include "gui/configurator/Configurator.h"
#include "gui/macros/MacroCheck.h"
#include "gui/macros/MacroTab.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace nbl;
using nbl::test::Installation;

// The macro editor on a file eventMacro reads: its findings in the pane and under the text.
class TstEventMacroCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paneFollowsEdits();
    void statusLineCountsEventMacroErrors();
};

void TstEventMacroCheck::paneFollowsEdits() {
    nbl::test::MacroTabPage t;
    t.page.resize(700, 500);
    t.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.page));
    MacroCheck* check = t.tab->check();
    // The path does not have to exist: the text comes from the editor, and the plugin given here
    // picks the rules.
    check->setFile(u"/x/control/eventMacros.txt"_qs, MacroPlugin::EventMacro);
    t.edit()->setPlainText(
        u"automacro a {\n\tInMap prontera\n\torphan kill\n\tcall b\n}\nmacro b {\n\tlog x\n}\nstray"_qs);
    // The pane may catch up some time after the edit, so the result is polled for. The error is
    // the orphan value, the warning the stray last line.
    QTRY_COMPARE(check->LMacroCheck->text(),
                 u"Ошибок: 1, предупреждений: 1, подсказок: 0 (плагин eventMacro)"_qs);
    QTreeWidgetItem* row = check->LVMacroCheck->topLevelItem(0);
    QCOMPARE(row->text(0), u"3"_qs);
    QCOMPARE(row->text(1),
             u"«orphan»: ожидается terminate, terminate_last_call, reregister или reregister_safe"_qs);
    QVERIFY2(row->text(2).startsWith(u"[eventMacro] Ignoring automacro 'a' (orphan parameter"_qs),
             qPrintable(row->text(2)));
    Q_EMIT check->LVMacroCheck->itemDoubleClicked(row, 0);
    // Blocks count from 0, so block 2 is the line that the pane shows as 3.
    QCOMPARE(t.edit()->textCursor().blockNumber(), 2);
    QCOMPARE(t.edit()->textCursor().selectedText(), u"orphan kill"_qs);
    // Mending the value in place takes the finding away; renaming the macro brings a call finding.
    QTextCursor c = t.edit()->textCursor();
    // The jump left the faulty words selected, and the insertion replaces them.
    c.insertText(u"orphan terminate"_qs);
    QTRY_COMPARE(check->LMacroCheck->text(),
                 u"Ошибок: 0, предупреждений: 1, подсказок: 0 (плагин eventMacro)"_qs);
    // Block 5 is "macro b {". Two steps left from its end put the cursor before the blank and the
    // brace, so the typed 2 makes "macro b2 {" and leaves "call b" without its macro.
    QTextCursor header(t.edit()->document()->findBlockByNumber(5));
    header.movePosition(QTextCursor::EndOfBlock);
    header.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 2);
    header.insertText(u"2"_qs);
    QTRY_COMPARE(check->LVMacroCheck->topLevelItem(0)->text(1), u"macro «b» не найден"_qs);
}

void TstEventMacroCheck::statusLineCountsEventMacroErrors() {
    Installation inst;
    // config.txt gives the editor's file to eventMacro: its rules count, not the macro plugin's.
    inst.write(u"control/config.txt"_qs, "macro_file other.txt\neventMacro_file macros.txt\n");
    inst.write(u"control/macros.txt"_qs,
               "automacro a {\n  InMap x\n  call nowhere\n}\nmacro b {\n  do sit\n}\n");
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(u"N3"_qs)));
    const QString status = w->Form1->statusBar()->currentMessage();
    // The one error is the call of a missing macro; "do sit" is a command eventMacro runs.
    QVERIFY2(status.endsWith(u"; ошибок в macros.txt: 1"_qs), qPrintable(status));
}

QTEST_MAIN(TstEventMacroCheck)
#include "tst_eventmacrocheck.moc"
