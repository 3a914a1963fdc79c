/*
 * Drives the macro editor's checker through real widgets and compares what a user would see:
 * underlines in the text, the result list, the tooltip and the status line after saving. Most
 * tests put text in through `Tab` and then poll with the QTRY macros, so a result may arrive a
 * little after the edit. Editor lines count from 0 here, while the list shows them from 1. The
 * last test opens a whole configurator on a folder with a macros.txt and saves it.
 */
#include "../common/Installation.h"
#include "../common/MacroTabPage.h"
#include <QApplication>
#include <QScrollBar>
#include <QToolTip>

#include "gui/configurator/Configurator.h"
#include "gui/macros/MacroCheck.h"
#include "gui/macros/MacroTab.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace nbl;
using nbl::test::Installation;

namespace {

struct Tab : nbl::test::MacroTabPage {
    MacroCheck* check() const { return tab->check(); }
    void show() {
        page.resize(700, 500);
        page.show();
        // A failed QVERIFY leaves only show(); the calling test is marked as failed but runs on.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    // The check's own underlines: (line, selected text).
    QList<QPair<int, QString>> underlines() const {
        QList<QPair<int, QString>> out;
        // The editor's list can hold selections of other kinds, so the property picks out the
        // check's own. The list's order is kept, and the tests that take the first or last mark
        // rely on it.
        for (const auto& m : edit()->extraSelections())
            if (m.format.boolProperty(MacroCheck::kCheckMark))
                out.append({m.cursor.blockNumber(), m.cursor.selectedText()});
        return out;
    }
};

} // namespace

class TstMacroCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void underlinesFollowEdits();
    void onlyVisibleLinesAreMarked();
    void paneSummaryAndJump();
    void tooltipNamesTheBot();
    void statusLineCountsErrors();
};

void TstMacroCheck::underlinesFollowEdits() {
    Tab t;
    t.show();
    t.edit()->setPlainText(u"macro a {\n\tcall b\n\tlog x\n}"_qs);
    QTRY_COMPARE(t.underlines(), (QList<QPair<int, QString>>{{1, u"b"_qs}}));
    // Typing a definition of b takes the mark away; typing a misspelt command adds one.
    QTextCursor c(t.edit()->document());
    c.movePosition(QTextCursor::End);
    c.insertText(u"\nmacro b {\n\tsit\n}"_qs);
    QTRY_COMPARE(t.underlines(), (QList<QPair<int, QString>>{{5, u"sit"_qs}}));
    // An edit inside a line keeps the rest: the undo brings the first mark back.
    t.edit()->undo();
    QTRY_COMPARE(t.underlines(), (QList<QPair<int, QString>>{{1, u"b"_qs}}));
}

void TstMacroCheck::onlyVisibleLinesAreMarked() {
    Tab t;
    t.show();
    QStringList lines{u"macro a {"_qs};
    for (int i = 0; i < 400; ++i)
        lines << u"\tsit"_qs;
    lines << u"}"_qs;
    t.edit()->setPlainText(lines.join(u'\n'));
    QTRY_VERIFY(!t.underlines().isEmpty());
    const int shown = int(t.underlines().size());
    QVERIFY2(shown < 100, qPrintable(QString::number(shown)));
    t.edit()->verticalScrollBar()->setValue(t.edit()->verticalScrollBar()->maximum());
    QTRY_VERIFY(t.underlines().constLast().first == 400);
    // The caret's jumps scroll the view too.
    QTest::keyClick(t.edit(), Qt::Key_Home, Qt::ControlModifier);
    QTRY_VERIFY(t.underlines().constFirst().first == 1);
    QTest::keyClick(t.edit(), Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY(t.underlines().constLast().first == 400);
    // The list is not bound to the view: it has a row for all 400 errors.
    QCOMPARE(t.check()->LVMacroCheck->topLevelItemCount(), 400);
}

void TstMacroCheck::paneSummaryAndJump() {
    Tab t;
    t.show();
    QVERIFY(t.page.findChild<QSplitter*>(u"SplitterCheck"_qs));
    QLabel* label = t.check()->LMacroCheck;
    QTreeWidget* list = t.check()->LVMacroCheck;
    QCOMPARE(label->text(), u"Ошибок не найдено"_qs);
    t.edit()->setPlainText(u"macro a {\n\tgoto loop\n}\nstray\nautomacro b {\n\thp < 5\n}"_qs);
    // The goto without its label is the error; the stray line and the automacro without a call are
    // the two warnings.
    QTRY_COMPARE(label->text(), u"Ошибок: 1, предупреждений: 2, подсказок: 0 (плагин macro)"_qs);
    QCOMPARE(list->topLevelItemCount(), 3);
    QTreeWidgetItem* row = list->topLevelItem(0);
    QCOMPARE(row->text(0), u"2"_qs);
    QCOMPARE(row->text(1), u"Метки «loop» нет в macro «a»"_qs);
    QCOMPARE(row->text(2), u"error in 0: cannot find label loop"_qs);
    Q_EMIT list->itemDoubleClicked(row, 0);
    QCOMPARE(t.edit()->textCursor().blockNumber(), 1);
    QCOMPARE(t.edit()->textCursor().selectedText(), u"loop"_qs);
}

void TstMacroCheck::tooltipNamesTheBot() {
    Tab t;
    t.show();
    t.edit()->setPlainText(u"macro a {\n\tsit\n}"_qs);
    QTRY_COMPARE(t.underlines().size(), 1);
    const QTextBlock block = t.edit()->document()->findBlockByNumber(1);
    QTextCursor c(block);
    // The tab is at offset 0 and sit starts at 1, so offset 2 points inside the marked word.
    c.setPosition(block.position() + 2);
    const QPoint at = t.edit()->cursorRect(c).center();
    QHelpEvent help(QEvent::ToolTip, at, t.edit()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(t.edit()->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"Неизвестная команда «sit»\nБот пишет: error in 0: syntax error"_qs);
}

void TstMacroCheck::statusLineCountsErrors() {
    Installation inst;
    inst.write(u"control/macros.txt"_qs, "macro a {\n  sit\n  call nowhere\n}\n");
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(u"N3"_qs)));
    const QString status = w->Form1->statusBar()->currentMessage();
    // The two errors are the unknown sit and the call of a macro that is not defined.
    QVERIFY2(status.endsWith(u"; ошибок в macros.txt: 2"_qs), qPrintable(status));
    QVERIFY(status.startsWith(u"Сохранено в"_qs));
}

QTEST_MAIN(TstMacroCheck)
#include "tst_macrocheck.moc"
