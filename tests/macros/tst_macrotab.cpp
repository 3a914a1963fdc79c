/*
 * Tests the macro tab: its outline tree, the marks under unknown names, the completion popup with
 * its row drawing, and saving. A text change starts a one-second timer whose handler,
 * TMacroTimer(), rebuilds the outline and the marks; most tests call that handler directly instead
 * of waiting. Completion takes another path: Ctrl+Space in the editor prepares the lists and opens
 * the popup, which then receives the keys and passes typed text on to the editor. Tests of
 * creation and saving use a whole configurator, the others the smaller Tab page.
 */
#include "../common/Installation.h"
#include "../common/MacroTabPage.h"

#include "gui/configurator/Configurator.h"
#include "gui/macros/CompletionPopup.h"
#include "gui/macros/MacroHighlighter.h"
#include "gui/macros/MacroTab.h"

#include <QAction>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

using namespace nbl;
using nbl::test::Installation;

namespace {

// A macro tab on a page of its own, with shortcuts for what the tests do again and again. Each
// test makes a fresh one, so no popup list or caret carries over.
struct Tab : nbl::test::MacroTabPage {
    CompletionPopup* popup() const { return tab->SCPauto_macro; }

    // Runs the timer's work at once, so the outline and the marks fit the text when this returns.
    void setText(const QString& text) {
        edit()->setPlainText(text);
        tab->TMacroTimer();
    }
    // Puts the caret where "|" stands in the text (the bar is taken out).
    void setTextAtBar(const QString& text) {
        QString t = text;
        // The text must contain a bar. For "macro a {\n\tdo |" it stands at index 14, and with the
        // bar removed position 14 is just after the blank.
        const qsizetype bar = t.indexOf(u'|');
        t.remove(bar, 1);
        setText(t);
        // The caret is placed last because setPlainText() puts it back at the start.
        QTextCursor c = edit()->textCursor();
        c.setPosition(int(bar));
        edit()->setTextCursor(c);
    }
    // Groups are numbered as in the tree: 0 automacro, 1 macro, 2 labels, 3 variables. A label is
    // looked up with its colon. Gives nullptr when the group has no such item.
    QTreeWidgetItem* item(int group, const QString& text) const {
        QTreeWidgetItem* g = tab->TreeView1->topLevelItem(group);
        for (int i = 0; i < g->childCount(); ++i)
            if (g->child(i)->text(0) == text) return g->child(i);
        return nullptr;
    }
    // Reads the text a row would insert, not the one drawn, which carries markup.
    QStringList shownRows() const {
        QStringList rows;
        for (int i = 0; i < popup()->model()->rowCount(); ++i)
            rows << popup()->model()->index(i, 0).data(Qt::UserRole).toString();
        return rows;
    }
    // Goes to the editor, not the popup: the shortcut belongs to the former.
    void ctrlSpace(Qt::KeyboardModifiers extra = {}) {
        QTest::keyClick(edit(), Qt::Key_Space, Qt::ControlModifier | extra);
    }
};

} // namespace

class TstMacroTab : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this before the other slots, so all of them run under the Russian locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void controlsAsDesigned();
    void timerSettings();
    void changeRestartsTimerRecolouringDoesNot();
    void renamedMacroKeepsItemAndSelection();
    void jumpFromTheOutline();
    void unknownNamesAreUnderlined();
    void jumpDoesNothing_data();
    void jumpDoesNothing();
    void popupCounts_data();
    void popupCounts();
    void popupFiltersAndCompletes_data();
    void popupFiltersAndCompletes();
    void popupClosesAndStaysShut();
    void otherCtrlSpaceOnlyPrepares();
    void dotOpensTheLastLists();
    void delegateMarkup_data();
    void delegateMarkup();
    void modifiedSinceLoadAndSave();
    void saveKeepsEveryCharacter();
};

void TstMacroTab::controlsAsDesigned() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    auto* tree = w->Form1->findChild<QTreeWidget*>(u"TreeView1"_qs);
    QVERIFY(tree);
    QVERIFY(w->Form1->findChild<QObject*>(u"Splitter1"_qs));
    auto* edit = w->Form1->findChild<QPlainTextEdit*>(u"SynEdit1"_qs);
    QVERIFY(edit);
    QCOMPARE(tree->indentation(), 19);
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(tree->topLevelItemCount(), 4);
    const QStringList captions{u"automacro"_qs, u"macro"_qs, u"метки"_qs, u"переменные"_qs};
    for (int g = 0; g < 4; ++g) {
        QCOMPARE(tree->topLevelItem(g)->text(0), captions.at(g));
        QVERIFY(tree->topLevelItem(g)->isExpanded());
        QVERIFY(!tree->topLevelItem(g)->icon(0).isNull());
    }
    // The five pictures sit on the data module, 16 by 16.
    QCOMPARE(w->DM->ILtreewiev.size(), 5);
    // value(0) yields an invalid size for an icon without pictures, so the comparison fails
    // cleanly instead of reading past an empty list.
    for (const QIcon& i : w->DM->ILtreewiev)
        QCOMPARE(i.availableSizes().value(0), QSize(16, 16));
    QCOMPARE(edit->font().family(), u"DejaVu Sans Mono"_qs);
    QCOMPARE(edit->font().pixelSize(), 13);
    // The Tab key must reach the text as an indent, not move the focus on.
    QVERIFY(!edit->tabChangesFocus());
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(w->Form1->findChild<QTimer*>(u"TMacro"_qs));
    QVERIFY(w->Form1->findChild<MacroHighlighter*>(u"SynUniSyn1"_qs));
    // Items take their group's picture once the outline fills.
    edit->setPlainText(u"macro a {\n\t$x = 1\n}"_qs);
    w->Form1->macroTab()->TMacroTimer();
    // Equal cache keys mean the same icon, not just a similar one. Item and group share the index:
    // 1 for macros, 3 for variables.
    QCOMPARE(tree->topLevelItem(1)->child(0)->icon(0).cacheKey(), w->DM->ILtreewiev.at(1).cacheKey());
    QCOMPARE(tree->topLevelItem(3)->child(0)->icon(0).cacheKey(), w->DM->ILtreewiev.at(3).cacheKey());
}

void TstMacroTab::timerSettings() {
    Tab t;
    QTimer* timer = t.tab->TMacro;
    QCOMPARE(timer->objectName(), u"TMacro"_qs);
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive()); // started at creation
}

void TstMacroTab::changeRestartsTimerRecolouringDoesNot() {
    Tab t;
    t.edit()->setPlainText(u"macro a {\n\tlog \"x\n}"_qs);
    // The new text has just started the timer. Stopped here, it can only be active later if
    // something restarted it.
    t.tab->TMacro->stop();
    t.tab->attachHighlighter();
    // The first colouring comes a moment after the highlighter attaches.
    QTRY_VERIFY(!t.edit()->document()->lastBlock().layout()->formats().isEmpty());
    // Changes formats but no characters, so the timer has to stay stopped. Pending events are
    // handled before the check, or a late restart would be missed.
    t.tab->SynUniSyn1->rehighlight();
    QCoreApplication::processEvents();
    QVERIFY(!t.tab->TMacro->isActive());
    QTest::keyClick(t.edit(), Qt::Key_A);
    QTRY_VERIFY(t.tab->TMacro->isActive());
    // A whole new text counts as a change.
    t.tab->TMacro->stop();
    // Checked without waiting, unlike the key press above: replacing the text has to start the
    // timer right away.
    t.edit()->setPlainText(u"macro b {"_qs);
    QVERIFY(t.tab->TMacro->isActive());
}

void TstMacroTab::renamedMacroKeepsItemAndSelection() {
    Tab t;
    // Sorted, the group reads foo, mid, zed, so the item renamed below moves from first to last
    // place.
    t.setText(u"macro mid {\n}\nmacro zed {\n}\nmacro foo {\n}"_qs);
    QTreeWidgetItem* foo = t.item(1, u"foo"_qs);
    QVERIFY(foo);
    t.tab->TreeView1->setCurrentItem(foo);
    QVERIFY(foo->isSelected());
    // Renamed so that it moves to the end of the sorted group.
    QTextCursor c = t.edit()->document()->find(u"foo"_qs);
    // find() returns a cursor with the match selected, so this replaces the name. The outline is
    // rebuilt only afterwards and sees a single change.
    c.insertText(u"zzz"_qs);
    t.tab->TMacroTimer();
    // Compares pointers: the rebuild has to rename and move the existing item. A new item with the
    // same text would lose the selection.
    QCOMPARE(t.item(1, u"zzz"_qs), foo);
    QVERIFY(foo->isSelected());
    QCOMPARE(t.tab->TreeView1->currentItem(), foo);
    QTreeWidgetItem* group = t.tab->TreeView1->topLevelItem(1);
    QCOMPARE(group->child(group->childCount() - 1), foo);
    // Still three, so the old name left no item behind.
    QCOMPARE(group->childCount(), 3);
}

void TstMacroTab::jumpFromTheOutline() {
    Tab t;
    const QString text = u"macro heal {\n\t:loop\n\tgoto loop\n}\nmacro x {\n\tcall heal\n}"_qs;
    t.setText(text);
    t.page.resize(500, 300);
    t.page.show();
    // Focus and scrolling, both checked below, need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&t.page));
    t.tab->TreeView1->setCurrentItem(t.item(1, u"heal"_qs));
    t.tab->TreeView1DblClick();
    QTextCursor c = t.edit()->textCursor();
    QCOMPARE(c.blockNumber(), 5);
    QCOMPARE(c.selectedText(), u"heal"_qs);
    QCOMPARE(c.position(), c.selectionEnd()); // caret at its end
    QVERIFY(t.edit()->hasFocus() || QApplication::focusWidget() == t.edit());
    t.tab->TreeView1DblClick();
    QCOMPARE(t.edit()->textCursor().blockNumber(), 0); // wrapped around
    t.tab->TreeView1->setCurrentItem(t.item(2, u":loop"_qs));
    t.tab->TreeView1DblClick();
    QCOMPARE(t.edit()->textCursor().blockNumber(), 1); // the label, not the goto
    QVERIFY(t.edit()->viewport()->rect().contains(t.edit()->cursorRect()));
    QCOMPARE(t.edit()->toPlainText(), text);
}

void TstMacroTab::unknownNamesAreUnderlined() {
    Tab t;
    t.setText(u"automacro a {\n\tcall cure\n}"_qs);
    const auto marks = t.edit()->extraSelections();
    // One mark, covering the bare name and not the whole call. It is an extra selection laid over
    // the view, so the text itself stays as typed.
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.first().cursor.selectedText(), u"cure"_qs);
    QCOMPARE(marks.first().format.underlineStyle(), QTextCharFormat::WaveUnderline);
    // Defining the macro, even after the call, is enough to clear the mark.
    t.setText(u"automacro a {\n\tcall cure\n}\nmacro cure {\n}"_qs);
    QVERIFY(t.edit()->extraSelections().isEmpty());
    QCOMPARE(t.edit()->toPlainText(), u"automacro a {\n\tcall cure\n}\nmacro cure {\n}"_qs);
}

void TstMacroTab::jumpDoesNothing_data() {
    QTest::addColumn<bool>("group");
    QTest::newRow("group node") << true;
    QTest::newRow("text gone before the next rebuild") << false;
}

void TstMacroTab::jumpDoesNothing() {
    QFETCH(bool, group);
    Tab t;
    t.setText(u"macro heal {\n}\nmacro x {\n}"_qs);
    QTreeWidgetItem* target = group ? t.tab->TreeView1->topLevelItem(1) : t.item(1, u"heal"_qs);
    // The rename is not followed by a rebuild, so the tree still offers "heal" while the text no
    // longer has it.
    if (!group) {
        QTextCursor c = t.edit()->document()->find(u"heal"_qs);
        c.insertText(u"cure"_qs);
    }
    QTextCursor caret(t.edit()->document()->findBlockByNumber(2));
    caret.movePosition(QTextCursor::Right);
    t.edit()->setTextCursor(caret);
    t.tab->TreeView1->setCurrentItem(target);
    t.tab->TreeView1DblClick();
    QCOMPARE(t.edit()->textCursor().position(), caret.position());
    QVERIFY(!t.edit()->textCursor().hasSelection());
}

void TstMacroTab::popupCounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    // The counts pin the size of the built-in lists, so adding or dropping an entry there changes
    // the number here.
    QTest::newRow("top level") << u"macro a {\n}\n|"_qs << 2;
    QTest::newRow("automacro") << u"automacro a {\n\t|"_qs << 43;
    // The text's own two variables come on top of the 101 commands.
    QTest::newRow("macro: variables and commands") << u"macro a {\n\t$x = 1\n\t$y = 2\n\t|"_qs << 2 + 101;
    QTest::newRow("console commands") << u"macro a {\n\tdo |"_qs << 196;
    QTest::newRow("status names") << u"automacro a {\n\tstatus |"_qs << 143;
    // Macro b is offered inside its own body as well, hence two.
    QTest::newRow("macro names") << u"macro a {\n}\nmacro b {\n\tcall |"_qs << 2;
}

void TstMacroTab::popupCounts() {
    QFETCH(QString, text);
    QFETCH(int, rows);
    Tab t;
    t.setTextAtBar(text);
    const QString before = t.edit()->toPlainText();
    t.ctrlSpace();
    QVERIFY(t.popup()->isVisible());
    QCOMPARE(t.popup()->model()->rowCount(), rows);
    QCOMPARE(t.edit()->toPlainText(), before); // Ctrl+Space inserts nothing
    // While the popup is open it receives the keys, so Escape is sent there.
    QTest::keyClick(t.popup(), Qt::Key_Escape);
    QVERIFY(!t.popup()->isVisible());
    QCOMPARE(t.edit()->toPlainText(), before);
}

void TstMacroTab::popupFiltersAndCompletes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    const QString macro = u"macro a {\n\t|\n}"_qs;
    // In the order of the list, which is not alphabetical. "@s" and "@S" give the same rows, so
    // filtering ignores case.
    const QStringList storage{u"@storage ()"_qs, u"@Storage ()"_qs, u"@store ()"_qs, u"@shopamount ()"_qs,
                              u"@storamount ()"_qs};
    QTest::newRow("Enter") << macro << u"@s"_qs << storage << int(Qt::Key_Return)
                           << u"macro a {\n\t@storage ()\n}"_qs;
    QTest::newRow("Tab") << macro << u"@S"_qs << storage << int(Qt::Key_Tab)
                         << u"macro a {\n\t@storage ()\n}"_qs;
    // The chosen text ends in a blank and the bracket is added after it: "whi" becomes "while "
    // and then "while (".
    QTest::newRow("end character completes, then is typed")
        << u"macro a {\n\tif |\n}"_qs << u"whi"_qs << QStringList{u"while "_qs} << int(Qt::Key_ParenLeft)
        << u"macro a {\n\tif while (\n}"_qs;
    QTest::newRow("second row") << u"automacro a {\n\t|"_qs << u"sp"_qs
                                << QStringList{u"sp "_qs, u"spirit "_qs, u"spell "_qs} << int(Qt::Key_Down)
                                << u"automacro a {\n\tspirit "_qs;
    // Key_Enter is the one on the number pad; the first case uses Key_Return. Both must complete.
    QTest::newRow("console command with its blank")
        << u"macro a {\n\tdo |"_qs << u"relo"_qs << QStringList{u"reload "_qs, u"relog "_qs}
        << int(Qt::Key_Enter) << u"macro a {\n\tdo reload "_qs;
}

void TstMacroTab::popupFiltersAndCompletes() {
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(int, key);
    QFETCH(QString, after);
    Tab t;
    t.setTextAtBar(text);
    const QString before = t.edit()->toPlainText();
    t.ctrlSpace();
    QVERIFY(t.popup()->isVisible());
    QTest::keyClicks(t.popup(), typed); // typing goes on into the editor and narrows the list
    QCOMPARE(t.shownRows(), rows);
    // Down only moves to the second row; Return then takes it.
    if (key == Qt::Key_Down) {
        QTest::keyClick(t.popup(), Qt::Key_Down);
        QTest::keyClick(t.popup(), Qt::Key_Return);
    } else {
        QTest::keyClick(t.popup(), Qt::Key(key), {}, 0);
        if (key == Qt::Key_ParenLeft) {
            // keyClick gives no text for this key; the character is what the user types.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_ParenLeft, Qt::NoModifier, u"("_qs);
            QCoreApplication::sendEvent(t.popup(), &press);
        }
    }
    QVERIFY(!t.popup()->isVisible());
    QCOMPARE(t.edit()->toPlainText(), after);
    // The word and its completion are one step to undo.
    if (key != Qt::Key_ParenLeft) {
        // One undo takes back the completion and leaves what was typed: "@s" in the first case,
        // "do relo" for the console command. The bracket case is left out because its last edit is
        // the bracket.
        t.edit()->undo();
        QCOMPARE(t.edit()->textCursor().block().text().trimmed(),
                 QString(typed).prepend(text.contains(u"do |") ? u"do "_qs : u""_qs));
    }
    Q_UNUSED(before);
}

void TstMacroTab::popupClosesAndStaysShut() {
    Tab t;
    // An empty list shows nothing.
    t.setTextAtBar(u"macro a {\n\tzzz|\n}"_qs);
    t.ctrlSpace();
    QVERIFY(!t.popup()->isVisible());
    QCOMPARE(t.edit()->toPlainText(), u"macro a {\n\tzzz\n}"_qs);
    // Typing the list empty closes it; a blank ends the word and closes it too.
    t.setTextAtBar(u"macro a {\n\t|\n}"_qs);
    t.ctrlSpace();
    QVERIFY(t.popup()->isVisible());
    // The popup was open and loses its last row while typing, which must shut it.
    QTest::keyClicks(t.popup(), u"qq"_qs);
    QVERIFY(!t.popup()->isVisible());
    t.setTextAtBar(u"macro a {\n\t|\n}"_qs);
    t.ctrlSpace();
    QTest::keyClicks(t.popup(), u"do "_qs);
    QVERIFY(!t.popup()->isVisible());
    // The blank that closed the popup still went into the text, and nothing was completed.
    QCOMPARE(t.edit()->toPlainText(), u"macro a {\n\tdo \n}"_qs);
}

void TstMacroTab::otherCtrlSpaceOnlyPrepares() {
    Tab t;
    t.setTextAtBar(u"macro a {\n\tdo |"_qs);
    // Neither the new text nor the timer's work touches the lists; only the shortcut does, so the
    // two top-level entries are still there.
    QCOMPARE(t.popup()->items().inserted.size(), 2); // the top-level list at start
    t.ctrlSpace(Qt::ShiftModifier);
    QVERIFY(!t.popup()->isVisible());
    // The same 196 console commands as in popupCounts, now loaded without a popup.
    QCOMPARE(t.popup()->items().inserted.size(), 196);
    // Above every block no line decides: the lists stay as they were.
    t.setTextAtBar(u"|\nmacro a {"_qs);
    t.ctrlSpace();
    QCOMPARE(t.popup()->items().inserted.size(), 196);
}

void TstMacroTab::dotOpensTheLastLists() {
    Tab t;
    t.setTextAtBar(u"macro a {\n\tlog |\n}"_qs);
    t.ctrlSpace(Qt::ShiftModifier); // prepares the macro lists without opening
    // Typed into the editor, as the popup is still shut. It opens by itself a little later, hence
    // the wait with a retry.
    QTest::keyClicks(t.edit(), u"$."_qs);
    QTRY_VERIFY(t.popup()->isVisible());
    QCOMPARE(t.shownRows().size(), 63);
    // For a list, startsWith() compares the whole first element, so "$.map " is exactly the first
    // row.
    QVERIFY(t.shownRows().startsWith(u"$.map "_qs));
    QTest::keyClicks(t.popup(), u"ti"_qs);
    QTest::keyClick(t.popup(), Qt::Key_Return);
    QCOMPARE(t.edit()->toPlainText(), u"macro a {\n\tlog $.time \n}"_qs);
    // The caret moved away from the dot: nothing opens.
    QTest::keyClicks(t.edit(), u" $."_qs);
    QTest::keyClick(t.edit(), Qt::Key_Left);
    // The wait must outlast the popup's opening delay. Without it the check would pass before
    // anything could have opened.
    QTest::qWait(700);
    QVERIFY(!t.popup()->isVisible());
}

void TstMacroTab::delegateMarkup_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pieces"); // text|bold|column, separated by ";"
    // Markup before the keyword sets the column, and +B and -B switch bold on and off. Here this
    // gives three pieces: plain in column 0, then bold and plain in column 1.
    QTest::newRow("category, keyword, hint")
        << u"состояние \\column{}\\style{+B}map\\style{-B} <mapname: текст>"_qs
        << u"состояние |0|0;map|1|1; <mapname: текст>|0|1"_qs;
    QTest::newRow("no category") << u"\\column{}\\style{+B}macro\\style{-B}"_qs << u"macro|1|1"_qs;
    // A bold end with no bold open changes no style but still splits the text, so ": ID" becomes a
    // fourth piece.
    QTest::newRow("a second bold end")
        << u"функция \\column{}\\style{+B}@cart\\style{-B} (<item: текст>)\\style{-B}: ID"_qs
        << u"функция |0|0;@cart|1|1; (<item: текст>)|0|1;: ID|0|1"_qs;
    QTest::newRow("plain outline name") << u"$x"_qs << u"$x|0|0"_qs;
    QTest::newRow("a backslash that is no markup") << u"a\\b"_qs << u"a\\b|0|0"_qs;
}

void TstMacroTab::delegateMarkup() {
    QFETCH(QString, shown);
    QFETCH(QString, pieces);
    QStringList got;
    for (const auto& p : CompletionDelegate::parse(shown))
        got << p.text + u'|' + QString::number(p.bold) + u'|' + QString::number(p.column);
    QCOMPARE(got.join(u';'), pieces);
    // Drawn, the bold keyword shows: the row differs from the same text drawn without it.
    Tab t;
    CompletionModel model;
    // The first list holds the drawn texts, the second the inserted ones. Row 0 has the bold mark,
    // row 1 the same text without it.
    model.setItems({{shown, QString(shown).remove(u"\\style{+B}"_qs)}, {u"x"_qs, u"x"_qs}});
    // Both rows are painted onto equal white images with the popup's font and palette, so only the
    // text's style can make them differ.
    auto render = [&](int row) {
        QImage image(300, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = t.popup()->font();
        option.palette = t.popup()->palette();
        t.popup()->completionDelegate()->paint(&painter, option, model.index(row));
        return image;
    };
    // In "text|bold|column", "|1|" can only be the bold flag. The images must differ when some
    // piece is bold, and be equal otherwise.
    QCOMPARE(render(0) != render(1), pieces.contains(u"|1|"_qs));
}

void TstMacroTab::modifiedSinceLoadAndSave() {
    Installation inst;
    inst.write(u"control/macros.txt"_qs, "macro a {\r\n}\r\n");
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    MacroTab* tab = w->Form1->macroTab();
    QVERIFY(!tab->isModified());
    QTest::keyClicks(tab->SynEdit1, u"x"_qs);
    QVERIFY(tab->isModified());
    tab->SynEdit1->undo();
    // Undoing back to the loaded text counts as unmodified, so the state follows the text and not
    // the mere fact of an edit.
    QVERIFY(!tab->isModified());
    QTest::keyClicks(tab->SynEdit1, u"y"_qs);
    QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(u"N3"_qs)));
    QVERIFY(!tab->isModified());
    // The "y" is typed at the start, where loading leaves the caret. The CR LF line ends come back
    // although the editor works with plain line feeds.
    QCOMPARE(inst.read(u"control/macros.txt"_qs), QByteArray("ymacro a {\r\n}\r\n"));
}

void TstMacroTab::saveKeepsEveryCharacter() {
    // No-break spaces (AltGr+Space on Russian layouts) and Cyrillic come back byte for byte.
    Installation inst;
    // The pair c2 a0 is a no-break space in UTF-8. QPlainTextEdit::toPlainText() turns these into
    // ordinary blanks, so a save built on it alone would change the file.
    const QByteArray file = "macro a {\r\n\tlog \xd0\x96\xc2\xa0\xd0\xb4\xc2\xa0\"x\xc2\xa0y\"\r\n}\r\n";
    inst.write(u"control/macros.txt"_qs, file);
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // The colouring is attached and given time to run, so the save is tested on a document that
    // has been highlighted.
    w->Form1->macroTab()->attachHighlighter();
    QTest::qWait(10);
    QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(u"N3"_qs)));
    QCOMPARE(inst.read(u"control/macros.txt"_qs), file);
}

QTEST_MAIN(TstMacroTab)
#include "tst_macrotab.moc"
