/*
 * Checks what macro completion offers and where a jump from an outline item lands. The stored
 * lists are compared by size, by sample rows and by the form of their texts; then caret positions
 * are turned into contexts, and contexts into lists filled from an outline. The last tests take
 * the word left of the caret and search for jump targets. Texts are plain strings handed over
 * through line callbacks, so no editor or document is needed. The tests share no state and can run
 * in any order.
 */
#include "../common/Shared.h"

#include "core/macros/Completion.h"
#include "core/macros/MacroJump.h"

#include <QFile>
#include <QTest>

using namespace nbl;

namespace {

// The callback refers to the local list, which lives until the call has returned. It does no range
// check, so `line` must exist in the text.
CompletionContext contextOf(const QString& text, int line, int column) {
    const QStringList lines = text.split(u'\n');
    return completionContext([&](int l) { return lines.at(l); }, line, column);
}

// The caret stands at "|" in the text.
CompletionContext contextAtBar(const QString& text) {
    const QStringList lines = text.split(u'\n');
    for (int l = 0; l < lines.size(); ++l) {
        if (const qsizetype c = lines.at(l).indexOf(u'|'); c >= 0) {
            QString withoutBar = text;
            withoutBar.remove(withoutBar.indexOf(u'|'), 1);
            return contextOf(withoutBar, l, int(c));
        }
    }
    // A text without a bar ends here with a value that some rows really expect, so a new row must
    // not forget its bar.
    return CompletionContext::Unchanged;
}

// Counts the rows of the shared table by their list tag, independently of the item lists that
// completionItems builds.
int rowsOf(CompletionList list) {
    const auto rows = completionRows();
    return int(
        std::count_if(rows.begin(), rows.end(), [&](const CompletionRow& r) { return r.list == list; }));
}

} // namespace

// Test columns carry these enums inside QVariant, for which the meta-type system has to know them.
// The macro belongs at global scope, outside any namespace.
Q_DECLARE_METATYPE(CompletionContext)
Q_DECLARE_METATYPE(CompletionList)

class TstCompletion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the slots in the order they are declared. A slot ending in _data is not a test:
    // it fills the table for the slot of the same name, which then runs once per row.
    void listSizes();
    void storedRows_data();
    void storedRows();
    void consoleAndStatusRows();
    void statusNamesFromTheBot();
    void rules_data();
    void rules();
    void listsFromTheOutline();
    void wordLeftOfCaret_data();
    void wordLeftOfCaret();
    void jump_data();
    void jump();
};

// The sizes are exact, so adding or dropping a stored row means changing the number here. The 101
// macro commands are counted again in listsFromTheOutline.
void TstCompletion::listSizes() {
    QCOMPARE(rowsOf(CompletionList::TopLevel), 2);
    QCOMPARE(rowsOf(CompletionList::AutomacroConditions), 43);
    QCOMPARE(rowsOf(CompletionList::MacroCommands), 101);
    QCOMPARE(rowsOf(CompletionList::ConsoleCommands), 196);
    QCOMPARE(rowsOf(CompletionList::StatusNames), 143);
    // Every list keeps its shown and inserted texts in step.
    for (auto list :
         {CompletionList::TopLevel, CompletionList::AutomacroConditions, CompletionList::MacroCommands,
          CompletionList::ConsoleCommands, CompletionList::StatusNames}) {
        const CompletionItems items = completionItems(list);
        // A row is addressed by one index in both lists, so a difference in length would pair a
        // shown text with the wrong inserted one.
        QCOMPARE(items.shown.size(), items.inserted.size());
    }
}

// The index counts from zero within one list, not over the whole table: 142 is the last of the 143
// status names. A row put in ahead of a sampled one shifts it and breaks the sample.
void TstCompletion::storedRows_data() {
    QTest::addColumn<CompletionList>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("top level") << CompletionList::TopLevel << 1 << u"automacro "_qs
                               << u"\\column{}\\style{+B}automacro\\style{-B}"_qs;
    // The inserted text need not be the bold keyword alone: here the sign "= " comes along, so
    // that only the level is left to type.
    QTest::newRow("job inserts a sign")
        << CompletionList::AutomacroConditions << 16 << u"job = "_qs
        << u"состояние \\column{}\\style{+B}job\\style{-B} <condition: знак> <level: число>"_qs;
    QTest::newRow("inventory quotes its item")
        << CompletionList::AutomacroConditions << 11 << u"inventory "_qs
        << u"состояние \\column{}\\style{+B}inventory\\style{-B} \"<item: текст>\" <condition: знак> <amount: число> [, ...]"_qs;
    QTest::newRow("save, not saveN")
        << CompletionList::AutomacroConditions << 32 << u"save "_qs
        << u"состояние \\column{}\\style{+B}save\\style{-B} <hash key: переменная>"_qs;
    QTest::newRow("run-once without blank") << CompletionList::AutomacroConditions << 33 << u"run-once "_qs
                                            << u"параметр \\column{}\\style{+B}run-once\\style{-B}(0|1)"_qs;
    QTest::newRow("no category") << CompletionList::MacroCommands << 9 << u"if "_qs
                                 << u"\\column{}\\style{+B}if\\style{-B}"_qs;
    // The shown text carries two bold ends for one bold start. It is compared as it stands, so
    // tidying the markup would fail here.
    QTest::newRow("a second bold end as stored")
        << CompletionList::MacroCommands << 13 << u"@inventory ()"_qs
        << u"функция \\column{}\\style{+B}@inventory\\style{-B} (<item: текст>)\\style{-B}: ID"_qs;
    QTest::newRow("Latin c in секунды as stored")
        << CompletionList::MacroCommands << 3 << u"call "_qs
        << u"процедура \\column{}\\style{+B}call\\style{-B} <name: имя macro> <n: cекунды>"_qs;
    // The inserted text holds a literal N, which the user replaces with a number.
    QTest::newRow("N of the special variables stays")
        << CompletionList::MacroCommands << 98 << u"$.paramN "_qs
        << u"константа \\column{}\\style{+B}$.paramN\\style{-B} :текст"_qs;
    QTest::newRow("bold holds the blank") << CompletionList::ConsoleCommands << 3 << u"ai ai_v "_qs
                                          << u"\\column{}\\style{+B}ai ai_v \\style{-B} "_qs;
    QTest::newRow("second a") << CompletionList::ConsoleCommands << 1 << u"a "_qs
                              << u"\\column{}\\style{+B}a\\style{-B} (yes|no) "_qs;
    QTest::newRow("sp with two blanks")
        << CompletionList::ConsoleCommands << 150 << u"sp "_qs
        << u"\\column{}\\style{+B}sp\\style{-B}  (<skill #> <player>) [<level>] "_qs;
    QTest::newRow("a status") << CompletionList::StatusNames << 60 << u"owg 50%"_qs
                              << u"\\column{}\\style{+B}owg 50%\\style{-B} "_qs;
    QTest::newRow("last status") << CompletionList::StatusNames << 142 << u"increase accuracy"_qs
                                 << u"\\column{}\\style{+B}increase accuracy\\style{-B} "_qs;
}

void TstCompletion::storedRows() {
    QFETCH(CompletionList, list);
    QFETCH(int, index);
    QFETCH(QString, inserted);
    QFETCH(QString, shown);
    const CompletionItems items = completionItems(list);
    QCOMPARE(items.inserted.at(index), inserted);
    QCOMPARE(items.shown.at(index), shown);
}

void TstCompletion::consoleAndStatusRows() {
    const CompletionItems console = completionItems(CompletionList::ConsoleCommands);
    for (int i = 0; i < console.inserted.size(); ++i) {
        const QString& ins = console.inserted.at(i);
        // Exactly one blank must end the inserted command, so that its argument can follow
        // directly.
        QVERIFY2(ins.endsWith(u' ') && !ins.endsWith(u"  "), qPrintable(ins));
        // Each hint is the usage in the bot's notation: starts with a blank, brackets balanced.
        const QString hint = console.shown.at(i).section(u"\\style{-B}"_qs, 1);
        QVERIFY2(hint.startsWith(u' '), qPrintable(ins));
        // Compares the numbers of brackets only; their order and nesting are not looked at.
        QCOMPARE(hint.count(u'('), hint.count(u')'));
        QCOMPARE(hint.count(u'['), hint.count(u']'));
    }
    // Some commands have several usages and so several rows. The inserted text is therefore no
    // unique key, and removing duplicates by it would lose hints.
    QCOMPARE(console.inserted.count(u"a "_qs), 2);
    QCOMPARE(console.inserted.count(u"eq "_qs), 3);
    const CompletionItems status = completionItems(CompletionList::StatusNames);
    for (const QString& s : status.inserted)
        QVERIFY2(!s.isEmpty() && !s.endsWith(u' '), qPrintable(s));
    // The status list repeats names as well, so it cannot serve as a set either.
    QCOMPARE(status.inserted.count(u"hiding"_qs), 2);
    QCOMPARE(status.inserted.count(u"marionette control"_qs), 2);
    const auto automacro = completionItems(CompletionList::AutomacroConditions).inserted;
    // This condition is inserted as "save ", without the N, unlike the numbered special variables.
    QVERIFY(!automacro.contains(u"saveN "_qs));
}

void TstCompletion::statusNamesFromTheBot() {
    // The bot's own names, when the reference database has them, replace the built-in list.
    const OutlineModel outline;
    const QStringList bots{u"Two-Hand Quicken"_qs, u"Provoke"_qs};
    // The outline is empty because status names do not depend on it. The result is optional and is
    // checked before it is read.
    const auto items = completionItems(CompletionContext::StatusNames, outline, bots);
    QVERIFY(items);
    QCOMPARE(items->inserted, bots);
    // Names passed in get the same bold markup and closing blank as the stored ones, while their
    // inserted text stays unchanged.
    QCOMPARE(items->shown.first(), u"\\column{}\\style{+B}Two-Hand Quicken\\style{-B} "_qs);
    // Leaving out the third argument is what selects the built-in names.
    const auto builtIn = completionItems(CompletionContext::StatusNames, outline);
    QVERIFY(builtIn);
    QCOMPARE(builtIn->inserted, completionItems(CompletionList::StatusNames).inserted);
}

// Two things decide the result: a trigger word with its blank directly left of the caret, or else
// the nearest block line at or above the caret.
void TstCompletion::rules_data() {
    QTest::addColumn<QString>("text"); // "|" marks the caret
    QTest::addColumn<CompletionContext>("expected");
    using C = CompletionContext;
    QTest::newRow("do, indented") << u"macro m {\n   do |"_qs << C::ConsoleCommands;
    QTest::newRow("do without the blank") << u"macro m {\n   do|"_qs << C::MacroBody;
    QTest::newRow("status") << u"automacro a {\n\tstatus |"_qs << C::StatusNames;
    // Trigger words are matched with their case, so the capital S falls through to the enclosing
    // automacro.
    QTest::newRow("Status is not status") << u"automacro a {\n\tStatus |"_qs << C::AutomacroConditions;
    QTest::newRow("call") << u"macro m {\n\tcall |"_qs << C::MacroNames;
    // No block header stands above the caret here, which shows that a trigger word needs none.
    QTest::newRow("goto") << u"\tgoto |"_qs << C::LabelNames;
    // Only the text left of the caret counts; the "x" to its right does not hide the trigger.
    QTest::newRow("lock") << u"\tlock |x"_qs << C::AutomacroNames;
    QTest::newRow("release") << u"release |"_qs << C::AutomacroNames;
    QTest::newRow("do at the line start") << u"do |"_qs << C::ConsoleCommands;
    QTest::newRow("caret before the trigger") << u"macro m {\n\td|o "_qs << C::MacroBody;
    QTest::newRow("header line") << u"automacro foo {|"_qs << C::AutomacroConditions;
    // The caret's own line is read as a whole for its header, even when the caret stands in front
    // of it.
    QTest::newRow("header line, caret at its start") << u"|automacro foo {"_qs << C::AutomacroConditions;
    // A brace in the first column closes the block, in contrast to the indented braces of the rows
    // further down.
    QTest::newRow("below a closing brace") << u"macro m {\n}\n|"_qs << C::TopLevel;
    QTest::newRow("the closing brace itself") << u"macro m {\n}|"_qs << C::TopLevel;
    QTest::newRow("inside a macro") << u"macro m {\n\tlog x\n\t|"_qs << C::MacroBody;
    QTest::newRow("inside a call block") << u"automacro a {\n\tcall {\n\t\t|"_qs << C::MacroBody;
    // An indented brace leads back to the conditions. This row and the next expect the same,
    // although the next one lies within a macro.
    QTest::newRow("after the call block's indented brace")
        << u"automacro a {\n\tcall {\n\t\tdo x\n\t}\n\t|"_qs << C::AutomacroConditions;
    QTest::newRow("kept: an indented brace in a macro")
        << u"macro m {\n\tif (1) {\n\t}\n\t|"_qs << C::AutomacroConditions;
    // Blocks below the caret are not considered, so the list stays as it was.
    QTest::newRow("above every block") << u"\n|\nmacro m {"_qs << C::Unchanged;
    QTest::newRow("empty text") << u"|"_qs << C::Unchanged;
    QTest::newRow("comment above a macro still scans") << u"macro m {\n# x\n|"_qs << C::MacroBody;
}

void TstCompletion::rules() {
    QFETCH(QString, text);
    QFETCH(CompletionContext, expected);
    QCOMPARE(contextAtBar(text), expected);
}

void TstCompletion::listsFromTheOutline() {
    OutlineModel outline;
    outline.rebuild(QStringList{u"automacro auto {"_qs, u"macro heal {"_qs, u"\t:loop"_qs, u"\t$hp = 5"_qs,
                                u"\t$a = 1"_qs, u"}"_qs});
    // Dereferences without a check, so it may only be used for contexts that give a list.
    // Unchanged gives none and is asked for directly further down.
    auto items = [&](CompletionContext c) { return *completionItems(c, outline); };
    QCOMPARE(items(CompletionContext::MacroNames).inserted, QStringList{u"heal"_qs});
    QCOMPARE(items(CompletionContext::MacroNames).shown, QStringList{u"heal"_qs});
    // The outline line is ":loop", but the list offers the name without its colon, ready to follow
    // "goto ".
    QCOMPARE(items(CompletionContext::LabelNames).inserted, QStringList{u"loop"_qs});
    QCOMPARE(items(CompletionContext::AutomacroNames).inserted, QStringList{u"auto"_qs});
    const CompletionItems body = items(CompletionContext::MacroBody);
    // The two variables of the outline come first, then the 101 stored macro commands.
    QCOMPARE(body.inserted.size(), 2 + 101);
    // The text defines $hp before $a, yet $a is offered first: the variables are sorted, not kept
    // in text order. "do " is the first stored command.
    QCOMPARE(body.inserted.mid(0, 3), (QStringList{u"$a"_qs, u"$hp"_qs, u"do "_qs}));
    QCOMPARE(body.shown.at(1), u"$hp"_qs);
    QVERIFY(!completionItems(CompletionContext::Unchanged, outline));
    // Caret beyond the line's end: too few characters for "do ".
    QCOMPARE(contextOf(u"macro m {\ndo "_qs, 1, 5), CompletionContext::MacroBody);
}

// The input is the line already cut off at the caret. Blanks and brackets end the word, while "@",
// "$" and "." belong to it, so a special variable can be completed from "$." on.
void TstCompletion::wordLeftOfCaret_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("word");
    QTest::newRow("after a blank") << u"\tdo sit"_qs << u"sit"_qs;
    QTest::newRow("after a bracket") << u"if (@inv"_qs << u"@inv"_qs;
    QTest::newRow("after a square bracket") << u"x]ab"_qs << u"ab"_qs;
    QTest::newRow("special variable") << u"log $."_qs << u"$."_qs;
    QTest::newRow("line start") << u"mac"_qs << u"mac"_qs;
    // A caret right after a blank has an empty word to its left.
    QTest::newRow("nothing") << u"do "_qs << u""_qs;
    QTest::newRow("Cyrillic") << u"log Прив"_qs << u"Прив"_qs;
}

void TstCompletion::wordLeftOfCaret() {
    QFETCH(QString, left);
    QFETCH(QString, word);
    QCOMPARE(completionWord(left), word);
}

void TstCompletion::jump_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("line"); // -1: no jump
    QTest::addColumn<int>("column");
    const QString text =
        u"macro heal {\n\t:loop\n\tgoto loop\n\tcall heal\n}\nmacro x {\n\tcall heal 2\n}"_qs;
    QTest::newRow("next line below the caret") << text << 0 << u"heal"_qs << 3 << 6;
    QTest::newRow("the one after") << text << 3 << u"heal"_qs << 6 << 6;
    QTest::newRow("wraps to the top") << text << 6 << u"heal"_qs << 0 << 6;
    // The item keeps its colon, which "goto loop" lacks, so only the definition can match.
    QTest::newRow("label goes to its definition, not goto") << text << 0 << u":loop"_qs << 1 << 1;
    QTest::newRow("label from below wraps") << text << 5 << u":loop"_qs << 1 << 1;
    QTest::newRow("only on the caret's line") << text << 1 << u":loop"_qs << 1 << 1;
    // The column of a row without a jump is a filler; the test returns before it would be
    // compared.
    QTest::newRow("case matters") << text << 0 << u"Heal"_qs << -1 << 0;
    QTest::newRow("missing text") << text << 0 << u"$gone"_qs << -1 << 0;
    QTest::newRow("first occurrence in the line") << u"x\n$a $a"_qs << 0 << u"$a"_qs << 1 << 0;
}

void TstCompletion::jump() {
    QFETCH(QString, text);
    QFETCH(int, caretLine);
    QFETCH(QString, item);
    QFETCH(int, line);
    QFETCH(int, column);
    const QStringList lines = text.split(u'\n');
    // The search asks for lines by number through the callback, so the line count passed with it
    // must match the same list.
    const auto target = findJumpTarget(
        int(lines.size()), [&](int l) { return lines.at(l); }, caretLine, item);
    if (line < 0) {
        QVERIFY(!target);
        return;
    }
    // Stops the row here when nothing was found, before the target is dereferenced.
    QVERIFY(target);
    QCOMPARE(target->line, line);
    QCOMPARE(target->column, column);
}

// A core application is enough, since nothing here draws or uses fonts. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCompletion)
#include "tst_completion.moc"
