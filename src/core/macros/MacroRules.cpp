/*
 * Turns the JSON rule file into a MacroRules value and checks it on the way. Reader fetches typed
 * values and notes each problem in a list instead of stopping, so one run of parse can report many
 * mistakes; a single entry in that list is enough to withhold the result. Group words come from
 * the completion table through selectors as well as from the file itself, which keeps the
 * colouring in step with the popup. builtin parses the embedded file once and ends the program if
 * it is not valid.
 */
#include "core/macros/MacroRules.h"

#include "core/macros/Completion.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this function outside nbl.
static void initMacroResources() {
    Q_INIT_RESOURCE(macros);
}

namespace nbl {

namespace {

// After noting a failure the readers still return a usable default, so parse can carry on without
// checking each call. The error list is borrowed: it must not be null and must outlive the Reader.
class Reader {
public:
    explicit Reader(QStringList* errors) : m_errors(errors) {}
    void fail(const QString& where, const QString& what) {
        m_errors->append(where + QStringLiteral(": ") + what);
    }

    QString text(const QJsonObject& o, const char* key, const QString& where, bool allowEmpty = true) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString()) {
            fail(where, QStringLiteral("\"%1\" is missing or not a text").arg(QLatin1String(key)));
            return {};
        }
        // An empty text is reported here but returned all the same.
        if (!allowEmpty && v.toString().isEmpty())
            fail(where, QStringLiteral("\"%1\" is empty").arg(QLatin1String(key)));
        return v.toString();
    }
    int integer(const QJsonObject& o, const char* key, const QString& where) {
        const QJsonValue v = o.value(QLatin1String(key));
        // toInt gives 0 for a fraction, so 1.5 fails the comparison (1.5 against 0) while 3.0
        // passes as 3.
        if (!v.isDouble() || v.toDouble() != double(v.toInt())) {
            fail(where, QStringLiteral("\"%1\" is missing or not a whole number").arg(QLatin1String(key)));
            return 0;
        }
        return v.toInt();
    }
    bool flag(const QJsonObject& o, const char* key, const QString& where) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isBool())
            fail(where, QStringLiteral("\"%1\" is missing or not true/false").arg(QLatin1String(key)));
        return v.toBool();
    }
    QColor colour(const QJsonObject& o, const char* key, const QString& where) {
        const QJsonArray a = o.value(QLatin1String(key)).toArray();
        bool ok = a.size() == 3;
        int rgb[3] = {0, 0, 0};
        // Stops at the first bad component. A missing key reads as an empty array, so it fails the
        // size test and gets the same message as [256, 0, 0].
        for (int i = 0; ok && i < 3; ++i) {
            const QJsonValue c = a.at(i);
            ok = c.isDouble() && c.toDouble() == double(c.toInt()) && c.toInt() >= 0 && c.toInt() <= 255;
            rgb[i] = c.toInt();
        }
        if (!ok) {
            fail(where, QStringLiteral("\"%1\" is not three numbers from 0 to 255").arg(QLatin1String(key)));
            return {};
        }
        return QColor(rgb[0], rgb[1], rgb[2]);
    }

private:
    QStringList* m_errors;
};

// Accepts codes 33 to 126 without letters and digits. Blank and tab fall outside, which costs
// nothing because HighlightEngine adds them as delimiters itself.
bool isAsciiPunctuation(QChar c) {
    return c.unicode() > 32 && c.unicode() < 127 && !c.isLetterOrNumber();
}

// The names are matched exactly, including case; a new CompletionList value needs a row here
// before a rule file can select from it.
std::optional<CompletionList> completionListNamed(QStringView name) {
    using L = CompletionList;
    static constexpr std::pair<const char16_t*, L> kLists[] = {
        {u"TopLevel", L::TopLevel},
        {u"AutomacroConditions", L::AutomacroConditions},
        {u"MacroCommands", L::MacroCommands},
        {u"ConsoleCommands", L::ConsoleCommands},
        {u"StatusNames", L::StatusNames}};
    for (const auto& [listName, list] : kLists)
        if (name == QStringView(listName)) return list;
    return std::nullopt;
}

} // namespace

// Returns the rules only if nothing was reported. `errors` may be null; otherwise its old content
// is replaced, with an empty list on success.
std::optional<MacroRules> MacroRules::parse(const QByteArray& json, QStringList* errors) {
    QStringList found;
    Reader r(&found);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Catches broken JSON as well as valid JSON whose top level is something else, such as an
    // array.
    if (!doc.isObject()) {
        found.append(QStringLiteral("rules: not a JSON object (%1 at %2)")
                         .arg(parseError.errorString())
                         .arg(parseError.offset));
        if (errors) *errors = found;
        return std::nullopt;
    }
    const QJsonObject top = doc.object();
    MacroRules rules;

    // A missing section reads as an empty object, so its absence shows up as one error for each
    // required key.
    const QJsonObject info = top.value(u"info").toObject();
    const QString infoWhere = QStringLiteral("info");
    rules.info.name = r.text(info, "name", infoWhere, false);
    rules.info.fileTypeName = r.text(info, "fileTypeName", infoWhere);
    rules.info.layout = r.text(info, "layout", infoWhere);
    rules.info.version = r.integer(info, "version", infoWhere);
    rules.info.revision = r.integer(info, "revision", infoWhere);
    rules.info.date = r.integer(info, "date", infoWhere);
    rules.info.type = r.text(info, "type", infoWhere);
    const QJsonValue sample = info.value(u"sample");
    if (!sample.isArray()) r.fail(infoWhere, QStringLiteral("\"sample\" is missing or not a list of lines"));
    for (const QJsonValue& line : sample.toArray()) {
        if (!line.isString()) r.fail(infoWhere, QStringLiteral("a line of \"sample\" is not a text"));
        rules.info.sample.append(line.toString());
    }

    rules.delimiters = r.text(top, "delimiters", QStringLiteral("rules"), false);
    for (QChar c : std::as_const(rules.delimiters)) {
        // The underscore is ASCII punctuation too, but as a delimiter it would cut names such as
        // "a_b" in two.
        if (!isAsciiPunctuation(c) || c == u'_')
            r.fail(QStringLiteral("delimiters"),
                   QStringLiteral("'%1' is not a punctuation character").arg(c));
    }

    const QJsonObject root = top.value(u"root").toObject();
    const QString rootWhere = QStringLiteral("root");
    rules.root.text = r.colour(root, "text", rootWhere);
    rules.root.background = r.colour(root, "background", rootWhere);
    rules.root.numbers = r.colour(root, "numbers", rootWhere);
    rules.caseSensitive = r.flag(root, "caseSensitive", rootWhere);
    rules.anyTerm = r.flag(root, "anyTerm", rootWhere);
    // HighlightEngine folds words and text to lower case, so it could not honour this flag.
    if (rules.caseSensitive) r.fail(rootWhere, QStringLiteral("case-sensitive words are not supported"));

    const QJsonArray groups = top.value(u"groups").toArray();
    if (groups.isEmpty()) r.fail(QStringLiteral("groups"), QStringLiteral("there is no word group"));
    for (int g = 0; g < groups.size(); ++g) {
        const QJsonObject o = groups.at(g).toObject();
        Group group;
        // Until the name is known, messages identify the group by its position, counted from 1.
        group.name = r.text(o, "name", QStringLiteral("group %1").arg(g + 1), false);
        const QString where = QStringLiteral("group \"%1\"").arg(group.name);
        group.color = r.colour(o, "color", where);
        group.background = r.colour(o, "background", where);
        group.bold = r.flag(o, "bold", where);
        auto checkWord = [&](const QString& word) {
            // The marker is 8 characters long, so in "$.param<digits>" (15 characters) it must
            // stand at 15 - 8 = 7. At 0 nothing would remain for the engine to look up, and
            // elsewhere the engine would not recognise it as a marker.
            const qsizetype digits = word.indexOf(u"<digits>");
            if (digits == 0 || (digits > 0 && digits != word.size() - 8))
                r.fail(where, QStringLiteral("word \"%1\": <digits> may only end a word").arg(word));
            else if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); }))
                r.fail(where, QStringLiteral("word \"%1\" holds a blank").arg(word));
        };
        // "List" selects every keyword of a completion list, "List:plain" those that begin with a
        // letter, "List:<prefix>" those that begin with the prefix. A keyword ending in "digitsMark"
        // stands for any number there, as the popup shows "$.paramN".
        const QString mark = o.contains(u"digitsMark") ? r.text(o, "digitsMark", where, false) : QString();
        const QJsonValue from = o.value(u"from");
        if (!from.isUndefined() && !from.isArray()) r.fail(where, QStringLiteral("\"from\" is not a list"));
        for (const QJsonValue& v : from.toArray()) {
            const QString selector = v.toString();
            // Only the first colon separates, so a prefix may contain further colons.
            const qsizetype colon = selector.indexOf(u':');
            const auto list =
                completionListNamed(colon < 0 ? QStringView(selector) : QStringView(selector).left(colon));
            if (!list) {
                r.fail(where, QStringLiteral("\"from\": \"%1\" names no completion list").arg(selector));
                continue;
            }
            // Without a colon the prefix is empty, and since every keyword starts with the empty
            // text, the whole list is selected.
            const QString prefix = colon < 0 ? QString() : selector.mid(colon + 1);
            const qsizetype before = group.words.size();
            for (const CompletionRow& row : completionRows()) {
                QString word = QString::fromUtf16(row.keyword);
                // The empty test also protects the at(0) below.
                if (row.list != *list || word.isEmpty()) continue;
                const bool plain = prefix == QLatin1String("plain");
                // "plain" is taken as the letter test and so cannot serve as an ordinary prefix.
                // Other prefixes are compared with case.
                if (plain ? !word.at(0).isLetter() : !word.startsWith(prefix)) continue;
                // With the mark "N", the keyword "$.paramN" becomes "$.param<digits>", the form
                // that HighlightEngine splits into a stem and a run of digits.
                if (!mark.isEmpty() && word.endsWith(mark))
                    word = word.chopped(mark.size()) + QStringLiteral("<digits>");
                checkWord(word);
                group.words.append(word);
            }
            // A selector that finds nothing is an error, so renaming keywords in the completion
            // table cannot silently leave a group without its colours.
            if (group.words.size() == before)
                r.fail(where, QStringLiteral("\"from\": \"%1\" selects no keyword").arg(selector));
        }
        // Words coloured on purpose though completion does not offer them.
        const QJsonValue listed = o.value(u"words");
        if (!listed.isUndefined() && !listed.isArray())
            r.fail(where, QStringLiteral("\"words\" is not a list"));
        const QJsonArray words = listed.toArray();
        for (int w = 0; w < words.size(); ++w) {
            const QString word = words.at(w).toString();
            // toString gives an empty text for a value of another type, so this one test covers
            // both cases.
            if (word.isEmpty())
                r.fail(where, QStringLiteral("word %1 is empty or not a text").arg(w + 1));
            else
                checkWord(word);
            // Rejected words are appended too; that does no harm, because the reported error
            // discards the rules at the end.
            group.words.append(word);
        }
        // Counts both sources together: either "from" or "words" may be absent, but not both.
        if (group.words.isEmpty()) r.fail(where, QStringLiteral("has no words"));
        rules.groups.append(group);
    }

    // Unlike groups, ranges are optional: a missing list simply yields none.
    const QJsonArray ranges = top.value(u"ranges").toArray();
    for (int i = 0; i < ranges.size(); ++i) {
        const QJsonObject o = ranges.at(i).toObject();
        Range range;
        range.name = r.text(o, "name", QStringLiteral("range %1").arg(i + 1), false);
        const QString where = QStringLiteral("range \"%1\"").arg(range.name);
        const QString open = r.text(o, "open", where);
        if (open.size() != 1)
            r.fail(where, QStringLiteral("\"open\" must be one character"));
        else
            range.open = open.at(0);
        range.close = r.text(o, "close", where);
        // An empty "close" is allowed. Such a range ends at a delimiter or the line end if its
        // flags say so, and otherwise stays open over the following lines.
        if (range.close.size() > 1) r.fail(where, QStringLiteral("\"close\" must be one character or empty"));
        range.closeAtDelimiter = r.flag(o, "closeAtDelimiter", where);
        range.closeAtLineEnd = r.flag(o, "closeAtLineEnd", where);
        range.color = r.colour(o, "color", where);
        range.background = r.colour(o, "background", where);
        range.numbers = r.colour(o, "numbers", where);
        for (const Range& earlier : std::as_const(rules.ranges)) {
            // HighlightEngine can open only one range per character, so a second one would never
            // take effect. Null openers are skipped, so they are not reported as duplicates of
            // each other.
            if (!range.open.isNull() && earlier.open == range.open)
                r.fail(where, QStringLiteral("opens at '%1' like \"%2\"").arg(range.open, earlier.name));
        }
        rules.ranges.append(range);
    }

    if (errors) *errors = found;
    // Defaults put in for bad values never reach a caller, since any error ends here.
    if (!found.isEmpty()) return std::nullopt;
    return rules;
}

// The rules are built on the first call and shared by reference until the program ends.
const MacroRules& MacroRules::builtin() {
    static const MacroRules rules = [] {
        // Has to run before the file is opened: resources linked in from a static library are not
        // registered by themselves.
        initMacroResources();
        QFile file(QStringLiteral(":/nbl/macros/openkore-macro.json"));
        QStringList errors;
        std::optional<MacroRules> parsed;
        if (file.open(QIODevice::ReadOnly))
            parsed = parse(file.readAll(), &errors);
        else
            errors.append(QStringLiteral("the rule file is missing from the resources"));
        // A broken built-in rule file is a build fault, never the user's.
        if (!parsed) qFatal("macro colouring rules: %s", qPrintable(errors.join(u"; ")));
        // qFatal does not return, so parsed holds a value here.
        return *parsed;
    }();
    return rules;
}

} // namespace nbl
