/*
 * Qt tests that pin down how an items_control file is read, edited and written back, and how the
 * table model over its records behaves. Single lines go through readItemLine; whole files go bytes
 * to itemsControlLines to ItemsControlFile::load, and then records() is handed, edited or not, to
 * write(). The write tests compare complete line lists, so a change to a comment, a spelling or
 * the order shows up. The parser is also compared with the bot's own Perl parser when perl and the
 * shared folder are present.
 */
#include "Shared.h"

#include "core/items/ItemControlTable.h"
#include "core/items/ItemsControl.h"
#include "core/text/TextFile.h"

#include <QItemSelectionModel>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace nbl;

namespace {

// The five names are taken by position, so the order of itemActionNames() matters here: index 0 is
// the first flag after the amount with value 1, index 1 the same flag with value 2, and indexes 2
// to 4 the second, third and fourth flags.
const QString Store = itemActionNames().at(0);
const QString StoreCart = itemActionNames().at(1);
const QString Sell = itemActionNames().at(2);
const QString ToCart = itemActionNames().at(3);
const QString FromCart = itemActionNames().at(4);

// What the editor does to the working table: "+name|amount|action" as (+), "-name" as (-).
QList<ItemRecord> edited(QList<ItemRecord> table, const QStringList& ops) {
    // An op must carry all three fields when it starts with "+", because f.at(1) and f.at(2) are
    // read without a check; either may be empty, as in "+Fluff||". Ops apply in order, each to the
    // result of the one before.
    for (const QString& op : ops) {
        const QStringList f = op.mid(1).split(u'|');
        const QString key = itemKey(f.at(0));
        // Matching goes through itemKey on both sides, so "+APPLE|7|..." finds the record spelled
        // "apple".
        auto it = std::find_if(table.begin(), table.end(),
                               [&](const ItemRecord& r) { return itemKey(r.item) == key; });
        if (op.startsWith(u'-')) {
            // Deleting a name the table does not hold is a no-op, which the "kept lines are no
            // records" row relies on.
            if (it != table.end()) table.erase(it);
        } else if (it != table.end()) {
            // Only amount and action change; the record keeps its stored spelling of the name, not
            // the one typed in the op.
            it->quant = f.at(1);
            it->action = itemActionIndex(f.at(2));
        } else {
            table.append({f.at(0), f.at(1), itemActionIndex(f.at(2))});
        }
    }
    return table;
}

// Loads the lines, applies the ops to the records and returns what write() makes of them. The all
// argument is "amount|action": "10|" + Sell becomes a rule with amount 10 and action index 2. Left
// empty, it passes a null rule, and the file's own "all" line then stays as it was.
QStringList writeWith(const QStringList& lines, const QStringList& ops, const QString& all = {}) {
    ItemsControlFile file;
    file.load(lines);
    AllRule rule;
    if (!all.isEmpty()) rule = {all.section(u'|', 0, 0), itemActionIndex(all.section(u'|', 1))};
    return file.write(edited(file.records(), ops), all.isEmpty() ? nullptr : &rule);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the rows, and the slot of the same name without the suffix then runs once per
// row, fetching columns by name. The column names and types must therefore agree between the two.
class TstItemsControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableKeepsOrderFiltersAndFollowsTheView();
    void scanner_data();
    void scanner();
    void readsAsTheBot_data();
    void readsAsTheBot();
    void writeRules_data();
    void writeRules();
    void realFilesComeBackWhole_data();
    void realFilesComeBackWhole();
    void editsOnTodaysFileChangeOnlyTheirLines();
    void missingFileGetsTheHeader();
    void badInputKeepsEveryLine_data();
    void badInputKeepsEveryLine();
    void newNames_data();
    void newNames();
};

void TstItemsControl::scanner_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tail");
    // The enum values travel as int columns, so the enum needs no metatype registration.
    const int I = int(ItemLineKind::Item), A = int(ItemLineKind::All), K = int(ItemLineKind::Kept),
              C = int(ItemLineKind::Comment);
    QTest::newRow("sell") << u"Jellopy 0 0 1"_qs << I << u"Jellopy"_qs << u"0"_qs << Sell << QString();
    QTest::newRow("store") << u"Knife 0 1 0"_qs << I << u"Knife"_qs << u"0"_qs << Store << QString();
    QTest::newRow("to cart") << u"Flower 0 0 0 1"_qs << I << u"Flower"_qs << u"0"_qs << ToCart << QString();
    QTest::newRow("from cart") << u"Red Potion 25 0 0 0 1"_qs << I << u"Red Potion"_qs << u"25"_qs << FromCart
                               << QString();
    // A first flag of 2 instead of 1 selects the second action name.
    QTest::newRow("store 2") << u"Apple 5 2 0"_qs << I << u"Apple"_qs << u"5"_qs << StoreCart << QString();
    // The bot takes the trailing run of blanks and digits as the fields, a name's own digit included.
    QTest::newRow("digit ending the name")
        << u"Card1 0 0 1"_qs << I << u"Card"_qs << u"1"_qs << ToCart << QString();
    // After amount 3 both the first and the second flag are 1; the second decides, so the action
    // is Sell and not Store.
    QTest::newRow("later field wins")
        << u"Blue Herb 3 1 1"_qs << I << u"Blue Herb"_qs << u"3"_qs << Sell << QString();
    // Amount 1 is followed by four zero flags; the 1 after them is a fifth flag, which has no
    // action, so the action name comes out empty.
    QTest::newRow("sixth number ignored")
        << u"Jellopy 1 0 0 0 0 1"_qs << I << u"Jellopy"_qs << u"1"_qs << QString() << QString();
    QTest::newRow("no numbers") << u"Jellopy"_qs << I << u"Jellopy"_qs << QString() << QString() << QString();
    QTest::newRow("cyrillic") << u"Красное зелье 7 0 1"_qs << I << u"Красное зелье"_qs << u"7"_qs << Sell
                              << QString();
    QTest::newRow("id with comment") << u"602 10 1 0 # Butterfly Wing"_qs << I << u"602"_qs << u"10"_qs
                                     << Store << u" # Butterfly Wing"_qs;
    QTest::newRow("two blanks before comment")
        << u"504 25 1 0  # White Potion"_qs << I << u"504"_qs << u"25"_qs << Store << u"  # White Potion"_qs;
    QTest::newRow("quoted name") << u"\"Coat [1]\" 0 0 1 # 2310"_qs << I << u"\"Coat [1]\""_qs << u"0"_qs
                                 << Sell << u" # 2310"_qs;
    // A # between quotes belongs to the name and starts no comment, so the tail is empty.
    QTest::newRow("# inside quotes") << u"\"A #2\" 1 1 0"_qs << I << u"\"A #2\""_qs << u"1"_qs << Store
                                     << QString();
    QTest::newRow("scroll") << u"Bowman Scroll 1 0 0 0"_qs << I << u"Bowman Scroll"_qs << u"1"_qs << QString()
                            << QString();
    // A blank after the last field belongs to the tail, which lets body plus tail rebuild the line
    // exactly.
    QTest::newRow("trailing blank") << u"Jellopy 0 0 1 "_qs << I << u"Jellopy"_qs << u"0"_qs << Sell
                                    << u" "_qs;
    QTest::newRow("all") << u"all 0 0 1"_qs << A << u"all"_qs << u"0"_qs << Sell << QString();
    QTest::newRow("ALL is all") << u"ALL 0 1 0"_qs << A << u"ALL"_qs << u"0"_qs << Store << QString();
    QTest::newRow("all zeros") << u"all 0 0 0"_qs << A << u"all"_qs << u"0"_qs << QString() << QString();
    QTest::newRow("number inside the name")
        << u"Old 5 Sword 0 1 0"_qs << I << u"Old 5 Sword"_qs << u"0"_qs << Store << QString();
    QTest::newRow("tabs") << u"Jellopy\t0\t0\t1"_qs << I << u"Jellopy"_qs << u"0"_qs << Sell << QString();
    QTest::newRow("tab before a comment")
        << u"Zed\t5 1\t# note"_qs << I << u"Zed"_qs << u"5"_qs << Store << u"\t# note"_qs;
    QTest::newRow("quoted name with a number")
        << u"\"Card 1\" 0 0 1"_qs << I << u"\"Card 1\""_qs << u"0"_qs << Sell << QString();
    QTest::newRow("unclosed quote") << u"\"Unclosed 0 1"_qs << I << u"\"Unclosed"_qs << u"0"_qs << Store
                                    << QString();
    // The blank after the digits makes this an item with empty fields; the same kind of line
    // without the blank, "bare id" below, is only kept.
    QTest::newRow("id without fields") << u"603 "_qs << I << u"603"_qs << QString() << QString() << QString();
    // The id takes one blank, the second blank ends an empty amount, and 0 1 are then the first
    // two flags, which gives Sell.
    QTest::newRow("id, two blanks: the amount is empty")
        << u"604  0 1"_qs << I << u"604"_qs << QString() << Sell << QString();
    // A leading number followed by a blank ends the name at once. The remaining words fill the
    // fields in turn: amount "Year", flags Box, 0, 0, 1, and the fourth flag gives the from-cart
    // action.
    QTest::newRow("leading number is an id")
        << u"1 Year Box 0 0 1"_qs << I << u"1"_qs << u"Year"_qs << FromCart << QString();
    QTest::newRow("name without fields")
        << u"Foo Bar"_qs << I << u"Foo Bar"_qs << QString() << QString() << QString();
    // The bot skips these: never records.
    QTest::newRow("bare id") << u"602"_qs << K << QString() << QString() << QString() << QString();
    QTest::newRow("leading blank") << u" Jellopy 0 0 1"_qs << K << QString() << QString() << QString()
                                   << QString();
    QTest::newRow("leading tab") << u"\tJellopy 0 0 1"_qs << K << QString() << QString() << QString()
                                 << QString();
    QTest::newRow("empty quotes") << u"\"\" 0 0 1"_qs << K << QString() << QString() << QString()
                                  << QString();
    QTest::newRow("indented comment")
        << u"  # note 1 1"_qs << C << QString() << QString() << QString() << QString();
    QTest::newRow("comment") << u"#\tJellopy 0 0 1"_qs << C << QString() << QString() << QString()
                             << QString();
    // An empty line counts as a comment, so it is carried through and never becomes a record.
    QTest::newRow("empty") << QString() << C << QString() << QString() << QString() << QString();
}

void TstItemsControl::scanner() {
    QFETCH(QString, line);
    QFETCH(int, kind);
    const ItemLine l = readItemLine(line);
    QCOMPARE(int(l.kind), kind);
    // Body and tail together must give back the line for every kind, comments and kept lines
    // included, since writing depends on losing nothing.
    QCOMPARE(l.body + l.tail, line);
    // The scanned fields are checked for item and "all" lines only; the other rows leave those
    // columns empty as filler.
    if (kind != int(ItemLineKind::Item) && kind != int(ItemLineKind::All)) return;
    QTEST(l.scan.name, "name");
    QTEST(l.scan.amount, "amount");
    QTEST(itemActionName(l.scan.action), "action");
    QTEST(l.tail, "tail");
    QCOMPARE(l.body + l.tail, line);
}

void TstItemsControl::readsAsTheBot_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("today's") << QStringLiteral(NBL_SHARED_DIR "/openkore/current/control/items_control.txt");
    QTest::newRow("2.0, CR LF") << QStringLiteral(NBL_SHARED_DIR
                                                  "/openkore/classic-2.0/control/items_control.txt");
    QTest::newRow("odd lines") << QStringLiteral(NBL_SOURCE_DIR "/tests/items/data/odd-lines.txt");
}

void TstItemsControl::readsAsTheBot() {
    // The records, names and amounts to keep, are those of the bot's own parseItemsControl.
    QFETCH(QString, file);
    // Without the shared folder or perl the row is skipped, not failed, so the suite still runs on
    // a machine that lacks them.
    if (!QDir(QStringLiteral(NBL_SHARED_DIR)).exists()) QSKIP("shared folder absent: " NBL_SHARED_DIR);
    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) QSKIP("perl is missing");
    QProcess perl;
    perl.start(u"perl"_qs, QStringList{QStringLiteral(NBL_SHARED_DIR "/openkore/parser/okparse.pl"),
                                       u"items_control"_qs, file});
    QVERIFY(perl.waitForFinished(60000));
    QCOMPARE(perl.exitCode(), 0);
    // Maps make the comparison independent of order. A printed line is a name, a tab and
    // space-separated values; only the first value, the amount, is kept, and doubled backslashes
    // in the name are turned back into single ones.
    QMap<QString, QString> bot;
    for (const QString& line :
         QString::fromUtf8(perl.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        bot.insert(line.section(u'\t', 0, 0).replace(u"\\\\"_qs, u"\\"_qs),
                   line.section(u'\t', 1).section(u' ', 0, 0));
    // Guards against a hollow pass: two empty maps would compare equal if the Perl script printed
    // nothing.
    QVERIFY(bot.size() > 10);

    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    ItemsControlFile read;
    read.load(itemsControlLines(f.readAll()));
    QMap<QString, QString> ours;
    // The bot lower-cases the whole line, values too.
    for (const ItemRecord& r : read.records())
        ours.insert(itemKey(r.item), r.quant.toLower());
    // The "all" rule is held apart from the records, while the bot lists it among its names, so it
    // is added by hand before comparing.
    if (read.hasAll()) ours.insert(u"all"_qs, read.all().quant.toLower());
    // Names are compared first so that a missing or extra one fails here, before any difference in
    // amounts.
    QCOMPARE(ours.keys(), bot.keys());
    QCOMPARE(ours, bot);
}

void TstItemsControl::writeRules_data() {
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QStringList>("expected");
    // Rows below cut this list by position, so inserting a line shifts their expectations. Index 2
    // is the "all" line, 5 and 6 are two spellings of one name, 7 has no numbers and 8 has an
    // amount with a leading zero.
    const QStringList mixed = {u"# head"_qs,
                               u""_qs,
                               u"all 0 1 0"_qs,
                               u"Old 5 Sword 0 1 0"_qs,
                               u"\tX 1 0"_qs,
                               u"Apple 1 1 0"_qs,
                               u"apple 2 1 0 # again"_qs,
                               u"Jellopy"_qs,
                               u"Clip 05 1 0"_qs};
    QTest::newRow("no edits") << mixed << QStringList() << QString() << mixed;
    // The record equals what the line already says, so the line is not rebuilt and "05" survives.
    QTest::newRow("same values keep the spelling")
        << mixed << QStringList{u"+Clip|05|"_qs + Store} << QString() << mixed;
    QTest::newRow("amount only") << QStringList{u"602 10 1 0 # Butterfly Wing"_qs}
                                 << QStringList{u"+602|5|"_qs + Store} << QString()
                                 << QStringList{u"602 5 1 0 # Butterfly Wing"_qs};
    // A changed action replaces the whole run of flags: 1 0 0 0 becomes 0 1, written no further
    // than the flag that is set, while the comment stays.
    QTest::newRow("action only") << QStringList{u"Jellopy 5 1 0 0 0 # x"_qs}
                                 << QStringList{u"+Jellopy|5|"_qs + Sell} << QString()
                                 << QStringList{u"Jellopy 5 0 1 # x"_qs};
    QTest::newRow("both") << QStringList{u"Jellopy 5 1"_qs} << QStringList{u"+Jellopy|6|"_qs + FromCart}
                          << QString() << QStringList{u"Jellopy 6 0 0 0 1"_qs};
    QTest::newRow("line without numbers")
        << QStringList{u"Jellopy # n"_qs} << QStringList{u"+Jellopy|3|"_qs + ToCart} << QString()
        << QStringList{u"Jellopy 3 0 0 1 # n"_qs};
    // After an id the bot takes one blank; a second one would make the amount empty.
    QTest::newRow("id and its blank, no fields")
        << QStringList{u"603 # n"_qs} << QStringList{u"+603|5|"_qs + Sell} << QString()
        << QStringList{u"603 5 0 1 # n"_qs};
    QTest::newRow("id, two blanks: the empty amount is filled in")
        << QStringList{u"604  0 1"_qs} << QStringList{u"+604|5|"_qs + Sell} << QString()
        << QStringList{u"604 5 0 1"_qs};
    // Any blank of Perl's \s parts the fields: a form feed too.
    QTest::newRow("form feed between the fields")
        << QStringList{u"Jellopy 5\f1"_qs} << QStringList{u"+Jellopy|5|"_qs + Sell} << QString()
        << QStringList{u"Jellopy 5 0 1"_qs};
    // The op matches both apple lines by key, but only the later one, index 6, is rewritten, with
    // its own spelling and comment; index 5 is left alone.
    QTest::newRow("duplicates: the last line")
        << mixed << QStringList{u"+APPLE|7|"_qs + Store} << QString()
        << QStringList(mixed.mid(0, 6) << u"apple 7 1 0 # again"_qs << mixed.mid(7));
    // Both spellings of the deleted name go, indexes 5 and 6, together with index 7. Removing only
    // the last would bring the earlier one back to life on the next load.
    QTest::newRow("delete takes every line")
        << mixed << QStringList{u"-apple"_qs, u"-Jellopy"_qs} << QString()
        << QStringList(mixed.mid(0, 5) << u"Clip 05 1 0"_qs);
    QTest::newRow("kept lines are no records")
        << mixed << QStringList{u"-Old Sword"_qs, u"-X"_qs} << QString() << mixed;
    // New records follow the last line, even a comment, in the order they were added. An empty
    // amount is written as 0, and an action text that is not one of the names gives 0 0.
    QTest::newRow("new records last")
        << QStringList{u"A 1 0"_qs, u"# end"_qs}
        << QStringList{u"+Red Potion|25|"_qs + FromCart, u"+Clip||foo"_qs, u"+Fluff||"_qs} << QString()
        << QStringList{u"A 1 0"_qs, u"# end"_qs, u"Red Potion 25 0 0 0 1"_qs, u"Clip 0 0 0"_qs,
                       u"Fluff 0 0 0"_qs};
    QTest::newRow("cyrillic case") << QStringList{u"Яблоко 1 0 1"_qs} << QStringList{u"+ЯБЛОКО|2|"_qs + Sell}
                                   << QString() << QStringList{u"Яблоко 2 0 1"_qs};
    // Quotes and letter case do not count when names are matched, yet the line keeps its quoted
    // form.
    QTest::newRow("quoted is unquoted")
        << QStringList{u"\"Coat [1]\" 0 0 1 # 2310"_qs} << QStringList{u"+coat [1]|0|"_qs + Store}
        << QString() << QStringList{u"\"Coat [1]\" 0 1 0 # 2310"_qs};
    QTest::newRow("typed action is 0 0")
        << QStringList{u"Jellopy 2 0 1"_qs} << QStringList{u"+Jellopy|2|xyz"_qs} << QString()
        << QStringList{u"Jellopy 2 0 0"_qs};
    QTest::newRow("all changed") << mixed << QStringList() << u"10|"_qs + Sell
                                 << QStringList(mixed.mid(0, 2) << u"all 10 0 1"_qs << mixed.mid(3));
    // Unlike an item, the "all" line drops its flags when the action is unknown: only the amount 5
    // is left before the comment.
    QTest::newRow("all typed action has no code") << QStringList{u"all 0 1 0 # all"_qs} << QStringList()
                                                  << u"5|xyz"_qs << QStringList{u"all 5 # all"_qs};
    QTest::newRow("only the last all") << QStringList{u"all 0 1 0"_qs, u"ALL 1 1 0"_qs} << QStringList()
                                       << u"2|"_qs + Store << QStringList{u"all 0 1 0"_qs, u"ALL 2 1 0"_qs};
    QTest::newRow("all unchanged values") << mixed << QStringList() << u"0|"_qs + Store << mixed;
    // The indented line is merely kept, not a record, but it still counts as the first item line,
    // so the new rule goes in ahead of it at index 2.
    QTest::newRow("missing all before the first item line")
        << QStringList{u"# h"_qs, u""_qs, u"\tX 1"_qs, u"A 1 0"_qs} << QStringList() << u"0|"_qs + Sell
        << QStringList{u"# h"_qs, u""_qs, u"all 0 0 1"_qs, u"\tX 1"_qs, u"A 1 0"_qs};
    // The rule is placed before the new records even when both are added in the same write.
    QTest::newRow("missing all, no item line")
        << QStringList{u"# h"_qs} << QStringList{u"+B|1|"_qs + Store} << u"3|"_qs + Store
        << QStringList{u"# h"_qs, u"all 3 1 0"_qs, u"B 1 1 0"_qs};
}

void TstItemsControl::writeRules() {
    QFETCH(QStringList, file);
    QFETCH(QStringList, ops);
    QFETCH(QString, all);
    QFETCH(QStringList, expected);
    const QStringList out = writeWith(file, ops, all);
    QCOMPARE(out, expected);
    // A second save of what was written changes nothing.
    ItemsControlFile again;
    again.load(out);
    // The null rule leaves the "all" line as the first write put it, so the second output has to
    // match in full.
    QCOMPARE(again.write(again.records(), nullptr), out);
}

void TstItemsControl::realFilesComeBackWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("today") << u"current/control/items_control.txt"_qs;
    QTest::newRow("2.0") << u"classic-2.0/control/items_control.txt"_qs;
    // The row without a path selects the demo file of the source tree, which needs no shared
    // folder.
    QTest::newRow("demo") << QString();
}

void TstItemsControl::realFilesComeBackWhole() {
    QFETCH(QString, file);
    QByteArray bytes;
    if (file.isEmpty()) {
        QFile demo(QStringLiteral(NBL_SOURCE_DIR "/demo/control/items_control.txt"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        bytes = demo.readAll();
    } else {
        NBL_SHARED_BYTES(shared, file);
        // The name shared exists only inside this block, so the bytes are copied out for the steps
        // below.
        bytes = shared;
    }
    const QStringList lines = itemsControlLines(bytes);
    ItemsControlFile f;
    f.load(lines);
    QVERIFY(!f.records().isEmpty());
    QVERIFY(f.hasAll());
    const QByteArray once = encodeLines(f.write(f.records(), nullptr));
    QByteArray crlf = bytes;
    // Output uses CR LF, so the input is brought to that form before comparing. Folding CR LF to
    // LF first matters: replacing LF directly would turn an existing CR LF into CR CR LF.
    crlf.replace("\r\n", "\n").replace("\n", "\r\n");
    QCOMPARE(once, crlf);
    ItemsControlFile again;
    again.load(itemsControlLines(once));
    QCOMPARE(again.records(), f.records());
    QCOMPARE(encodeLines(again.write(again.records(), nullptr)), once);
}

void TstItemsControl::editsOnTodaysFileChangeOnlyTheirLines() {
    NBL_SHARED_BYTES(bytes, u"current/control/items_control.txt"_qs);
    const QStringList lines = itemsControlLines(bytes);
    ItemsControlFile f;
    f.load(lines);
    // Looks a record up by its exact spelling, quotes included; a name not found gives a default
    // record, which then fails the comparison.
    auto record = [&](const QString& name) {
        for (const ItemRecord& r : f.records())
            if (r.item == name) return r;
        return ItemRecord{};
    };
    QCOMPARE(record(u"602"_qs), (ItemRecord{u"602"_qs, u"10"_qs, itemActionIndex(Store)}));
    QCOMPARE(record(u"\"Coat [1]\""_qs), (ItemRecord{u"\"Coat [1]\""_qs, u"0"_qs, itemActionIndex(Sell)}));
    QCOMPARE(record(u"Bowman Scroll"_qs), (ItemRecord{u"Bowman Scroll"_qs, u"10"_qs, -1}));
    const QStringList ops = {u"+602|20|"_qs + Store, u"+\"Coat [1]\"|0|"_qs + Store, u"-Bowman Scroll"_qs,
                             u"+Красное зелье|30|"_qs + FromCart};
    const QStringList out = writeWith(lines, ops, u"0|"_qs + Sell);
    QStringList expected = lines;
    // Each position is checked for its old text before being overwritten, so if the shared file
    // changes, the test stops at the stale index and not at a puzzling difference in the whole
    // list.
    QCOMPARE(expected.at(40), u"all 0 1 0"_qs);
    expected[40] = u"all 0 0 1"_qs;
    QCOMPARE(expected.at(46), u"602 10 1 0 # Butterfly Wing"_qs);
    expected[46] = u"602 20 1 0 # Butterfly Wing"_qs;
    QCOMPARE(expected.at(83), u"\"Coat [1]\" 0 0 1 # 2310"_qs);
    expected[83] = u"\"Coat [1]\" 0 1 0 # 2310"_qs;
    QCOMPARE(expected.at(565), u"Bowman Scroll 1 0 0 0"_qs);
    QCOMPARE(expected.at(574), u"Bowman Scroll 10 0 0 0"_qs);
    // The two checks above pin the ends of the run: 565 to 574 inclusive is 10 lines, all removed
    // by the one delete. The record read earlier had amount 10, that of the last of them.
    expected.remove(565, 10);
    expected.append(u"Красное зелье 30 0 0 0 1"_qs);
    QCOMPARE(out, expected);
}

void TstItemsControl::missingFileGetsTheHeader() {
    const QStringList out = ItemsControlFile::freshFile(
        {{u"Red Potion"_qs, u"25"_qs, itemActionIndex(FromCart)}}, {u"10"_qs, itemActionIndex(Sell)});
    // 38 header lines, then the "all" line with two blank lines after it, then the single record:
    // 42 in total.
    QCOMPARE(out.size(), 38 + 3 + 1);
    QCOMPARE(out.first(), u"# In this file you can control which items to put in storage,"_qs);
    QCOMPARE(out.at(14), u"#\tJellopy 0 0 1"_qs);
    QCOMPARE(out.at(20), u"# \tRed Potion 25 0 0 0 1"_qs);
    QCOMPARE(out.at(36), QString());
    QCOMPARE(out.at(37),
             u"# All items not mentioned in this file will be automatically stored in storage."_qs);
    QCOMPARE(out.mid(38), (QStringList{u"all 10 0 1"_qs, u""_qs, u""_qs, u"Red Potion 25 0 0 0 1"_qs}));
    // The header is today's bot's own, line for line, apart from the blank line it has before its heading.
    NBL_SHARED_BYTES(bytes, u"current/control/items_control.txt"_qs);
    // The first 39 lines less the one at index 27 leave 38. Only 37 are compared, because the last
    // header line was already checked against its literal text above.
    QStringList today = itemsControlLines(bytes).mid(0, 39);
    today.removeAt(27);
    QCOMPARE(out.mid(0, 37), today.mid(0, 37));
}

void TstItemsControl::badInputKeepsEveryLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // The literal is split after \xBF because the a of "all" is a hex digit and would otherwise be
    // read as part of the escape.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "all 0 1 0\nA 1 0\n")
                                     << QStringList{u"all 0 1 0"_qs, u"A 1 0"_qs};
    // These bytes are not valid UTF-8, so the reader has to fall back to the Cyrillic code page to
    // get the name.
    QTest::newRow("windows-1251") << QByteArray("\xDF\xE1\xEB\xEE\xEA\xEE 1 0 1\r\n")
                                  << QStringList{u"Яблоко 1 0 1"_qs};
    QTest::newRow("cr only") << QByteArray("A 1 0\rB 0 1\r\r# c")
                             << QStringList{u"A 1 0"_qs, u"B 0 1"_qs, u""_qs, u"# c"_qs};
    // The length is given because the constructor would otherwise stop at the zero byte. The 16
    // bytes are 6 for the first line, 7 for the second and 3 for "C 1", so the last line also
    // arrives without a newline.
    QTest::newRow("nul") << QByteArray("A 1 0\nB\0 1 0\nC 1\n", 16)
                         << QStringList{u"A 1 0"_qs, QStringLiteral("B") + QChar(0) + u" 1 0"_qs, u"C 1"_qs};
    QTest::newRow("long line") << QByteArray(10000, 'x') + " 5 1 0\n" + QByteArray(10000, '5')
                               << QStringList{QString(10000, u'x') + u" 5 1 0"_qs, QString(10000, u'5')};
    QTest::newRow("more numbers") << QByteArray("A 1 0 0 0 0 1 1 1 99\n")
                                  << QStringList{u"A 1 0 0 0 0 1 1 1 99"_qs};
    QTest::newRow("quotes and #") << QByteArray("\"A\"B\" 1 0\n\"#x 1 1 0\nC#D 1 0\n\"\" 1 0\n")
                                  << QStringList{u"\"A\"B\" 1 0"_qs, u"\"#x 1 1 0"_qs, u"C#D 1 0"_qs,
                                                 u"\"\" 1 0"_qs};
    QTest::newRow("ALL") << QByteArray("ALL 5 1 0\nall\n") << QStringList{u"ALL 5 1 0"_qs, u"all"_qs};
}

void TstItemsControl::badInputKeepsEveryLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QStringList read = itemsControlLines(bytes);
    QCOMPARE(read, lines);
    ItemsControlFile f;
    f.load(read);
    QCOMPARE(f.write(f.records(), nullptr), lines);
    // Every record can be changed and deleted without touching another name.
    QList<ItemRecord> changed = f.records();
    for (ItemRecord& r : changed) {
        // Appending a digit gives every record a new amount, an empty one included: "5" becomes
        // "57" and "" becomes "7". Each item line therefore has to be rewritten.
        r.quant += u'7';
        r.action = itemActionIndex(FromCart);
    }
    const QStringList out = f.write(changed, nullptr);
    ItemsControlFile again;
    again.load(out);
    QCOMPARE(again.records().size(), changed.size());
    for (qsizetype i = 0; i < changed.size(); ++i)
        QCOMPARE(again.records().at(i), changed.at(i));
    // Writing no records drops the item lines and nothing else: for "cr only", 4 lines less 2
    // items leaves 2. It also shows that write() works from the lines as loaded, as the earlier
    // writes on f have not altered them.
    QCOMPARE(f.write({}, nullptr).size(),
             lines.size() - std::count_if(read.begin(), read.end(), [](const QString& l) {
                 return readItemLine(l).kind == ItemLineKind::Item;
             }));
}

void TstItemsControl::newNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << u"Red Potion"_qs << true;
    QTest::newRow("id") << u"602"_qs << true;
    // Written out, this name would be followed by an amount, and the reader would take the closing
    // 1 as the amount and "Card" as the name.
    QTest::newRow("digit ending a word") << u"Card1"_qs << false;
    QTest::newRow("number inside") << u"Old 5 Sword"_qs << true;
    QTest::newRow("quoted") << u"\"Coat [1]\""_qs << true;
    QTest::newRow("cyrillic") << u"Красное зелье"_qs << true;
    QTest::newRow("tab") << u"Red\tPotion"_qs << false;
    QTest::newRow("hash") << u"Red #1"_qs << false;
    QTest::newRow("leading blank") << u" Red"_qs << false;
    QTest::newRow("trailing blank") << u"Red "_qs << false;
    QTest::newRow("blank before digit") << u"Bowman Scroll 1"_qs << false;
    // Read back, this would be the id 1 with "Year" as its amount, whereas the bare number 602
    // above is a complete id.
    QTest::newRow("leading number") << u"1 Year Box"_qs << false;
}

void TstItemsControl::newNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // newItemNameProblem returns a message, and an empty one means the name is accepted.
    QCOMPARE(newItemNameProblem(name).isEmpty(), accepted);
    if (!accepted) return;
    // An accepted name written as a new record reads back as the same name.
    ItemsControlFile f;
    f.load({});
    ItemsControlFile again;
    again.load(f.write({{name, u"1"_qs, itemActionIndex(Sell)}}, nullptr));
    QCOMPARE(again.records(), (QList<ItemRecord>{{name, u"1"_qs, itemActionIndex(Sell)}}));
}

void TstItemsControl::tableKeepsOrderFiltersAndFollowsTheView() {
    ItemControlTable table;
    // The last value is an index into the action names, with -1 for no action.
    table.setRecords({{u"Red Potion"_qs, u"10"_qs, 0}, {u"Зелье"_qs, u"2"_qs, 2}});
    table.append({u"Apple"_qs, u"0"_qs, -1});
    table.update({u"Apple"_qs, u"5"_qs, 3});
    QCOMPARE(table.find(u"Apple"_qs)->quant, u"5"_qs);
    QVERIFY(!table.find(u"apple"_qs)); // exact names
    // The filter is a beginning, letter case ignored, Cyrillic too; the stored order stays.
    table.setFilter(u"зЕЛ"_qs);
    QCOMPARE(table.shownCount(), 1);
    QCOMPARE(table.shown(0).item, u"Зелье"_qs);
    QCOMPARE(table.currentRow(), 0);
    table.setFilter(QString());
    QCOMPARE(table.rowCount(), 3);
    // Row 2 is Apple, appended third; column 2 shows the name of its action, index 3 after the
    // update, and not the number.
    QCOMPARE(table.data(table.index(2, 2)).toString(), u"В телегу"_qs);
    QVERIFY(table.remove(u"Зелье"_qs));
    // The second removal finds nothing and has to report that by returning false.
    QVERIFY(!table.remove(u"Зелье"_qs));
    QCOMPARE(table.records(),
             (QList<ItemRecord>{{u"Red Potion"_qs, u"10"_qs, 0}, {u"Apple"_qs, u"5"_qs, 3}}));
    // The view's current row and the table's move together.
    QItemSelectionModel selection(&table);
    table.follow(&selection);
    // The spy is attached before the move, and exactly one signal is expected: passing the row
    // between view and table must not echo back as a second change.
    QSignalSpy changed(&table, &ItemControlTable::currentChanged);
    selection.setCurrentIndex(table.index(1, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(changed.size(), 1);
    // The other direction: setting the row on the table has to move the selection model too.
    table.setCurrentRow(0);
    QCOMPARE(selection.currentIndex().row(), 0);
}

// The guiless main creates only a core application, so no display is needed. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstItemsControl)
#include "tst_itemscontrol.moc"
