/*
 * Checks how skill blocks for config.txt are made and reach the MSkills memo, by two ways: the
 * builder tab, which composes a block from its controls, and the browser window, which copies a
 * format out of the reference database. Both ways must write a skill name the bot reads as the
 * skill meant, so one test imitates the bot's lookup over its real tables. Further tests cover the
 * offer to import a database, a config without a server, the help window and the placing of the
 * tool windows. Most of them write the tables and config first, import where a database is needed,
 * and only then create the configurator, which opens what it finds. The handlers for import
 * questions and server choice are global, so a test that sets one clears it at the end.
 */
#include "../refdb/RefdbFixture.h"

#include "core/install/NblIni.h"
#include "core/platform/Context.h"
#include "core/refdb/Facts.h"
#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "core/refdb/TableFolders.h"
#include "core/skills/SkillBrowser.h"
#include "core/skills/SkillBuilder.h"
#include "core/skills/SkillHelp.h"
#include "core/text/PathResolver.h"
#include "gui/common/ReferenceDatabase.h"
#include "gui/configurator/Configurator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// The "Block options" heading with room below it is what makes the skill memo editable;
// readOnlyMemoGetsNothing() leaves it out. The area holds only empty lines, so the memo starts
// without blocks.
const QByteArray kConfig =
    "master Test\r\n######## Block options ########\r\n\r\n\r\nautoSwitch_default_rightHand Knife\r\n";

// The fixture's tables, imported, with two formats of Bash's own and a template without a blank.
void prepareDatabase(Installation& inst) {
    // Returns nothing because QVERIFY leaves a function by a plain return. The import has to run
    // before the rows below are added, since it creates the tables they go into.
    test::writeFixtureTables(inst);
    inst.write(u"control/config.txt"_qs, kConfig);
    ImportOptions o;
    o.root = inst.root();
    QVERIFY(importTables(o).ok);
    {
        // The inner braces end the life of db and q before removeDatabase(). Qt warns that a
        // connection is still in use while an object refers to it.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"formats"_qs);
        db.setDatabaseName(resolvePath(inst.root(), u"Data/rodb.db"_qs));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Skill 5 is Bash. It gets formats of type 1 and type 3, one with LF and one with CR LF
        // inside, so that both kinds of line end have to be split properly.
        QVERIFY(q.exec(u"INSERT INTO skilltype VALUES ('1', '5', 'attackSkillSlot Bash {\n\tlvl 10\n}')"_qs));
        QVERIFY(
            q.exec(u"INSERT INTO skilltype VALUES ('3', '5', 'useSelf_skill Bash {\r\n\tlvl 1\r\n}')"_qs));
        // A fifth template, after the four of templateLines(). Its text is a bare X with no blank
        // where the skill name could go, an edge case for the browser.
        QVERIFY(q.exec(u"INSERT INTO skillFormat VALUES ('5', 'Без пробела')"_qs));
        QVERIFY(q.exec(u"INSERT INTO ClearSkill VALUES ('5', 'X')"_qs));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"formats"_qs);
}

// Splitting an empty text would give one empty line, so an empty memo is returned as no lines at
// all.
QStringList memoLinesOf(TForm1* form) {
    const QString text = form->findChild<QPlainTextEdit*>(u"MSkills"_qs)->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Moves the dataset to the first row with this value, as a click in the grid would. False means no
// such row, and the current row is then left as it was.
bool selectRow(Dataset* d, const QString& field, const QString& value) {
    for (int r = 0; r < d->recordCount(); ++r)
        if (d->value(r, field) == value) return d->setCurrentRow(r);
    return false;
}

// Repeats the first four templates and puts the name before the first blank: "attackSkillSlot {"
// becomes "attackSkillSlot Bash {". The format counts from 0, while the rows of chosenSkillBlock()
// count from 1.
QStringList templateLines(int format, const QString& name) {
    QStringList lines;
    const QStringList templates = {
        u"attackSkillSlot {\n\tdist 1.5\n\tsp > 30\n\tnotInTown 1\n\tmaxAttempts 5\n}"_qs,
        u"attackComboSlot {\n\tafterSkill Bash\n\twaitBeforeUse 3\n\tdist 1.5\n}"_qs,
        u"useSelf_skill {\n\tsp > 30\n\tnotInTown 1\n\tnotWhileSitting 1\n\ttimeout 240\n}"_qs,
        u"partySkill {\n\tsp > 30\n\ttarget_hp < 50%\n\tnotWhileSitting 1\n\ttarget_timeout 240\n}"_qs};
    lines = templates.at(format).split(u'\n');
    lines[0].insert(lines[0].indexOf(u' '), u' ' + name);
    return lines;
}

} // namespace

class TstSkills : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builderRowsNameTheirControls();
    void composeOnThePage_data();
    void composeOnThePage();
    void skillNameRule_data();
    void skillNameRule();
    void everyBuilderEntryMeansItsSkillToTheBot_data();
    void everyBuilderEntryMeansItsSkillToTheBot();
    void readOnlyMemoGetsNothing();
    void browserFormats_data();
    void browserFormats();
    void browserWritesTheHandleForASharedName();
    void browserWindow();
    void browserOffersImport_data();
    void browserOffersImport();
    void databaseWithoutMaster_data();
    void databaseWithoutMaster();
    void helpWindowPages_data();
    void helpWindowPages();
    void toolWindowsBesideTheMainWindow();
};

// Compares the built tab with the tables builderPages() and builderRows(). The other tests find
// controls by the object names in these tables, so a renamed or missing control shows up here
// first.
void TstSkills::builderRowsNameTheirControls() {
    Installation inst;
    inst.write(u"control/config.txt"_qs, kConfig);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QWidget* sheet = w->Form1->findChild<QWidget*>(u"TabSheet2"_qs);
    QVERIFY(sheet);
    // The constructor's rows are made when the tab is first shown, inside the room measured before.
    const QSize window = w->Form1->size();
    w->Form1->show();
    w->Form1->findChild<QTabWidget*>(u"PageControl1"_qs)->setCurrentWidget(sheet);
    // Building the rows late must not make the window grow, so the size is taken before the tab is
    // shown and compared afterwards.
    QCOMPARE(w->Form1->size(), window);
    QCOMPARE(sheet->findChild<QGroupBox*>(u"Attak"_qs)->title(), u"Редактор Скиллов"_qs);
    QVERIFY(!sheet->findChild<QPlainTextEdit*>(u"MSkills"_qs)->font().bold());
    QCOMPARE(sheet->findChild<QGroupBox*>(u"GroupBox2"_qs)->title(), u"Конструктор Скиллов"_qs);
    auto* kinds = sheet->findChild<QTabWidget*>(u"BSKskills"_qs);
    QCOMPARE(kinds->count(), 4);
    QCOMPARE(kinds->currentWidget()->objectName(), u"TabSheet9"_qs);
    // The trade tab's pages keep names of their own.
    QVERIFY(w->Form1->findChild<QWidget*>(u"TabSheet4"_qs)->findChild<QWidget*>(u"TabSheet7"_qs));
    QVERIFY(w->Form1->findChild<QWidget*>(u"TabSheet4"_qs)->findChild<QWidget*>(u"TabSheet8"_qs));

    const auto pages = builderPages();
    for (int i = 0; i < int(pages.size()); ++i) {
        QWidget* page = kinds->widget(i);
        QCOMPARE(page->objectName(), QString::fromLatin1(pages[i].sheet));
        QCOMPARE(kinds->tabText(i), builderText(pages[i].caption));
        QVERIFY(page->findChild<QPushButton*>(QString::fromLatin1(pages[i].button)));
        auto* combo = page->findChild<QComboBox*>(QString::fromLatin1(pages[i].combo));
        QVERIFY(combo && combo->isVisibleTo(page));
        QCOMPARE(combo->count(), 560);
        QCOMPARE(combo->itemText(17), u"->?Demon Bane"_qs);
        QCOMPARE(combo->itemText(559), u"Extend Guild"_qs);
        // findText() returns the first match, 220, though the same text stands at 460 as well. An
        // entry must therefore be picked by index where the difference counts.
        QCOMPARE(combo->findText(u"Cultivation"_qs), 220);
        QCOMPARE(combo->itemText(460), u"Cultivation"_qs); // kept twice
        QCOMPARE(combo->currentText(), QString());
        // The field takes free text. With no completer and no insertion, what is typed is neither
        // finished to a known entry nor added to the list, which would shift the indexes used
        // here.
        QVERIFY(combo->isEditable() && !combo->completer());
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    }
    // Every row's controls exist on its page with the row's caption, state and text, each edit on its row.
    int previousTop = 0;
    // No page has the number -1, so the first row is not compared with anything. The rows must go
    // downwards within a page; on a new page the top may start again.
    int previousPage = -1;
    for (const BuilderRow& r : builderRows()) {
        QWidget* page = kinds->widget(r.page);
        auto* box = page->findChild<QCheckBox*>(QString::fromLatin1(r.check));
        QVERIFY2(box, r.check);
        QVERIFY2(box->isVisibleTo(page), r.check);
        QCOMPARE(box->text(), builderText(r.caption));
        QCOMPARE(box->isChecked(), r.on);
        QCOMPARE(box->isEnabled(), !r.disabled);
        QCOMPARE(box->y(), r.top);
        QVERIFY2(box->width() >= box->sizeHint().width(), r.check); // caption not cut
        if (r.page == previousPage) QVERIFY(r.top > previousTop);
        previousTop = r.top;
        previousPage = r.page;
        // A row with a caption alone has a null edit name, and the checks below do not apply to
        // it.
        if (!r.edit) continue;
        auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(r.edit));
        QVERIFY2(edit, r.edit);
        QVERIFY2(edit->isVisibleTo(page), r.edit);
        QCOMPARE(edit->text(), QString::fromUtf16(r.text));
        QCOMPARE(edit->y(), r.top);
        // The edit may not begin before the check box ends, or it would cover the end of the
        // caption.
        QVERIFY(edit->x() >= box->x() + box->width());
    }
    QVERIFY(!kinds->widget(0)->findChild<QCheckBox*>(u"CheckBox142"_qs)->isEnabled());
    // At its minimum size a page has to hold its direct children whole. A row placed lower without
    // a larger minimum size would be cut off, and this loop names the control.
    for (int i = 0; i < kinds->count(); ++i) {
        QWidget* page = kinds->widget(i);
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(QRect(QPoint(), page->minimumSize()).contains(control->geometry()),
                     qPrintable(control->objectName()));
    }
}

// Pages are numbered 0 attack, 1 combo, 2 self and 3 party. The block column is the complete text
// one press of the button adds, and a case lists in setup only the controls it changes from their
// initial state.
void TstSkills::composeOnThePage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index"); // a picked entry, or -1 for typed text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("setup"); // "CheckBoxN=0|1", "EditN=text"
    QTest::addColumn<QStringList>("block");
    // An empty name still makes a block. It leaves the two blanks around it, so the first line
    // reads "attackSkillSlot  {".
    QTest::newRow("attack, initial states, empty name")
        << 0 << -1 << QString() << QStringList()
        << QStringList{u"attackSkillSlot  {"_qs,
                       u"\tlvl 10"_qs,
                       u"\tdist 1.5"_qs,
                       u"\thp < 50%"_qs,
                       u"\tsp > 30"_qs,
                       u"\taggressives > 5"_qs,
                       u"\tinLockOnly 1"_qs,
                       u"\tnotInTown 1"_qs,
                       u"\tmonsters High Orc, Verit, Dustines"_qs,
                       u"}"_qs};
    const QStringList party = {u"partySkill Heal {"_qs,
                               u"\tlvl 10"_qs,
                               u"\tsp > 30"_qs,
                               u"\tinLockOnly 1"_qs,
                               u"\tnotInTown 1"_qs,
                               u"\tnotWhileSitting 1"_qs,
                               u"\tstopWhenHit 1"_qs,
                               u"\ttarget "_qs,
                               u"\ttarget_whenStatusActive Blessing"_qs,
                               u"\ttarget_timeout 240"_qs,
                               u"}"_qs};
    QTest::newRow("party, initial states, Heal picked") << 3 << 22 << u"Heal"_qs << QStringList() << party;
    QStringList withAggressives = party;
    // Position 7 lies behind stopWhenHit and before target. The line appears in the place of its
    // row, not at the end, although its box was ticked last.
    withAggressives.insert(7, u"\taggressives > 5"_qs);
    QTest::newRow("party with aggressives")
        << 3 << 22 << u"Heal"_qs << QStringList{u"CheckBox58=1"_qs} << withAggressives;
    QTest::newRow("self starts with the status the tables name")
        << 2 << -1 << u"Blessing"_qs
        << QStringList{u"CheckBox328=0"_qs, u"CheckBox45=0"_qs, u"CheckBox44=0"_qs}
        << QStringList{u"useSelf_skill Blessing {"_qs, u"\twhenStatusActive Blessing"_qs,
                       u"\tinLockOnly 1"_qs,           u"\tnotInTown 1"_qs,
                       u"\tnotWhileSitting 1"_qs,      u"}"_qs};
    // With no row ticked, what remains is the first line and the closing brace, which is still a
    // complete block.
    QTest::newRow("every row unchecked")
        << 1 << -1 << u"X"_qs << QStringList{u"CheckBox228=0"_qs, u"CheckBox229=0"_qs, u"CheckBox230=0"_qs}
        << QStringList{u"attackComboSlot X {"_qs, u"}"_qs};
    // Nothing is trimmed: the blanks around " my skill " stand next to the ones the block adds, so
    // there are two on each side. A ticked row with an empty edit writes its key and a trailing
    // blank.
    QTest::newRow("typed text and values as typed")
        << 1 << -1 << u" my skill "_qs
        << QStringList{u"Edit32= Bash, Endure "_qs, u"CheckBox229=0"_qs, u"CheckBox230=0"_qs,
                       u"CheckBox231=1"_qs, u"CheckBox232=1"_qs}
        << QStringList{u"attackComboSlot  my skill  {"_qs, u"\tafterSkill  Bash, Endure "_qs,
                       u"\tisSelfSkill 1"_qs, u"\ttarget_deltaHp "_qs, u"}"_qs};
    // Without a database the bot's own names decide: "->?Demon Bane" is none, so the handle goes in.
    QStringList demonBane = {u"attackSkillSlot AL_DEMONBANE {"_qs,
                             u"\tlvl 10"_qs,
                             u"\tdist 1.5"_qs,
                             u"\thp < 50%"_qs,
                             u"\tsp > 30"_qs,
                             u"\taggressives > 5"_qs,
                             u"\tinLockOnly 1"_qs,
                             u"\tnotInTown 1"_qs,
                             u"\tmonsters High Orc, Verit, Dustines"_qs,
                             u"\tmanualAI 1"_qs,
                             u"}"_qs};
    QTest::newRow("an entry without a database")
        << 0 << 17 << u"->?Demon Bane"_qs << QStringList{u"CheckBox155=1"_qs} << demonBane;
}

// Runs without a database, so the names come from what is built in. The memo starts with a line of
// its own to show that a block is added and replaces nothing.
void TstSkills::composeOnThePage() {
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, block);
    Installation inst;
    inst.write(u"control/config.txt"_qs, kConfig);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // The tabs make their controls when first shown. This makes them all at once, and without it
    // the searches by name below could return null.
    buildEveryPart(*w);
    auto* memo = w->Form1->findChild<QPlainTextEdit*>(u"MSkills"_qs);
    memo->setPlainText(u"# kept\n"_qs);
    const BuilderPage& info = builderPages()[page];
    auto* combo = w->Form1->findChild<QComboBox*>(QString::fromLatin1(info.combo));
    // Index -1 clears the choice, and the text is typed only then. Typing first would lose it,
    // because changing the index also sets the edit text.
    combo->setCurrentIndex(index);
    if (index < 0) combo->setEditText(text);
    QCOMPARE(combo->currentText(), text);
    for (const QString& s : setup) {
        // Cuts at the first "=" and keeps the rest as it is, blanks included: "Edit32= Bash,
        // Endure " gives the name Edit32 and the value " Bash, Endure ".
        const QString name = s.section(u'=', 0, 0);
        const QString value = s.section(u'=', 1);
        // The name decides the kind of control: if no check box is called that, it has to be a
        // line edit.
        if (auto* box = w->Form1->findChild<QCheckBox*>(name))
            box->setChecked(value == u"1");
        else
            w->Form1->findChild<QLineEdit*>(name)->setText(value);
    }
    auto* go = w->Form1->findChild<QPushButton*>(QString::fromLatin1(info.button));
    go->click();
    go->click();
    // Twice, one right after the other, after the memo's last line (here an empty one, as the trade
    // memos keep it); the controls keep their state.
    QCOMPARE(memoLinesOf(w->Form1), QStringList({u"# kept"_qs, QString()}) + block + block);
    QCOMPARE(combo->currentText(), text);
    QCOMPARE(log.texts, QStringList());
}

// An entry keeps its name if the bot would understand it and otherwise is written as the skill's
// handle. Typing an entry's exact text counts as picking it. "increase agi" differs in case,
// matches no entry and stays as typed, and so does an entry whose skill the tables lack.
void TstSkills::skillNameRule_data() {
    QTest::addColumn<bool>("database");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("a name the bot knows") << true << 22 << u"Heal"_qs << u"Heal"_qs;
    QTest::newRow("a name it does not know") << true << 23 << u"Increase AGI"_qs << u"AL_INCAGI"_qs;
    QTest::newRow("the ->? entries") << true << 17 << u"->?Demon Bane"_qs << u"AL_DEMONBANE"_qs;
    QTest::newRow("an entry's text typed") << true << -1 << u"Increase AGI"_qs << u"AL_INCAGI"_qs;
    QTest::newRow("typed text that is no entry") << true << -1 << u"increase agi"_qs << u"increase agi"_qs;
    QTest::newRow("an entry this installation has no skill for")
        << true << 14 << u"Lightening Bolt"_qs << u"Lightening Bolt"_qs;
    QTest::newRow("no database: not the bot's name") << false << 23 << u"Increase AGI"_qs << u"AL_INCAGI"_qs;
    QTest::newRow("no database: the bot's name") << false << 22 << u"Heal"_qs << u"Heal"_qs;
}

void TstSkills::skillNameRule() {
    QFETCH(bool, database);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, written);
    Installation inst;
    if (database)
        prepareDatabase(inst);
    else
        inst.write(u"control/config.txt"_qs, kConfig);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    buildEveryPart(*w);
    // Confirms that the case really runs with or without a database; otherwise the name might come
    // from the other source and pass by chance.
    QCOMPARE(w->DM->isOpen(), database);
    auto* combo = w->Form1->findChild<QComboBox*>(u"CBattack"_qs);
    combo->setCurrentIndex(index);
    if (index < 0) combo->setEditText(text);
    w->Form1->findChild<QPushButton*>(u"BSKattack"_qs)->click();
    // Only the first line is compared, since the name stands nowhere else in it and
    // composeOnThePage() covers the rest. value(0) gives an empty string when the button added
    // nothing, which fails the check without a crash.
    QCOMPARE(memoLinesOf(w->Form1).value(0), u"attackSkillSlot "_qs + written + u" {"_qs);
    QCOMPARE(combo->currentText(), text);
}

void TstSkills::everyBuilderEntryMeansItsSkillToTheBot_data() {
    QTest::addColumn<bool>("database");
    QTest::newRow("built-in names") << false;
    QTest::newRow("database of today's tables") << true;
}

// Each entry of the builder, as written, read back the way today's bot reads a skill in config.txt
// (a handle, else the first id whose name it is, ignoring case) from its own tables.
void TstSkills::everyBuilderEntryMeansItsSkillToTheBot() {
    QFETCH(bool, database);
    NBL_REQUIRE_SHARED(u"openkore/current/tables"_qs, tablesDir);
    const QString tables = tablesDir + u'/';
    // Takes the translated table where it exists and the plain one otherwise. A file that does not
    // open gives no lines, and the skills then show up as wrong below.
    auto lines = [&](const QString& a, const QString& b) {
        QFile f(QFile::exists(tables + a) ? tables + a : tables + b);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n') : QStringList();
    };
    // The ordered QMap matters: the loop further down walks it by rising id, so the first id
    // stored for a name is the lowest. With a QHash the winner among equal names would be left to
    // chance.
    QMap<int, QString> handleById;
    for (const QString& line :
         lines(u"translated/kRO_english/SKILL_id_handle.txt"_qs, u"SKILL_id_handle.txt"_qs)) {
        const QStringList parts = line.simplified().split(u' ');
        bool ok = false;
        const int id = parts.value(0).toInt(&ok);
        // Lines that do not begin with a number, such as comments and empty lines, fall out here.
        // Of two lines with the same id the first counts.
        if (ok && parts.size() >= 2 && !handleById.contains(id)) handleById.insert(id, parts.at(1));
    }
    QHash<QString, QString> nameOfHandle;
    for (const QString& line :
         lines(u"translated/kRO_english/skillnametable.txt"_qs, u"skillnametable.txt"_qs)) {
        // A line has the form HANDLE#Name#, so the first two parts are enough. An empty line gives
        // one part and is skipped.
        const QStringList parts = line.split(u'#');
        if (parts.size() >= 2 && !nameOfHandle.contains(parts.at(0)))
            nameOfHandle.insert(parts.at(0), parts.at(1));
    }
    QSet<QString> handles;
    QHash<QString, int> firstIdOfName;
    for (auto it = handleById.cbegin(); it != handleById.cend(); ++it) {
        handles.insert(it.value());
        const QString name = nameOfHandle.value(it.value()).toLower();
        // Several handles can share one name. Only the lowest id is kept for it, so the skills
        // behind the other ids can be reached by handle alone, which is why blockSkillName() may
        // not always write the name.
        if (!name.isEmpty() && !firstIdOfName.contains(name)) firstIdOfName.insert(name, it.key());
    }
    // The handle is tried first and by exact case, then the name in lower case. -1 means that the
    // bot would find no skill, and it equals no entry's id.
    auto botReads = [&](const QString& written) {
        if (handles.contains(written)) return handleById.key(written);
        return firstIdOfName.value(written.toLower(), -1);
    };

    Installation inst;
    // Stays null in the run with built-in names. blockSkillName() gets that null and has to decide
    // without a database.
    std::unique_ptr<TDM> dm;
    if (database) {
        test::linkRealTables(inst, tablesDir, u"Localhost"_qs);
        ImportOptions o;
        o.root = inst.root();
        QVERIFY(importTables(o).ok);
        dm = std::make_unique<TDM>(nullptr, inst.root());
        QVERIFY(dm->isOpen());
    }
    const QList<BuilderSkill>& entries = builderSkills();
    QCOMPARE(entries.size(), 560);
    // Failures are gathered and reported together, since a changed table usually affects several
    // entries and the first alone would tell little.
    QStringList wrong;
    for (const BuilderSkill& entry : entries) {
        const QString written = blockSkillName(entry.text, entry.skillId, dm.get());
        if (botReads(written) != entry.skillId.toInt())
            wrong.append(entry.text + u" ("_qs + entry.skillId + u") -> "_qs + written);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_qs)));
    // A fixed example for both runs: the bare name "Defender" is not written for skill 257, the
    // handle is.
    QCOMPARE(blockSkillName(u"Defender"_qs, u"257"_qs, dm.get()), u"CR_DEFENDER"_qs);
}

void TstSkills::readOnlyMemoGetsNothing() {
    Installation inst;
    prepareDatabase(inst);
    // Written over the config that prepareDatabase() made. There is no "Block options" heading, so
    // the program has no place for new blocks and the memo is read-only, though it shows the Bash
    // block's file.
    inst.write(u"control/config.txt"_qs, "master Test\r\nattackSkillSlot Bash {\r\n}\r\n"); // no skill area
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    auto* memo = w->Form1->findChild<QPlainTextEdit*>(u"MSkills"_qs);
    QVERIFY(memo->isReadOnly());
    const QString before = memo->toPlainText();
    w->Form1->findChild<QPushButton*>(u"BSKself"_qs)->click();
    QVERIFY(selectRow(w->DM->ADOTable1, u"Profession"_qs, u"Мечник"_qs));
    // The second way into the memo. A read-only editor still accepts text set by the program, so
    // builder and browser each have to check before adding, and each has to tell the user why
    // nothing happened.
    w->FSkillConf->StringGrid1DblClick(1);
    QCOMPARE(memo->toPlainText(), before);
    QCOMPARE(log.texts.size(), 2);
    for (const QString& text : log.texts) {
        QVERIFY2(text.contains(u"Блок не добавлен"_qs), qPrintable(text));
        QVERIFY2(text.contains(u"Block options"_qs), qPrintable(text));
    }
}

void TstSkills::browserFormats_data() {
    QTest::addColumn<QString>("profession");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("lines");
    // Bash's marker line is built from the same facts the import uses, while the one for Heal is
    // written out, so the form of the line, "##### name #####", is pinned down as well.
    const QString bash = markerLine(facts().skillRussian.value(u"5"_qs));
    QTest::newRow("own format 1") << u"Мечник"_qs << u"Bash"_qs << 1
                                  << QStringList{bash, u"attackSkillSlot Bash {"_qs, u"\tlvl 10"_qs, u"}"_qs};
    // The stored format has CR LF inside. The expected lines carry no CR, which would otherwise
    // end up invisibly in the memo.
    QTest::newRow("own format 2, CR LF kept apart")
        << u"Мечник"_qs << u"Bash"_qs << 2
        << QStringList{bash, u"useSelf_skill Bash {"_qs, u"\tlvl 1"_qs, u"}"_qs};
    // Row numbers begin at 1 and the skill's own formats come first. Bash has two, so the first
    // template is row 3; for Heal, which has none, the same template is row 1.
    QTest::newRow("templates follow the own formats")
        << u"Мечник"_qs << u"Bash"_qs << 3 << QStringList{bash} + templateLines(0, u"Bash"_qs);
    QTest::newRow("no own formats: templates from row 1")
        << u"Послушник"_qs << u"Heal"_qs << 1
        << QStringList{u"##### Лечение #####"_qs} + templateLines(0, u"Heal"_qs);
    QTest::newRow("party template") << u"Послушник"_qs << u"Heal"_qs << 4
                                    << QStringList{u"##### Лечение #####"_qs} + templateLines(3, u"Heal"_qs);
    // With no blank to put the name before, the blank and the name land at the front of the text
    // X, giving " HealX".
    QTest::newRow("template without a blank")
        << u"Послушник"_qs << u"Heal"_qs << 5 << QStringList{u"##### Лечение #####"_qs, u" HealX"_qs};
    // Heal has five rows, all templates. Row 6 gives an empty block, as does row 1 for a
    // profession that has no skills.
    QTest::newRow("beyond the list") << u"Послушник"_qs << u"Heal"_qs << 6 << QStringList();
    QTest::newRow("profession without skills") << u"Новичок"_qs << QString() << 1 << QStringList();
}

// Works on the TDM alone, without a window. Choosing a profession refills ADOQuery1 with its
// skills, and choosing a skill there decides the formats, so the rows have to be selected in this
// order.
void TstSkills::browserFormats() {
    QFETCH(QString, profession);
    QFETCH(QString, skill);
    QFETCH(int, row);
    QFETCH(QStringList, lines);
    Installation inst;
    prepareDatabase(inst);
    TDM dm(nullptr, inst.root());
    QVERIFY2(dm.isOpen(), qPrintable(dm.stateText()));
    QVERIFY(selectRow(dm.ADOTable1, u"Profession"_qs, profession));
    if (skill.isEmpty()) {
        // With no skill to look up, the query for formats is not even opened, and
        // chosenSkillBlock() below has to cope with that.
        QCOMPARE(dm.ADOQuery1->recordCount(), 0);
        QCOMPARE(dm.formatRows(), QStringList());
        QVERIFY(!dm.ADOQuery2->isOpen());
    } else {
        QVERIFY(selectRow(dm.ADOQuery1, u"skills_name"_qs, skill));
        const QStringList templates = {u"Атакующий"_qs, u"Комбо"_qs, u"На себя"_qs, u"На партию"_qs,
                                       u"Без пробела"_qs};
        // Bash lists its two own formats and then all five templates, although "Атакующий" and "На
        // себя" appear twice that way. ownFormatCount() tells where the templates begin.
        const QStringList expected =
            skill == u"Bash" ? QStringList{u"Атакующий"_qs, u"На себя"_qs} + templates : templates;
        QCOMPARE(dm.formatRows(), expected);
        QCOMPARE(dm.ownFormatCount(), skill == u"Bash" ? 2 : 0);
    }
    QCOMPARE(chosenSkillBlock(&dm, row), lines);
    // The same row again gives the same block: the skill's own formats are in place again.
    QCOMPARE(chosenSkillBlock(&dm, row), lines);
    // After a template was read, row 1 must still be Bash's own format. A query left on the
    // templates would give the wrong text here.
    if (skill == u"Bash") QCOMPARE(chosenSkillBlock(&dm, 1).value(1), u"attackSkillSlot Bash {"_qs);
}

void TstSkills::browserWritesTheHandleForASharedName() {
    Installation inst;
    prepareDatabase(inst);
    {
        // A skill of a lower id called "Heal" too: the bot would read "Heal" as that one.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"shared name"_qs);
        db.setDatabaseName(resolvePath(inst.root(), u"Data/rodb.db"_qs));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(u"INSERT INTO skills VALUES ('3', 'NPC_HEAL', 'Heal', '', 'heal')"_qs));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"shared name"_qs);
    // Opened only after the extra skill is in the table, so whatever it reads at the start
    // includes the shared name.
    TDM dm(nullptr, inst.root());
    QVERIFY(selectRow(dm.ADOTable1, u"Profession"_qs, u"Послушник"_qs));
    QVERIFY(selectRow(dm.ADOQuery1, u"skills_name"_qs, u"Heal"_qs));
    // The marker line still carries the Russian name for the reader; only the name inside the
    // block, which the bot reads, becomes the handle.
    QCOMPARE(chosenSkillBlock(&dm, 1),
             QStringList{u"##### Лечение #####"_qs} + templateLines(0, u"AL_HEAL"_qs));
}

// Follows the browser as a user does: open it from the builder tab, choose a profession, then
// double-click a format. The browserFormats() cases cover the text of the blocks, so here the link
// between grids, datasets and memo counts.
void TstSkills::browserWindow() {
    Installation inst;
    prepareDatabase(inst);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    w->Form1->findChild<QPushButton*>(u"BSkillAdd"_qs)->click();
    QVERIFY(QTest::qWaitForWindowExposed(w->FSkillConf));
    QCOMPARE(w->FSkillConf->windowTitle(), u"NBL: База по скиллам"_qs);
    auto* professions = w->FSkillConf->findChild<QTableView*>(u"DBGrid1"_qs);
    auto* skills = w->FSkillConf->findChild<QTableView*>(u"DBGrid2"_qs);
    auto* formats = w->FSkillConf->findChild<QTableWidget*>(u"StringGrid1"_qs);
    QCOMPARE(professions->model()->headerData(0, Qt::Horizontal).toString(), u"Профессия"_qs);
    QCOMPARE(skills->model()->headerData(0, Qt::Horizontal).toString(), u"Skill (rus)"_qs);
    QCOMPARE(skills->model()->headerData(1, Qt::Horizontal).toString(), u"Skill (eng)"_qs);
    // Choosing in the grids drives the datasets.
    int swordsman = -1;
    for (int r = 0; r < professions->model()->rowCount(); ++r)
        if (professions->model()->index(r, 0).data().toString() == u"Мечник") swordsman = r;
    // Setting the current index through the selection model has the same effect as a click or an
    // arrow key, and the dataset must follow it. The skill grid then shows the one skill of that
    // profession.
    professions->selectionModel()->setCurrentIndex(professions->model()->index(swordsman, 0),
                                                   QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    QCOMPARE(w->DM->ADOTable1->field(u"Profession"_qs), u"Мечник"_qs);
    QCOMPARE(skills->model()->rowCount(), 1);
    // Two formats of Bash's own and five templates. The skill needs no click, as the first row of
    // the new list is current at once.
    QCOMPARE(formats->rowCount(), 7);
    QCOMPARE(formats->item(0, 0)->text(), u"Атакующий"_qs);
    QCOMPARE(formats->columnWidth(0), formats->width() - 26);
    // A double click appends, twice if done twice, and leaves the window and its choice as they were.
    auto* memo = w->Form1->findChild<QPlainTextEdit*>(u"MSkills"_qs);
    formats->setCurrentCell(2, 0);
    // The signal is emitted directly, so the test does not depend on where the cell lies on the
    // screen. Grid row 2 counts from 0 and is the first template, row 3 for chosenSkillBlock().
    Q_EMIT formats->cellDoubleClicked(2, 0);
    Q_EMIT formats->cellDoubleClicked(2, 0);
    const QStringList block =
        QStringList{markerLine(facts().skillRussian.value(u"5"_qs))} + templateLines(0, u"Bash"_qs);
    QCOMPARE(memoLinesOf(w->Form1), block + block);
    QVERIFY(w->FSkillConf->isVisible());
    QCOMPARE(formats->currentRow(), 2);
    QVERIFY(!memo->document()->isEmpty());
    QCOMPARE(log.texts, QStringList());
}

void TstSkills::browserOffersImport_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("built") << true;
    QTest::newRow("declined") << false;
}

// The database is missing here on purpose: the tables are written but not imported. The question
// must come when the browser is first shown and not at the start, which would bother users who
// never open it.
void TstSkills::browserOffersImport() {
    QFETCH(bool, answer);
    Installation inst;
    test::writeFixtureTables(inst);
    inst.write(u"control/config.txt"_qs, kConfig);
    MessageLog log;
    QStringList questions;
    // The handler refers to locals of this test and is kept globally, so it has to be cleared
    // before the function ends.
    setImportQuestionHandler([&](const QString& q) {
        questions.append(q);
        return answer;
    });
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QCOMPARE(w->DM->state(), TDM::State::Missing); // the start asks nothing
    QCOMPARE(questions.size(), 0);
    w->Form1->show();
    w->Form1->findChild<QPushButton*>(u"BSkillAdd"_qs)->click();
    // Waits, because the question may come after the click has returned, once the window is shown.
    QTRY_COMPARE(questions.size(), 1);
    QVERIFY(questions.first().contains(u"ещё нет"_qs));
    auto* professions = w->FSkillConf->findChild<QTableView*>(u"DBGrid1"_qs);
    auto* state = w->FSkillConf->findChild<QLabel*>(u"LState"_qs);
    if (answer) {
        QTRY_VERIFY(w->DM->isOpen());
        // The grid must be filled without the window being opened again: one row for each job in
        // the facts.
        QCOMPARE(professions->model()->rowCount(), int(facts().jobs.size()));
        QVERIFY(!state->isVisible());
        QCOMPARE(log.texts.size(), 1);
        QVERIFY(log.texts.first().contains(u"Справочная база построена"_qs));
    } else {
        // After a refusal the window stays usable. It says what is missing and offers the button,
        // so the import can still be started by hand.
        QVERIFY(!w->DM->isOpen());
        QCOMPARE(professions->model()->rowCount(), 0);
        QVERIFY(state->isVisible());
        QVERIFY(state->text().contains(u"ещё нет"_qs));
        QVERIFY(w->FSkillConf->findChild<QPushButton*>(u"BImport"_qs)->isVisible());
    }
    // Shown again, it does not ask again.
    w->FSkillConf->hide();
    w->FSkillConf->show();
    // Lets the event loop run for a moment, so that a question queued by showing the window would
    // have arrived before the count is checked.
    QTest::qWait(20);
    QCOMPARE(questions.size(), 1);
    // The trader search and the item list make the same offer while the database is not open.
    w->FItemBase->show();
    w->FDB->show();
    QTest::qWait(20);
    // Once built, the database is open and nobody asks again. When declined, each of the two other
    // windows asks once for itself: 1 + 2 = 3.
    QCOMPARE(questions.size(), answer ? 1 : 3);
    setImportQuestionHandler({});
}

void TstSkills::databaseWithoutMaster_data() {
    QTest::addColumn<QString>("chosen"); // empty: the choice is cancelled
    QTest::newRow("a server chosen") << u"Test"_qs;
    QTest::newRow("no server chosen") << QString();
}

// The config names no server, so an import cannot know which server's tables to take. It has to
// offer the servers it finds and explain the lack.
void TstSkills::databaseWithoutMaster() {
    QFETCH(QString, chosen);
    Installation inst;
    test::writeFixtureTables(inst);
    inst.write(u"control/config.txt"_qs, "master \n");
    inst.remove(u"tables/items.txt"_qs); // as on stock OpenKore
    MessageLog log;
    QStringList offered;
    QString choiceText;
    // Stands in for the dialog and records what it was given. An empty return value means that the
    // user cancelled.
    context().serverChoice = [&](const QString& text, const QStringList& servers) -> QString {
        choiceText = text;
        offered = servers;
        return chosen;
    };
    // Agrees only if the question contains the advice about the server. If that text were missing,
    // the import would not start and the wait for offered would fail.
    setImportQuestionHandler([](const QString& q) {
        // Even the question says what the bot lacks.
        return q.contains(serverFixText());
    });
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->FItemBase->show();
    // Both servers of the fixture, in alphabetical order.
    QTRY_COMPARE(offered, (QStringList{u"Other"_qs, u"Test"_qs}));
    QVERIFY2(choiceText.contains(serverFixText()), qPrintable(choiceText));
    QCOMPARE(w->DM->isOpen(), !chosen.isEmpty());
    // The choice is remembered in the ini file for the next import. After a cancel nothing is
    // stored and the value reads as empty.
    QCOMPARE(NblIni::value(inst.root(), u"import"_qs, u"server"_qs), chosen);
    const QList<QWidget*> windows{w->FItemBase, w->FDB, w->FSkillConf};
    // A bracket in a caption introduces the warning about a different server. Right after the
    // import there is nothing to warn about, even though the config still names no server.
    for (QWidget* window : windows)
        QVERIFY2(!window->windowTitle().contains(u'('), qPrintable(window->windowTitle()));
    if (!chosen.isEmpty()) {
        // A database for another server than the bot's opens, and says so in every caption.
        inst.write(u"control/config.txt"_qs, "master Other\n");
        // The config changed on disk, and reconnecting compares it with the server the database
        // was built for. The database must open in spite of the mismatch, so the warning in the
        // captions is the user's only sign of it.
        QVERIFY(w->DM->reconnect());
        for (QWidget* window : windows)
            QVERIFY2(window->windowTitle().contains(u"база для сервера «Test», а выбран сервер «Other»"_qs),
                     qPrintable(window->windowTitle()));
        QCOMPARE(w->FItemBase->windowTitle(),
                 u"NBL: Список Вещей (база для сервера «Test», а выбран сервер «Other»)"_qs);
    }
    context().serverChoice = {};
    setImportQuestionHandler({});
}

// The counts are the same for both memos, as each key line has its explanation beside it. The
// first line belongs to the explanations; the keys are compared with helpPages() in the test.
void TstSkills::helpWindowPages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    QTest::newRow("attackSkillSlot") << 0 << 44 << u"АтакующийСкилл НАЗВАНИЕ {"_qs;
    QTest::newRow("comboSkillSlot") << 1 << 7 << u"КомбоСкилл НАЗВАНИЕ {"_qs;
    QTest::newRow("selfSkillSlot") << 2 << 26 << u"СкиллНаСебя НАЗВАНИЕ {"_qs;
    QTest::newRow("partySkillSlot") << 3 << 38 << u"СкиллНаПартию НАЗВАНИЕ {"_qs;
}

// The two memos are read across, line by line, so the window is only right if they match in line
// count, font and top edge and never scroll apart.
void TstSkills::helpWindowPages() {
    QFETCH(int, page);
    QFETCH(int, lines);
    QFETCH(QString, first);
    Installation inst;
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    TFHlpSk* help = w->FHlpSk;
    auto* keys = help->findChild<QPlainTextEdit*>(u"Memo1"_qs);
    auto* explanations = help->findChild<QPlainTextEdit*>(u"Memo2"_qs);
    // Before any click: the attack page.
    QCOMPARE(keys->document()->blockCount(), 44);
    // The page is chosen while the window is still hidden, so the layout has to be right at the
    // first showing as well as after a click.
    help->findChild<QRadioButton*>(QString::fromLatin1(helpPages()[page].radio))->click();
    help->show();
    QCOMPARE(keys->document()->blockCount(), lines);
    QCOMPARE(explanations->document()->blockCount(), lines);
    QCOMPARE(explanations->document()->firstBlock().text(), first);
    QCOMPARE(keys->document()->lastBlock().text(), u"}"_qs);
    // Level line for line: the same font, nothing to scroll, nothing cut at the right.
    QCOMPARE(keys->font(), explanations->font());
    QCOMPARE(keys->verticalScrollBar()->maximum(), 0);
    QCOMPARE(explanations->verticalScrollBar()->maximum(), 0);
    QCOMPARE(keys->y(), explanations->y());
    const QFontMetrics fm(keys->font());
    for (QTextBlock b = keys->document()->firstBlock(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        // Only the beginning is compared, because a line in the memo may go on after the text of
        // the table.
        QVERIFY2(text.startsWith(QString::fromUtf16(helpPages()[page].lines[b.blockNumber()].keys)),
                 qPrintable(text));
        // A tab is measured as four blanks, since horizontalAdvance() on a plain string does not
        // apply the editor's tab stops. Up to 8 pixels more than the viewport are accepted for the
        // key column.
        QVERIFY2(fm.horizontalAdvance(QString(text).replace(u'\t', u"    "_qs)) <=
                     keys->viewport()->width() + 8,
                 qPrintable(text));
    }
    for (QTextBlock b = explanations->document()->firstBlock(); b.isValid(); b = b.next())
        QVERIFY2(fm.horizontalAdvance(b.text()) <= explanations->viewport()->width(), qPrintable(b.text()));
    QVERIFY(help->findChild<QRadioButton*>(QString::fromLatin1(helpPages()[page].radio))->isChecked());
}

void TstSkills::toolWindowsBesideTheMainWindow() {
    Installation inst;
    inst.write(u"control/config.txt"_qs, kConfig);
    MessageLog log;
    // Declines the import, because without a database the browser asks for one when it is shown,
    // and this test is only about windows.
    setImportQuestionHandler([](const QString&) { return false; });
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->Form1));
    // The frame with title bar and borders counts for the placing. It is known only once the
    // window is exposed, hence the wait before.
    const QRect frame = w->Form1->frameGeometry();
    // x() + width() is the first column outside the frame. QRect::right() would be one pixel less,
    // for historical reasons in Qt, and the exact comparison below would fail.
    const QPoint beside(frame.x() + frame.width(), frame.y() + 60);
    const QRect free = w->Form1->screen()->availableGeometry();
    // Beside the main window where the screen has room; whole on the screen in any case.
    auto placed = [&](QWidget* tool) {
        // Two outcomes are right, depending on the screen. If the tool window fits at that point
        // it must be exactly there; if not, it may be anywhere as long as it is entirely visible.
        // A small test screen therefore does not fail the test.
        if (free.contains(QRect(beside, tool->frameGeometry().size()))) return tool->pos() == beside;
        return free.contains(tool->frameGeometry());
    };
    auto* toggle = w->Form1->findChild<QToolButton*>(u"SBHlpSk"_qs);
    toggle->click();
    QVERIFY(w->FHlpSk->isVisible());
    QVERIFY(placed(w->FHlpSk));
    // Opening the help must leave the keyboard with the main window, so that the user can go on
    // typing. Activation arrives from the window system later, so it is waited for.
    QTRY_VERIFY(w->Form1->isActiveWindow());
    // The same button closes the window again, whereas BSkillAdd below only opens its window.
    toggle->click();
    QVERIFY(!w->FHlpSk->isVisible());
    w->Form1->findChild<QPushButton*>(u"BSkillAdd"_qs)->click();
    QVERIFY(w->FSkillConf->isVisible());
    QVERIFY(placed(w->FSkillConf));
    setImportQuestionHandler({});
}

QTEST_MAIN(TstSkills)
#include "tst_skills.moc"
