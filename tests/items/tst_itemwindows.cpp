/*
 * Drives the shop window, TFDB, and the item list, TFItemBase, against a small database imported
 * from tables the tests write themselves. Typing into a search field queries a dataset held by
 * TDM, and a double-click on a grid row writes a generated block or an NPC's place into the
 * configuration editors. Parts wires these pieces together without the main window, while the last
 * test goes through the whole configurator and a save. Order matters: tables are written, then
 * imported, then opened by TDM; after a later import TDM needs reconnect().
 */
#include "../common/Installation.h"
#include "Shared.h"

#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "core/text/TextFile.h"
#include "gui/common/ConfigFields.h"
#include "gui/configurator/Configurator.h"
#include "gui/items/TFDB.h"
#include "gui/items/TFItemBase.h"
#include "gui/items/TFItemCon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// Tables of our own, in the bot's formats: names with a quote and a percent sign, Russian names for some.
void writeTables(Installation& inst, const QByteArray& master) {
    inst.write(u"tables/servers.txt"_qs, "[" + master + "]\nip 127.0.0.1\n");
    // Underscores come out as blanks, so 501 is searched for as "Red Potion". The last three ids
    // get no Russian name below.
    inst.write(u"tables/items.txt"_qs, "501#Red_Potion#\n502#Orange_Potion#\n507#Red_Herb#\n512#Apple#\n"
                                       "909#Jellopy#\n2305#Adventurer's_Suit#\n7001#Stone_100%#\n");
    // The byte-order mark is a literal of its own because a hex escape takes every hex digit that
    // follows: "\xBF501" in one literal would be read as a single escape.
    inst.write(u"tables/rRO/items.txt"_qs, "\xEF\xBB\xBF"
                                           "501#Красное_зелье#\n502#Оранжевое_зелье#\n"
                                           "507#Красная_трава#\n512#Яблоко#\n");
    inst.write(u"tables/SKILL_id_handle.txt"_qs, "5 SM_BASH\n");
    inst.write(u"tables/skillnametable.txt"_qs, "SM_BASH#Bash#\n");
    // Each line is map, x, y, then id:price pairs. That makes 3 + 2 + 2 = 7 offers at three
    // places, the counts the tests below rely on. Red Herb (507) is sold nowhere, which tells the
    // shop search from the item list.
    inst.write(u"tables/npc_shops.txt"_qs, "prontera,73,134,501:50,502:100,909:3\n"
                                           "payon,181,104,512:15,501:50\n"
                                           "alberta,10,100,2305:5000,7001:10\n");
}

// A QVERIFY here would only leave this helper and let the test run on without tables, so a failed
// import ends the whole run.
void importInto(Installation& inst) {
    ImportOptions o;
    o.root = inst.root();
    const ImportResult r = importTables(o);
    if (!r.ok) qFatal("import failed: %s", qPrintable(r.error));
}

// `inst` is declared first and so destroyed last, after `main` has deleted its child widgets.
struct Parts {
    Installation inst;
    QWidget main;
    TDM* dm = nullptr;
    TFDB* fdb = nullptr;
    TFItemBase* itemBase = nullptr;
    QPlainTextEdit* mbuy = nullptr;
    QPlainTextEdit* mstore = nullptr;
    QLineEdit* sellNpc = nullptr;
    ConfigFields fields;
    explicit Parts(bool withDatabase = true) {
        // The files and the import have to be finished before TDM is created further down, since
        // it opens what it finds under the root.
        inst.write(u"control/config.txt"_qs, "master Test\n");
        writeTables(inst, "Test");
        if (withDatabase) importInto(inst);
        mbuy = new QPlainTextEdit(&main);
        mbuy->setObjectName(u"MBUY"_qs);
        mstore = new QPlainTextEdit(&main);
        mstore->setObjectName(u"MSTORE"_qs);
        sellNpc = new QLineEdit(&main);
        sellNpc->setObjectName(u"ESellNPC"_qs);
        // Only the parent widget is passed, so the three editors must have their object names by
        // now.
        bindConfigFields(fields, &main);
        fdb = new TFDB(&main);
        dm = new TDM(&main, inst.root());
        itemBase = new TFItemBase(&main);
        fdb->attach(dm, &fields);
        itemBase->attach(dm, &fields);
    }
    QTableView* grid(QWidget* w) { return w->findChild<QTableView*>(u"DBGrid1"_qs); }
    // Gives the hidden ones among the six columns as text, so that a failed comparison prints the
    // indexes.
    QStringList hiddenColumns(QWidget* w) {
        QStringList hidden;
        for (int c = 0; c < 6; ++c)
            if (grid(w)->isColumnHidden(c)) hidden.append(QString::number(c));
        return hidden;
    }
    QStringList column(Dataset* d, const QString& field) {
        QStringList values;
        for (int r = 0; r < d->recordCount(); ++r)
            values.append(d->value(r, field));
        return values;
    }
};

// Works on the whole field: old text is cleared first, so a test can search several times in a row
// with the same edit.
void typeInto(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->clear();
    e->insert(text);
}

// Selects the row before sending the signal, so both the selection and the index name the same
// row. The signal is emitted directly, which needs no mouse position and no exposed window. The
// tests without a database call this for row 0 of an empty grid.
void doubleClickRow(QTableView* grid, int row) {
    grid->selectRow(row);
    Q_EMIT grid->doubleClicked(grid->model()->index(row, 3));
}

} // namespace

class TstItemWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void purchaseBlocksFollowExistingText();
    void sellPointSetsTheFieldAndCloses();
    void columnsByModeAndBoxes_data();
    void columnsByModeAndBoxes();
    void searchesFoldCaseAndTakeTextLiterally_data();
    void searchesFoldCaseAndTakeTextLiterally();
    void itemListOrdersAndBlock();
    void generatedTextNoSaveWritesIsRefused();
    void withoutDatabaseNothingHappens();
    void itemListFillsAfterAnImport();
    void saveKeepsTemplatesAndAddsBlocksAfter();
};

void TstItemWindows::purchaseBlocksFollowExistingText() {
    Parts p;
    // This text has no line end of its own, so the first block must start a new line by itself.
    p.mbuy->setPlainText(u"# mine"_qs);
    p.fdb->openPurchase(QRect(0, 0, 600, 600));
    QCOMPARE(p.fdb->width(), 319);
    typeInto(p.fdb->findChild<QLineEdit*>(u"Edit1"_qs), u"Red Potion"_qs);
    Dataset* q = p.dm->Query1;
    // The places come in the order of the shop table here, whereas sell point mode sorts them by
    // map.
    QCOMPARE(p.column(q, u"map"_qs), (QStringList{u"prontera"_qs, u"payon"_qs}));
    doubleClickRow(p.grid(p.fdb), 0);
    doubleClickRow(p.grid(p.fdb), 1);
    QVERIFY(p.fdb->isVisible());
    // The heading takes the Russian name and the buyAuto line the English one. The empty last
    // entry is the line end after "}"; as the next block starts a new line again, one blank line
    // separates the two.
    const QStringList block1 = {u"##### Красное зелье #####"_qs,
                                u"buyAuto Red Potion {"_qs,
                                u"\tnpc prontera 73 134"_qs,
                                u"\tstandpoint "_qs,
                                u"\tdistance 5"_qs,
                                u"\tminAmount 2"_qs,
                                u"\tmaxAmount 3"_qs,
                                u"}"_qs,
                                u""_qs};
    QStringList block2 = block1;
    block2[2] = u"\tnpc payon 181 104"_qs;
    QCOMPARE(p.mbuy->toPlainText().split(u'\n'), QStringList{u"# mine"_qs} + block1 + block2);
}

void TstItemWindows::sellPointSetsTheFieldAndCloses() {
    Parts p;
    // Purchase mode comes first, so that the switch to sell point is tested on a window already
    // laid out for the other mode.
    p.fdb->openPurchase(QRect(0, 0, 600, 600));
    p.fdb->openSellPoint(QRect(0, 0, 600, 600));
    QCOMPARE(p.fdb->width(), 185);
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
    QVERIFY(p.fdb->findChild<QWidget*>(u"Panel1"_qs)->isHidden());
    Dataset* q = p.dm->Query1;
    // One row for each place, not for each offer: the seven offers shrink to three rows, sorted by
    // map. Row 1 is therefore payon.
    QCOMPARE(p.column(q, u"map"_qs), (QStringList{u"alberta"_qs, u"payon"_qs, u"prontera"_qs}));
    doubleClickRow(p.grid(p.fdb), 1);
    QCOMPARE(p.sellNpc->text(), u"payon 181 104"_qs);
    QVERIFY(!p.fdb->isVisible());
    // Purchase mode afterwards shows the strip and the item column again.
    p.fdb->openPurchase(QRect(0, 0, 600, 600));
    QVERIFY(!p.fdb->findChild<QWidget*>(u"Panel1"_qs)->isHidden());
    QCOMPARE(p.hiddenColumns(p.fdb), (QStringList{u"1"_qs, u"2"_qs, u"5"_qs}));
    // All seven offers are back, read through the same Dataset pointer as before.
    QCOMPARE(q->recordCount(), 7);
}

void TstItemWindows::columnsByModeAndBoxes_data() {
    QTest::addColumn<bool>("sellPoint");
    QTest::addColumn<bool>("rus");
    QTest::addColumn<bool>("allFields");
    QTest::addColumn<QStringList>("hidden");
    // Column 1 depends on the "Rus" box, columns 2 and 5 on the "all fields" box.
    QTest::newRow("purchase") << false << false << false << QStringList{u"1"_qs, u"2"_qs, u"5"_qs};
    QTest::newRow("purchase, Rus") << false << true << false << QStringList{u"2"_qs, u"5"_qs};
    QTest::newRow("purchase, all fields") << false << false << true << QStringList{u"1"_qs};
    QTest::newRow("purchase, both") << false << true << true << QStringList();
    // The mode wins over both ticked boxes: only the place, columns 3 and 4, stays in view.
    QTest::newRow("sell point, both")
        << true << true << true << QStringList{u"0"_qs, u"1"_qs, u"2"_qs, u"5"_qs};
}

void TstItemWindows::columnsByModeAndBoxes() {
    QFETCH(bool, sellPoint);
    QFETCH(bool, rus);
    QFETCH(bool, allFields);
    Parts p;
    p.fdb->openPurchase(QRect(0, 0, 600, 600));
    if (rus) p.fdb->findChild<QCheckBox*>(u"CheckBox2"_qs)->click();
    if (allFields) p.fdb->findChild<QCheckBox*>(u"CheckBox1"_qs)->click();
    // Must follow the clicks: the point is that opening in this mode overrides boxes ticked
    // earlier.
    if (sellPoint) p.fdb->openSellPoint(QRect(0, 0, 600, 600));
    // QTEST fetches the expected value from the "hidden" column itself, hence no QFETCH for it.
    QTEST(p.hiddenColumns(p.fdb), "hidden");
    // Bound by name: the places' columns stay where they are in both modes.
    QCOMPARE(p.grid(p.fdb)->model()->headerData(3, Qt::Horizontal).toString(), u"Локация"_qs);
    QCOMPARE(p.grid(p.fdb)->model()->headerData(4, Qt::Horizontal).toString(), u"X Y"_qs);
}

void TstItemWindows::searchesFoldCaseAndTakeTextLiterally_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("rus");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QStringList>("items");
    // Two hits because two shops sell Red Potion. Red Herb starts the same way but has no shop.
    QTest::newRow("prefix, any case")
        << u"rED"_qs << false << QString() << QStringList{u"Red Potion"_qs, u"Red Potion"_qs};
    QTest::newRow("cyrillic, other case")
        << u"КРАСН"_qs << true << QString() << QStringList{u"Red Potion"_qs, u"Red Potion"_qs};
    QTest::newRow("map alone") << QString() << false << u"PAY"_qs
                               << QStringList{u"Apple"_qs, u"Red Potion"_qs};
    QTest::newRow("both") << u"red"_qs << false << u"pront"_qs << QStringList{u"Red Potion"_qs};
    QTest::newRow("quote") << u"Adventurer'"_qs << false << QString() << QStringList{u"Adventurer's Suit"_qs};
    // No item name starts with any of these, so each must find nothing. Taken as an SQL wildcard,
    // "%" would match every name, and "Stone 100_" would match "Stone 100%".
    for (const char* text : {"%", "_", "'", "[", "\\", "Stone 100_"})
        QTest::newRow(text) << QString::fromLatin1(text) << false << QString() << QStringList();
    QTest::newRow("percent in a name")
        << u"Stone 100%"_qs << false << QString() << QStringList{u"Stone 100%"_qs};
}

void TstItemWindows::searchesFoldCaseAndTakeTextLiterally() {
    QFETCH(QString, item);
    QFETCH(bool, rus);
    QFETCH(QString, map);
    QFETCH(QStringList, items);
    Parts p;
    p.fdb->openPurchase(QRect(0, 0, 600, 600));
    if (rus) p.fdb->findChild<QCheckBox*>(u"CheckBox2"_qs)->click();
    typeInto(p.fdb->findChild<QLineEdit*>(u"Edit2"_qs), map);
    typeInto(p.fdb->findChild<QLineEdit*>(u"Edit1"_qs), item);
    // A quote that broke the statement would leave the query closed; this reports its error
    // instead of a puzzling empty list.
    QVERIFY2(p.dm->Query1->isOpen(), qPrintable(p.dm->Query1->lastError()));
    QStringList found = p.column(p.dm->Query1, u"tabl2.item"_qs);
    // The order is not under test here, so the result is sorted to match the expected lists.
    found.sort();
    QCOMPARE(found, items);
    // The item list takes the same texts the same way.
    if (map.isEmpty()) {
        // In this window the Russian box is CheckBox1; in the shop window it is CheckBox2.
        if (rus) p.itemBase->findChild<QCheckBox*>(u"CheckBox1"_qs)->click();
        typeInto(p.itemBase->findChild<QLineEdit*>(u"Edit1"_qs), item);
        QVERIFY2(p.dm->ADOQItem->isOpen(), qPrintable(p.dm->ADOQItem->lastError()));
        // The item list has one row for each item, however many shops sell it.
        items.removeDuplicates();
        // Items without a shop are listed too, so Red Herb joins in. The result is compared
        // unsorted: a search must return it ordered by name.
        if (item == u"КРАСН") items = QStringList{u"Red Herb"_qs, u"Red Potion"_qs};
        if (item == u"rED") items = QStringList{u"Red Herb"_qs, u"Red Potion"_qs};
        QCOMPARE(p.column(p.dm->ADOQItem, u"Item"_qs), items);
    }
}

void TstItemWindows::itemListOrdersAndBlock() {
    Parts p;
    p.itemBase->open(QRect(0, 0, 600, 600));
    Dataset* items = p.dm->ADOQItem;
    // Empty: the table's stored order, which is the item table's.
    const QStringList stored = p.column(items, u"Item"_qs);
    // Sorted by name, Adventurer's Suit would come first instead.
    QCOMPARE(stored.first(), u"Red Potion"_qs);
    auto* edit = p.itemBase->findChild<QLineEdit*>(u"Edit1"_qs);
    typeInto(edit, u"r"_qs);
    QCOMPARE(p.column(items, u"Item"_qs), (QStringList{u"Red Herb"_qs, u"Red Potion"_qs}));
    // "Рус" searches at once.
    typeInto(edit, u"я"_qs);
    // With the box off the English names are searched, and none starts with this letter. The click
    // alone must then find Яблоко, without new typing.
    QCOMPARE(items->recordCount(), 0);
    p.itemBase->findChild<QCheckBox*>(u"CheckBox1"_qs)->click();
    QCOMPARE(p.column(items, u"Item"_qs), QStringList{u"Apple"_qs});
    typeInto(edit, QString());
    QCOMPARE(p.column(items, u"Item"_qs), stored);

    p.mstore->setPlainText(u"getAuto Fly Wing {\n}"_qs);
    // The Russian box is still ticked from above. The full word leaves out Красная трава, so row 0
    // can only be the potion.
    typeInto(edit, u"красное"_qs);
    doubleClickRow(p.grid(p.itemBase), 0);
    // Unlike a purchase block, this one ends at "}" with no line end, so no empty entry follows.
    QCOMPARE(p.mstore->toPlainText().split(u'\n'),
             (QStringList{u"getAuto Fly Wing {"_qs, u"}"_qs, u"##### Красное зелье #####"_qs,
                          u"getAuto Red Potion {"_qs, u"\tminAmount 2"_qs, u"\tmaxAmount 3"_qs,
                          u"\tpassive"_qs, u"}"_qs}));
}

void TstItemWindows::generatedTextNoSaveWritesIsRefused() {
    Parts p;
    MessageLog log;
    p.mbuy->setPlainText(u"kept"_qs);
    // Marks the purchase memo as one that saving does not write. The double-click must then leave
    // the text alone and show one message.
    p.fields.setMemoState(BlockArea::Purchase, false, {});
    p.fdb->openPurchase(QRect(0, 0, 600, 600));
    doubleClickRow(p.grid(p.fdb), 0);
    QCOMPARE(p.mbuy->toPlainText(), u"kept"_qs);
    // The log is never emptied, so the expected count grows with each refusal: 1, 2, 3.
    QCOMPARE(log.texts.size(), 1);

    p.sellNpc->setText(u"prontera_in 77 160"_qs);
    p.fields.setPlaceState(PlaceField::SellPoint, false, {});
    p.fdb->openSellPoint(QRect(0, 0, 600, 600));
    doubleClickRow(p.grid(p.fdb), 0);
    QCOMPARE(p.sellNpc->text(), u"prontera_in 77 160"_qs);
    QCOMPARE(log.texts.size(), 2);

    // The Withdrawal area is what guards MSTORE, the item list's target.
    p.fields.setMemoState(BlockArea::Withdrawal, false, {});
    p.itemBase->open(QRect(0, 0, 600, 600));
    doubleClickRow(p.grid(p.itemBase), 0);
    QVERIFY(p.mstore->toPlainText().isEmpty());
    QCOMPARE(log.texts.size(), 3);
}

void TstItemWindows::withoutDatabaseNothingHappens() {
    Parts p(false);
    QVERIFY(!p.dm->isOpen());
    p.fdb->openPurchase(QRect(0, 0, 600, 600));
    // Wildcard and quote together, typed while there is nothing to query; getting through these
    // calls is part of the test.
    typeInto(p.fdb->findChild<QLineEdit*>(u"Edit1"_qs), u"%'"_qs);
    doubleClickRow(p.grid(p.fdb), 0);
    p.itemBase->open(QRect(0, 0, 600, 600));
    typeInto(p.itemBase->findChild<QLineEdit*>(u"Edit1"_qs), u"a"_qs);
    doubleClickRow(p.grid(p.itemBase), 0);
    QVERIFY(p.mbuy->toPlainText().isEmpty());
    QVERIFY(p.mstore->toPlainText().isEmpty());
}

void TstItemWindows::itemListFillsAfterAnImport() {
    // Shown without a database, then the database is built (the import offered by this window).
    Parts p(false);
    p.itemBase->open(QRect(0, 0, 600, 600));
    QCOMPARE(p.grid(p.itemBase)->model()->rowCount(), 0);
    importInto(p.inst);
    QVERIFY(p.dm->reconnect());
    // The window is neither reopened nor searched in between, so reconnect() alone has to refill a
    // grid that is already showing.
    QVERIFY(p.grid(p.itemBase)->model()->rowCount() > 0);
}

void TstItemWindows::saveKeepsTemplatesAndAddsBlocksAfter() {
    NBL_SHARED_BYTES(config, u"current/control/config.txt"_qs);
    Installation inst;
    inst.write(u"control/config.txt"_qs, config);
    writeTables(inst, "");
    importInto(inst);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(w->DM->isOpen());
    auto* mbuy = w->Form1->findChild<QPlainTextEdit*>(u"MBUY"_qs);
    auto* mstore = w->Form1->findChild<QPlainTextEdit*>(u"MSTORE"_qs);
    w->Form1->findChild<QPushButton*>(u"Button4"_qs)->click();
    QVERIFY(w->FDB->isVisible());
    // Apple and Jellopy are each sold at a single place, so row 0 is certain whatever the sort
    // order.
    typeInto(w->FDB->findChild<QLineEdit*>(u"Edit1"_qs), u"Apple"_qs);
    auto* grid = w->FDB->findChild<QTableView*>(u"DBGrid1"_qs);
    doubleClickRow(grid, 0);
    typeInto(w->FDB->findChild<QLineEdit*>(u"Edit1"_qs), u"Jellopy"_qs);
    doubleClickRow(grid, 0);
    w->Form1->findChild<QPushButton*>(u"Button6"_qs)->click();
    typeInto(w->FItemBase->findChild<QLineEdit*>(u"Edit1"_qs), u"Orange"_qs);
    doubleClickRow(w->FItemBase->findChild<QTableView*>(u"DBGrid1"_qs), 0);
    QVERIFY(!mbuy->isReadOnly() && !mstore->isReadOnly());
    QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(u"N3"_qs)));

    const QStringList lines = splitLines(decodeText(inst.read(u"control/config.txt"_qs)));
    const qsizetype buyTemplate = lines.indexOf(u"buyAuto {"_qs);
    const qsizetype apple = lines.indexOf(u"buyAuto Apple {"_qs);
    const qsizetype jellopy = lines.indexOf(u"buyAuto Jellopy {"_qs);
    // indexOf() matches whole lines and gives -1 when there is none. As the template's index is at
    // least 0, the two comparisons also prove that both blocks were found.
    QVERIFY(buyTemplate >= 0 && apple > buyTemplate && jellopy > apple);
    QCOMPARE(lines.at(apple + 1), u"\tnpc payon 181 104"_qs);
    // Jellopy has no Russian name in the tables, so only the start of its heading is checked.
    QVERIFY(lines.at(jellopy - 1).startsWith(u"##### "_qs));
    const qsizetype getTemplate = lines.indexOf(u"getAuto {"_qs);
    const qsizetype orange = lines.indexOf(u"getAuto Orange Potion {"_qs);
    QVERIFY(getTemplate >= 0 && orange > getTemplate);
    QCOMPARE(lines.at(orange - 1), u"##### Оранжевое зелье #####"_qs);
    // Today's templates are kept whole, in front of the new blocks.
    const QStringList before = splitLines(decodeText(config));
    for (const QString& start : {u"buyAuto {"_qs, u"getAuto {"_qs}) {
        const qsizetype from = before.indexOf(start);
        // Takes the first line that is exactly "}", so an indented brace does not end the
        // template. Both ends count: from 10 to 17 is 17 - 10 + 1 = 8 lines.
        const qsizetype end = before.indexOf(u"}"_qs, from);
        QCOMPARE(lines.mid(lines.indexOf(start), end - from + 1), before.mid(from, end - from + 1));
    }
}

// Supplies main() with a QApplication. The include after it is needed because a Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TstItemWindows)
#include "tst_itemwindows.moc"
