/*
 * Drives the items_control.txt editor through its real widgets and checks both the grid and the
 * bytes it writes. Text typed in the find box filters the grid and also names the record that the
 * buttons add, change or delete; edits stay in the table until "Готово" writes the file or cancel
 * goes back to it. The record "all" has boxes of its own and no grid row. The last tests open the
 * whole configurator to see that unsaved edits are asked about before it closes or hides. Several
 * tests depend on keyboard focus, so they need an active window.
 */
#include "../common/Installation.h"
#include "../refdb/RefdbFixture.h"
#include "Shared.h"

#include "core/items/ItemsControl.h"
#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "core/text/TextFile.h"
#include "gui/configurator/Configurator.h"
#include "gui/items/TFItemCon.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

const QString kFile = u"control/items_control.txt"_qs;

// An editor window over a temporary installation. inst is declared first and so destroyed last:
// the folder outlives the widgets that use it. The path function captures this, so an Editor must
// stay where it was built.
struct Editor {
    Installation inst;
    QWidget main;
    TDM* dm;
    TFItemCon* w;
    explicit Editor(const QByteArray& file) {
        // A null array means no file at all, while an empty but non-null one would write an empty
        // file.
        if (!file.isNull()) inst.write(kFile, file);
        dm = new TDM(&main, inst.root());
        w = new TFItemCon(&main);
        w->attach(dm, [this] { return inst.path(u"control"_qs); });
    }
    template <typename T> T* get(const char* name) { return w->findChild<T*>(QString::fromLatin1(name)); }
    QLineEdit* edit(const char* name) { return get<QLineEdit>(name); }
    // The rows the grid shows now, as "name|amount|action". A typed filter shortens this list, so
    // tests that want all records clear the find box first.
    QStringList items() {
        QStringList out;
        const ItemControlTable* t = w->table();
        for (int r = 0; r < t->shownCount(); ++r)
            out.append(t->shown(r).item + u'|' + t->shown(r).quant + u'|' +
                       itemActionName(t->shown(r).action));
        return out;
    }
    QStringList fileLines() { return splitLines(decodeText(inst.read(kFile))); }
    void showActive() {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Typed by the user: the box has the focus, as it has when the user types.
    void type(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->setFocus();
        e->selectAll();
        // keyClicks with an empty text sends no key, so clearing the box takes a Backspace on the
        // selected text.
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, text);
    }
};

// Positions in the action list, not in the file. The flags after the amount look different: index
// 0 is "1 0", index 2 is "0 1" and index 4 is "0 0 0 1".
const QString Sell = itemActionNames().at(2);
const QString FromCart = itemActionNames().at(4);

} // namespace

class TstItemControlEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realFilesComeBackWhole_data();
    void realFilesComeBackWhole();
    void editsThroughTheBoxes();
    void everyRecordTheBotReadsIsShown();
    void gridFillsTheBoxesOnlyWithoutTheirFocus();
    void refusedNames();
    void failedLoadEmptiesAndNeverOverwrites();
    void missingFileIsCreatedWithTheHeader();
    void cancelReturnsToTheFile();
    void closingTheProgramAsks();
    void cancelledSaveAndHideShowsTheWindow();
};

void TstItemControlEditor::realFilesComeBackWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("today") << u"current/control/items_control.txt"_qs;
    QTest::newRow("2.0") << u"classic-2.0/control/items_control.txt"_qs;
}

void TstItemControlEditor::realFilesComeBackWhole() {
    QFETCH(QString, file);
    // Declares bytes and may leave the test right here with a skip or a failure, which a plain
    // helper function could not do.
    NBL_SHARED_BYTES(bytes, file);
    Editor e(bytes);
    e.w->FormCreate();
    ItemsControlFile model;
    model.load(itemsControlLines(bytes));
    // The file is parsed a second time without the window, so the grid is measured against the
    // model's own record count and not against a fixed number.
    QCOMPARE(e.w->table()->shownCount(), model.records().size());
    QVERIFY(e.w->Button2Click());
    // Without edits "Готово" leaves every byte, line ends included.
    QCOMPARE(e.inst.read(kFile), bytes);
}

void TstItemControlEditor::everyRecordTheBotReadsIsShown() {
    // Four of the seven lines become records. The numbers are taken from the end, so in "Old 5
    // Sword 0 1 0" the 5 belongs to the name. Tabs separate like blanks. The comment, the bare
    // "602" and the line that starts with a blank are not shown, yet must still be in the file
    // after a save.
    Editor e("# head\n602\n501 5 1 0 # x\nOld 5 Sword 0 1 0\nJellopy\t0\t0\t1\n Skipped 1 1\n909 2 0 1\n");
    e.showActive();
    QCOMPARE(e.items(), (QStringList{u"501|5|"_qs + itemActionNames().at(0),
                                     u"Old 5 Sword|0|"_qs + itemActionNames().at(0), u"Jellopy|0|"_qs + Sell,
                                     u"909|2|"_qs + Sell}));
    auto* grid = e.get<QTableView>("DBGrid1");
    QCOMPARE(grid->model()->columnCount(), 4);
    // Without a reference database the name column exists but stays empty.
    QCOMPARE(grid->model()->index(0, 3).data().toString(), QString());
    // With the reference database the ids get their names, in a column of their own.
    test::writeFixtureTables(e.inst);
    ImportOptions options;
    options.root = e.inst.root();
    QVERIFY(importTables(options).ok);
    // The open window must pick up the imported names from this call alone; its file is not loaded
    // again. Row 1 keeps an empty cell because "Old 5 Sword" is a name and not an id.
    QVERIFY(e.dm->reconnect());
    QCOMPARE(grid->model()->index(0, 3).data().toString(), u"Red Potion"_qs);
    QCOMPARE(grid->model()->index(1, 3).data().toString(), QString());
    QCOMPARE(grid->model()->index(3, 3).data().toString(), u"Jellopy"_qs);
    QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), u"Название по базе"_qs);
    // Saved untouched, the file stays as it was.
    const QByteArray before = e.inst.read(kFile);
    e.get<QPushButton>("Button2")->click();
    QCOMPARE(e.inst.read(kFile), before);
}

void TstItemControlEditor::editsThroughTheBoxes() {
    Editor e("# head\nall 0 1 0\nJellopy 0 0 1 # j\nApple 5 1 0\n");
    e.showActive();
    // "all" is in the file but not in the grid; it is reached through Eitemquant and CBitemdo.
    QCOMPARE(e.items(), (QStringList{u"Jellopy|0|"_qs + Sell, u"Apple|5|"_qs + itemActionNames().at(0)}));
    // The find box filters as the user types, ignoring case.
    e.type("Efind", u"JEL"_qs);
    QCOMPARE(e.items(), QStringList{u"Jellopy|0|"_qs + Sell});
    QCOMPARE(e.edit("Efind")->text(), u"JEL"_qs);
    e.type("Efind", u"Jellopy"_qs);
    e.type("Equant", u"7"_qs);
    // Return in the amount box acts as (+). The name in the find box already exists, so its record
    // is changed and no second one is added.
    QTest::keyClick(e.edit("Equant"), Qt::Key_Return);
    QCOMPARE(e.items(), QStringList{u"Jellopy|7|"_qs + Sell});
    // Picking an action is (+) at once.
    auto* other = e.get<QComboBox>("CBother");
    other->setFocus();
    other->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, which QComboBox keeps for choices made by the user.
    // The test sends it by hand to stand for such a choice.
    Q_EMIT other->activated(4);
    QCOMPARE(e.items(), QStringList{u"Jellopy|7|"_qs + FromCart});
    // (-) without a question.
    e.type("Efind", u"apple"_qs);
    e.get<QPushButton>("Button4")->click();
    e.type("Efind", QString());
    QCOMPARE(e.items(), QStringList{u"Jellopy|7|"_qs + FromCart});
    // A new record, and "all" through the find box.
    e.type("Efind", u"Red Potion"_qs);
    // The amount is left empty and the action box still holds index 4 from above, so the record is
    // saved as "Red Potion 0 0 0 0 1".
    e.type("Equant", QString());
    QTest::keyClick(e.edit("Efind"), Qt::Key_Return);
    e.type("Efind", u"ALL"_qs);
    e.type("Equant", u"3"_qs);
    // No activated signal this time, so nothing is stored until the button is clicked. "ALL" is
    // then taken as the default record and lands in its own two boxes.
    other->setCurrentIndex(2);
    e.get<QPushButton>("Button1")->click();
    QCOMPARE(e.edit("Eitemquant")->text(), u"3"_qs);
    QCOMPARE(e.get<QComboBox>("CBitemdo")->currentIndex(), 2);
    // Amounts take digits only.
    e.type("Eitemquant", u"1 2x"_qs);
    QCOMPARE(e.edit("Eitemquant")->text(), u"12"_qs);
    // With a filter typed, "Готово" still writes every record.
    e.type("Efind", u"J"_qs);
    QVERIFY(e.w->Button2Click());
    QVERIFY(!e.w->isVisible());
    // Jellopy keeps its place and its comment although its amount and action changed. The deleted
    // Apple line is gone, and the new record stands at the end.
    QCOMPARE(e.fileLines(), (QStringList{u"# head"_qs, u"all 12 0 1"_qs, u"Jellopy 7 0 0 0 1 # j"_qs,
                                         u"Red Potion 0 0 0 0 1"_qs}));
    QVERIFY(!e.w->hasUnsavedChanges());
}

void TstItemControlEditor::gridFillsTheBoxesOnlyWithoutTheirFocus() {
    Editor e("A 1 1 0\nB 2 0 1\nC 3 0 0 1\n");
    e.showActive();
    auto* grid = e.get<QTableView>("DBGrid1");
    grid->setFocus();
    // The grid has the focus here, so choosing a row copies its record into the boxes: "B 2 0 1"
    // gives B, 2 and the sell action.
    grid->selectRow(1);
    QCOMPARE(e.edit("Efind")->text(), u"B"_qs);
    QCOMPARE(e.edit("Equant")->text(), u"2"_qs);
    QCOMPARE(e.get<QComboBox>("CBother")->currentText(), Sell);
    QVERIFY(e.w->FilledFromGrid);
    // Filled from the grid, the find box does not filter; the next key does.
    QCOMPARE(e.items().size(), 3);
    e.edit("Efind")->setFocus();
    // Backspace empties the box that held "B". The text now counts as typed, and an empty filter
    // shows all three rows.
    QTest::keyClick(e.edit("Efind"), Qt::Key_Backspace);
    QVERIFY(!e.w->FilledFromGrid);
    QCOMPARE(e.items().size(), 3);
    e.type("Efind", u"c"_qs);
    QCOMPARE(e.items().size(), 1);
    // While a box has the focus, moving in the grid leaves the boxes alone.
    e.type("Efind", QString());
    e.type("Efind", u"x"_qs);
    e.w->table()->setCurrentRow(2);
    QCOMPARE(e.edit("Efind")->text(), u"x"_qs);
}

void TstItemControlEditor::refusedNames() {
    Editor e("A 1 1 0\n");
    e.showActive();
    MessageLog log;
    // Names the line format could not carry: a number at the end would be read as a value and "#"
    // starts a comment. A leading number followed by words and a trailing blank are refused too.
    // Each attempt must give one message and leave the table unchanged.
    for (const QString& name : {u"1 Year Box"_qs, u"Bowman Scroll 1"_qs, u"Red #2"_qs, u"Red "_qs}) {
        e.type("Efind", name);
        e.get<QPushButton>("Button1")->click();
    }
    QCOMPARE(log.texts.size(), 4);
    e.type("Efind", QString());
    QCOMPARE(e.items(), QStringList{u"A|1|"_qs + itemActionNames().at(0)});
    QVERIFY(!e.w->hasUnsavedChanges());
}

void TstItemControlEditor::failedLoadEmptiesAndNeverOverwrites() {
    Editor e("all 5 0 1\nA 1 1 0\n");
    e.w->FormCreate();
    QCOMPARE(e.items().size(), 1);
    QCOMPARE(e.edit("Eitemquant")->text(), u"5"_qs);
    // Another folder whose file cannot be read (a folder stands in its place).
    Installation other;
    // A folder under the file's name makes the open fail while the path exists, which keeps this
    // case apart from a missing file, where a new one is created.
    QDir().mkpath(other.path(kFile));
    e.w->attach(e.dm, [&] { return other.path(u"control"_qs); });
    MessageLog log;
    e.w->FormCreate(true);
    QCOMPARE(log.texts.size(), 1);
    QVERIFY(e.items().isEmpty());
    QCOMPARE(e.edit("Eitemquant")->text(), u"0"_qs);
    QCOMPARE(e.get<QComboBox>("CBitemdo")->currentIndex(), 0);
    // After a failed load the table is empty, and saving it would replace a file that could not be
    // read. The save is refused with a second message.
    QVERIFY(!e.w->Button2Click());
    QCOMPARE(log.texts.size(), 2);
    QVERIFY(QFileInfo(other.path(kFile)).isDir());
}

void TstItemControlEditor::missingFileIsCreatedWithTheHeader() {
    // Braces, because "Editor e(QByteArray());" would declare a function.
    Editor e{QByteArray()};
    e.w->FormCreate();
    QVERIFY(e.items().isEmpty());
    QVERIFY(e.w->Button2Click());
    const QStringList lines = e.fileLines();
    // 38 header lines, then the "all" record and two blank lines make 41. Index 37 is the last
    // line of the header.
    QCOMPARE(lines.size(), 41);
    QCOMPARE(lines.at(37),
             u"# All items not mentioned in this file will be automatically stored in storage."_qs);
    QCOMPARE(lines.mid(38), (QStringList{u"all 0 1 0"_qs, u""_qs, u""_qs}));
    QVERIFY(!e.inst.read(kFile).startsWith("\xEF\xBB\xBF"));
    QVERIFY(e.inst.read(kFile).endsWith("\r\n\r\n"));
}

void TstItemControlEditor::cancelReturnsToTheFile() {
    Editor e("all 0 1 0\nA 1 1 0\n");
    e.showActive();
    e.type("Efind", u"B"_qs);
    e.get<QPushButton>("Button1")->click();
    // Changes the default record as well, so cancel has to take back both the added row and the
    // amount of "all".
    e.type("Eitemquant", u"9"_qs);
    QVERIFY(e.w->hasUnsavedChanges());
    e.get<QPushButton>("Bcansel")->click();
    QVERIFY(!e.w->isVisible());
    QVERIFY(!e.w->hasUnsavedChanges());
    // Clears the filter first; otherwise a "B" that was still in the table could be hidden or
    // missed among the rows compared below.
    e.type("Efind", QString());
    QCOMPARE(e.items(), QStringList{u"A|1|"_qs + itemActionNames().at(0)});
    QCOMPARE(e.edit("Eitemquant")->text(), u"0"_qs);
}

namespace {

// The configurator shown with an unsaved edit in the item editor: "B" added to "A 1 1 0".
std::unique_ptr<ConfiguratorWindows> withUnsavedItemEdit(Installation& inst) {
    inst.write(kFile, "A 1 1 0\n");
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    w->FItemCon->show();
    // The text is set and the slot called directly, so this edit needs neither focus nor an active
    // window. The amount and action boxes are left as they are; the record is later saved as "B 1
    // 1 0".
    w->FItemCon->findChild<QLineEdit*>(u"Efind"_qs)->setText(u"B"_qs);
    w->FItemCon->Button1Click();
    return w;
}

} // namespace

void TstItemControlEditor::closingTheProgramAsks() {
    Installation inst;
    MessageLog log;
    auto w = withUnsavedItemEdit(inst);
    // An answer is the position of the button in the question. It has to be set before close(),
    // which asks while it runs.
    log.answers = {2}; // "Отмена"
    w->Form1->close();
    QVERIFY(w->Form1->isVisible());
    log.answers = {0}; // "Сохранить"
    w->Form1->close();
    // One question for each attempt to close. The cancelled one must leave the edit unsaved, or
    // the second close would have had nothing to ask.
    QCOMPARE(log.questions.size(), 2);
    QVERIFY(!w->Form1->isVisible());
    QCOMPARE(splitLines(decodeText(inst.read(kFile))), (QStringList{u"A 1 1 0"_qs, u"B 1 1 0"_qs}));
}

void TstItemControlEditor::cancelledSaveAndHideShowsTheWindow() {
    Installation inst;
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    MessageLog log;
    // Comes after copyFrom, so the items file written here is the one the configurator loads.
    auto w = withUnsavedItemEdit(inst);
    log.answers = {2}; // "Отмена" to the items question
    w->Form1->N2Click();
    QCOMPARE(log.questions.size(), 1);
    QVERIFY(w->Form1->isVisible());
    QVERIFY(!w->Form1->isHidden());
}

// These tests create widgets and so need a QApplication, which this macro sets up; the guiless
// variant does not.
QTEST_MAIN(TstItemControlEditor)
#include "tst_itemcontrol_editor.moc"
