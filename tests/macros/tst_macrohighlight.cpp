/*
 * Checks the colouring of macro texts on three levels: the rule file, the engine that splits lines
 * into styled spans, and the highlighter that applies the formats to a document. The engine's
 * spans are turned into strings with one letter per character, so expected colouring can be
 * written down and compared as text. A state passes from each line to the next, so lines must be
 * coloured in order from the root state. The letters depend on the order of groups and ranges in
 * the rules, which the first test pins. Later tests reuse them for completion keywords, a real
 * document and whole fixture files.
 */
#include "MacroFixtures.h"

#include "core/macros/Completion.h"
#include "core/macros/HighlightEngine.h"
#include "gui/macros/MacroHighlighter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace nbl;

namespace {

// One letter per class: k a s w the word groups, c q r v l the ranges, L a number in a label,
// n a number, "." plain text.
QChar letter(const HighlightEngine& engine, int style) {
    const HighlightEngine::Style s = engine.styles().at(style);
    switch (s.kind) {
    case HighlightEngine::StyleKind::Text:
        return u'.';
    case HighlightEngine::StyleKind::Number:
        return u'n';
    case HighlightEngine::StyleKind::Group:
        // The index is the group's position in the rule file, so reordering the groups there would
        // silently swap the letters. The range letters below depend on their order in the same
        // way.
        return QStringLiteral("kasw").at(s.index);
    case HighlightEngine::StyleKind::Range:
        return QStringLiteral("cqrvl").at(s.index);
    case HighlightEngine::StyleKind::RangeNumber:
        // Only the range at index 4, the label, shows its numbers apart. In other ranges a number
        // takes the range's own letter, so "# 12" is c throughout.
        return s.index == 4 ? u'L' : QStringLiteral("cqrvl").at(s.index);
    }
    return u'?';
}

// Colours the lines as one text with the built-in rules and returns a letter string of equal
// length for each. An empty line gives an empty string.
QStringList classes(const QStringList& lines) {
    const HighlightEngine& engine = HighlightEngine::builtin();
    QStringList out;
    int state = HighlightEngine::kRootState;
    for (const QString& line : lines) {
        const HighlightEngine::LineResult r = engine.highlightLine(line, state);
        QString letters;
        int covered = 0;
        for (const HighlightEngine::Span& span : r.spans) {
            // Spans must join without gaps or overlaps and must not be empty. A breach returns
            // this one message instead of letters, so the caller's comparison fails with the
            // reason in its output.
            if (span.start != covered || span.length <= 0) return {u"spans do not cover the line"_qs};
            letters += QString(span.length, letter(engine, span.style));
            covered += span.length;
        }
        // Catches spans that stop before the end of the line, or run past it, which the check
        // inside the loop cannot see.
        if (covered != line.size()) return {u"spans do not cover the line"_qs};
        out.append(letters);
        // Carries an open string over to the next line; without it, each line would be coloured as
        // if it stood alone.
        state = r.endState;
    }
    return out;
}

// What completion offers inside and around blocks, where the colouring finds its words.
QStringList offeredKeywords() {
    QStringList words;
    for (const CompletionRow& row : completionRows()) {
        // Console commands and status names are arguments rather than macro words, and some of
        // them hold blanks, which a colour word may not.
        if (row.list != CompletionList::ConsoleCommands && row.list != CompletionList::StatusNames)
            words.append(QString::fromUtf16(row.keyword));
    }
    return words;
}

QByteArray builtinRuleFile() {
    QFile f(u":/nbl/macros/openkore-macro.json"_qs);
    (void)MacroRules::builtin(); // registers the library's resources
    // Opening has to come after the rules were loaded above, or the resource path may not exist
    // yet. A failure gives an empty array, which badRuleFiles_data checks for.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstMacroHighlight : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builtinRules();
    void badRuleFiles_data();
    void badRuleFiles();
    void wordsOutsideCompletion_data();
    void wordsOutsideCompletion();
    void offeredWordsAreColoured();
    void referenceOutput_data();
    void referenceOutput();
    void classFormats_data();
    void classFormats();
    void documentIsColouredAsTheEngineSays();
    void realFilesColourLineByLine();
};

void TstMacroHighlight::builtinRules() {
    const MacroRules& rules = MacroRules::builtin();
    QCOMPARE(rules.info.name, u"OpenKore Macro"_qs);
    QCOMPARE(rules.info.fileTypeName, u"TXT"_qs);
    QCOMPARE(rules.info.layout, u"Standard"_qs);
    QCOMPARE(rules.info.version, 1);
    QCOMPARE(rules.info.type, u"Beta"_qs);
    // The expected colouring of the sample in referenceOutput_data has one entry for each of these
    // 11 lines.
    QCOMPARE(rules.info.sample.size(), 11);
    QCOMPARE(rules.delimiters.size(), 31);
    // As the underscore is no delimiter, "do_it" is a single word and its "do" stays plain.
    QVERIFY(!rules.delimiters.contains(u'_'));
    QVERIFY(!rules.caseSensitive);
    QVERIFY(rules.anyTerm);
    QStringList groups, ranges;
    for (const auto& g : rules.groups)
        groups << g.name;
    for (const auto& r : rules.ranges)
        ranges << r.name;
    // Order counts as well as content, since letter() goes by position. A mismatch also ends the
    // test here, before the four groups are read by index.
    QCOMPARE(groups, (QStringList{u"MacroSyn"_qs, u"AutomacroSyn"_qs, u"Special variables"_qs,
                                  u"Special keywords"_qs}));
    QCOMPARE(ranges, (QStringList{u"Remark"_qs, u"Strings"_qs, u"RegExp"_qs, u"Var$"_qs, u"label"_qs}));
    // Words no version of the plugin accepts are gone; today's are there.
    const QStringList all =
        rules.groups[0].words + rules.groups[1].words + rules.groups[2].words + rules.groups[3].words;
    // This lookup respects case although the colouring ignores it, so the words must be written
    // exactly as the rules hold them.
    for (const char16_t* gone : {u"aggerssives", u"saven", u"@vendor", u"@stroke", u"@storageamount"})
        QVERIFY2(!all.contains(QString::fromUtf16(gone)), qPrintable(QString::fromUtf16(gone)));
    for (const char16_t* word :
         {u"aggressives", u"save", u"@vender", u"@store", u"@storamount", u"elsif", u"areaSpell",
          u"@listlenght", u"$.lastGuildNameBinIDJobName", u"$.casterTargetName", u"$.areaDist"})
        QVERIFY2(all.contains(QString::fromUtf16(word)), qPrintable(QString::fromUtf16(word)));
}

void TstMacroHighlight::badRuleFiles_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("named");
    // Every broken file is the good one with a single change, so a row tests the fault it names
    // and not some other gap in a handwritten file.
    const QJsonObject good = QJsonDocument::fromJson(builtinRuleFile()).object();
    // An unreadable rule file would otherwise turn each row into an edit of an empty object.
    QVERIFY(!good.isEmpty());
    // Works on a copy, so no change leaks from one row into the next.
    auto edit = [&](auto change) {
        QJsonObject o = good;
        change(o);
        return QJsonDocument(o).toJson();
    };
    // JSON arrays and objects are values here: what toArray and toObject return are copies. The
    // changed group must be written back into the array and the array into the object, or the edit
    // would be lost.
    auto group = [](QJsonObject& o, int g, const char* key, QJsonValue v) {
        QJsonArray groups = o[u"groups"].toArray();
        QJsonObject one = groups[g].toObject();
        one[QLatin1String(key)] = v;
        groups[g] = one;
        o[u"groups"] = groups;
    };
    auto range = [](QJsonObject& o, int r, const char* key, QJsonValue v) {
        QJsonArray ranges = o[u"ranges"].toArray();
        QJsonObject one = ranges[r].toObject();
        one[QLatin1String(key)] = v;
        ranges[r] = one;
        o[u"ranges"] = ranges;
    };
    QTest::newRow("not JSON") << QByteArray("{ \"info\": ") << u"rules: not a JSON object"_qs;
    // 256 is the first value above the range of a colour channel.
    QTest::newRow("colour out of range") << edit([&](QJsonObject& o) {
        group(o, 0, "color", QJsonArray{0, 0, 256});
    }) << u"group \"MacroSyn\": \"color\" is not three numbers from 0 to 255"_qs;
    QTest::newRow("digits inside a word")
        << edit([&](QJsonObject& o) { group(o, 2, "words", QJsonArray{u"$.a<digits>b"_qs}); })
        << u"group \"Special variables\": word \"$.a<digits>b\": <digits> may only end a word"_qs;
    // The message counts words from 1, so the empty text at index 1 is word 2.
    QTest::newRow("empty word") << edit([&](QJsonObject& o) {
        group(o, 1, "words", QJsonArray{u"map"_qs, u""_qs});
    }) << u"group \"AutomacroSyn\": word 2 is empty or not a text"_qs;
    QTest::newRow("opener of two characters") << edit([&](QJsonObject& o) { range(o, 4, "open", u"::"_qs); })
                                              << u"range \"label\": \"open\" must be one character"_qs;
    // Range 2 is given the opener that range 0 already has. The message is expected to name the
    // later range first and then the one it clashes with.
    QTest::newRow("two ranges open alike") << edit([&](QJsonObject& o) { range(o, 2, "open", u"#"_qs); })
                                           << u"range \"RegExp\": opens at '#' like \"Remark\""_qs;
    // The helper can only set a value, so taking a key away needs these steps written out.
    QTest::newRow("flag missing") << edit([&](QJsonObject& o) {
        QJsonArray ranges = o[u"ranges"].toArray();
        QJsonObject one = ranges[1].toObject();
        one.remove(u"closeAtLineEnd");
        ranges[1] = one;
        o[u"ranges"] = ranges;
    }) << u"range \"Strings\": \"closeAtLineEnd\" is missing or not true/false"_qs;
    // The part before the colon must name a completion list exactly; the final "s" is missing
    // here.
    QTest::newRow("unknown completion list")
        << edit([&](QJsonObject& o) { group(o, 0, "from", QJsonArray{u"MacroCommand:plain"_qs}); })
        << u"group \"MacroSyn\": \"from\": \"MacroCommand:plain\" names no completion list"_qs;
    // The list exists this time, but no keyword in it fits the selector. That counts as an error,
    // so a mistyped selector cannot leave a group empty unnoticed.
    QTest::newRow("selector that selects nothing")
        << edit([&](QJsonObject& o) { group(o, 3, "from", QJsonArray{u"MacroCommands:%"_qs}); })
        << u"group \"Special keywords\": \"from\": \"MacroCommands:%\" selects no keyword"_qs;
    QTest::newRow("console commands hold blanks")
        << edit([&](QJsonObject& o) { group(o, 1, "from", QJsonArray{u"ConsoleCommands"_qs}); })
        << u"group \"AutomacroSyn\": word \"ai ai_v \" holds a blank"_qs;
    QTest::newRow("letter as delimiter") << edit([&](QJsonObject& o) { o[u"delimiters"] = u"!x"_qs; })
                                         << u"delimiters: 'x' is not a punctuation character"_qs;
}

void TstMacroHighlight::badRuleFiles() {
    QFETCH(QByteArray, json);
    QFETCH(QString, named);
    QStringList errors;
    // A rejected file has to give no rules and also say why.
    QVERIFY(!MacroRules::parse(json, &errors));
    // One message with the expected beginning is enough. An edit may cause further errors, and a
    // message may go on after the compared part.
    QVERIFY2(std::any_of(errors.begin(), errors.end(), [&](const QString& e) { return e.startsWith(named); }),
             qPrintable(errors.join(u" | ")));
}

// The row names must equal the group names of the rules, as the test finds its group by them. The
// words stand in sorted order because the test sorts what it finds.
void TstMacroHighlight::wordsOutsideCompletion_data() {
    // Coloured on purpose though completion does not offer them, group by group.
    QTest::addColumn<QStringList>("colourOnly");
    QTest::newRow("MacroSyn") << QStringList{u"case"_qs,    u"else"_qs, u"elsif"_qs, u"end"_qs,
                                             u"include"_qs, u"sub"_qs,  u"switch"_qs};
    QTest::newRow("AutomacroSyn") << QStringList{u"areaSpell"_qs, u"cash"_qs,      u"disabled"_qs,
                                                 u"eval"_qs,      u"localtime"_qs, u"playerguild"_qs,
                                                 u"system"_qs,    u"whenGround"_qs};
    // Offered as $.hooksaveN, $.lastMatchN and $.paramN.
    QTest::newRow("Special variables")
        << QStringList{u"$.hooksave<digits>"_qs, u"$.lastMatch<digits>"_qs, u"$.param<digits>"_qs};
    // An empty list is a claim too: every word of this group is also offered by completion.
    QTest::newRow("Special keywords") << QStringList{};
}

void TstMacroHighlight::wordsOutsideCompletion() {
    QFETCH(QStringList, colourOnly);
    const QList<MacroRules::Group>& groups = MacroRules::builtin().groups;
    const auto group = std::find_if(groups.begin(), groups.end(), [](const MacroRules::Group& g) {
        // The tag of the running row selects the group, so a misspelt row name fails at the check
        // below.
        return g.name == QLatin1String(QTest::currentDataTag());
    });
    QVERIFY(group != groups.end());
    const QStringList offered = offeredKeywords();
    QStringList outside;
    for (const QString& word : group->words)
        if (!offered.contains(word)) outside.append(word);
    outside.sort();
    // Works in both directions: a new colour word without a completion row fails, and so does a
    // listed word that completion has begun to offer.
    QCOMPARE(outside, colourOnly);
}

void TstMacroHighlight::offeredWordsAreColoured() {
    // These are coloured only with digits where the N stands.
    const QStringList numbered{u"$.hooksaveN"_qs, u"$.lastMatchN"_qs, u"$.paramN"_qs};
    for (const QString& word : offeredKeywords()) {
        // Each keyword is coloured alone on its line from the root state, so neighbours cannot
        // influence it.
        const QString letters = classes({word}).constFirst();
        // The first letter must belong to a word group and run through the whole keyword.
        // "$.paramN" gives "v.......", since only the "$" is taken as a variable, and so does not
        // pass.
        const bool wholeWordInAGroup =
            QStringLiteral("kasw").contains(letters.at(0)) && letters == QString(word.size(), letters.at(0));
        // The two sides must differ: an ordinary keyword has to be coloured whole, a numbered one
        // must not be. An N form that became coloured would fail as well.
        QVERIFY2(wholeWordInAGroup != numbered.contains(word),
                 qPrintable(word + u" is coloured "_qs + letters));
    }
}

// Every expected string is as long as its line, with a tab as one character. The lines of one row
// are coloured as one text, so a later line can start inside a string.
void TstMacroHighlight::referenceOutput_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char* name, QStringList lines, QStringList expected) {
        QTest::newRow(name) << lines << expected;
    };
    // The colon opens a label range, so 12 before it is an ordinary number (nn) while 30 after it
    // is a number in a label (LL). The blank ends the label.
    row("every class in one line", {u"\tlog HP $.hp at 12:30 #x"_qs}, {u".kkk.aa.ssss....nnlLL.cc"_qs});
    row("a word of two groups takes the first", {u"set $x 1"_qs, u"call x"_qs},
        {u"kkk.vv.n"_qs, u"kkkk.."_qs});
    row("case is ignored", {u"MACRO Foo {"_qs, u"AutoMacro x"_qs}, {u"kkkkk......"_qs, u"kkkkkkkkk.."_qs});
    // Only the last "do" stands between edges. The others have a letter or an underscore next to
    // them.
    row("word edges", {u"macros domain xdo do_it do."_qs}, {u"........................kk."_qs});
    // "macro" is a keyword of its own, but "macro_delay" is matched as a whole and takes its own
    // group's letter.
    row("punctuation is an edge", {u"(call)"_qs, u"\tdo\tx"_qs}, {u".kkkk."_qs, u".kk.."_qs});
    row("longest word wins", {u"macro_delay 5"_qs, u"$.lastpubMsg notMonster"_qs},
        {u"aaaaaaaaaaa.n"_qs, u"ssssssssssss.aaaaaaaaaa"_qs});
    // Twelve counts as the digits of $.lastMatch. $.param has no digits and $.hooksave3x goes on
    // after them, so in both only the "$" is coloured, as a variable.
    row("special variables with digits", {u"$.lastMatch12 $.param $.hooksave3x"_qs},
        {u"sssssssssssss.v.......v..........."_qs});
    row("words the plugin accepts", {u"aggressives save @vender @store @storamount"_qs},
        {u"aaaaaaaaaaa.aaaa.wwwwwww.wwwwww.wwwwwwwwwww"_qs});
    row("misspellings are plain text", {u"aggerssives saven @vendor"_qs}, {u"........................."_qs});
    // The point is an edge, so 1.5 is two numbers with a plain point between them. In "x12" and
    // "12x" the digits are part of a word and stay plain.
    row("numbers are whole words of digits", {u"hp < 30%"_qs, u"x12 12x 1.5 -7"_qs},
        {u"aa...nn."_qs, u"........n.n..n"_qs});
    // A range opens at its character wherever that stands, even in the middle of a word. The "a"
    // before it is left plain.
    row("a remark opens inside a word", {u"log a#b c"_qs}, {u"kkk..cccc"_qs});
    row("a remark holds no words or numbers", {u"# macro 12"_qs}, {u"cccccccccc"_qs});
    // The second line begins inside the string, so its "do" and 1 are grey up to the quote. Only
    // the "do" after the quote is a keyword again.
    row("a string runs on over lines", {u"log \"a"_qs, u"b do 1\" do"_qs}, {u"kkk.qq"_qs, u"qqqqqqq.kk"_qs});
    row("a quote in a remark opens nothing", {u"# \"x"_qs, u"do"_qs}, {u"cccc"_qs, u"kk"_qs});
    // The first slash opens an expression, the second closes it and the third opens another. That
    // one ends with the line, so the next line starts from the root.
    row("a regular expression ends with its line", {u"do eval $x =~ s/a//"_qs, u"macro x {"_qs},
        {u"kk.aaaa.vv.....rrrr"_qs, u"kkkkk...."_qs});
    // The point ends $x and stays plain, while a quote ends the variable and opens a string at
    // once. The digit of $1 belongs to the variable and is not a number.
    row("a variable takes what is not a delimiter", {u"$x.y $ab_c1 $1 $x\"y\""_qs},
        {u"vv...vvvvvv.vv.vvqqq"_qs});
    // "12a" is no whole number, so it keeps the label's letter, unlike the 30 that follows the
    // second colon.
    row("labels and their numbers", {u":loop"_qs, u"goto loop"_qs, u":12a a:30"_qs},
        {u"lllll"_qs, u"kkkk....."_qs, u"llll..lLL"_qs});
    // The slash ends the label and is itself read as an opener; the second slash closes that
    // expression, leaving the x plain.
    row("ranges one after another", {u"http://x"_qs}, {u"....lrr."_qs});
    row("Cyrillic letters belong to words", {u"log Привет123 $имя"_qs}, {u"kkk...........vvvv"_qs});
    row("the sample of the rules", MacroRules::builtin().info.sample,
        {u"ccccccccccccc"_qs, u"kkkkkkkkk............"_qs, u"...aaaaaaaa........."_qs, u"...aaaaaaa....n"_qs,
         u"...aaaaa.nn"_qs, u"...kkkk..........."_qs, u"."_qs, u""_qs, u"kkkkk............."_qs,
         u"...kk.........."_qs, u"."_qs});
}

void TstMacroHighlight::referenceOutput() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(classes(lines), expected);
}

// `at` is the column whose format is checked. For ranges it is 1, the character after the opener,
// so the row shows that the content is coloured too.
void TstMacroHighlight::classFormats_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("at");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("background");
    const QColor white(255, 255, 255);
    QTest::newRow("MacroSyn") << u"do"_qs << 0 << QColor(0, 0, 255) << true << white;
    QTest::newRow("AutomacroSyn") << u"hp"_qs << 0 << QColor(74, 0, 0) << true << white;
    QTest::newRow("Special variables") << u"$.map"_qs << 0 << QColor(105, 0, 128) << true << white;
    QTest::newRow("Special keywords") << u"@npc"_qs << 0 << QColor(5, 64, 0) << true << white;
    QTest::newRow("number") << u"12"_qs << 0 << QColor(255, 0, 0) << false << white;
    QTest::newRow("Remark") << u"#x"_qs << 1 << QColor(0, 128, 0) << false << white;
    QTest::newRow("Strings") << u"\"x\""_qs << 1 << QColor(128, 128, 128) << false << white;
    // The only class with a background of its own; the others are expected on white.
    QTest::newRow("RegExp") << u"/x/"_qs << 1 << QColor(128, 128, 255) << false << QColor(255, 255, 238);
    QTest::newRow("Var$") << u"$x"_qs << 1 << QColor(255, 128, 0) << false << white;
    QTest::newRow("label") << u":x"_qs << 1 << QColor(255, 128, 255) << false << white;
    // Black, like plain text, and not the red of a number outside labels.
    QTest::newRow("number in a label") << u":5"_qs << 1 << QColor(0, 0, 0) << false << white;
    QTest::newRow("plain text") << u"x"_qs << 0 << QColor(0, 0, 0) << false << white;
}

void TstMacroHighlight::classFormats() {
    QFETCH(QString, line);
    QFETCH(int, at);
    QFETCH(QColor, foreground);
    QFETCH(bool, bold);
    QFETCH(QColor, background);
    MacroHighlighter highlighter(nullptr);
    const HighlightEngine& engine = highlighter.engine();
    // The style numbers come from the highlighter's own engine, the same one whose formats are
    // asked for below. State 0 is the root state.
    const auto spans = engine.highlightLine(line, 0).spans;
    // A span covers its start but not its end, so neighbouring spans never both claim a column.
    const auto span = std::find_if(spans.begin(), spans.end(),
                                   [&](const auto& s) { return s.start <= at && at < s.start + s.length; });
    QVERIFY(span != spans.end());
    const QTextCharFormat f = highlighter.styleFormat(span->style);
    QCOMPARE(f.foreground().color(), foreground);
    QCOMPARE(f.fontWeight() == QFont::Bold, bold);
    QCOMPARE(f.background().color(), background);
}

void TstMacroHighlight::documentIsColouredAsTheEngineSays() {
    // What the editor shows, character by character, against the reference letters.
    const QStringList lines{u"\tlog HP $.hp at 12:30 #x"_qs, u"set $v \"a"_qs, u"b\" @npc s/x/ 7"_qs};
    QTextDocument doc;
    doc.setPlainText(lines.join(u'\n'));
    MacroHighlighter highlighter(nullptr);
    highlighter.setDocument(&doc);
    // The formats are read right away with no event loop running, so the colouring is done here
    // instead of waiting for a delayed pass.
    highlighter.rehighlight();
    const QStringList expected = classes(lines);
    // A letter missing from this table would look up an invalid colour, which equals none of the
    // shown ones, black included.
    const QHash<QChar, QColor> colour{
        {u'.', QColor(0, 0, 0)},     {u'k', QColor(0, 0, 255)},     {u'a', QColor(74, 0, 0)},
        {u's', QColor(105, 0, 128)}, {u'w', QColor(5, 64, 0)},      {u'n', QColor(255, 0, 0)},
        {u'c', QColor(0, 128, 0)},   {u'q', QColor(128, 128, 128)}, {u'r', QColor(128, 128, 255)},
        {u'v', QColor(255, 128, 0)}, {u'l', QColor(255, 128, 255)}, {u'L', QColor(0, 0, 0)}};
    int line = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++line) {
        // The colours lie in each block's layout, not in the character formats of the document
        // itself.
        const QList<QTextLayout::FormatRange> formats = b.layout()->formats();
        // The length of a block includes its separator, which has no letter to compare with.
        for (int i = 0; i < b.length() - 1; ++i) {
            // A character without any format range counts as black and not bold, which is what
            // plain text expects.
            QColor shown(0, 0, 0);
            bool bold = false;
            for (const auto& r : formats) {
                if (r.start <= i && i < r.start + r.length) {
                    shown = r.format.foreground().color();
                    bold = r.format.fontWeight() == QFont::Bold;
                }
            }
            const QChar cls = expected.at(line).at(i);
            QVERIFY2(shown == colour.value(cls), qPrintable(u"line %1 column %2"_qs.arg(line).arg(i)));
            // Bold has to appear exactly for the four word groups, so ranges and numbers must not
            // have it.
            QCOMPARE(bold, QStringLiteral("kasw").contains(cls));
        }
    }
    // Colouring may change the look only, never the text that would be saved.
    QCOMPARE(doc.toPlainText(), lines.join(u'\n'));
}

void TstMacroHighlight::realFilesColourLineByLine() {
    // Only a string may run on past its line; a remark outside one is green to the line's end.
    bool shared = false;
    QStringList missing;
    const auto fixtures = test::macroFixtures(&shared, &missing);
    // With the shared folder there, an absent file fails the test; otherwise it would pass as an
    // empty text.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    const HighlightEngine& engine = HighlightEngine::builtin();
    for (const auto& [name, lines] : fixtures) {
        const QStringList letters = classes(lines);
        QCOMPARE(letters.size(), lines.size());
        // Followed here a second time, because classes() returns only letters and not the state at
        // each line's end.
        int state = 0;
        for (int l = 0; l < lines.size(); ++l) {
            const QString& line = lines.at(l);
            const qsizetype hash = line.indexOf(u'#');
            // Looks only at lines that start outside a string and have nothing but blanks before
            // the "#". For "  # macro 12" the hash is at 2, and all from there on must be c. A "#"
            // further along may stand inside a string, so it is left out.
            if (state == 0 && hash >= 0 && line.left(hash).trimmed().isEmpty())
                QVERIFY2(letters.at(l).mid(hash) == QString(line.size() - hash, u'c'),
                         qPrintable(name + u": "_qs + line));
            state = engine.highlightLine(line, state).endState;
            // 0 is the root and 2 an open string; any other state would mean that a different
            // range leaked into the next line.
            QVERIFY2(state == 0 || state == 2, qPrintable(name + u": "_qs + line));
        }
    }
    // Comes last, so the project's own texts are checked in any case. The result then shows as
    // skipped, not as a full pass.
    if (!shared) QSKIP("shared folder absent: only the project's own fixtures were coloured");
}

// Text layouts, fonts and colours formats need a GUI application, unlike the completion tests.
QTEST_MAIN(TstMacroHighlight)
#include "tst_macrohighlight.moc"
