/*
 * Checks the macro linter in three ways: by tables of small texts with the findings they must
 * give, by comparison with the plugin's own Perl code run as a separate process, and by random
 * edits that must leave an incremental linter equal to a fresh one. The comparison tests feed the
 * same input to both sides, match the answers by file or by position and collect the differences
 * in a list, so one run reports many. They skip when perl or the plugin is absent. Findings count
 * lines from 0, the plugin's words and the tables from 1, so conversions by one are needed
 * throughout.
 */
#include "core/check/MacroLint.h"

#include "LintTestKit.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace nbl;
using namespace nbl::test;

namespace {

QString pluginDir() {
    return sharedPath(QStringLiteral("openkore/current/plugins/macro"));
}

// What the plugin said about one file. `ok` starts as true and turns false when the script reports
// anything but "ok" for the reading. The line in a warning is the number printed in the plugin's
// words, or 0 when they name none; compareWithParser() adds one to a finding's line to match it.
struct BotWords {
    bool ok = true;
    // The file warned of (the read one or one it includes), line from 0, the words without the path.
    QList<QStringList> warnings; // {path, line, words}
};

// The plugin's own Parser.pm on every file, in one perl process.
QHash<QString, BotWords> runParser(const QStringList& files) {
    // The script's output is a stream of records marked by their first character: \x01 names the
    // file that the following records belong to, \x02 gives the outcome of its reading and \x03
    // carries one warning. `file` therefore holds over from line to line, and a \x01 record has to
    // come before the others.
    QHash<QString, BotWords> result;
    const QStringList out = runPerlOnFiles("macroparse_many.pl", {pluginDir()}, files);
    static const QRegularExpression lineNo(QStringLiteral(R"( in line (\d+) \()"));
    QString file;
    for (const QString& line : out) {
        if (line.startsWith(u'\x01')) {
            file = line.mid(1);
            result.insert(file, BotWords());
        } else if (line.startsWith(u'\x02')) {
            result[file].ok = line.mid(1) == QLatin1String("ok");
        } else if (line.startsWith(u'\x03')) {
            // The words are all that follows the first tab, so later tabs inside a warning are
            // kept.
            QString words = line.section(u'\t', 1);
            const QString warned = words.section(QStringLiteral(": "), 0, 0);
            words.replace(warned, QFileInfo(warned).fileName());
            const QRegularExpressionMatch m = lineNo.match(words);
            // A missing include also makes the reading fail, which `ok` carries already. The
            // linter's side treats its include finding the same way, as a stop and not as a
            // warning, so keeping this one would leave it without a partner.
            if (words.contains(QLatin1String("Include file not found"))) continue; // seen as the fail
            result[file].warnings.append({QFileInfo(warned).absoluteFilePath(),
                                          QString::number(m.hasMatch() ? m.captured(1).toInt() : 0), words});
        }
    }
    return result;
}

// Both ways: every warning of the plugin's reading has a finding on its line with its words, and
// every finding that quotes the plugin's reading is one it warns; the reading fails exactly when
// a finding says it stops.
void compareWithParser(const QString& file, const BotWords& bot, QStringList* faults) {
    // An unreadable file is a fault of its own: with nothing to lint, the comparison ends here.
    QByteArray bytes;
    QString error;
    if (!readFileBytes(file, &bytes, &error)) {
        faults->append(error);
        return;
    }
    MacroLinter linter;
    // Names after !include are looked up from this file's folder, so the path is given before the
    // text is read.
    linter.setFilePath(file);
    linter.setText(botLines(decodeText(bytes)));
    std::vector<Finding> findings = linter.findings();
    // Findings inside included files are kept apart by the linter, but the plugin warns of them in
    // the same run, so both lists are joined before comparing.
    for (const Finding& f : linter.includedFindings())
        findings.push_back(f);
    // Each entry is {absolute path, line from 1, words}, the same shape as BotWords::warnings, so
    // whole entries can be compared. Being a set, it folds repeats: a file included twice gives
    // its warnings once on either side.
    QSet<QStringList> ours;
    bool stops = false;
    // A finding names an included file relative to the folder of the file being linted, and has an
    // empty name for that file itself.
    const QDir folder = QFileInfo(file).absoluteDir();
    for (const Finding& f : findings) {
        // Only an unclosed block or a failed include in the file itself counts as a stop. Findings
        // that are neither a stop nor a reading warning, such as a goto without its label, are
        // left out, because the parser's reading does not report them.
        if (f.file.isEmpty() && (f.code == QLatin1String("unclosed") || f.code == QLatin1String("include")))
            stops = true;
        else if (f.readingWarning)
            ours.insert({QFileInfo(f.file.isEmpty() ? file : folder.filePath(f.file)).absoluteFilePath(),
                         QString::number(f.line + 1), f.bot});
    }
    const QSet<QStringList> theirs(bot.warnings.begin(), bot.warnings.end());
    // The two differences cover both directions: first what the plugin warns of and the linter
    // misses, then what the linter quotes and the plugin never said. A warning with the right
    // words on the wrong line shows up in both.
    for (const QStringList& w : theirs - ours)
        faults->append(QStringLiteral("%1: the plugin warns in %2, line %3, we do not: %4")
                           .arg(file, w.at(0), w.at(1), w.at(2)));
    for (const QStringList& w : ours - theirs)
        faults->append(QStringLiteral("%1: we quote the plugin in %2, line %3, it does not: %4")
                           .arg(file, w.at(0), w.at(1), w.at(2)));
    // Equal values mean disagreement here, as `stops` and `ok` are opposites: true and true is a
    // stop claimed for a reading that succeeds, false and false a failed reading without a finding
    // that says so.
    if (stops == bot.ok)
        faults->append(QStringLiteral("%1: the plugin's reading %2, we %3")
                           .arg(file, bot.ok ? QStringLiteral("succeeds") : QStringLiteral("fails"),
                                stops ? QStringLiteral("say it stops") : QStringLiteral("do not")));
}

// Lines for the random tests to put into otherwise sensible text. Many are near misses of real
// syntax, such as call{ without a blank or els{ for else {, and unbalanced braces move the block
// limits of everything that follows. A line of just 0 is worth having because Perl takes that
// string for false. The include names a file that is not there, so it ends the reading at that
// point.
const QStringList kPieces = {QStringLiteral("{"),
                             QStringLiteral("}"),
                             QStringLiteral("} else {"),
                             QStringLiteral("} elsif ($a) {"),
                             QStringLiteral("call {"),
                             QStringLiteral("call{"),
                             QStringLiteral("if ($a) {"),
                             QStringLiteral("else {"),
                             QStringLiteral("case (1) {"),
                             QStringLiteral("switch ($x) {"),
                             QStringLiteral("macro m {"),
                             QStringLiteral("automacro am {"),
                             QStringLiteral("sub s {"),
                             QStringLiteral("hp < 5"),
                             QStringLiteral("InMap x"),
                             QStringLiteral("call m"),
                             QStringLiteral("stray"),
                             QStringLiteral("stray words"),
                             QStringLiteral("# c"),
                             QStringLiteral("log x # y"),
                             QStringLiteral("0"),
                             QStringLiteral("  "),
                             QStringLiteral("\t}"),
                             QStringLiteral("!include nowhere.txt"),
                             QStringLiteral("els{"),
                             QStringLiteral("macro{"),
                             QStringLiteral("x {"),
                             QStringLiteral("} x {"),
                             QStringLiteral("run-once 1"),
                             QStringLiteral("\xc2\xa0}"),
                             QStringLiteral("lock am; call m")};

// Takes in texts written for eventMacro as well: the macro plugin does not know that syntax, so
// they yield many lines it warns of.
QStringList fixtureFiles() {
    return lintFixtureFiles({"macros.txt", "odd.txt", "nbsp.txt", "bom.txt", "includes.txt"},
                            sharedPath(QStringLiteral("openkore/current/plugins/eventMacro/test/textfiles")));
}

// Looks for Parser.pm only, and also guards the tests that run the plugin's value checks and its
// Script.pm; one file is taken as the sign that the plugin folder is there.
bool haveParser() {
    return havePerlAnd(pluginDir() + QStringLiteral("/Macro/Parser.pm"));
}

} // namespace

// Qt Test pairs slots by name: a slot ending in _data fills a table, and the slot without that
// ending then runs once for each row. A data slot whose test is renamed alone is no longer found,
// and the test's QFETCH fails.
class TestMacroLint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsEachCode_data();
    void findsEachCode();
    void acceptsSoundMacros_data();
    void acceptsSoundMacros();
    void quotesTheBot();
    void includes();
    void includedFilesReadInPlace_data();
    void includedFilesReadInPlace();
    void badInputIsAFinding_data();
    void badInputIsAFinding();
    void agreesWithThePluginOnFixtures();
    void agreesWithThePluginOnMutatedFiles();
    void valuesAsThePluginTakesThem();
    void refusalsInTheBotsWords();
    void incrementalIsFull();
    void rereadsOnlyWhatChanged();
};

// Each row is a text, the code it must produce, the line from 1 and the exact message. The text
// may produce other findings too, since findsEachCode() picks the first one with the code and
// ignores the rest. The messages are compared word for word, so a change of wording in the linter
// has to be made here as well.
void TestMacroLint::findsEachCode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("line"); // from 1
    QTest::addColumn<QString>("message");
    // The texts and messages are decoded as UTF-8 because the messages hold Cyrillic letters;
    // Latin-1 is enough for the codes.
    const auto row = [](const char* name, const char* text, const char* code, int line, const char* message) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromLatin1(code) << line
                            << QString::fromUtf8(message);
    };
    row("unclosed macro", "macro a {\n  do sit\n", "unclosed", 1,
        "Блок «macro a» не закрыт: после запуска бота automacro не сработают");
    row("if eats the macro's brace", "macro a {\n  if ($x > 1) {\n    do sit\n}\n", "unclosed", 1,
        "Блок «macro a» не закрыт: после запуска бота automacro не сработают");
    row("misspelt block", "makro a {\n  do sit\n}\n", "strange-block", 1, "Блок «makro a» бот пропустит");
    row("brace on its own line", "macro a\n{\n  do sit\n}\n", "strange-block", 2,
        "«{» — в конце строки заголовка");
    row("lone } else {", "macro a {\n  do sit\n} else {\n  do stand\n}\n", "else-alone", 3,
        "«} else {» без открытого if: строка пропущена");
    row("closed too early", "macro a {\n  do sit\n}\n  do stand\n}\n", "outside", 4,
        "Строка вне блоков: бот её пропустит — блок закрыт в строке 3");
    row("text before any block", "do sit\n", "outside", 1, "Строка вне блоков: бот её пропустит");
    row("call{ in an automacro", "automacro a {\n  hp < 5\n  call{\n}\n", "not-pair", 3,
        "У «call{» нет значения");
    row("misspelt condition", "automacro a {\n  hpp < 5\n  call b\n}\nmacro b {\n}\n", "am-keyword", 2,
        "Неизвестное условие automacro «hpp»");
    // Condition names are case-sensitive: Hp is unknown although hp is a condition.
    row("condition in other case", "automacro a {\n  Hp < 5\n  call b\n}\nmacro b {\n}\n", "am-keyword", 2,
        "Неизвестное условие automacro «Hp»");
    row("missing include", "!include other.txt\n", "include", 1,
        "Файл «other.txt» не найден: бот прервёт загрузку");
    // On Linux a backslash is an ordinary character of a file name, so this asks for one file with
    // an odd name and not for a file in inc. On Windows the row is skipped.
    row("Windows path on Linux", "!include inc\\more.txt\n", "include", 1,
        "Файл «inc\\more.txt» не найден: бот прервёт загрузку");
    row("call of a missing macro", "macro a {\n  call b\n}\n", "call", 2, "macro «b» не найден");
    row("automacro calls a missing macro", "automacro a {\n  hp < 5\n  call b\n}\n", "call", 3,
        "macro «b» не найден");
    row("automacro without call", "automacro a {\n  hp < 5\n}\n", "no-call", 1, "У automacro нет call");
    row("goto a missing label", "macro a {\n  goto loop\n}\n", "goto", 2, "Метки «loop» нет в macro «a»");
    row("goto a label of another macro", "macro a {\n  :loop\n}\nmacro b {\n  goto loop\n}\n", "goto", 5,
        "Метки «loop» нет в macro «b»");
    row("end without while", "macro a {\n  end heal\n}\n", "end", 2, "Нет «while … as heal»");
    row("while ($i < 10){", "macro a {\n  while ($i < 10){\n  $i++\n  }\n}\n", "while", 2,
        "Цикл: «while (…) as МЕТКА» … «end МЕТКА»");
    // With the end missing, the finding goes to the while line, the place where the loop starts.
    row("while without end", "macro a {\n  while ($i < 10) as loop\n  $i++\n}\n", "while", 2,
        "Цикл: «while (…) as МЕТКА» … «end МЕТКА»");
    row("assignment without blanks", "macro a {\n  $x=5\n}\n", "assign", 2, "Пишите «$имя = значение»");
    row("set orphan kill", "macro a {\n  set orphan kill\n}\n", "set", 2,
        "set: macro_delay, repeat, overrideAI, exclusive, orphan");
    row("set repeat from a variable", "macro a {\n  set repeat $n\n}\n", "set", 2,
        "set: macro_delay, repeat, overrideAI, exclusive, orphan");
    row("if with a command", "macro a {\n  if ($x > 1) do sit\n}\n", "if-then", 2,
        "После if бот выполнит только goto, call, stop или «{»");
    // The only difference from a sound if is the blank missing before the brace, which is enough
    // for the brace not to be taken as the start of a block.
    row("if ($a){", "macro a {\n  if ($a){\n    do sit\n  }\n}\n", "if-then", 2,
        "После if бот выполнит только goto, call, stop или «{»");
    row("&& and ||", "macro a {\n  if ($a > 1 && $b > 1 || $c > 1) goto x\n  :x\n}\n", "mixed-logic", 2,
        "&& и || вместе — только в скобках");
    row("unknown command", "macro a {\n  sit down\n}\n", "unknown", 2, "Неизвестная команда «sit»");
    row("do macro", "macro a {\n  do macro b\n}\nmacro b {\n}\n", "do-macro", 2,
        "Вместо «do macro b» — «call b»");
    row("do macro reset", "macro a {\n  do macro reset\n}\n", "do-macro", 2,
        "Вместо «do macro reset» — «release all»");
    row("do macro reset NAME", "macro a {\n  do macro reset buy\n}\n", "do-macro", 2,
        "Вместо «do macro reset buy» — «release buy»");
    row("do macro stop", "macro a {\n  do macro stop\n}\n", "do-macro", 2, "Вместо «do macro stop» — «stop»");
    row("do macro pause", "macro a {\n  do macro pause\n}\n", "do-macro", 2,
        "«do macro pause» внутри macro не работает");
    row("do macro set", "macro a {\n  do macro set x 1\n}\n", "do-macro", 2,
        "Вместо «do macro set x 1» — «$имя = значение»");
    row("do ai clear", "macro a {\n  do ai clear\n}\n", "do-macro", 2,
        "«do ai clear» внутри macro не работает");
    // From here on several rows put the statement after a semicolon. Such a sub-line goes by rules
    // of its own: a call is fine as a whole line but refused here, and findings still carry the
    // number of the whole line.
    row("do macro in a sub-line", "macro a {\n  $x = 1; do macro b\n}\nmacro b {\n}\n", "do-macro", 2,
        "Вместо «do macro b» — «call b»");
    row("do eval in a sub-line", "macro a {\n  log a; do eval 1\n}\n", "do-macro", 2,
        "«do eval» — только отдельной строкой, без «;»");
    row("release in a sub-line", "macro a {\n  log a; release buy\n}\n", "release", 2,
        "automacro «buy» не найден");
    // The tab is not part of the name: the message must say buy and nothing more.
    row("release after a tab", "macro a {\n  release \tbuy\n}\n", "release", 2, "automacro «buy» не найден");
    row("set in a sub-line", "macro a {\n  $x = 1; set orphan kill\n}\n", "set", 2,
        "set: macro_delay, repeat, overrideAI, exclusive, orphan");
    row("call in a sub-line", "macro a {\n  log a; call b\n}\nmacro b {\n}\n", "sub-line", 2,
        "«call b» — только отдельной строкой, без «;»");
    row("label in a sub-line", "macro a {\n  $x = 1; :here\n}\n", "sub-line", 2,
        "«:here» — только отдельной строкой, без «;»");
    row("assignment without blanks in a sub-line", "macro a {\n  log a; $x=1\n}\n", "assign", 2,
        "Пишите «$имя = значение»");
    row("release a missing automacro", "macro a {\n  release buy\n}\n", "release", 2,
        "automacro «buy» не найден");
    row("lock a missing automacro", "macro a {\n  lock buy\n}\n", "lock", 2, "automacro «buy» не найден");
    row("name with a blank", "macro my macro {\n  log x\n}\nmacro a {\n  call my macro\n}\n", "name-space", 5,
        "Пробел в имени: call возьмёт «my»");
    row("macro twice", "macro a {\n}\nmacro b {\n}\nmacro a {\n}\n", "duplicate", 5,
        "«a» уже в строке 1: останется последний (automacro: условия сольются)");
    row("orphan values", "automacro a {\n  orphan kill\n  call b\n}\nmacro b {\n}\n", "value", 2,
        "«orphan»: ожидается terminate, reregister или reregister_safe");
    row("run-once yes", "automacro a {\n  run-once yes\n  call b\n}\nmacro b {\n}\n", "value", 2,
        "«run-once»: ожидается 0 или 1");
    const auto value = [&](const char* name, const char* line, const char* message) {
        row(name, (QByteArray("automacro a {\n  ") + line + "\n  call b\n}\nmacro b {\n}\n").constData(),
            "value", 2, message);
    };
    // Only the order of the two signs is wrong: >= is a comparison, => is not.
    value("base with => ", "base => 10", "«base»: ожидается сравнение, например «>= 10»");
    // A range goes with equality but not with less-than: base = 1..10 is among the accepted values
    // further down.
    value("base < a range", "base < 1..10", "«base»: ожидается сравнение, например «>= 10»");
    value("hp with a blank before %", "hp < 50 %", "«hp»: ожидается сравнение, например «< 50%»");
    value("localtime without a leading zero", "localtime >= 8:30",
          "«localtime»: ожидается сравнение, например «>= 08:30»");
    value("console without quotes", "console You are dead",
          "«console»: ожидается «\"текст\"» или «/шаблон/»");
    value("pubm with two flags", "pubm /hi/ix", "«pubm»: ожидается «\"текст\"» или «/шаблон/»");
    value("item name with a blank, unquoted", "inventory Red Potion < 5",
          "«inventory»: ожидается «\"имя предмета\" < число»");
    value("var without a comparison", "var x", "«var»: ожидается «имя условие значение»");
    value("delay from a variable", "delay $d", "«delay»: ожидается число");
    value("location from a variable not named so", "location $1",
          "«location»: ожидается карта или «$переменная»");
    value("class from a variable not named so", "class $job-name",
          "«class»: ожидается профессия или «$переменная»");
    value("set without a value", "set x", "«set»: ожидается «имя значение»");
    row("eventMacro condition", "automacro a {\n  InMap prontera\n  call b\n}\nmacro b {\n}\n", "eventmacro",
        2, "Синтаксис eventMacro, а файл читает плагин macro");
}

void TestMacroLint::findsEachCode() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(int, line);
    QFETCH(QString, message);
#ifdef Q_OS_WIN
    if (QByteArray(QTest::currentDataTag()) == "Windows path on Linux")
        QSKIP("a backslash separates folders on Windows: the file is found there");
#endif
    // The path lies in the test data folder, so !include rows are looked up among real files; the
    // text itself comes from the row and not from macros.txt.
    const std::vector<Finding> findings =
        lintMacroLines(botLines(text), lintDataDir() + QStringLiteral("/macros.txt"));
    const auto it =
        std::find_if(findings.begin(), findings.end(), [&](const Finding& f) { return f.code == code; });
    // The iterator has to be checked before it is used below; on failure the message lists all
    // findings that were made.
    QVERIFY2(it != findings.end(), qPrintable(describe(findings)));
    QCOMPARE(it->line + 1, line);
    QCOMPARE(it->message, message);
    // A finding without a length would have nothing to underline in the editor.
    QVERIFY(it->length > 0);
}

// The counterpart of findsEachCode_data(): texts that must give no finding at all, many of them a
// small step away from a flagged row.
void TestMacroLint::acceptsSoundMacros_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("fixture") << readLines(lintDataDir() + QStringLiteral("/macros.txt")).lines.join(u'\n');
    // A name held in a variable is known only when the macro runs, so it can't be reported as
    // missing. The goto also shows that a label may come after the jump to it.
    QTest::newRow("names from a variable")
        << QStringLiteral("macro a {\n  call $next\n  release $am\n  lock all\n  goto x\n  :x\n}\n");
    // Neither the repeat count 3 nor the arguments after the two dashes belong to the name: both
    // calls mean macro b.
    QTest::newRow("call with repeat and arguments")
        << QStringLiteral("macro a {\n  call b 3\n  call b --x y\n}\nmacro b {\n  log $.param1\n}\n");
    QTest::newRow("automacro calls a name with a blank")
        << QStringLiteral("automacro a {\n  hp < 5\n  call my macro\n}\nmacro my macro {\n  log x\n}\n");
    QTest::newRow("sub lines and statements") << QStringLiteral(
        "macro a {\n  $x = 1; $y = 2\n  do c a; do c b\n  myHelper(1)\n  [\n  log x\n  ]\n  "
        "$x++\n  pause\n  stop\n}\n");
    // These two are the do macro forms that pass inside a macro, unlike those in the do-macro
    // rows. Both locks and the release are sound because automacro buy is defined.
    QTest::newRow("do macro list and status, locks in sub-lines") << QStringLiteral(
        "automacro buy {\n  hp < 5\n  call a\n}\nmacro a {\n  do macro list\n  do macro status\n"
        "  log x; lock all; release buy\n  lock\tbuy\n}\n");
    // Conditions that sit next to refused ones: hp < 50% passes where a blank before the percent
    // sign does not, and localtime >= 08:30 where 8:30 does not.
    QTest::newRow("values the plugin takes") << QStringLiteral(
        "automacro a {\n  priority -1\n  delay .5\n  timeout 1e3\n  hp < 50%\n  sp > $min%\n"
        "  base = 1..10\n  job != 50\n  zeny >= $z\n  localtime >= 08:30\n"
        "  inventory \"Red Potion\" < 5, Jellopy > 2\n  var x unset\n  varvar y =~ /a/\n"
        "  pubm /hi/i, 5\n  pm \"hi\", Bob\n  console /died/\n  player \"Bob\", 3\n"
        "  set x 1\n  orphan reregister_safe\n  run-once 1\n  call b\n}\nmacro b {\n}\n");
    QTest::newRow("comment and blank lines") << QStringLiteral("# only a comment\n\n   \n");
}

void TestMacroLint::acceptsSoundMacros() {
    QFETCH(QString, text);
    const std::vector<Finding> findings =
        lintMacroLines(botLines(text), lintDataDir() + QStringLiteral("/macros.txt"));
    QVERIFY2(findings.empty(), qPrintable(describe(findings)));
}

void TestMacroLint::quotesTheBot() {
    const std::vector<Finding> f =
        lintMacroLines(botLines(QStringLiteral("macro a {\n  goto x\n  log y\n  sit\n}\nstray\n")),
                       QStringLiteral("/x/control/macros.txt"));
    QCOMPARE(f.size(), size_t(3));
    QCOMPARE(f[0].bot, QStringLiteral("error in 0: cannot find label x"));
    QCOMPARE(f[1].bot, QStringLiteral("error in 2: syntax error"));
    QCOMPARE(f[2].bot, QStringLiteral("macros.txt: ignoring 'stray' in line 6 (munch, munch, strange food)"));
    QCOMPARE(f[2].severity, Severity::Warning);
    QCOMPARE(f[0].severity, Severity::Error);
    // The span is the name, where the line names it.
    QCOMPARE(f[0].column, 7);
    QCOMPARE(f[0].length, 1);
}

void TestMacroLint::includes() {
    // Defined in the included file: no "call" finding.
    const QString path = lintDataDir() + QStringLiteral("/macros.txt");
    auto f = lintMacroLines(
        botLines(QStringLiteral("!include inc/more.txt\nmacro a {\n  call fromInclude\n}\n")), path);
    QVERIFY2(f.empty(), qPrintable(describe(f)));
    // A file that includes itself.
    QTemporaryDir dir;
    // The text being linted includes loop.txt once, and that file includes itself. The check has
    // to notice the circle instead of following it without end, and report it as a single finding.
    QVERIFY(writeLines(dir.filePath(QStringLiteral("loop.txt")), {QStringLiteral("!include loop.txt")}));
    f = lintMacroLines(botLines(QStringLiteral("!include loop.txt\n")),
                       dir.filePath(QStringLiteral("macros.txt")));
    QCOMPARE(f.size(), size_t(1));
    QCOMPARE(f[0].code, QStringLiteral("include"));
    QVERIFY2(f[0].message.contains(QStringLiteral("включает сам себя")), qPrintable(f[0].message));
    // After a failed include the bot reads no further: nothing is said about what follows.
    f = lintMacroLines(botLines(QStringLiteral("!include none.txt\nstray\n")), path);
    // The stray line would be a finding of its own if the reading went on, so a size of 1 shows
    // that it stopped.
    QCOMPARE(f.size(), size_t(1));
}

void TestMacroLint::includedFilesReadInPlace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // "file:line: code", the included file's own lines
    const QStringList warns = {u"inc/warns.txt:1: outside"_qs, u"inc/warns.txt:3: else-alone"_qs,
                               u"inc/warns.txt:6: strange-block"_qs, u"inc/warns.txt:8: no-call"_qs};
    // Each finding in warns.txt is expected once although the file is included twice. The entry
    // that starts with a colon belongs to the including text itself.
    QTest::newRow("included twice, calls the including file, an include inside a macro")
        << readLines(lintDataDir() + QStringLiteral("/includes.txt")).lines.join(u'\n')
        << QStringList(warns + QStringList{u":7: unknown"_qs});
    QTest::newRow("the including file lacks the macro called")
        << u"!include inc/warns.txt\n"_qs << QStringList(warns + QStringList{u"inc/warns.txt:4: call"_qs});
    // The second include would bring the warnings of warns.txt; none are expected, because the
    // first one ends the reading.
    QTest::newRow("a failed include stops the reading")
        << u"!include inc/none.txt\n!include inc/warns.txt\n"_qs << QStringList{u":1: include"_qs};
}

void TestMacroLint::includedFilesReadInPlace() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const QString path = lintDataDir() + QStringLiteral("/includes.txt");
    // Brings both lists into the form used in the table, with nothing before the first colon for
    // the text's own findings. Both sides are sorted before comparing, so the order of findings
    // does not matter in this test.
    const auto summary = [](const MacroLinter& linter) {
        QStringList got;
        for (const Finding& f : linter.findings())
            got.append(QStringLiteral(":%1: %2").arg(f.line + 1).arg(f.code));
        for (const Finding& f : linter.includedFindings())
            got.append(QStringLiteral("%1:%2: %3").arg(f.file).arg(f.line + 1).arg(f.code));
        got.sort();
        return got;
    };
    MacroLinter linter;
    linter.setFilePath(path);
    QStringList lines = botLines(text);
    linter.setText(lines);
    expected.sort();
    QCOMPARE(summary(linter), expected);
    // The included file's names follow edits of the including one.
    const QStringList added = {u"macro fromIncludes {"_qs, u"}"_qs, u"call fromWarns"_qs};
    // Each line goes on top of the ones before, so they end up in reverse: the call, then the
    // closing brace, then the macro header above the old text. The header appears first and
    // without a brace of its own, which changes the block that the following lines belong to, and
    // with it the names known to warns.txt.
    for (int i = 0; i < int(added.size()); ++i) {
        linter.replaceLines(0, 0, {added.at(i)});
        lines.prepend(added.at(i));
        MacroLinter full;
        full.setFilePath(path);
        full.setText(lines);
        QCOMPARE(summary(linter), summary(full));
    }
}

// Input that is unusual but must still end in an ordinary finding, and not in a crash, a hang or
// silence.
void TestMacroLint::badInputIsAFinding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("10,000-character line")
        << QStringLiteral("macro a {\n  ") + QString(10000, u'x') + QStringLiteral("\n}\n")
        << QStringLiteral("unknown");
    // QStringLiteral takes its length from the literal, so the text does not end at the first \0
    // and the lines after it are linted too.
    QTest::newRow("NUL") << QStringLiteral("macro a {\n  do \0sit\n  \0\n}\n") << QStringLiteral("unknown");
    // The bytes are not valid UTF-8, so this row depends on decodeText() falling back to another
    // encoding. Whatever comes out must count as an unknown command.
    QTest::newRow("Windows-1251 read as such")
        << decodeText(QByteArray("macro a {\n  \xcf\xf0\xe8\xe2\xe5\xf2\n}\n")) << QStringLiteral("unknown");
}

void TestMacroLint::badInputIsAFinding() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    // No path is given; the texts include nothing.
    const auto f = lintMacroLines(botLines(text));
    QVERIFY2(std::any_of(f.begin(), f.end(), [&](const Finding& x) { return x.code == code; }),
             qPrintable(describe(f)));
}

void TestMacroLint::agreesWithThePluginOnFixtures() {
    NBL_REQUIRE_SHARED();
    if (!haveParser()) QSKIP("perl or the plugin's Parser.pm missing");
    const QStringList files = fixtureFiles();
    // One perl process reads all files, since starting one for each would be slow. A file that the
    // script leaves out would get a default BotWords below, which looks like a clean reading
    // without warnings.
    const QHash<QString, BotWords> bot = runParser(files);
    QStringList faults;
    for (const QString& file : files)
        compareWithParser(file, bot.value(file), &faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    int warnings = 0;
    for (const BotWords& w : bot)
        warnings += int(w.warnings.size());
    // Without this, an output that held no warnings and a linter that found none would agree with
    // each other and prove nothing.
    QVERIFY(warnings > 10); // the comparison saw the plugin's words
}

void TestMacroLint::agreesWithThePluginOnMutatedFiles() {
    NBL_REQUIRE_SHARED();
    if (!haveParser()) QSKIP("perl or the plugin's Parser.pm missing");
    QTemporaryDir dir;
    // QFile::copy() does not create folders, so inc has to exist first. The fixtures' includes are
    // relative, and with the two files copied they still lead somewhere from the temporary folder.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("inc"))));
    for (const char* name : {"inc/more.txt", "inc/warns.txt"})
        QFile::copy(lintDataDir() + u'/' + QLatin1String(name), dir.filePath(QLatin1String(name)));
    QList<QStringList> sources;
    for (const QString& file : fixtureFiles())
        sources.append(fileLines(file));
    // A fixed seed gives the same thousand files on each run, so a reported difference can be
    // looked at again.
    QRandomGenerator random(19);
    const QStringList files = writeMutatedFiles(QDir(dir.path()), sources, 1000, random, kPieces);
    QCOMPARE(files.size(), 1000);
    const QHash<QString, BotWords> bot = runParser(files);
    // Makes sure that the script answered for each file; a missing one would otherwise pass as
    // read without warnings.
    QCOMPARE(bot.size(), files.size());
    QStringList faults;
    for (const QString& file : files)
        compareWithParser(file, bot.value(file), &faults);
    // One mistake in the linter can show up in hundreds of files, so only the first 20 differences
    // are printed.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(u'\n')));
}

// Values of every key the plugin checks with a pattern or a comparison, fed to its own checks
// (pluginrun.pl): a value is flagged exactly when no state of the character lets the check hold.
void TestMacroLint::valuesAsThePluginTakesThem() {
    NBL_REQUIRE_SHARED();
    if (!haveParser()) QSKIP("perl or the plugin's Automacro.pm missing");
    // Pairs of key and value. No expected result is written down for any of them: the plugin's own
    // answer decides, so a value can be added without knowing whether it is accepted.
    QList<QPair<QString, QString>> values;
    const QStringList conds = {QStringLiteral("<"),  QStringLiteral("<="), QStringLiteral("="),
                               QStringLiteral("=="), QStringLiteral(">"),  QStringLiteral(">="),
                               QStringLiteral("!="), QStringLiteral("=<"), QStringLiteral("=>"),
                               QStringLiteral("~"),  QStringLiteral("=~"), QStringLiteral("<>")};
    const QStringList amounts = {
        QStringLiteral("5"),        QStringLiteral("50%"), QStringLiteral("1..10"), QStringLiteral("1 .. 10"),
        QStringLiteral("10..20%"),  QStringLiteral("$x"),  QStringLiteral("$x%"),   QStringLiteral("abc"),
        QStringLiteral("5 %"),      QStringLiteral("-1"),  QStringLiteral("1.5"),   QStringLiteral("08:30"),
        QStringLiteral("12:00:00"), QStringLiteral("8:30")};
    // Crosses 12 keys, 12 comparisons, 14 amounts and 3 ways of writing them, which makes 6048
    // values, most of them nonsense. The three forms turn < and 5 into "< 5", "<5" and "lv < 5".
    // Both parts go into one arg() call, so a percent sign in an amount can't be taken for a place
    // marker.
    for (const char* key : {"base", "job", "hp", "sp", "weight", "cartweight", "spirit", "zeny", "cash",
                            "soldout", "aggressives", "localtime"})
        for (const QString& c : conds)
            for (const QString& a : amounts)
                for (const QString& form :
                     {QStringLiteral("%1 %2"), QStringLiteral("%1%2"), QStringLiteral("lv %1 %2")})
                    values.append({QLatin1String(key), form.arg(c, a)});
    const QStringList messages = {
        QStringLiteral("\"hi\""),  QStringLiteral("hi"),         QStringLiteral("/hi/"),
        QStringLiteral("/hi/i"),   QStringLiteral("\"hi\", 5"),  QStringLiteral("/hi/i, 3"),
        QStringLiteral("'hi'"),    QStringLiteral("\"hi"),       QStringLiteral("/hi"),
        QStringLiteral("\"a/b\""), QStringLiteral("\"hi\" Bob"), QStringLiteral("\"hi\", Bob, Al"),
        QStringLiteral("/hi/ix"),  QStringLiteral("/hi/i Bob")};
    // The near misses are in the quotes, the flags and what follows them: an open quote, two
    // flags, a name with and without its comma.
    for (const char* key : {"console", "pm", "pubm", "system", "party", "guild", "player"})
        for (const QString& m : messages)
            values.append({QLatin1String(key), m});
    for (const char* key : {"var", "varvar"})
        for (const char* v : {"x = 1", "x unset", "x", "x !=", "x < 5", "x ~ a,b", "x =~ /a/", "\"x y\" = 1",
                              "x => 1", "x >= $y", "x == 1..3", "x =", "\"x\"", "x = $y", "x =~ abc"})
            values.append({QLatin1String(key), QString::fromUtf8(v)});
    // The same item appears with and without quotes, because a name with a blank needs them. Lists
    // matter too: one bad entry next to a sound one is tried as well.
    for (const char* key : {"inventory", "storage", "shop", "cart"})
        for (const char* v : {"Jellopy < 5", "\"Red Potion\" < 5", "Red Potion < 5", "Jellopy",
                              "Jellopy < $n", "Jellopy = 1..3", "Jellopy < 1..3", "Jellopy => 5",
                              "a < 1, b > 2", "Red Potion < 1, Jellopy > 2", "Jellopy ~ 5,6", "Jellopy = abc",
                              "Jellopy != abc", "\"Red Potion\"< 5"})
            values.append({QLatin1String(key), QString::fromUtf8(v)});
    // Perl is generous in turning strings into numbers, and forms such as 1e3, Inf or 5s show
    // whether the plugin's check is as generous. The last value is written in digits other than 0
    // to 9.
    for (const char* key : {"timeout", "delay", "macro_delay", "priority"})
        for (const char* v : {"5", "1.5", "-1", ".5", "1e3", "abc", "5s", "$x", "0x10", "+3", "1.", "Inf",
                              "nan", "1_000", "\u0661\u0660"})
            values.append({QLatin1String(key), QString::fromUtf8(v)});
    for (const char* v : {"x 1", "x", "x\t1"})
        values.append({QStringLiteral("set"), QString::fromUtf8(v)});
    // A variable may take the place of a map, but $1 is not a proper name for one. The rows mix
    // both with not, with coordinates and with lists, where the entries are judged together.
    for (const char* v : {"prontera", "not prontera", "$m", "not $m", "$1", "not $1", "$m-x", "$m\tx",
                          "prontera 5 5", "prontera 1 9 9 1", "$m 5 5", "geffen, $1", "$1, $2", ",",
                          ", geffen", "$m, geffen", "not $1, $2", "not"})
        values.append({QStringLiteral("location"), QString::fromUtf8(v)});
    for (const char* v : {"Knight", "$c", "$1", "$c x", "$c-d", "$c$d", "$"})
        values.append({QStringLiteral("class"), QString::fromUtf8(v)});

    QStringList text{QStringLiteral("automacro a {")};
    for (const auto& [key, value] : values)
        text.append(key + u' ' + value);
    text << QStringLiteral("call b") << QStringLiteral("}") << QStringLiteral("macro b {")
         << QStringLiteral("}");
    QSet<int> flagged;
    // Takes the header off again, so `flagged` holds indexes into `values`. Findings with other
    // codes do not count: whether a key is repeated, for instance, is not the question here.
    for (const Finding& f : lintMacroLines(text))
        if (f.code == QLatin1String("value")) flagged.insert(f.line - 1);

    QProcess perl;
    perl.start(QStringLiteral("perl"), {QStringLiteral(NBL_SOURCE_DIR "/tests/check/pluginrun.pl"),
                                        pluginDir(), QStringLiteral("values")});
    QVERIFY(perl.waitForStarted());
    QByteArray input;
    for (const auto& [key, value] : values)
        input += (key + u'\t' + value + u'\n').toUtf8();
    perl.write(input);
    // Closing the channel gives the script its end of input; a script that reads to the end would
    // otherwise wait until the timeout.
    perl.closeWriteChannel();
    QVERIFY(perl.waitForFinished(300000));
    const QStringList out = QString::fromUtf8(perl.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Answers are matched to values by position alone, so the counts must agree before the loop
    // indexes `out`.
    QCOMPARE(out.size(), values.size());
    QStringList faults;
    int held = 0;
    for (int i = 0; i < values.size(); ++i) {
        const bool holds = out.at(i).endsWith(QLatin1String("\t1"));
        held += holds;
        // The two should be opposites, so equal values are the fault: a value the plugin takes but
        // the linter flags, or one that never holds and goes without a finding.
        if (holds == flagged.contains(i))
            faults.append(
                QStringLiteral("%1 %2: the plugin %3, the lint %4")
                    .arg(values.at(i).first, values.at(i).second,
                         holds ? QStringLiteral("takes it") : QStringLiteral("never holds"),
                         flagged.contains(i) ? QStringLiteral("flags it") : QStringLiteral("does not")));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 30).join(u'\n')));
    // At least 101 values on each side keep the test from passing on a script that gives the same
    // answer to everything.
    QVERIFY(held > 100 && held < values.size() - 100); // both kinds were fed
}

// `do macro …`, release, lock and set, whole or in sub-lines, run by the plugin's own Script.pm: a line
// is flagged exactly when the plugin stops with one of these refusals, in the words it uses.
void TestMacroLint::refusalsInTheBotsWords() {
    NBL_REQUIRE_SHARED();
    if (!haveParser()) QSKIP("perl or the plugin's Script.pm missing");
    // Among these are words that only begin like a command, such as endless, do macros and do
    // macro resetall, to find a match that stops too early. Lines with three parts hold more than
    // one thing that could be refused, so it matters at which part the plugin stops.
    const QStringList lines = {QStringLiteral("do macro b"),
                               QStringLiteral("do macro $next"),
                               QStringLiteral("do macro reset"),
                               QStringLiteral("do macro reset known"),
                               QStringLiteral("do macro resetall"),
                               QStringLiteral("do macro stop"),
                               QStringLiteral("do macro pause"),
                               QStringLiteral("do macro resume"),
                               QStringLiteral("do macro set x 1"),
                               QStringLiteral("do macro set"),
                               QStringLiteral("do macro list"),
                               QStringLiteral("do macro status"),
                               QStringLiteral("do macro"),
                               QStringLiteral("do macros"),
                               QStringLiteral("do ai clear"),
                               QStringLiteral("do ai manual"),
                               QStringLiteral("do eval 1"),
                               QStringLiteral("$x = 1; do macro b"),
                               QStringLiteral("log a; do eval 1"),
                               QStringLiteral("pause 1; do macro reset"),
                               QStringLiteral("do c a; do ai clear"),
                               QStringLiteral("release known"),
                               QStringLiteral("release buy"),
                               QStringLiteral("release all"),
                               QStringLiteral("release \tbuy"),
                               QStringLiteral("lock buy"),
                               QStringLiteral("lock known"),
                               QStringLiteral("lock all"),
                               QStringLiteral("log a; release buy"),
                               QStringLiteral("$x = 1; lock buy; release known"),
                               QStringLiteral("log x; lock all; release known"),
                               QStringLiteral("set orphan kill"),
                               QStringLiteral("set macro_delay 0.5"),
                               QStringLiteral("set repeat 3"),
                               QStringLiteral("set exclusive 2"),
                               QStringLiteral("$x = 1; set orphan kill"),
                               QStringLiteral("$x = 1; set overrideAI 1"),
                               QStringLiteral("log a; call b"),
                               QStringLiteral("log a; Call b"),
                               QStringLiteral("$x = 1; if ($x > 1) goto y"),
                               QStringLiteral("log a; goto y"),
                               QStringLiteral("log a; while (1) as l"),
                               QStringLiteral("log a; :l"),
                               QStringLiteral("log a; ["),
                               QStringLiteral("log a; ]"),
                               QStringLiteral("log a; end l"),
                               QStringLiteral("log a; endless"),
                               QStringLiteral("if(1); log a"),
                               QStringLiteral("log a; $x=1"),
                               QStringLiteral("log a; $X = 1"),
                               QStringLiteral("$x = 1; $y++"),
                               QStringLiteral("$x = 1; $y+"),
                               QStringLiteral("$x = 1; $y = [$z]"),
                               QStringLiteral("$x = 1; ${$x} = 2"),
                               QStringLiteral("$x = 1; ${$x}=2"),
                               QStringLiteral("$x = 1; $1 = 2; log b"),
                               QStringLiteral("log a; stop; call b"),
                               QStringLiteral("log a; set x; call b"),
                               QStringLiteral("log a; sit; call b"),
                               QStringLiteral("$x = 1; do macro b; call c"),
                               QStringLiteral("$x = 1; $y=2; call c"),
                               QStringLiteral("pause 1; if (1) goto z"),
                               QStringLiteral("release known; call b"),
                               QStringLiteral("lock buy; call b"),
                               QStringLiteral("lock known; lock buy; $x=1"),
                               QStringLiteral("lock known; $x=1")};
    QProcess perl;
    perl.start(QStringLiteral("perl"), {QStringLiteral(NBL_SOURCE_DIR "/tests/check/pluginrun.pl"),
                                        pluginDir(), QStringLiteral("lines")});
    QVERIFY(perl.waitForStarted());
    // The closing newline ends the last line like the others, so the script gets each statement as
    // a complete line.
    perl.write((lines.join(u'\n') + u'\n').toUtf8());
    perl.closeWriteChannel();
    QVERIFY(perl.waitForFinished(60000));
    // Empty parts are kept on purpose: an empty line means that the plugin had no objection, and
    // dropping it would move all later answers to the wrong statement.
    const QStringList errors = QString::fromUtf8(perl.readAllStandardOutput()).split(u'\n');
    // An answer for each line plus the empty part after the last newline makes at least one more
    // than there are lines.
    QVERIFY(errors.size() > lines.size());
    QStringList faults;
    int refused = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList text = {QStringLiteral("automacro known {"),
                                  QStringLiteral("hp < 5"),
                                  QStringLiteral("call m"),
                                  QStringLiteral("}"),
                                  QStringLiteral("macro m {"),
                                  lines.at(i),
                                  QStringLiteral("}")};
        QStringList bot;
        for (const Finding& f : lintMacroLines(text))
            if (f.line == 5) bot.append(f.bot);
        const QString& error = errors.at(i);
        refused += !error.isEmpty();
        // The quote is searched for inside the plugin's message, which may hold more text around
        // it. For a line the plugin refuses, having no finding is a fault, and so is a finding
        // without a quote or with words that are not in the message.
        const bool found = !bot.isEmpty() && std::all_of(bot.begin(), bot.end(), [&](const QString& words) {
            return !words.isEmpty() && error.contains(words);
        });
        if (found == error.isEmpty())
            faults.append(QStringLiteral("%1: the plugin says «%2», the lint «%3»")
                              .arg(lines.at(i), error, bot.join(QStringLiteral("; "))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // Guards against a run in which the script refused next to nothing and there was little to
    // compare.
    QVERIFY(refused > 15);
}

void TestMacroLint::incrementalIsFull() {
    QStringList text = readLines(lintDataDir() + QStringLiteral("/macros.txt")).lines;
    // odd.txt is added so that the edits start from strange text as well as from sound macros.
    text += readLines(lintDataDir() + QStringLiteral("/odd.txt")).lines;
    const QString path = lintDataDir() + QStringLiteral("/macros.txt");
    MacroLinter linter;
    linter.setFilePath(path);
    linter.setText(text);
    // The fixed seed repeats the same 400 edits, so the round named in a failure leads to the same
    // text again.
    QRandomGenerator random(7);
    for (int round = 0; round < 400; ++round) {
        // editAtRandom() changes `text` itself and returns what it did, so the linter can be told
        // of the same edit. From then on both must hold the same lines, as the edits build on each
        // other.
        const auto [first, removed, inserted] = editAtRandom(text, random, kPieces, false);
        linter.replaceLines(first, removed, inserted);
        const QString incremental = describe(linter.findings());
        const QString full = describe(lintMacroLines(text, path));
        // Stops at the first difference, as later rounds would only carry it on. In the message,
        // the second number is the count of lines removed, not the last line. The two descriptions
        // are filled in by one arg() call, so a percent sign in the first can't be mistaken for
        // the place of the second.
        if (incremental != full)
            QFAIL(qPrintable(QStringLiteral("round %1, lines %2-%3:\n%4\n--- full:\n%5")
                                 .arg(round)
                                 .arg(first)
                                 .arg(removed)
                                 .arg(incremental, full)));
    }
}

void TestMacroLint::rereadsOnlyWhatChanged() {
    QStringList text;
    for (int m = 0; m < 200; ++m)
        text << QStringLiteral("macro m%1 {").arg(m) << QStringLiteral("  log a") << QStringLiteral("  log b")
             << QStringLiteral("}");
    MacroLinter linter;
    linter.setText(text);
    linter.replaceLines(5, 1, {QStringLiteral("  log changed")});
    // The 800 lines read by setText() are not in the count, so it covers the last edit only.
    // Replacing a line inside a macro by another plain statement changes nothing for its
    // neighbours.
    QCOMPARE(linter.linesRead(), 1);
    // A new line inside a macro shifts what the rest of that macro holds, and no further.
    linter.replaceLines(5, 0, {QStringLiteral("  log new")});
    QCOMPARE(linter.linesRead(), 4);
    // A renamed macro is read again to its end.
    linter.replaceLines(4, 1, {QStringLiteral("macro q {")});
    QCOMPARE(linter.linesRead(), 5);
}

// The guiless main creates no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestMacroLint)
#include "tst_macrolint.moc"
