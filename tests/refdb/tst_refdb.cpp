/*
 * Checks the import of OpenKore tables into the SQLite file data/rodb.db and the data module TDM
 * that the windows read it through. The usual path is to fill an Installation with
 * writeFixtureTables, change some of its files, run importInto, and then look at the result either
 * with plain SQL through rowsOf or through a TDM opened on the same root. The order matters: files
 * are changed before the import, and a TDM is created after it or told to reconnect. The tests on
 * real tables need the shared folder and skip without it.
 */
#include "RefdbFixture.h"

#include "core/install/NblIni.h"
#include "core/refdb/Facts.h"
#include "core/refdb/Importer.h"
#include "core/refdb/SearchText.h"
#include "core/refdb/TDM.h"
#include "core/refdb/TableFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace nbl;
using nbl::test::Installation;

namespace {

// Values of a statement run on a database file, one text per row (columns joined by '|').
QStringList rowsOf(const QString& file, const QString& sql) {
    QStringList rows;
    {
        // The connection has a name of its own, so it leaves the connections of a TDM alone. The
        // inner block destroys db and q before removeDatabase, since Qt warns when a connection is
        // removed while something still uses it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            // After a failed statement next() returns false, so the caller gets an empty list and
            // its comparison fails, with the reason in the log.
            if (!q.exec(sql)) qWarning() << q.lastError().text();
            while (q.next()) {
                QStringList cells;
                for (int i = 0; i < q.record().count(); ++i)
                    cells.append(q.value(i).toString());
                rows.append(cells.join(u'|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

// Reads by row number through value() and never calls setCurrentRow, so the list comes in the
// dataset's own order. No records give an empty list.
QStringList column(Dataset* d, const QString& field) {
    QStringList values;
    for (int r = 0; r < d->recordCount(); ++r)
        values.append(d->value(r, field));
    return values;
}

// With the defaults the master in config.txt decides. serverGiven is separate from server so that
// a chosen server can be told from an empty name. No progress callback is set here;
// cancelledImportWritesNothing calls importTables itself for that reason.
ImportResult importInto(const Installation& inst, const QString& server = QString(),
                        bool serverGiven = false) {
    ImportOptions o;
    o.root = inst.root();
    o.server = server;
    o.serverGiven = serverGiven;
    return importTables(o);
}

} // namespace

// The class has no fields, and each slot that needs an installation builds its own, so the tests
// do not depend on the order they run in.
class TstRefdb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void todaysTables();
    void classicServersTable();
    void tableFolders_data();
    void tableFolders();
    void fixtureContent();
    void requiredTableMissingKeepsOldDatabase_data();
    void requiredTableMissingKeepsOldDatabase();
    void windows1251TableIsReadAndWarned();
    void unwritableTargetWritesNothing();
    void cancelledImportWritesNothing_data();
    void cancelledImportWritesNothing();
    void databaseStates_data();
    void databaseStates();
    void serverWithoutMaster();
    void prefixSearches_data();
    void prefixSearches();
    void traderSearchAndPlaces();
    void datasetCurrentRowAndModel();
    void skillNamesForTheBuilder();
    void prefixRangeEdges_data();
    void prefixRangeEdges();
};

// The counts belong to the tables in the shared folder and have to be updated together with them.
// The test goes from the import summary to the stored rows and then to the data module, so a wrong
// number shows at which stage it arose.
void TstRefdb::todaysTables() {
    NBL_REQUIRE_SHARED(u"openkore/current/tables"_qs, tables);
    Installation inst;
    test::linkRealTables(inst, tables, u"Localhost"_qs);
    const ImportResult r = importInto(inst);
    QVERIFY2(r.ok, qPrintable(r.error));
    const ImportSummary& s = r.summary;
    // The added folder stands before tables/ itself, the order in which tableFolders shows that
    // the first folder holding an item names it.
    QCOMPARE(s.folders, (QStringList{u"tables/translated/kRO_english"_qs, u"tables"_qs}));
    QCOMPARE(s.items, 26623);
    QCOMPARE(s.skills, 1838);
    QCOMPARE(s.places, 243);
    QCOMPARE(s.offers, 1994);
    QCOMPARE(s.skippedEntries, 1);
    QCOMPARE(s.skippedLines, 1); // the format's own header line
    QCOMPARE(s.unnamedOffers, 0);
    QVERIFY(s.missingFiles.isEmpty());
    QVERIFY(s.warnings.isEmpty());

    const QString db = inst.path(u"data/rodb.db"_qs);
    QCOMPARE(rowsOf(db, u"SELECT count(*) FROM ItemList"_qs), QStringList{u"26623"_qs});
    QCOMPARE(rowsOf(db, u"SELECT Item, \"Item(Rus)\" FROM ItemList WHERE id = '501'"_qs),
             QStringList{u"Red Potion|Красное зелье"_qs});
    // Slots as the bot adds them: Knife [3] is 1201.
    QCOMPARE(rowsOf(db, u"SELECT Item FROM ItemList WHERE id = '1201'"_qs), QStringList{u"Knife [3]"_qs});
    QCOMPARE(rowsOf(db, u"SELECT skills_name, \"skills_name(rus)\", handle FROM skills WHERE kod = '28'"_qs),
             QStringList{u"Heal|Лечение|AL_HEAL"_qs});

    TDM dm(nullptr, inst.root());
    QVERIFY2(dm.isOpen(), qPrintable(dm.stateText()));
    // "Рыцарь" and its own skills, through the browser's datasets.
    QStringList professions = column(dm.ADOTable1, u"Profession"_qs);
    // indexOf gives -1 for a missing profession, so this is checked before the number is used as a
    // row.
    const int knight = int(professions.indexOf(u"Рыцарь"_qs));
    QVERIFY(knight >= 0);
    // Moving the current row of ADOTable1 is all it takes: ADOQuery1 then holds that profession's
    // skills without being reopened here.
    QVERIFY(dm.ADOTable1->setCurrentRow(knight));
    QCOMPARE(dm.ADOQuery1->recordCount(), 12);
    QVERIFY(column(dm.ADOQuery1, u"skills_name"_qs).contains(u"Bowling Bash"_qs));
    // Templates follow the skill's own formats, of which the import writes none.
    QCOMPARE(dm.ownFormatCount(), 0);
    QCOMPARE(dm.formatRows(), (QStringList{u"Атакующий"_qs, u"Комбо"_qs, u"На себя"_qs, u"На партию"_qs}));

    // The status names offered after "status " are the bot's own table's, each once.
    QFile statusTable(tables + u"/translated/kRO_english/statusnametable.txt"_qs);
    QVERIFY(statusTable.open(QIODevice::ReadOnly));
    QSet<QString> botNames;
    // The name is what follows the first blank, without the CR of a Windows line end: "KEY
    // Two-Hand Quicken" gives "Two-Hand Quicken". Lines with no blank, or with one at the very
    // start, are left out.
    for (const QByteArray& line : statusTable.readAll().split('\n'))
        if (const qsizetype blank = line.indexOf(' '); blank > 0)
            botNames.insert(QString::fromUtf8(line.mid(blank + 1)).remove(u'\r'));
    const QStringList status = dm.statusNames();
    QVERIFY(status.size() > 500);
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    QCOMPARE(QSet<QString>(status.cbegin(), status.cend()).size(), status.size());
    for (const QString& name : status)
        QVERIFY2(botNames.contains(name), qPrintable(name));
    QVERIFY(status.contains(u"Two-Hand Quicken"_qs));

    QVERIFY(dm.openItemSearch(u"красное"_qs, true));
    QVERIFY(column(dm.ADOQItem, u"Item(Rus)"_qs).contains(u"Красное зелье"_qs));
    QVERIFY(dm.openItemSearch(u"RED POTION"_qs, false));
    // Just the first row is compared, as longer names with the same beginning may follow it.
    QCOMPARE(column(dm.ADOQItem, u"Item"_qs).first(), u"Red Potion"_qs);
    QVERIFY(dm.openTraderSearch(QString(), false, QString()));
    // With neither item nor map typed, the search lists every offer, so the count is the summary's
    // 1994.
    QCOMPARE(dm.Query1->recordCount(), 1994);
    // These names are keys: callers pass them to value() exactly as they stand, with the table
    // prefix and the brackets.
    QCOMPARE(dm.Query1->fieldNames(),
             (QStringList{u"tabl2.item"_qs, u"tabl2.item(Rus)"_qs, u"tabl2.Buy_Sell"_qs, u"map"_qs,
                          u"koord"_qs, u"tabl4.trader"_qs}));
    QVERIFY(dm.openTraderPlaces());
    // One row per place, the same 243 as in the import summary.
    QCOMPARE(dm.Query1->recordCount(), 243);

    // The builder keeps the names the bot knows and writes handles for the others.
    int kept = 0;
    int handled = 0;
    // The name is tried first and the handle after it, so a skill that has both counts as kept. An
    // entry with neither would raise neither count.
    for (const BuilderSkill& entry : builderSkills()) {
        if (dm.isSkillName(entry.text))
            ++kept;
        else if (!dm.skillHandle(entry.skillId).isEmpty())
            ++handled;
    }
    QCOMPARE(kept, 294);
    QCOMPARE(handled, 266);
    // The builder's wording differs from the bot's own name for skill 29, so the handle found by
    // its id has to stand in.
    QVERIFY(!dm.isSkillName(u"Increase AGI"_qs));
    QCOMPARE(dm.skillHandle(u"29"_qs), u"AL_INCAGI"_qs);
    // Names are matched without regard to case.
    QVERIFY(dm.isSkillName(u"heal"_qs));
}

void TstRefdb::classicServersTable() {
    // The 2.0 release's servers.txt (CRLF, no added table folders): its sections are found all the same.
    NBL_REQUIRE_SHARED(u"openkore/classic-2.0/tables/servers.txt"_qs, servers);
    Installation inst;
    // Everything but servers.txt comes from the small fixture, so the import has its required
    // tables whatever the old release contains.
    test::writeFixtureTables(inst);
    QFile f(servers);
    QVERIFY(f.open(QIODevice::ReadOnly));
    inst.write(u"tables/servers.txt"_qs, f.readAll());
    // The name holds blanks, a dash and a colon, and the line ends in CR LF. The master must come
    // out whole and without the CR.
    inst.write(u"control/config.txt"_qs, "master Brazil - bRO: Thor\r\n");
    const ImportResult r = importInto(inst);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.summary.sectionFound);
    QCOMPARE(r.summary.master, u"Brazil - bRO: Thor"_qs);
    // The section is found but adds no folders, which leaves tables/ alone. Without the
    // sectionFound check this would look the same as a master that names no section.
    QCOMPARE(r.summary.folders, QStringList{u"tables"_qs});
}

// Item 501 has a different name in each folder: Other Potion in other, Red Potion in extra and
// Base Potion in tables. The stored name therefore shows which folder won, and that is the first
// one in the list.
void TstRefdb::tableFolders_data() {
    QTest::addColumn<QByteArray>("servers");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("summaryPart");
    const QByteArray servers =
        "[Test]\naddTableFolders missing;extra\n[Second]\naddTableFolders other;extra\n";
    // Test lists "missing;extra". The first is not on disk and is left out, so the list becomes
    // extra, tables, and 501 is taken from extra.
    QTest::newRow("config's master, missing folder dropped")
        << servers << QString() << false << QStringList{u"tables/extra"_qs, u"tables"_qs} << u"Red Potion"_qs
        << u"сервер «Test»"_qs;
    // The config still says Test, yet Second is used. Its list has other before extra, so 501
    // becomes Other Potion.
    QTest::newRow("--server overrides") << servers << u"Second"_qs << true
                                        << QStringList{u"tables/other"_qs, u"tables/extra"_qs, u"tables"_qs}
                                        << u"Other Potion"_qs << u"сервер «Second»"_qs;
    // An unknown server is no error as long as tables/ itself has the required files; the summary
    // just says that there is no such section.
    QTest::newRow("master naming no section") << servers << u"Nowhere"_qs << true << QStringList{u"tables"_qs}
                                              << u"Base Potion"_qs << u"нет такого раздела"_qs;
    // Empty contents tell the test to delete servers.txt, not to write an empty one.
    QTest::newRow("no servers.txt") << QByteArray() << QString() << false << QStringList{u"tables"_qs}
                                    << u"Base Potion"_qs << u"нет tables/servers.txt"_qs;
}

void TstRefdb::tableFolders() {
    QFETCH(QByteArray, servers);
    QFETCH(QString, server);
    QFETCH(bool, given);
    QFETCH(QStringList, folders);
    QFETCH(QString, itemName);
    QFETCH(QString, summaryPart);
    Installation inst;
    test::writeFixtureTables(inst);
    // The underscore in the table becomes a blank in the stored name. The folder is written for
    // every row, but counts just where the server's section lists it.
    inst.write(u"tables/other/items.txt"_qs, "501#Other_Potion#\n");
    if (servers.isEmpty())
        inst.remove(u"tables/servers.txt"_qs);
    else
        inst.write(u"tables/servers.txt"_qs, servers);
    const ImportResult r = importInto(inst, server, given);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.summary.folders, folders);
    QVERIFY2(r.summary.lines().join(u'\n').contains(summaryPart), qPrintable(r.summary.lines().join(u'\n')));
    QCOMPARE(rowsOf(inst.path(u"data/rodb.db"_qs), u"SELECT Item FROM ItemList WHERE id = '501'"_qs),
             QStringList{itemName});
}

// Compares the whole content of a fixture import, first the counters and then the rows behind
// them. A change to writeFixtureTables will usually need new numbers here.
void TstRefdb::fixtureContent() {
    Installation inst;
    test::writeFixtureTables(inst);
    const ImportResult r = importInto(inst);
    QVERIFY2(r.ok, qPrintable(r.error));
    const ImportSummary& s = r.summary;
    QCOMPARE(s.items, 4);
    QCOMPARE(s.skills, 5);
    QCOMPARE(s.places, 2);
    QCOMPARE(s.offers, 4);
    QCOMPARE(s.prices, 4);
    QCOMPARE(s.unnamedOffers, 1);
    QCOMPARE(s.skippedLines, 2);
    QCOMPARE(s.skippedEntries, 1);
    QCOMPARE(s.missingFiles, QStringList()); // rRO's files and the rest are there
    const QString db = inst.path(u"data/rodb.db"_qs);
    // The trailing number is part of a status name and must not be cut off.
    QCOMPARE(TDM(nullptr, inst.root()).statusNames(), (QStringList{u"Provoke 2"_qs, u"Endure"_qs}));
    // Rowid order also pins the order of insertion, which an empty item search later shows. Items
    // 501 and 502 have their Russian names in the tables. The other two take theirs from facts(),
    // and for 1101 the test accepts the item's own name if facts() has none.
    QCOMPARE(rowsOf(db, u"SELECT id, Item, \"Item(Rus)\" FROM ItemList ORDER BY rowid"_qs),
             (QStringList{u"501|Red Potion|Красное зелье"_qs, u"502|Orange Potion|Оранжевое зелье"_qs,
                          u"909|Jellopy|"_qs + facts().itemRussian.value(u"909"_qs),
                          u"1101|Sword [3]|"_qs + facts().itemRussian.value(u"1101"_qs, u"Sword [3]"_qs)}));
    // One place per map and coordinates (instanced maps by their base name), the first price of an item
    // at a place, selling prices from the facts.
    QCOMPARE(rowsOf(db, u"SELECT map, koord FROM tabl3 ORDER BY rowid"_qs),
             (QStringList{u"prontera|73 134"_qs, u"1@cata|20 30"_qs}));
    // The buying price 50 from the table comes first, then the selling price 5.
    QCOMPARE(rowsOf(db, u"SELECT item, Buy_Sell FROM tabl2 WHERE item_id = '501'"_qs),
             QStringList{u"Red Potion|50/5"_qs});
    // Two places, two traders: the count matches the rows of tabl3.
    QCOMPARE(rowsOf(db, u"SELECT trader FROM tabl4 ORDER BY rowid"_qs).size(), 2);
    // Skills 23 and 62 have no name in the fixture, so their handles stand in skills_name. Heal
    // has its Russian name from the tables, the others from facts().
    QCOMPARE(
        rowsOf(db, u"SELECT kod, skills_name, \"skills_name(rus)\" FROM skills ORDER BY rowid"_qs),
        (QStringList{u"5|Bash|"_qs + facts().skillRussian.value(u"5"_qs),
                     u"23|AL_DEMONBANE|"_qs + facts().skillRussian.value(u"23"_qs), u"28|Heal|Лечение"_qs,
                     u"29|Increase Agility|"_qs + facts().skillRussian.value(u"29"_qs),
                     u"62|KN_BOWLINGBASH|"_qs + facts().skillRussian.value(u"62"_qs)}));
    // The database itself records which server it was built for, in the table that also keeps
    // schema_version.
    QCOMPARE(rowsOf(db, u"SELECT value FROM nbl_info WHERE key = 'server'"_qs), QStringList{u"Test"_qs});
}

void TstRefdb::requiredTableMissingKeepsOldDatabase_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("items") << u"items.txt"_qs;
    QTest::newRow("skill ids") << u"SKILL_id_handle.txt"_qs;
}

// Removes one required file from both folders that the server Test uses, as a copy in either would
// satisfy the import.
void TstRefdb::requiredTableMissingKeepsOldDatabase() {
    QFETCH(QString, file);
    Installation inst;
    test::writeFixtureTables(inst);
    // These bytes are no database on purpose: the import has no use for them, and any write to the
    // file would show in the comparison.
    inst.write(u"data/rodb.db"_qs, "old bytes");
    inst.remove(u"tables/"_qs + file);
    inst.remove(u"tables/extra/"_qs + file);
    const ImportResult r = importInto(inst);
    QVERIFY(!r.ok);
    // The message has to name the file, a folder that was searched and the server, so that the
    // user can tell which of them to correct.
    for (const QString& part : {file, u"tables/extra"_qs, u"«Test»"_qs})
        QVERIFY2(r.error.contains(part), qPrintable(r.error));
    QCOMPARE(inst.read(u"data/rodb.db"_qs), QByteArray("old bytes"));
    // Hidden files are listed too, so a temporary file left behind by the failed import would make
    // the list longer.
    QCOMPARE(QDir(inst.path(u"data"_qs)).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"nimset.cfg"_qs, u"rodb.db"_qs}));
}

void TstRefdb::windows1251TableIsReadAndWarned() {
    Installation inst;
    test::writeFixtureTables(inst);
    inst.remove(u"tables/rRO/items.txt"_qs);
    // The bytes cannot be UTF-8: CA opens a two-byte sequence, and F0 is no continuation byte. The
    // text has to be read in the other encoding, with one warning that names the file.
    inst.write(u"tables/rRO/items.txt"_qs,
               "501#\xCA\xF0\xE0\xF1\xED\xEE\xE5#\n"); // "Красное" in Windows-1251
    // The table of skill names is optional, unlike the two in
    // requiredTableMissingKeepsOldDatabase: the import succeeds and lists the file as missing.
    inst.remove(u"tables/skillnametable.txt"_qs);
    const ImportResult r = importInto(inst);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.summary.warnings.size(), 1);
    QVERIFY(r.summary.warnings.first().contains(u"tables/rRO/items.txt"_qs));
    QCOMPARE(r.summary.missingFiles, QStringList{u"skillnametable.txt"_qs});
    QCOMPARE(rowsOf(inst.path(u"data/rodb.db"_qs), u"SELECT \"Item(Rus)\" FROM ItemList WHERE id = '501'"_qs),
             QStringList{u"Красное"_qs});
    // Without a name table the handle stands as the name.
    QCOMPARE(rowsOf(inst.path(u"data/rodb.db"_qs), u"SELECT skills_name FROM skills WHERE kod = '28'"_qs),
             QStringList{u"AL_HEAL"_qs});
}

void TstRefdb::unwritableTargetWritesNothing() {
    Installation inst;
    test::writeFixtureTables(inst);
    // A file where the folder should be stops root as well as anyone.
    inst.remove(u"data"_qs);
    // The name differs from data in case. Even where file names are case-sensitive, the import
    // must settle on this entry and name it in the error, not create a second folder beside it.
    inst.write(u"Data"_qs, "not a folder");
    ImportResult r = importInto(inst);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(u"Data"_qs), qPrintable(r.error));
    QCOMPARE(inst.read(u"Data"_qs), QByteArray("not a folder"));
#ifndef Q_OS_WIN
    // Permission bits do not stop root, so this half makes sense for an ordinary user only.
    if (::geteuid() != 0) {
        inst.remove(u"Data"_qs);
        inst.write(u"data/rodb.db"_qs, "old bytes");
        // Read and execute still let the old database be found and read, but no file can be
        // created in the folder or renamed into it.
        QFile::setPermissions(inst.path(u"data"_qs), QFile::ReadOwner | QFile::ExeOwner);
        r = importInto(inst);
        // Write permission comes back before the checks, because a failing QVERIFY leaves the
        // function at once and the folder would stay locked for the clean-up.
        QFile::setPermissions(inst.path(u"data"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!r.ok);
        QCOMPARE(inst.read(u"data/rodb.db"_qs), QByteArray("old bytes"));
        // nimset.cfg is not expected here, as it went with the original data folder above.
        QCOMPARE(QDir(inst.path(u"data"_qs)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"rodb.db"_qs});
    }
#endif
}

// The two percentages fall into different phases, told apart by their messages: at 20 the tables
// are still being read, at 60 the database is being written.
void TstRefdb::cancelledImportWritesNothing_data() {
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QString>("error");
    QTest::newRow("while reading") << 20 << u"Импорт прерван: база не изменена."_qs;
    QTest::newRow("while writing") << 60 << u"Импорт прерван: справочная база не изменена."_qs;
}

void TstRefdb::cancelledImportWritesNothing() {
    QFETCH(int, cancelAt);
    Installation inst;
    test::writeFixtureTables(inst);
    ImportOptions o;
    o.root = inst.root();
    int calls = 0;
    // Returning false asks the import to stop. With cancelAt 20 a report of 19 lets it go on, and
    // the first report of 20 or more ends it.
    const ImportResult r = importTables(o, [&](int percent, const QString&) {
        ++calls;
        return percent < cancelAt;
    });
    QVERIFY(!r.ok);
    QTEST(r.error, "error");
    // Several reports must have come, so the import was under way and did not fail at the start.
    QVERIFY(calls > 1);
    // Neither a database nor a temporary file may be left, even when the import was stopped while
    // writing.
    QCOMPARE(QDir(inst.path(u"data"_qs)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"nimset.cfg"_qs});
}

void TstRefdb::databaseStates_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("missing") << QByteArray() << u"remove"_qs << int(TDM::State::Missing) << u"ещё нет"_qs;
    QTest::newRow("not a database") << QByteArray() << u"garbage"_qs << int(TDM::State::Unreadable)
                                    << u"не читается"_qs;
    QTest::newRow("older schema") << QByteArray() << u"schema"_qs << int(TDM::State::OldSchema)
                                  << u"версия схемы 0"_qs;
    QTest::newRow("open") << QByteArray() << QString() << int(TDM::State::Open) << QString();
}

// Each row starts from a good import and then damages the file in one way, so the state found by
// TDM comes from that damage alone. For the damaged rows the test goes on to repair the file and
// reconnect the same TDM.
void TstRefdb::databaseStates() {
    QFETCH(QByteArray, config);
    QFETCH(QString, damage);
    QFETCH(int, state);
    QFETCH(QString, reasonPart);
    Installation inst;
    test::writeFixtureTables(inst);
    QVERIFY(importInto(inst).ok);
    const QString db = inst.path(u"data/rodb.db"_qs);
    if (damage == u"remove") QFile::remove(db);
    // The file exists but does not start with SQLite's header, which must be reported differently
    // from a missing file.
    if (damage == u"garbage") inst.write(u"data/rodb.db"_qs, QByteArray(4096, 'x'));
    if (damage == u"schema") {
        QSqlDatabase d = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"damage"_qs);
        d.setDatabaseName(db);
        QVERIFY(d.open());
        // The tables stay intact and just the version changes, so the number alone must make the
        // database count as old. The query is a temporary and is gone before the connection
        // closes.
        QSqlQuery(d).exec(u"UPDATE nbl_info SET value = '0' WHERE key = 'schema_version'"_qs);
        d.close();
    }
    // Done after the block, once d is destroyed. For the other rows the name was never added, and
    // Qt then does nothing.
    QSqlDatabase::removeDatabase(u"damage"_qs);
    if (!config.isEmpty()) inst.write(u"control/config.txt"_qs, config);

    TDM dm(nullptr, inst.root());
    QCOMPARE(int(dm.state()), state);
    QVERIFY2(dm.stateText().contains(reasonPart), qPrintable(dm.stateText()));
    // The datasets must follow the state: open with a good database, closed with any of the
    // damaged ones.
    QCOMPARE(dm.ADOTable1->isOpen(), state == int(TDM::State::Open));
    // A window that searches anyway gets nothing, and a reason.
    QCOMPARE(dm.openItemSearch(u"Red"_qs, false), state == int(TDM::State::Open));
    if (state != int(TDM::State::Open)) {
        QVERIFY(!dm.ADOQItem->lastError().isEmpty());
        QVERIFY(!dm.isSkillName(u"Heal"_qs));
        // An import mends it: the data module opens the new file.
        inst.write(u"control/config.txt"_qs, "master Test\n");
        // The import has to replace whatever is there, be it nothing, garbage or an old schema,
        // while the TDM that found it still exists.
        QVERIFY(importInto(inst).ok);
        // Attached before the reconnect, so that its one signal is counted.
        QSignalSpy connected(&dm, &TDM::afterConnect);
        QVERIFY(dm.reconnect());
        QCOMPARE(connected.size(), 1);
        QVERIFY(dm.isSkillName(u"Heal"_qs));
    }
}

// One installation goes through a chain of settings, and each step builds on the files the last
// one left: no server, a chosen one, another master in the config, none again, and at last a
// master equal to the chosen server.
void TstRefdb::serverWithoutMaster() {
    Installation inst;
    test::writeFixtureTables(inst);
    inst.write(u"control/config.txt"_qs, "master \n");
    // As on stock OpenKore: the items are in the servers' folders only.
    inst.remove(u"tables/items.txt"_qs);
    ImportResult r = importInto(inst);
    QVERIFY(!r.ok);
    // This flag sets the failure apart from other missing tables, so that a caller can offer the
    // choice of a server.
    QVERIFY(r.needsServer);
    QVERIFY2(r.error.contains(serverFixText()), qPrintable(r.error));
    // A failed import must not leave a remembered server behind.
    QVERIFY(!QFile::exists(inst.path(u"data/nbl.ini"_qs)));

    // The chosen server is remembered, and the windows then take the database as it is.
    inst.write(u"data/nbl.ini"_qs, "; mine\n[window]\nx=1\n");
    r = importInto(inst, u"Test"_qs, true);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(inst.read(u"data/nbl.ini"_qs), QByteArray("; mine\n[window]\nx=1\n\n[import]\nserver=Test\n"));
    QCOMPARE(databaseServer(inst.root()), u"Test"_qs);
    {
        // The block ends this TDM before config.txt changes, so the next one starts from the new
        // setting.
        TDM dm(nullptr, inst.root());
        QVERIFY2(dm.isOpen(), qPrintable(dm.stateText()));
        QCOMPARE(dm.warningText(), QString());
    }
    // A master of the bot's own wins; a database for another server still opens, with a warning.
    inst.write(u"control/config.txt"_qs, "master Other\n");
    {
        TDM dm(nullptr, inst.root());
        QVERIFY(dm.isOpen());
        QVERIFY2(dm.warningText().contains(u"«Test»"_qs) && dm.warningText().contains(u"«Other»"_qs),
                 qPrintable(dm.warningText()));
        // The warning does not lock anything: the data for Test can still be searched.
        QVERIFY(dm.openItemSearch(u"Red"_qs, false));
    }
    // With no server at all, the warning says what to do.
    inst.write(u"control/config.txt"_qs, "master \n");
    // With the remembered choice gone as well, no server is named anywhere, although the database
    // still holds the one it was built for.
    inst.remove(u"data/nbl.ini"_qs);
    {
        TDM dm(nullptr, inst.root());
        QVERIFY(dm.isOpen());
        QVERIFY2(dm.warningText().contains(serverFixText()), qPrintable(dm.warningText()));
    }
    // An import for the bot's own master remembers nothing.
    inst.write(u"control/config.txt"_qs, "master Test\n");
    // The server given is the one config.txt names already, so there is nothing to remember.
    // nbl.ini was removed above, which makes its absence here a real check.
    QVERIFY(importInto(inst, u"Test"_qs, true).ok);
    QVERIFY(!QFile::exists(inst.path(u"data/nbl.ini"_qs)));
}

void TstRefdb::prefixSearches_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("ASCII, other case") << u"rED"_qs << false << QStringList{u"Red Potion"_qs};
    QTest::newRow("Cyrillic, other case") << u"КРАС"_qs << true << QStringList{u"Red Potion"_qs};
    QTest::newRow("whole name") << u"sword [3]"_qs << false << QStringList{u"Sword [3]"_qs};
    // As a LIKE pattern "%" would match all four items, and "R_d" in the next row would match Red
    // Potion. Both must find nothing.
    QTest::newRow("LIKE wildcards are plain text") << u"%"_qs << false << QStringList();
    QTest::newRow("underscore too") << u"R_d"_qs << false << QStringList();
    // The typed text must stay a value: taken as part of the statement, it would make the
    // condition true for every row.
    QTest::newRow("quote cannot break out") << u"' OR 1=1 --"_qs << false << QStringList();
    // Red Potion before Orange Potion shows that nothing is sorted here; the order is the one in
    // which the import stored the items.
    QTest::newRow("empty lists all in stored order")
        << QString() << false
        << QStringList{u"Red Potion"_qs, u"Orange Potion"_qs, u"Jellopy"_qs, u"Sword [3]"_qs};
    QTest::newRow("prefix, sorted") << u"o"_qs << false << QStringList{u"Orange Potion"_qs};
}

void TstRefdb::prefixSearches() {
    QFETCH(QString, typed);
    QFETCH(bool, russian);
    QFETCH(QStringList, items);
    Installation inst;
    test::writeFixtureTables(inst);
    QVERIFY(importInto(inst).ok);
    TDM dm(nullptr, inst.root());
    QVERIFY(dm.openItemSearch(typed, russian));
    // russian chooses the column that is searched. The result is compared by the English name
    // either way, so "КРАС" is expected to give Red Potion.
    QCOMPARE(column(dm.ADOQItem, u"Item"_qs), items);
}

void TstRefdb::traderSearchAndPlaces() {
    Installation inst;
    test::writeFixtureTables(inst);
    QVERIFY(importInto(inst).ok);
    TDM dm(nullptr, inst.root());
    // The map is matched by its beginning and without regard to case, so "PRON" finds prontera and
    // leaves out 1@cata.
    QVERIFY(dm.openTraderSearch(QString(), false, u"PRON"_qs));
    QCOMPARE(column(dm.Query1, u"tabl2.item"_qs),
             (QStringList{u"Red Potion"_qs, u"Orange Potion"_qs, u"Jellopy"_qs}));
    QCOMPARE(dm.Query1->value(0, u"koord"_qs), u"73 134"_qs);
    // Item and map must both match: of the three offers at prontera one is left.
    QVERIFY(dm.openTraderSearch(u"красн"_qs, true, u"pro"_qs));
    QCOMPARE(column(dm.Query1, u"tabl2.item(Rus)"_qs), QStringList{u"Красное зелье"_qs});
    QVERIFY(dm.openTraderSearch(u"Sword"_qs, false, u"pro"_qs));
    // Finding nothing is a success: the search returns true and the dataset is open with no rows.
    QCOMPARE(dm.Query1->recordCount(), 0);
    QVERIFY(dm.openTraderPlaces());
    // Sorted by map, while fixtureContent shows that prontera was stored first.
    QCOMPARE(column(dm.Query1, u"map"_qs), (QStringList{u"1@cata"_qs, u"prontera"_qs}));
}

// Follows one dataset through opening, moving, refreshing and closing. The row numbers rest on the
// four fixture items in stored order: Red Potion, Orange Potion, Jellopy, Sword [3].
void TstRefdb::datasetCurrentRowAndModel() {
    Installation inst;
    test::writeFixtureTables(inst);
    QVERIFY(importInto(inst).ok);
    TDM dm(nullptr, inst.root());
    // Attached before the search, so the change caused by opening is the first one counted.
    QSignalSpy changes(dm.DataSource5, &DataSource::dataChange);
    QVERIFY(dm.openItemSearch(QString(), false));
    QCOMPARE(changes.size(), 1);
    // recNo counts from 1 and currentRow from 0, so setRecNo(2) further down makes row 1 current.
    QCOMPARE(dm.ADOQItem->recNo(), 1);
    // Model columns are numbered within this list, so column 0 is now the Russian name.
    dm.DataSource5->setColumns({u"Item(Rus)"_qs});
    dm.DataSource5->setTitle(u"Item(Rus)"_qs, u"По-русски"_qs);
    QCOMPARE(dm.DataSource5->columnCount(), 1);
    QCOMPARE(dm.DataSource5->headerData(0, Qt::Horizontal).toString(), u"По-русски"_qs);
    QCOMPARE(dm.DataSource5->data(dm.DataSource5->index(0, 0)).toString(), u"Красное зелье"_qs);

    // A view's current row and the current record follow each other.
    QItemSelectionModel selection(dm.DataSource5);
    dm.DataSource5->follow(&selection);
    // follow() takes over the current record at once, without waiting for the next move.
    QCOMPARE(selection.currentIndex().row(), 0);
    // From the view to the dataset: row 2 is the third item, Jellopy, and the move adds exactly
    // one change to the one from opening.
    selection.setCurrentIndex(dm.DataSource5->index(2, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(dm.ADOQItem->currentRow(), 2);
    QCOMPARE(dm.ADOQItem->field(u"Item"_qs), u"Jellopy"_qs);
    QCOMPARE(changes.size(), 2);
    // The other direction: the record moves and the view's current row goes with it.
    QVERIFY(dm.ADOQItem->setRecNo(2));
    QCOMPARE(selection.currentIndex().row(), 1);
    // A refresh keeps the row; an out-of-range move changes nothing.
    QVERIFY(dm.ADOQItem->refresh());
    QCOMPARE(dm.ADOQItem->currentRow(), 1);
    // Four rows are numbered 0 to 3, so 4 is the first number out of range.
    QVERIFY(!dm.ADOQItem->setCurrentRow(4));
    QCOMPARE(dm.ADOQItem->currentRow(), 1);
    // After closing, a field reads as an empty string and the model has no rows, so a view still
    // attached shows nothing.
    dm.ADOQItem->close();
    QCOMPARE(dm.ADOQItem->field(u"Item"_qs), QString());
    QCOMPARE(dm.DataSource5->rowCount(), 0);
    // A broken statement reports and stays closed.
    dm.ADOQItem->setStatement(u"SELECT nothing FROM nowhere"_qs);
    QVERIFY(!dm.ADOQItem->open());
    QVERIFY(!dm.ADOQItem->lastError().isEmpty());
    QVERIFY(!dm.ADOQItem->isOpen());
}

void TstRefdb::skillNamesForTheBuilder() {
    Installation inst;
    test::writeFixtureTables(inst);
    QVERIFY(importInto(inst).ok);
    TDM dm(nullptr, inst.root());
    QVERIFY(dm.isSkillName(u"increase agility"_qs));
    // The whole name has to match, apart from case; a shortened form is not accepted.
    QVERIFY(!dm.isSkillName(u"Increase AGI"_qs));
    // A skill without a name is known by its handle only, which is no name.
    QVERIFY(!dm.isSkillName(u"KN_BOWLINGBASH"_qs));
    QCOMPARE(dm.skillHandle(u"62"_qs), u"KN_BOWLINGBASH"_qs);
    // An unknown id gives an empty handle, which is what the builder loop in todaysTables tests
    // for.
    QCOMPARE(dm.skillHandle(u"9999"_qs), QString());
}

// A prefix search asks for low <= text < high, so high has to be the first text after everything
// that begins with the prefix. For "Кра" this is "крб" after folding: "красное" lies inside, "крб"
// itself outside.
void TstRefdb::prefixRangeEdges_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QString>("outside");
    QTest::newRow("Cyrillic") << u"Кра"_qs << u"красное"_qs << u"крб"_qs;
    // The next code unit after D7FF is D800, a surrogate and no character by itself, so the bound
    // has to jump to E000.
    QTest::newRow("below a surrogate")
        << QString(QChar(0xD7FF)) << QString(QChar(0xD7FF)) + u'x' << QString(QChar(0xE000));
    // This character takes two UTF-16 units. The bound must step the whole code point, from 1F600
    // to 1F601.
    QTest::newRow("astral") << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F600!")
                            << QString::fromUcs4(U"\U0001F601");
}

void TstRefdb::prefixRangeEdges() {
    QFETCH(QString, typed);
    QFETCH(QString, inside);
    QFETCH(QString, outside);
    // Compared the way SQLite compares text: by UTF-8 bytes.
    const PrefixRange r = prefixRange(typed);
    // Comparing the QStrings would go by UTF-16 units and put such a character, which starts with
    // D83D, before E000. In UTF-8 it comes after.
    auto below = [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); };
    // The lower bound belongs to the range: a text equal to low is still found.
    QVERIFY(!below(foldForSearch(inside), r.low) && below(foldForSearch(inside), r.high));
    // The upper bound does not, so a text equal to high counts as outside.
    QVERIFY(!below(foldForSearch(outside), r.high));
}

// A core application is enough, as the item models and the selection model used here need no
// window system.
QTEST_GUILESS_MAIN(TstRefdb)
#include "tst_refdb.moc"
