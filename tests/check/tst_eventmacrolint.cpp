/*
 * Tests the eventMacro lint by fixed examples and by comparing it with the plugin itself. The
 * examples pair a short text with the finding it must give, or with none. The comparisons run the
 * plugin's FileParser.pm, Core.pm and Runner.pm in perl over fixtures and over randomly changed
 * copies, sort the words they print by origin, and demand agreement in both directions between
 * those words and the ones the findings quote. The last test edits a text step by step and expects
 * EventMacroLinter to report the same as a fresh reading. Lines in findings count from 0, lines in
 * the bot's words from 1.
 */
#include "core/check/EventMacroLint.h"
#include "core/check/MacroLint.h"

#include "LintTestKit.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace nbl;
using namespace nbl::test;

namespace {

QString pluginDir() {
    return sharedPath(QStringLiteral("openkore/current/plugins/eventMacro"));
}

// The text is given directly; the path supplies the file name quoted in the bot's words and the
// folder that includes are looked up in.
std::vector<Finding> lint(const QString& text,
                          const QString& path = lintDataDir() + QStringLiteral("/eventMacros.txt")) {
    return lintEventMacroLines(botLines(text), path);
}

// Which words are the file reading's (they name a line) and which Core.pm's checks'.
bool isCoreWords(const QString& words) {
    // The blank after the bracket matters: the reading's own words can start with the file name in
    // brackets, such as "[eventMacros.txt] ", which must not count as Core.pm's.
    return words.startsWith(QLatin1String("[eventMacro] ")) ||
           words.startsWith(QLatin1String("Cannot locate "));
}

// The line the bot names after a multi-line value it could not close is that of whatever file it read
// last: not compared.
QString comparable(QString words) {
    static const QRegularExpression unterminated(QStringLiteral(R"((misbalanced block at line )\d*\z)"));
    return words.replace(unterminated, QStringLiteral("\\1"));
}

int lineOfWords(const QString& words) {
    static const QRegularExpression lineNo(QStringLiteral(R"( in line (\d+) \()"));
    const QRegularExpressionMatch m = lineNo.match(words);
    return m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
}

// What the plugin said about one file. The defaults mean a reading that succeeded and checks that
// ran through, until a marker line says otherwise. The pairs in reading hold the line from 0, or
// -1, and the words.
struct BotWords {
    bool ok = true;
    bool thrown = false; // Core.pm's checks died (a condition module it cannot load)
    QSet<QPair<int, QString>> reading;
    QSet<QString> core;
};

// eventMacro's own FileParser.pm and Core.pm's checks on every file, in one perl process.
QHash<QString, BotWords> runPlugin(const QStringList& files) {
    // The script's output is a stream in which the first character tells the kind of line: 1
    // starts a file, 2 gives the outcome of the reading, 4 that of the checks, and 3 brings words
    // after a tab. Lines of the last three kinds belong to the file named last, so the order of
    // the output matters.
    QHash<QString, BotWords> result;
    const QStringList out = runPerlOnFiles(
        "eventmacroparse_many.pl", {pluginDir(), sharedPath(QStringLiteral("openkore/parser"))}, files);
    QString file;
    for (const QString& line : out) {
        if (line.startsWith(u'\x01')) {
            file = line.mid(1);
            result.insert(file, BotWords());
        } else if (line.startsWith(u'\x02')) {
            result[file].ok = line.mid(1) == QLatin1String("ok");
        } else if (line.startsWith(u'\x04')) {
            result[file].thrown = line.mid(1) == QLatin1String("thrown");
        } else if (line.startsWith(u'\x03')) {
            QString words = line.section(u'\t', 1);
            // The plugin prints the path it was given, while findings quote the bare file name.
            words.replace(file, QFileInfo(file).fileName());
            // This has to come before the test for "Exception: " below, which the prefix would
            // match: the words on a module that cannot be located would then be dropped instead of
            // compared.
            words.remove(QRegularExpression(QStringLiteral("^FileNotFoundException: (?=Cannot locate )")));
            // The reading stops: seen as the fail. The second line of a refused pair of conditions.
            if (words.contains(QLatin1String("Exception: ")) || words.endsWith(QLatin1String("conditions)")))
                continue;
            if (isCoreWords(words))
                result[file].core.insert(words);
            else
                result[file].reading.insert({lineOfWords(words), comparable(words)});
        }
    }
    return result;
}

// Both ways: every warning of the plugin's reading has a finding on its line with its words and every
// finding quoting the reading is one it prints; the reading fails exactly when a finding says it
// stops; Core.pm's words are those of our findings (when its checks died on a condition, a part of
// them).
void compareWithPlugin(const QString& file, const BotWords& bot, QStringList* faults) {
    // The path is passed on so that includes are resolved from the same folder as in the plugin's
    // run.
    const std::vector<Finding> findings = lintEventMacroLines(fileLines(file), file);
    QSet<QPair<int, QString>> reading;
    QSet<QString> core;
    bool stops = false;
    bool unknownCondition = false;
    for (const Finding& f : findings) {
        if (f.code == QLatin1String("include")) {
            // The words of a failed include are left out because runPlugin drops the exception on
            // its side; what remains to compare is that the reading stops.
            stops = true;
            continue;
        }
        // There is no continue here: unlike a failed include, an unclosed block has words on both
        // sides, and they are compared further down.
        if (f.code == QLatin1String("unclosed")) stops = true;
        // The condition module the bot fails to load: it dies there (its words, Perl's, are not compared).
        if (f.bot.startsWith(QLatin1String("Cannot locate "))) unknownCondition = true;
        if (f.bot.startsWith(QLatin1String("An error occured while loading condition module "))) {
            unknownCondition = true;
            continue;
        }
        // A finding that quotes neither kind, for instance one with Runner.pm's words or with
        // none, takes no part here; compareWithRunner handles the former.
        if (isCoreWords(f.bot))
            core.insert(f.bot);
        else if (f.readingWarning) {
            // Besides matching the plugin's words, a finding has to stand on the line those words
            // name. Words without a line number are exempt.
            if (lineOfWords(f.bot) >= 0 && lineOfWords(f.bot) != f.line)
                faults->append(QStringLiteral("%1: finding in line %2 quotes line %3")
                                   .arg(file)
                                   .arg(f.line + 1)
                                   .arg(f.bot));
            reading.insert({lineOfWords(f.bot), comparable(f.bot)});
        }
    }
    // The two set differences are reported apart, so a failure tells whether the lint missed a
    // warning or made one up.
    for (const auto& w : bot.reading - reading)
        faults->append(QStringLiteral("%1: the plugin warns in line %2, we do not: %3")
                           .arg(file)
                           .arg(w.first + 1)
                           .arg(w.second));
    for (const auto& w : reading - bot.reading)
        faults->append(QStringLiteral("%1: we quote the plugin in line %2, it does not: %3")
                           .arg(file)
                           .arg(w.first + 1)
                           .arg(w.second));
    // Equality is the fault here: stops and ok both true means the lint announces a stop that did
    // not happen, both false that it missed one.
    if (stops == bot.ok)
        faults->append(QStringLiteral("%1: the plugin's reading %2, we %3")
                           .arg(file, bot.ok ? QStringLiteral("succeeds") : QStringLiteral("fails"),
                                stops ? QStringLiteral("say it stops") : QStringLiteral("do not")));
    // This direction holds even when the checks died, since whatever the plugin managed to say
    // must be among the findings.
    for (const QString& w : bot.core - core)
        faults->append(QStringLiteral("%1: the plugin's checks say, we do not: %2").arg(file, w));
    // A reading that stops does not get as far as the condition modules, so an unknown condition
    // explains a death only when nothing stopped before it. After a death the plugin has said just
    // part of its words, which is why the opposite difference is taken only when it did not die.
    if (bot.thrown != (unknownCondition && !stops))
        faults->append(QStringLiteral("%1: the plugin's checks %2 on a condition, we %3")
                           .arg(file, bot.thrown ? QStringLiteral("die") : QStringLiteral("do not die"),
                                unknownCondition ? QStringLiteral("name one") : QStringLiteral("do not")));
    else if (!bot.thrown)
        for (const QString& w : core - bot.core)
            faults->append(
                QStringLiteral("%1: we quote the plugin's checks, they do not say: %2").arg(file, w));
}

// Runner.pm's errors, as "index<TAB>error", for each file its reading and checks went through.
QHash<QString, QSet<QString>> runRunner(const QStringList& files) {
    // A file gets its entry from the "ran" marker, even if no error follows. So an empty set means
    // that Runner.pm refused nothing, and a missing key that the file was not run.
    QHash<QString, QSet<QString>> result;
    QString file;
    for (const QString& line :
         runPerlOnFiles("eventmacrorunner_many.pl",
                        {pluginDir(), sharedPath(QStringLiteral("openkore/parser"))}, files)) {
        if (line.startsWith(u'\x01'))
            file = line.mid(1);
        else if (line == QLatin1String("\x02ran"))
            result.insert(file, {});
        else if (line.startsWith(u'\x05'))
            result[file].insert(line.mid(1));
    }
    return result;
}

void compareWithRunner(const QString& file, const QSet<QString>& bot, QStringList* faults) {
    // Takes the index and the error out of the words a finding quotes, to build the same
    // "index<TAB>error" form that runRunner returns.
    static const QRegularExpression words(
        QStringLiteral(R"(^Line index of the error '(\d+)' / Error message '(.*)'\z)"));
    QSet<QString> ours;
    // Remembers where the finding stands, since the index in the words is one within the macro and
    // does not tell the line of the file.
    QHash<QString, int> lineOf;
    const QStringList lines = fileLines(file);
    // Findings whose words have another form come from the reading or from Core.pm's checks and
    // are passed over.
    for (const Finding& f : lintEventMacroLines(lines, file))
        if (const QRegularExpressionMatch m = words.match(f.bot); m.hasMatch()) {
            ours.insert(m.captured(1) + u'\t' + m.captured(2));
            lineOf.insert(m.captured(1) + u'\t' + m.captured(2), f.line);
        }
    for (const QString& w : bot - ours)
        faults->append(QStringLiteral("%1: Runner.pm refuses, we do not: %2").arg(file, w));
    for (const QString& w : ours - bot)
        faults->append(QStringLiteral("%1: we quote Runner.pm in line %2, it does not say: %3")
                           .arg(file)
                           .arg(lineOf.value(w) + 1)
                           .arg(w + QStringLiteral(" (") + lines.value(lineOf.value(w)) + u')'));
}

// Lines that the random edits put in. They open and close blocks at the wrong place, leave out
// needed blanks, name macros and labels that may not exist, and bring in a no-break space and a
// byte order mark. The edits pick by position in this list, so adding or moving an entry changes
// what the fixed seeds below produce.
const QStringList kPieces = {QStringLiteral("{"),
                             QStringLiteral("}"),
                             QStringLiteral("} else {"),
                             QStringLiteral("} elsif ($a) {"),
                             QStringLiteral("call {"),
                             QStringLiteral("call{"),
                             QStringLiteral("call heal"),
                             QStringLiteral("call heal 2"),
                             QStringLiteral("call nowhere"),
                             QStringLiteral("if ($a) {"),
                             QStringLiteral("while ($i < 3) {"),
                             QStringLiteral("else {"),
                             QStringLiteral("case (1) {"),
                             QStringLiteral("macro m {"),
                             QStringLiteral("macro {"),
                             QStringLiteral("macro m n {"),
                             QStringLiteral("automacro am {"),
                             QStringLiteral("automacro a b {"),
                             QStringLiteral("sub s {"),
                             QStringLiteral("hp < 5"),
                             QStringLiteral("InMap x"),
                             QStringLiteral("PubMsg /call me/"),
                             QStringLiteral("PrivMsg /x/"),
                             QStringLiteral("OnCharLogIn"),
                             QStringLiteral("Eval {"),
                             QStringLiteral("return \"}\";"),
                             QStringLiteral("q{ x"),
                             QStringLiteral("exclusive 2"),
                             QStringLiteral("priority x"),
                             QStringLiteral("orphan kill"),
                             QStringLiteral("CheckOnAI auto, off"),
                             QStringLiteral("run-once 1"),
                             QStringLiteral("stray"),
                             QStringLiteral("stray words"),
                             QStringLiteral("# c"),
                             QStringLiteral("log x # y"),
                             QStringLiteral("0"),
                             QStringLiteral("  "),
                             QStringLiteral("\t}"),
                             QStringLiteral("els{"),
                             QStringLiteral("x {"),
                             QStringLiteral("!include nowhere.txt"),
                             QStringLiteral("\u00a0}"),
                             QStringLiteral("\ufeffmacro m {"),
                             QStringLiteral("lgo x"),
                             QStringLiteral(":top"),
                             QStringLiteral("goto top"),
                             QStringLiteral("goto nowhere"),
                             QStringLiteral("release am"),
                             QStringLiteral("lock nowhere"),
                             QStringLiteral("set repeat x"),
                             QStringLiteral("set speed 1"),
                             QStringLiteral("pause 2s"),
                             QStringLiteral("$.map = x"),
                             QStringLiteral("@l++"),
                             QStringLiteral("lgo y if ($a)"),
                             QStringLiteral("}else")};

QStringList fixtureFiles() {
    // The project's own fixtures together with the text files of the plugin's test folder. The
    // mutated files are made from these same sources.
    return lintFixtureFiles(
        {"eventMacros.txt", "eventmacro-odd.txt", "macros.txt", "odd.txt", "nbsp.txt", "bom.txt"},
        pluginDir() + QStringLiteral("/test/textfiles"));
}

bool havePlugin() {
    // Perl alone is not enough: the scripts load the plugin's own modules, so its parser file has
    // to be there too.
    return havePerlAnd(pluginDir() + QStringLiteral("/eventMacro/FileParser.pm"));
}

} // namespace

class TestEventMacroLint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsEachCode_data();
    void findsEachCode();
    void acceptsSoundFiles_data();
    void acceptsSoundFiles();
    void quotesTheBot();
    void includesReadInPlace();
    void badInputIsAFinding_data();
    void badInputIsAFinding();
    void dispatchesByPlugin();
    void agreesWithThePluginOnFixtures();
    void agreesWithThePluginOnMutatedFiles();
    void incrementalIsFull();
};

// Each row is a small text with one fault to look for. The line counts from 1 here, as a user sees
// it, and findsEachCode adds 1 to the finding's line before comparing.
void TestEventMacroLint::findsEachCode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("line"); // from 1
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, const char* text, const char* code, int line, const char* message) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromLatin1(code) << line
                            << QString::fromUtf8(message);
    };
    // The finding stands on the header of the open block and not on the last line, where the
    // missing brace would go.
    row("unclosed macro", "macro a {\n  log x\n", "unclosed", 1,
        "Блок «macro a» не закрыт: после запуска бота automacro не сработают");
    // The one closing brace ends the while, so the macro around it is still open at the end of the
    // text and is the block to be named.
    row("while block eats the brace", "macro a {\n  while ($i < 3) {\n  $i++\n}\n", "unclosed", 1,
        "Блок «macro a» не закрыт: после запуска бота automacro не сработают");
    // Here the braces do balance, and the fault is just the missing blank before the opening one.
    row("while without the blank before {", "macro a {\n  while ($i < 3){\n  $i++\n  }\n}\n", "block-space",
        2, "Нужен пробел после «while» и перед «{»: иначе бот не найдёт конец блока");
    row("if without the blank after it", "macro a {\n  if($i == 3) {\n  log x\n  }\n}\n", "block-space", 2,
        "Нужен пробел после «if» и перед «{»: иначе бот не найдёт конец блока");
    row("switch in a call block", "automacro a {\n  InMap x\n  call {\n    switch($m){\n    }\n  }\n}\n",
        "block-space", 4, "Нужен пробел после «switch» и перед «{»: иначе бот не найдёт конец блока");
    row("misspelt block", "makro a {\n  log a\n}\n", "strange-block", 1, "Блок «makro a» бот пропустит");
    row("brace on its own line", "macro a\n{\n  log a\n}\n", "strange-block", 2,
        "«{» — в конце строки заголовка");
    row("lone } else {", "macro a {\n  log a\n} else {\n  log b\n}\n", "else-alone", 3,
        "«} else {» без открытого if: строка пропущена");
    row("text before any block", "stray\n", "outside", 1, "Строка вне блоков: бот её пропустит");
    // Without the blank this is not the start of a call block but a lone word, so it is reported
    // as a key that has no value.
    row("call{ in an automacro", "automacro a {\n  InMap x\n  call{\n}\n", "not-pair", 3,
        "У «call{» нет значения");
    // The word call inside the pattern is enough to spoil the reading of the line as a condition
    // with its value.
    row("call inside a condition", "automacro a {\n  PubMsg /call me/\n  call b\n}\nmacro b {\n}\n",
        "not-pair", 2, "У «PubMsg /call me/» нет значения");
    row("unknown condition", "automacro a {\n  InMapp x\n  call b\n}\nmacro b {\n}\n", "am-keyword", 2,
        "Неизвестное условие automacro «InMapp»");
    // Condition names are compared with their case: InMap is known, inmap is not.
    row("condition in other case", "automacro a {\n  inmap x\n  call b\n}\nmacro b {\n}\n", "am-keyword", 2,
        "Неизвестное условие automacro «inmap»");
    // A line that is sound in the other plugin gets a finding of its own instead of the general
    // one for an unknown condition.
    row("macro plugin's condition", "automacro a {\n  hp < 50%\n  call b\n}\nmacro b {\n}\n", "macro-syntax",
        2, "Синтаксис плагина macro, а файл читает eventMacro");
    row("missing include", "!include other.txt\n", "include", 1,
        "Файл «other.txt» не найден: бот прервёт загрузку");
    row("call of a missing macro", "automacro a {\n  InMap x\n  call b\n}\n", "call", 3,
        "macro «b» не найден");
    // The arguments are not part of the name: the message must speak of b, not of "b 1 2".
    row("call with arguments", "automacro a {\n  InMap x\n  call b 1 2\n}\n", "call", 3,
        "macro «b» не найден");
    row("no call", "automacro a {\n  InMap x\n  exclusive 1\n}\n", "no-call", 1, "У automacro нет call");
    row("no parameters", "automacro a {\n  InMap x\n}\n", "no-call", 1, "У automacro нет call");
    row("no conditions", "automacro a {\n  call b\n}\nmacro b {\n}\n", "no-condition", 1,
        "В automacro нет условий: eventMacro его пропустит");
    row("empty automacro", "automacro a {\n}\n", "no-condition", 1,
        "В automacro нет условий: eventMacro его пропустит");
    row("macro name with a blank", "macro my macro {\n  log x\n}\n", "name-space", 1,
        "Пробел в имени «my macro»: eventMacro пропустит блок");
    row("automacro name with a blank", "automacro my am {\n  InMap x\n  call b\n}\nmacro b {\n}\n",
        "name-space", 1, "Пробел в имени «my am»: eventMacro пропустит блок");
    // The finding stands on the later block and names the line of the first, as the bot drops them
    // both.
    row("macro twice", "macro a {\n}\nmacro b {\n}\nmacro a {\n}\n", "duplicate", 5,
        "«a» уже в строке 1: eventMacro не загрузит ни один из них");
    row("automacro twice",
        "automacro a {\n  InMap x\n  call b\n}\nautomacro a {\n  InMap y\n}\nmacro b {\n}\n", "duplicate", 5,
        "«a» уже в строке 1: eventMacro не загрузит ни один из них");
    row("parameter twice", "automacro a {\n  InMap x\n  delay 1\n  delay 2\n  call b\n}\nmacro b {\n}\n",
        "duplicate", 4, "«delay» уже в строке 3: eventMacro пропустит automacro");
    // Two different conditions, so not a repeated name; they clash because both wait for an event.
    row("two events", "automacro a {\n  PubMsg /a/\n  PrivMsg /b/\n  call b\n}\nmacro b {\n}\n", "duplicate",
        3, "«PrivMsg» и «PubMsg» — события: в automacro может быть только одно");
    row("orphan values", "automacro a {\n  InMap x\n  orphan kill\n  call b\n}\nmacro b {\n}\n", "value", 3,
        "«orphan»: ожидается terminate, terminate_last_call, reregister или reregister_safe");
    row("run-once yes", "automacro a {\n  InMap x\n  run-once yes\n  call b\n}\nmacro b {\n}\n", "value", 3,
        "«run-once»: ожидается 0 или 1");
    // A parameter of an automacro has to be a plain number; a variable in its place counts as a
    // wrong value.
    row("priority from a variable", "automacro a {\n  InMap x\n  priority $p\n  call b\n}\nmacro b {\n}\n",
        "value", 3, "«priority»: ожидается число");
    // The values are separated by commas; with a blank between them, "auto manual" is one unknown
    // value.
    row("CheckOnAI with a blank list",
        "automacro a {\n  InMap x\n  CheckOnAI auto manual\n  call b\n}\nmacro b {\n}\n", "value", 3,
        "«CheckOnAI»: ожидается auto, manual или off (можно несколько через запятую)");
    row("CheckOnCycleStage",
        "automacro a {\n  InMap x\n  CheckOnCycleStage AI_end\n  call b\n}\nmacro b {\n}\n", "value", 3,
        "«CheckOnCycleStage»: ожидается AI_start, AI_pre, AI_middle или AI_post");
    row("unknown command", "macro a {\n  log x\n  lgo y\n}\n", "unknown", 3, "Неизвестная команда «lgo»");
    // With no brace after it, the line does not continue the if and is read as a command called
    // "}else".
    row("else without a brace", "macro a {\n  if ($a) {\n  }\n  }else\n}\n", "unknown", 4,
        "Неизвестная команда «}else»");
    // The condition behind the command is split off first, so the name of the command is still
    // checked.
    row("command after a postfixed if", "macro a {\n  lgo y if ($a == 1)\n}\n", "unknown", 2,
        "Неизвестная команда «lgo»");
    row("goto a missing label", "macro a {\n  :start\n  goto stop\n}\n", "goto", 3,
        "Метки «:stop» нет в этом macro");
    // The label exists, but in another macro; labels are looked up within the macro of the goto.
    row("label of another macro", "macro a {\n  goto x\n}\nmacro b {\n  :x\n}\n", "goto", 2,
        "Метки «:x» нет в этом macro");
    row("call of a missing macro inside one", "macro a {\n  call b 2\n}\n", "call", 2, "macro «b» не найден");
    // Both blocks named b are dropped as duplicates, so the call in a has no target although the
    // text defines b twice. Calls must therefore be checked against what is left after the drop.
    row("call of a macro Core.pm dropped", "macro a {\n  call b\n}\nmacro b {\n}\nmacro b {\n}\n", "call", 2,
        "macro «b» не найден");
    row("release of a missing automacro", "macro a {\n  release am\n}\n", "release", 2,
        "automacro «am» не найден");
    row("lock of an automacro Core.pm dropped",
        "automacro am {\n  InMap x\n  call a\n  delay x\n}\nmacro a {\n  lock am\n}\n", "lock", 7,
        "automacro «am» не найден");
    row("set of an unknown parameter", "macro a {\n  set speed 2\n}\n", "set", 2,
        "set: macro_delay, repeat, overrideAI, exclusive, orphan");
    row("set from a variable", "macro a {\n  set repeat $n\n}\n", "set", 2, "«repeat»: ожидается число");
    row("set exclusive yes", "macro a {\n  set exclusive yes\n}\n", "set", 2,
        "«exclusive»: ожидается 0 или 1");
    // Here the unit is an error: the value has to be a bare number.
    row("pause with a unit", "macro a {\n  pause 2s\n}\n", "pause", 2, "«pause»: ожидается число");
    row("read-only variable", "macro a {\n  $.map = x\n}\n", "assign", 2, "«$.map» только для чтения");
    row("no value", "macro a {\n  $x\n}\n", "assign", 2, "Пишите «$имя = значение»");
    row("array incremented", "macro a {\n  @list++\n}\n", "assign", 2, "Пишите «$имя = значение»");
    row("a second call block starts afresh",
        "automacro am {\n  InMap x\n  call {\n    log a\n    log b\n  call {\n    lgo\n  }\n}\n", "unknown",
        7, "Неизвестная команда «lgo»");
    row("statement of a call block", "automacro am {\n  InMap x\n  call {\n    lgo\n  }\n}\n", "unknown", 4,
        "Неизвестная команда «lgo»");
}

void TestEventMacroLint::findsEachCode() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(int, line);
    QFETCH(QString, message);
    const std::vector<Finding> findings = lint(text);
    // Takes the first finding with the wanted code; others may stand beside it, since a single
    // fault can have several consequences.
    const auto it =
        std::find_if(findings.begin(), findings.end(), [&](const Finding& f) { return f.code == code; });
    QVERIFY2(it != findings.end(), qPrintable(describe(findings)));
    QCOMPARE(it->line + 1, line);
    QCOMPARE(it->message, message);
    // An empty range would leave an editor nothing to mark or select.
    QVERIFY(it->length > 0);
}

void TestEventMacroLint::acceptsSoundFiles_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("fixture") << fileLines(lintDataDir() + QStringLiteral("/eventMacros.txt")).join(u'\n');
    // No macro named in a call, yet nothing to report: the call block itself serves as the macro.
    QTest::newRow("call after a call block reads as a key")
        << QStringLiteral("automacro a {\n  InMap x\n  call {\n    log x\n  }\n}\n");
    // The call goes to a macro that does not exist, but after a nameless macro the bot no longer
    // reads the line as a call, so there must be no finding about it.
    QTest::newRow("a nameless macro turns call lines into keys")
        << QStringLiteral("macro {\n}\nautomacro a {\n  InMap x\n  call nowhere\n}\n");
    // One text with the statement forms the lint has to let pass: assignments, the postfixed and
    // the block form of if, switch with a one-line case, and loops. A call whose name is in a
    // variable and a call of an unknown Perl sub are among them, as they cannot be judged before
    // the run.
    QTest::newRow("statements Runner.pm runs")
        << QStringLiteral("automacro am {\n  InMap x\n  call a\n}\nmacro b {\n}\nmacro a {\n  :top\n"
                          "  $i = 1\n  $i++\n  @l = (a, b)\n  %h = (a => 1)\n  $h{k} = 2\n  &push(@l, c)\n"
                          "  do move 1 2\n  log $i\n  warning x\n  pause\n  pause 0.5\n  pause $p\n"
                          "  release am\n  lock all\n  call b 1 2\n  call $m\n  set repeat 2\n"
                          "  set orphan reregister\n  set macro_delay 0.5\n  myPerlSub(1)\n"
                          "  if ($i > 1) goto top\n  if ($i > 1) {\n    log y\n  } elsif ($i) {\n  } else {\n"
                          "  }\n  switch ($i) {\n    case (= 1) log z\n    else {\n    }\n  }\n"
                          "  while ($i < 3) {\n    $i++\n  }\n  [\n  ]\n  log x if ($i)\n  stop\n}\n");
    QTest::newRow("comment and blank lines") << QStringLiteral("# only a comment\n\n   \n");
    // Two words are dropped without a message, whereas the single word in the "text before any
    // block" row makes the bot warn.
    QTest::newRow("words outside blocks the bot drops silently") << QStringLiteral("stray words\n");
}

void TestEventMacroLint::acceptsSoundFiles() {
    QFETCH(QString, text);
    std::vector<Finding> findings = lint(text);
    // A line outside the blocks that the bot drops without a word is still worth a warning.
    std::erase_if(findings,
                  [](const Finding& f) { return f.code == QLatin1String("outside") && f.bot.isEmpty(); });
    QVERIFY2(findings.empty(), qPrintable(describe(findings)));
}

void TestEventMacroLint::quotesTheBot() {
    // The text ends inside Eval, which sits inside automacro c. So the stray word, the open
    // automacro and the open value are reported, while "exclusive 2" is not, as the checks do not
    // run after a failed reading.
    const auto f = lint(
        QStringLiteral("stray\nautomacro a {\n  InMap x\n  exclusive 2\n  call b\n}\nmacro b {\n  log x\n}\n"
                       "automacro c {\n  Eval {\n"),
        QStringLiteral("/x/control/eventMacros.txt"));
    QCOMPARE(f.size(), size_t(3));
    QCOMPARE(f[0].bot,
             QStringLiteral("eventMacros.txt: ignoring 'stray' in line 1 (munch, munch, strange food)"));
    QCOMPARE(f[0].severity, Severity::Warning);
    QCOMPARE(f[1].bot, QStringLiteral("eventMacros.txt: unclosed automacro block 'c'"));
    QCOMPARE(f[1].line, 9);
    QCOMPARE(f[2].bot,
             QStringLiteral("[eventMacros.txt] [c] [Eval]: unterminated or misbalanced block at line "));
    QCOMPARE(f[2].line, 10);
    QCOMPARE(f[2].message, QStringLiteral("У «Eval» нет закрывающей «}»: бот прервёт загрузку"));
    // The reading fails: nothing of Core.pm's checks (exclusive 2).
    // The file reads: Core.pm's words on the automacro's first fault; the next one is told without them,
    // as the bot says it only once the first is mended.
    const auto g = lint(QStringLiteral(
        "automacro a {\n  InMap x\n  exclusive 2\n  priority x\n  call b\n}\nmacro b {\n  log x\n}\n"));
    // Two findings for two wrong parameters, in the order of their lines.
    QCOMPARE(g.size(), size_t(2));
    QCOMPARE(g[0].bot, QStringLiteral(
                           "[eventMacro] Ignoring automacro 'a' (exclusive parameter should be '0' or '1')"));
    // Losing the whole automacro is an error; the stray line above cost just itself and is a
    // warning.
    QCOMPARE(g[0].severity, Severity::Error);
    QCOMPARE(g[0].line, 2);
    QCOMPARE(g[1].code, QStringLiteral("value"));
    QCOMPARE(g[1].line, 3);
    QVERIFY(g[1].bot.isEmpty());
}

void TestEventMacroLint::includesReadInPlace() {
    QTemporaryDir dir;
    // The part has no header of its own; its lines make sense only inside the automacro that
    // includes it.
    QVERIFY(writeLines(dir.filePath(QStringLiteral("part.txt")),
                       {QStringLiteral("  InMap prontera"), QStringLiteral("  call heal")}));
    QVERIFY(writeLines(dir.filePath(QStringLiteral("loop.txt")), {QStringLiteral("!include loop.txt")}));
    const QString path = dir.filePath(QStringLiteral("eventMacros.txt"));
    // The included lines go on in the block the including line stands in.
    auto f = lint(QStringLiteral("automacro a {\n!include part.txt\n}\nmacro heal {\n}\n"), path);
    QVERIFY2(f.empty(), qPrintable(describe(f)));
    f = lint(QStringLiteral("automacro a {\n!include part.txt\n}\n"), path);
    QCOMPARE(f.size(), size_t(1));
    QCOMPARE(f[0].code, QStringLiteral("call"));
    // The call stands in part.txt, which the checked text does not show, so the finding is put on
    // the include line: 1 counted from 0.
    QCOMPARE(f[0].line, 1);
    f = lint(QStringLiteral("!include loop.txt\n"), path);
    QCOMPARE(f.size(), size_t(1));
    QVERIFY2(f[0].message.contains(QStringLiteral("включает сам себя")), qPrintable(f[0].message));
    // An included file that is not UTF-8: its reader stops at the first such line, and so does the loading.
    {
        QFile latin(dir.filePath(QStringLiteral("latin.txt")));
        QVERIFY(latin.open(QIODevice::WriteOnly));
        // The byte is a letter in Latin-1 but not valid UTF-8 where it stands.
        latin.write("macro b {\n  log caf\xe9\n}\n");
    }
    f = lint(QStringLiteral("stray\n!include latin.txt\nmacro a {\n"), path);
    // The stray word before the include is still reported. The open macro after it is not, because
    // the reading has ended by then.
    QCOMPARE(f.size(), size_t(2));
    QCOMPARE(f[1].code, QStringLiteral("include"));
    QCOMPARE(f[1].line, 1);
    QCOMPARE(f[1].bot, QStringLiteral("Malformed UTF-8 data at line 2."));
    // After a failed include the bot reads no further and checks nothing.
    f = lint(QStringLiteral("!include none.txt\nstray\nmacro a {\n"), path);
    QCOMPARE(f.size(), size_t(1));
    QCOMPARE(f[0].code, QStringLiteral("include"));
}

// Input that could upset a reader: a very long word, a NUL, bytes in another encoding and
// unbalanced braces. The rows ask for an ordinary finding instead of a crash or silence.
void TestEventMacroLint::badInputIsAFinding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("10,000-character condition")
        << QStringLiteral("automacro a {\n  ") + QString(10000, u'x') +
               QStringLiteral(" 1\n  call b\n}\nmacro b {\n}\n")
        << QStringLiteral("am-keyword");
    // The literal's length is known at compile time, so the text goes on past the NUL.
    QTest::newRow("NUL in a key") << QStringLiteral("automacro a {\n  In\0Map x\n  call b\n}\nmacro b {\n}\n")
                                  << QStringLiteral("am-keyword");
    // The text goes through decodeText first, the step that fileLines uses for a file, so the
    // condition arrives as the letters the decoder makes of these bytes.
    QTest::newRow("Windows-1251 read as such")
        << decodeText(QByteArray("automacro a {\n  \xcf\xf0\xe8 1\n  call b\n}\nmacro b {\n}\n"))
        << QStringLiteral("am-keyword");
    QTest::newRow("a value of braces only")
        << QStringLiteral("automacro a {\n  Eval {\n  }}}\n  {\n}\n") << QStringLiteral("unclosed");
}

void TestEventMacroLint::badInputIsAFinding() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    const auto f = lint(text);
    QVERIFY2(std::any_of(f.begin(), f.end(), [&](const Finding& x) { return x.code == code; }),
             qPrintable(describe(f)));
}

// The same lines are given to both plugins' rules through the common entry point, and the list of
// codes tells which rules were applied.
void TestEventMacroLint::dispatchesByPlugin() {
    const QStringList text =
        botLines(QStringLiteral("automacro a {\n  InMap x\n  call b\n}\nmacro b {\n  sit\n}\n"));
    // Keeps the order of the findings, so the comparisons below check their order as well as their
    // codes.
    auto codes = [](const std::vector<Finding>& findings) {
        QStringList out;
        for (const Finding& f : findings)
            out.append(f.code);
        return out;
    };
    // The macro plugin: an eventMacro condition, and a command it does not know.
    QCOMPARE(codes(lintMacroLines(text, {}, MacroPlugin::Macro)),
             QStringList({QStringLiteral("eventmacro"), QStringLiteral("unknown")}));
    // eventMacro: the condition is its own; the command it does not know either ("do sit" it would run).
    QCOMPARE(codes(lintMacroLines(text, {}, MacroPlugin::EventMacro)),
             QStringList{QStringLiteral("unknown")});
    // A parameter only eventMacro has: the macro plugin skips the line as an unknown keyword.
    const auto onAI = lintMacroLines(
        botLines(QStringLiteral("automacro a {\n  hp < 5\n  CheckOnAI auto\n  call b\n}\nmacro b {\n}\n")));
    QCOMPARE(codes(onAI), QStringList{QStringLiteral("eventmacro")});
    QCOMPARE(
        onAI[0].bot,
        QStringLiteral(
            "macros.txt: ignoring 'CheckOnAI auto' in line 3 (munch, munch, unknown automacro keyword)"));
    MacroLinter linter;
    linter.setPlugin(MacroPlugin::EventMacro);
    linter.setText(text);
    linter.replaceLines(2, 1, {QStringLiteral("  call c")});
    QCOMPARE(linter.lineCount(), int(text.size()));
    QCOMPARE(codes(linter.findings()), QStringList({QStringLiteral("call"), QStringLiteral("unknown")}));
}

void TestEventMacroLint::agreesWithThePluginOnFixtures() {
    NBL_REQUIRE_SHARED();
    if (!havePlugin()) QSKIP("perl or eventMacro's FileParser.pm missing");
    const QStringList files = fixtureFiles();
    const QHash<QString, BotWords> bot = runPlugin(files);
    // Equal sizes show that the script got through the whole list; if perl does not finish, the
    // map is empty and the test fails here.
    QCOMPARE(bot.size(), files.size());
    QStringList faults;
    int words = 0;
    for (const QString& file : files) {
        compareWithPlugin(file, bot.value(file), &faults);
        // Counts what the plugin said, since two silent sides would agree as well.
        words += int(bot.value(file).reading.size() + bot.value(file).core.size());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(words > 15); // the comparison saw the plugin's words
    const QHash<QString, QSet<QString>> runner = runRunner(files);
    QVERIFY(!runner.isEmpty());
    // Goes through the runner's entries and not the files, because a file with a failed reading
    // has none to compare.
    for (auto it = runner.begin(); it != runner.end(); ++it)
        compareWithRunner(it.key(), it.value(), &faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Random edits reach combinations of faults that the fixtures do not hold. The copies go through
// the same two comparisons as the fixtures.
void TestEventMacroLint::agreesWithThePluginOnMutatedFiles() {
    NBL_REQUIRE_SHARED();
    if (!havePlugin()) QSKIP("perl or eventMacro's FileParser.pm missing");
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("inc"))));
    // The mutated copies stand in the temporary folder, and an include of inc/more.txt in them is
    // looked up from there.
    QFile::copy(lintDataDir() + QStringLiteral("/inc/more.txt"),
                dir.filePath(QStringLiteral("inc/more.txt")));
    QList<QStringList> sources;
    for (const QString& file : fixtureFiles())
        sources.append(fileLines(file));
    // A fixed seed gives the same thousand files on each run, so a failure can be repeated.
    QRandomGenerator random(19);
    // The sources are taken in turn, file number modulo their count, so the fixtures share the
    // copies about evenly.
    const QStringList files = writeMutatedFiles(QDir(dir.path()), sources, 1000, random, kPieces);
    QCOMPARE(files.size(), 1000);
    const QHash<QString, BotWords> bot = runPlugin(files);
    QCOMPARE(bot.size(), files.size());
    QStringList faults;
    int fullyCompared = 0;
    for (const QString& file : files) {
        compareWithPlugin(file, bot.value(file), &faults);
        // Counts the files that were read to the end and whose checks did not die; for the others
        // part of the comparison falls away.
        fullyCompared += bot.value(file).ok && !bot.value(file).thrown;
    }
    // One wrong rule can fail in hundreds of files, so the message shows the first twenty faults.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(u'\n')));
    QVERIFY(fullyCompared > 300); // most files read and checked to the end
    // Each macro line run by Runner.pm as it stands: both ways, with the line index it prints.
    const QHash<QString, QSet<QString>> runner = runRunner(files);
    int refusals = 0;
    for (auto it = runner.begin(); it != runner.end(); ++it) {
        compareWithRunner(it.key(), it.value(), &faults);
        refusals += int(it.value().size());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(u'\n')));
    QVERIFY(refusals > 100); // the comparison saw Runner.pm refuse lines
}

// After an edit the linter may reuse what it knows about the untouched lines. The test compares
// its findings with those of a full reading after each edit, so anything kept too long shows up as
// a difference.
void TestEventMacroLint::incrementalIsFull() {
    QStringList text = fileLines(lintDataDir() + QStringLiteral("/eventMacros.txt"));
    // The two fixtures are joined, so names defined in one can clash with or satisfy those in the
    // other, and an edit in one half can change findings in the other.
    text += fileLines(lintDataDir() + QStringLiteral("/eventmacro-odd.txt"));
    const QString path = lintDataDir() + QStringLiteral("/eventMacros.txt");
    EventMacroLinter linter;
    linter.setFilePath(path);
    linter.setText(text);
    QRandomGenerator random(7);
    for (int round = 0; round < 600; ++round) {
        // Every other edit keeps the count of lines.
        const auto [first, removed, inserted] = editAtRandom(text, random, kPieces, round % 2 == 1);
        // The edit has already been applied to text, and the linter gets the same first line,
        // count and new lines; if the two ever drifted apart, the comparison would mean nothing.
        linter.replaceLines(first, removed, inserted);
        // The printed form holds line, column, length, code, message and the bot's words, so a
        // finding left on its old line after an insertion counts as a difference too.
        const QString incremental = describe(linter.findings());
        const QString full = describe(lintEventMacroLines(text, path));
        if (incremental != full)
            QFAIL(qPrintable(QStringLiteral("round %1, lines %2-%3:\n%4\n--- full:\n%5")
                                 .arg(round)
                                 .arg(first)
                                 .arg(removed)
                                 .arg(incremental, full)));
    }
    // Typing in a macro's statements: a label and its goto on different lines, a call, a lock.
    text = fileLines(path);
    linter.setText(text);
    // Asked for once before the typing, so that the edits below start from finished findings and
    // not from a text still to be read.
    linter.findings();
    const std::pair<int, const char*> typed[] = {{42, "\t\t\tgoto nowhere"}, {46, "\t\t\t:nowhere"},
                                                 {42, "\t\t\tcall heal"},    {46, "\t\t\tlgo x"},
                                                 {42, "\t\t\tcall gone"},    {42, "\t\t\tlog big"},
                                                 {46, "\t\t\trelease am"},   {46, "\t\t\tlog small"}};
    for (const auto& [line, typedText] : typed) {
        text[line] = QString::fromUtf8(typedText);
        linter.replaceLines(line, 1, {text.at(line)});
        QCOMPARE(describe(linter.findings()), describe(lintEventMacroLines(text, path)));
    }
    // An edit inside a macro reads that line alone; a new header reads on to its block's end.
    linter.setText(fileLines(lintDataDir() + QStringLiteral("/eventMacros.txt")));
    // The line numbers and both expected counts hold for the fixture as it stands; lines added to
    // eventMacros.txt above or inside this macro mean that they have to be adjusted.
    linter.replaceLines(42, 1, {QStringLiteral("  log changed")});
    QCOMPARE(linter.linesRead(), 1);
    linter.replaceLines(38, 1, {QStringLiteral("macro cure {")});
    // Findings alone could not show a linter that rereads the whole text after a keystroke; this
    // count does.
    QCOMPARE(linter.linesRead(), 11);
}

QTEST_GUILESS_MAIN(TestEventMacroLint)
#include "tst_eventmacrolint.moc"
