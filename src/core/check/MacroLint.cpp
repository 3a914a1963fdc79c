/*
 * Reads a macro file line by line as the macro plugin would and reports what the bot would refuse,
 * skip or fail on. stepLine maps the state at a line's start to the state after it and gathers
 * findings, definitions and name uses into the line's Record; checkNames later settles the uses
 * against the counts in m_defined. An edit goes through replaceLines, which re-reads until the
 * stored state fits again and rechecks lines whose names changed. findings() makes relative lines
 * absolute and adds the whole-text checks. For eventMacro the text goes to an EventMacroLinter
 * instead.
 */
#include "core/check/MacroLint.h"

#include "core/check/PluginText.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// Stands outside the namespace because Q_INIT_RESOURCE declares the resource's init function where
// it is used; inside nbl it would declare another function, which does not exist. The call matters
// when the resource is linked from a static library, where nothing else may pull it in.
static void initCheckResources() {
    Q_INIT_RESOURCE(check);
}

namespace nbl {

namespace {

// The plugin's patterns as Perl runs them on character strings: \d, \s and \w are Unicode's.
QRegularExpression rx(const QString& pattern, bool caseless = false) {
    QRegularExpression::PatternOptions options =
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption;
    if (caseless) options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression r(pattern, options);
    // Compiles the pattern now instead of during its first matches; these objects are kept and
    // matched against many lines.
    r.optimize();
    return r;
}

QRegularExpression rx(const char* pattern, bool caseless = false) {
    return rx(QString::fromLatin1(pattern), caseless);
}

} // namespace

QString severityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return QCoreApplication::translate("Check", "ошибка");
    case Severity::Warning:
        return QCoreApplication::translate("Check", "предупреждение");
    case Severity::Hint:
        // Leaves the switch so that the last return serves hints and also any value outside the
        // enum.
        break;
    }
    return QCoreApplication::translate("Check", "подсказка");
}

// Loaded once, on first use, and shared from then on; the static's initialisation is guarded by
// the language, so threads may race for the first call. Missing or empty rules end the program:
// with amSingle and amMulti empty, for one, stepLine would call any automacro key unknown.
const MacroPluginRules& MacroPluginRules::builtin() {
    static const MacroPluginRules rules = [] {
        initCheckResources();
        QFile file(QStringLiteral(":/nbl/check/macro-plugins.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the macro plugins' rules are missing from the resources");
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        MacroPluginRules r;
        const auto set = [&](const char* key) {
            QSet<QString> words;
            for (const QJsonValue& v : json.value(QLatin1String(key)).toArray())
                words.insert(v.toString());
            return words;
        };
        r.amSingle = set("amSingle");
        r.amMulti = set("amMulti");
        r.eventMacroConditions = set("eventMacroConditions");
        r.macroKeywords = json.value(QLatin1String("macroKeywords")).toString();
        const QJsonObject checks = json.value(QLatin1String("amChecks")).toObject();
        for (auto it = checks.begin(); it != checks.end(); ++it) {
            const QJsonObject c = it.value().toObject();
            MacroPluginRules::ValueCheck check;
            check.check = c.value(QLatin1String("check")).toString();
            const QString pattern = c.value(QLatin1String("pattern")).toString();
            // A check without a pattern keeps a default expression whose pattern() is empty.
            // messageAccepted and valueFault test for that and must not match with it, since an
            // empty pattern fits any text.
            if (!pattern.isEmpty()) check.pattern = rx(pattern);
            r.amChecks.insert(it.key(), check);
        }
        r.cmprNumeric = set("cmprNumeric");
        r.cmprRange = set("cmprRange");
        r.cmprText = set("cmprText");
        r.cmprAll = set("cmprAll");
        for (const QJsonValue& v : json.value(QLatin1String("matchForms")).toArray())
            r.matchForms.append(rx(v.toString()));
        for (const QJsonValue& v : json.value(QLatin1String("orphanMethods")).toArray())
            r.orphanMethods.append(v.toString());
        if (r.amSingle.isEmpty() || r.amMulti.isEmpty() || r.amChecks.isEmpty() || r.cmprAll.isEmpty() ||
            r.matchForms.isEmpty() || r.orphanMethods.isEmpty())
            qFatal("the macro plugins' rules are empty");
        return r;
    }();
    return rules;
}

// Splitting leaves an empty piece after a final newline, and one such piece is dropped: "a\n"
// gives one line, "a\n\n" gives two, an empty text none. Line numbers in findings and in the bot's
// words rest on this count.
QStringList botLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}

namespace {

// The plugin's clean-up of a line before it reads it: the last " #" comment and a comment line
// dropped, blanks trimmed, runs of spaces made one.
QString cleanLine(const QString& raw, bool firstLine) {
    // Bounds in `raw` first, so that a line is copied once at most.
    const qsizetype from = firstLine && raw.startsWith(QChar(0xFEFF)) ? 1 : 0;
    // Searches from the right for a # with a blank before it and cuts at that blank: "log a #1 #2"
    // becomes "log a #1", and "log a#1" stays whole. The loop ends at from + 1 so that the look at
    // q - 1 stays inside the line and off the byte order mark.
    qsizetype end = raw.size();
    for (qsizetype q = raw.size() - 1; q >= from + 1; --q) {
        if (raw.at(q) == u'#' && isPerlSpace(raw.at(q - 1))) {
            end = q - 1;
            break;
        }
    }
    qsizetype b = from;
    while (b < end && isPerlSpace(raw.at(b)))
        ++b;
    if (b < end && raw.at(b) == u'#') return {};
    qsizetype e = end;
    while (e > b && isPerlSpace(raw.at(e - 1)))
        --e;
    QString s = raw.mid(b, e - b);
    // Looks first, so that the usual line without double spaces is not copied again. Just the
    // space character is squeezed; tabs in a row stay.
    const auto doubleBlank = [&] {
        for (qsizetype i = 1; i < s.size(); ++i)
            if (s.at(i) == u' ' && s.at(i - 1) == u' ') return true;
        return false;
    };
    if (doubleBlank()) {
        QString out;
        out.reserve(s.size());
        for (qsizetype i = 0; i < s.size(); ++i)
            if (!(s.at(i) == u' ' && i > 0 && s.at(i - 1) == u' ')) out.append(s.at(i));
        s = out;
    }
    // Perl takes the string "0" for false, so a line of just that counts as an empty one. "00" is
    // true in Perl and stays.
    if (s == QLatin1String("0")) return {};
    return s;
}

struct Patterns {
    // Group 1 is set when the line has a first word and a blank: "!include a.txt" gives "!include"
    // and "a.txt". A lone "}" matches without group 1 and "foo" does not match; stepLine treats
    // these two alike.
    QRegularExpression outside = rx(R"((?:^(.*?)\s|\})+(.*))");
    QRegularExpression elseAlone = rx(R"(^\}\s*else\s*\{\z)");
    QRegularExpression elsifAlone = rx(R"(\}\s*elsif.*\{\z)");
    QRegularExpression elsAlone = rx(R"(^else*\{\z)");
    QRegularExpression postfixIf = rx(R"(.+\s+if\s*\((.*)\)\z)");
    QRegularExpression postfixStrip = rx(R"(\s+if\s*\(.*\)\z)");
    QRegularExpression endLabel = rx(R"(^end\s+(.*))");
    // The empty last alternative lets an if with an unknown command still match: "if ($a > 1) log
    // x" gives an empty group 2, which checkStatement reports. A blank is needed after the closing
    // bracket, so "if ($a > 1){" does not match at all.
    QRegularExpression ifThen = rx(R"(^if\s+\(\s*(.*)\s*\)\s+(goto\s+.*|call\s+.*|stop|\{|)\s*)");
    QRegularExpression elseLine = rx(R"(^\}\s*else\s*\{|^\}\s*elsif.*\{\z|^case|^else)");
    QRegularExpression whileAs = rx(R"(^while\s+\(\s*(.*)\s*\)\s+as\s+(.*))");
    QRegularExpression asLabel = rx(R"(\s+as\s+(.*))");
    QRegularExpression pop = rx(R"(^\$[a-z][a-z\d]*\s+=\s+\[\s*\$[a-z][a-z\d]*\s*\]\z)", true);
    QRegularExpression doubleAssign = rx(R"(^\$\{\$([.a-z][a-z\d]*?)\}\s+=\s+(.*))", true);
    QRegularExpression doubleStep = rx(R"(^\$\{\$([.a-z][a-z\d]*?)\}([+-]{2})\z)", true);
    QRegularExpression doMacro = rx(R"(^do\s+macro\s+(.*))");
    QRegularExpression setLine = rx(R"(^set\s+(\w+)\s+(.*)\z)");
    QRegularExpression delay = rx(R"(^[\d\.]*\d+\z)");
    QRegularExpression subCall = rx(R"(^(?:\w+)\s*\(.*?\))");
    QRegularExpression number = rx(R"(^\d+(?:\.\d+)?\z)");
};

const Patterns& patterns() {
    static const Patterns p;
    return p;
}

// Bogus is a block with a header that is not known, skipped up to its "}". Stopped means that a
// failed include ended the loading: stepLine then hands the state on unchanged and the lines after
// it add nothing.
enum class Block : quint8 { None, Macro, Auto, Sub, Bogus, Stopped };

} // namespace

// The plugin's reading state at a line's start. Lines are counted from the block's header, so that
// the state after an unchanged stretch of lines is the same wherever that stretch now stands.
struct ParseState {
    Block block = Block::None;
    // Inside the "call {" part of an automacro, where lines are macro statements and not
    // conditions.
    bool loadmacro = false;
    // Set by "call {" and by a call key alike; still false at the closing brace, it gives the
    // "no-call" warning.
    bool hasCall = false;
    int open = 0;      // `if|case|switch|else … {` still open in the current macro body
    int inBlock = 0;   // braces open in a sub
    int sinceHead = 0; // lines since the block's header
    int stored = 0;    // lines the current macro body holds so far (the bot's "error in N")
    QString name;      // the block's name ("" outside)
    // reread stops on this equality. Anything that changes how a later line is read has to be a
    // field here, or lines below an edit would keep findings made under another state.
    bool operator==(const ParseState&) const = default;
};

// A name looked up once all definitions are known.
// The texts are made only for a name that is missing.
struct NameUse {
    // Guarded: a finding of a later part of a ";" line, which the plugin reaches only when every lock
    // and release before it found its automacro.
    enum Kind : quint8 { Call, AutomacroCall, Goto, End, While, Release, Lock, Guarded };
    // Written as in Record::defs: "m:" and a macro, "a:" and an automacro, or "l:m:" and "l:a:"
    // for a label inside one of them (see labelKey).
    QString key;
    QString alternative; // a definition that means the name is right but cut at a blank
    QString name;
    QString owner; // the macro (goto), the automacro (its call)
    // How many lines the body held before this one; it becomes the number in the bot's "error in
    // N".
    int stored = 0;
    int column = 0;
    int length = 0;
    int lineDelta = 0; // where the finding goes, relative to the using line
    Kind kind = Call;
    int subLine = -1; // of a line the plugin runs in parts split at ";"
    QString part;
    QStringList needed;                     // names that must all be defined for the plugin to get this far
    std::shared_ptr<const Finding> guarded; // of a Guarded use
    QString file;                           // as Finding::file; lineDelta is then the line in that file
};

// What one line adds to the reading. start and raw are enough to run the line again, so the state
// after it is not stored. local comes from stepLine; named is remade by checkNames whenever
// definitions change elsewhere. reread takes a record's defs off the counts before it refills
// them, so a record fresh from the pool has to come with none.
struct MacroLinter::Record {
    QString raw;
    ParseState start;
    std::vector<Finding> local; // line: relative to this record
    QStringList defs;
    QString headerDef; // "m:name" or "a:name" when this line opens a macro or automacro
    std::vector<NameUse> uses;
    std::vector<Finding> named;
    bool closes = false;  // this line's "}" closed a block
    bool outside = false; // the one local finding is "outside", whose text names the last close
};

namespace {

// readIncluded takes this by value: path and chain change for the included file and fall back by
// themselves when it is done, while top stays the same through the whole nesting.
struct Context {
    QString path;
    QString top; // the folder of the file the reading started in
    MacroPlugin plugin = MacroPlugin::Macro;
    QStringList chain; // canonical paths of the files being read, for looping includes
};

// Finds the word's first place after the leading blanks. The word comes from the cleaned line, so
// it may be missing in raw: "go  home" was cleaned to "go home". Then, and for an empty word, the
// span that spanOfLine gives is used.
void spanOf(const QString& raw, const QString& word, int* column, int* length) {
    int b = 0;
    while (b < raw.size() && raw.at(b).isSpace())
        ++b;
    const qsizetype at = word.isEmpty() ? -1 : raw.indexOf(word, b);
    if (at >= 0) {
        *column = int(at);
        *length = int(word.size());
        return;
    }
    Finding f;
    spanOfLine(raw, &f);
    *column = f.column;
    *length = f.length;
}

Finding lineFinding(const QString& raw, Severity severity, const char* code, const QString& message,
                    const QString& bot = {}, bool reading = false) {
    Finding f;
    spanOfLine(raw, &f);
    f.severity = severity;
    f.code = QString::fromLatin1(code);
    f.message = message;
    f.bot = bot;
    f.readingWarning = reading;
    return f;
}

// A text without a path is called by the plugin's default name.
QString fileName(const Context& c) {
    return c.path.isEmpty() ? QStringLiteral("macros.txt") : QFileInfo(c.path).fileName();
}

// Stands for the line's number in the bot's words until the line's place is known.
constexpr QChar kLineMark(0xE000);

QString readingWords(const Context& c, const QString& what, bool line, const QString& clean, int lineNo) {
    Q_UNUSED(lineNo);
    return QStringLiteral("%1: ignoring %2'%3' in line %4 (munch, munch, %5)")
        .arg(fileName(c), line ? QStringLiteral("line ") : QString(), clean, QString(kLineMark), what);
}

// The hot ones of the plugin's patterns, by hand: each gives what its pattern (beside it) would.
// ^(.*?)\s+(.*?)\s*\{\z : the key up to the first blank, the value after the blanks up to the brace.
bool matchHeader(const QString& s, QString* key, QString* value) {
    // For "macro go {" the key ends at 5, the value starts at 6, and the end goes back from the
    // brace at 9 to 8, which gives "macro" and "go". "macro {" matches with an empty name. A line
    // without a blank, "macro{", has no key and fails.
    qsizetype i = 0;
    while (i < s.size() && !isPerlSpace(s.at(i)))
        ++i;
    if (i == s.size() || !s.endsWith(u'{')) return false;
    qsizetype j = i;
    while (j < s.size() - 1 && isPerlSpace(s.at(j)))
        ++j;
    qsizetype e = s.size() - 1;
    while (e > j && isPerlSpace(s.at(e - 1)))
        --e;
    *key = s.left(i);
    *value = s.mid(j, e - j);
    return true;
}

// Letters are a to z in either case, yet isDigit() takes any Unicode digit, because \d does so in
// the patterns these helpers stand for.
bool isNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c.isDigit();
}

// ^goto\s+([a-zA-Z][a-zA-Z\d]*) : the label, empty when there is none.
QString gotoLabel(const QString& line) {
    // Starts at 4, the length of "goto"; the caller has checked the word. No blank after it, or a
    // label starting with a digit, gives an empty label. The label ends at the first other
    // character.
    qsizetype i = 4;
    while (i < line.size() && isPerlSpace(line.at(i)))
        ++i;
    if (i == 4 || i >= line.size() || line.at(i).isDigit() || !isNameChar(line.at(i))) return {};
    qsizetype e = i;
    while (e < line.size() && isNameChar(line.at(e)))
        ++e;
    return line.mid(i, e - i);
}

// Where the name of "$name..." ends (^\$[a-z][a-z\d]*, letter case ignored), or -1.
qsizetype variableEnd(const QString& line) {
    // For "$ab1 = 5" the result is 4, the index just after the name. "$1a" gives -1, since a name
    // cannot start with a digit.
    if (line.size() < 2 || line.at(0) != u'$' || line.at(1).isDigit() || !isNameChar(line.at(1))) return -1;
    qsizetype e = 2;
    while (e < line.size() && isNameChar(line.at(e)))
        ++e;
    return e;
}

// ^\$([a-z][a-z\d]*?)\s+=\s+(.*)
bool isAssignment(const QString& line) {
    // Blanks are needed on both sides of the sign: "$a = 1" passes and "$a=1" does not. "$a ="
    // with nothing after it fails too, since the trimmed line has no blank there.
    qsizetype i = variableEnd(line);
    if (i < 0 || i >= line.size() || !isPerlSpace(line.at(i))) return false;
    while (i < line.size() && isPerlSpace(line.at(i)))
        ++i;
    if (i >= line.size() || line.at(i) != u'=') return false;
    return i + 1 < line.size() && isPerlSpace(line.at(i + 1));
}

// ^\$([a-z][a-z\d]*?)([+-]{2})\z
bool isStep(const QString& line) {
    // By itself this also takes "$a+-", as the pattern does; the callers first check that the line
    // ends in "++" or "--".
    const qsizetype i = variableEnd(line);
    const auto sign = [](QChar c) { return c == u'+' || c == u'-'; };
    return i >= 0 && line.size() - i == 2 && sign(line.at(i)) && sign(line.at(i + 1));
}

// Compares how the line begins, not whole words, so a line that merely starts with these letters
// and ends in "{" opens a block too. "} else {" is not among them: it goes on an open block and
// leaves the count alone.
bool isNewCommandBlock(const QString& s) {
    if (!s.endsWith(u'{')) return false;
    return s.startsWith(QLatin1String("if")) || s.startsWith(QLatin1String("case")) ||
           s.startsWith(QLatin1String("switch")) || s.startsWith(QLatin1String("else"));
}

// Asked just when no command block is open. There "} else {" or "} elsif (...) {" has nothing to
// continue and the plugin drops the line; with a block open the same line is an ordinary
// statement.
bool isWrongCommandBlock(const QString& s) {
    const Patterns& p = patterns();
    if (!s.endsWith(u'{')) return false;
    return p.elseAlone.match(s).hasMatch() ||
           (s.contains(QLatin1String("elsif")) && p.elsifAlone.match(s).hasMatch()) ||
           s.startsWith(QLatin1String("case")) || p.elsAlone.match(s).hasMatch();
}

// Such a name is known only when the macro runs, so it is left unchecked rather than reported as
// missing.
bool unresolved(const QString& name) {
    return name.contains(u'$') || name.contains(u'@');
}

// Labels belong to one macro or automacro, so its name is part of the key, and the same label in
// two macros does not meet. The separator 0x1f keeps name and label apart when either holds
// blanks.
QString labelKey(const ParseState& st, const QString& label) {
    return (st.block == Block::Auto ? QStringLiteral("l:a:") : QStringLiteral("l:m:")) + st.name +
           QChar(0x1f) + label;
}

// `&&` and `||` side by side outside brackets: the plugin refuses the condition.
bool mixesLogic(QString text) {
    // Takes out the innermost brackets one pair at a time: the first ")" and the nearest "("
    // before it. "($a && $b) || $c" is left as " || $c" and passes; "$a && $b || $c" is refused. A
    // bracket without its partner ends the loop and the rest is judged as it stands. The text gets
    // shorter with each turn, so the loop ends.
    for (;;) {
        const qsizetype close = text.indexOf(u')');
        if (close < 0) break;
        const qsizetype open = text.lastIndexOf(u'(', close);
        if (open < 0) break;
        text.remove(open, close - open + 1);
    }
    return text.contains(QLatin1String("&&")) && text.contains(QLatin1String("||"));
}

// Where a line's facts go. reread points these at a Record; readIncluded keeps findings and uses
// in lists of its own until the file is read to its end; a caller that needs just the state after
// a line passes lists it throws away.
struct LineOut {
    std::vector<Finding>* local;
    QStringList* defs;
    std::vector<NameUse>* uses;
};

// Stores what the message will need, as the name is looked up only after the definitions are
// counted. Some callers go on to fill the new entry through uses->back(), so it has to be the last
// one when this returns.
void addUse(LineOut& out, const QString& raw, const QString& key, const QString& name, NameUse::Kind kind,
            const ParseState& st) {
    NameUse use;
    use.key = key;
    use.name = name;
    use.owner = st.name;
    use.stored = st.stored;
    use.kind = kind;
    spanOf(raw, name, &use.column, &use.length);
    out.uses->push_back(use);
}

// Makes the finding for a name that checkNames found missing. Severity starts as an error, and the
// lock and release case lowers it. The texts are built here and not in addUse, which spares the
// work for the names that exist.
void describe(const NameUse& use, Finding* f) {
    const QString errIn = QStringLiteral("error in ") + QString::number(use.stored);
    f->severity = Severity::Error;
    switch (use.kind) {
    case NameUse::Call:
        f->code = QStringLiteral("call");
        f->message = QCoreApplication::translate("MacroLint", "macro «%1» не найден").arg(use.name);
        f->bot = errIn + QStringLiteral(": failed to call script");
        break;
    case NameUse::AutomacroCall:
        f->code = QStringLiteral("call");
        f->message = QCoreApplication::translate("MacroLint", "macro «%1» не найден").arg(use.name);
        f->bot = QStringLiteral("automacro %1: macro %2 not found.").arg(use.owner, use.name);
        break;
    case NameUse::Goto:
        f->code = QStringLiteral("goto");
        f->message =
            QCoreApplication::translate("MacroLint", "Метки «%1» нет в macro «%2»").arg(use.name, use.owner);
        f->bot = errIn + QStringLiteral(": cannot find label ") + use.name;
        break;
    case NameUse::End:
        f->code = QStringLiteral("end");
        f->message = QCoreApplication::translate("MacroLint", "Нет «while … as %1»").arg(use.name);
        f->bot = errIn + QStringLiteral(": cannot find block start for ") + use.name;
        break;
    case NameUse::While:
        f->code = QStringLiteral("while");
        f->message = QCoreApplication::translate("MacroLint", "Цикл: «while (…) as МЕТКА» … «end МЕТКА»");
        break;
    // Replaces the whole finding, its line included, which is why checkNames sets line and file
    // once more after this call.
    case NameUse::Guarded:
        *f = *use.guarded;
        break;
    case NameUse::Release:
    case NameUse::Lock: {
        const bool release = use.kind == NameUse::Release;
        f->code = release ? QStringLiteral("release") : QStringLiteral("lock");
        f->message = QCoreApplication::translate("MacroLint", "automacro «%1» не найден").arg(use.name);
        const QString verb = release ? QStringLiteral("releasing") : QStringLiteral("locking");
        // A part of a ";" line is reported by its number within the line and quotes the part; a
        // line of its own is reported by its number in the body.
        f->bot = use.subLine < 0 ? QStringLiteral("%1: %2 %3 failed").arg(errIn, verb, use.name)
                                 : QStringLiteral("error in sub-line %1: %2 %3 failed in (%4)")
                                       .arg(QString::number(use.subLine), verb, use.name, use.part);
        f->severity = Severity::Warning;
        break;
    }
    }
}

// call takes the name up to the first blank. For "call go home" the name is "go" and "m:go home"
// is kept as the alternative: when that macro exists and "go" does not, checkNames speaks of the
// blank in the name instead of a missing macro.
void checkCall(LineOut& out, const QString& raw, const QString& rest, const ParseState& st) {
    QString name = rest;
    const bool blank = containsPerlSpace(rest);
    if (blank) {
        qsizetype i = 0;
        while (i < rest.size() && !isPerlSpace(rest.at(i)))
            ++i;
        name = rest.left(i);
    }
    if (unresolved(name)) return;
    addUse(out, raw, QStringLiteral("m:") + name, name, NameUse::Call, st);
    if (blank) out.uses->back().alternative = QStringLiteral("m:") + rest;
}

// The plugin's refusal of `do COMMAND` in a macro: the message and the bot's reason.
bool doRefusal(const QString& command, bool subLine, QString* message, QString* reason) {
    // Returns true with both texts filled when the plugin refuses the command, false with both
    // untouched. command is what follows "do". The first test that fits decides; subLine is true
    // for a part of a ";" line, where eval is refused as well.
    static const QRegularExpression macroArg = rx(R"(^macro\s+(.*))");
    static const QRegularExpression aiClear = rx(R"(^ai\s+clear$)");
    static const QRegularExpression eval = rx(R"(^eval\s+)");
    static const QRegularExpression set = rx(R"(^set\s)");
    const auto instead = [&](const QString& what, const QString& use) {
        *message = QCoreApplication::translate("MacroLint", "Вместо «do macro %1» — «%2»").arg(what, use);
    };
    const auto noUse = [&](const QString& what) {
        *message = QCoreApplication::translate("MacroLint", "«%1» внутри macro не работает").arg(what);
    };
    // Each pattern starts with a word: a line without it is not matched at all.
    const QRegularExpressionMatch m =
        command.startsWith(QLatin1String("macro")) ? macroArg.match(command) : QRegularExpressionMatch();
    if (m.hasMatch()) {
        const QString arg = m.captured(1);
        if (arg.startsWith(QLatin1String("reset"))) {
            // mid(5) drops "reset"; the first name left goes into the suggestion. "reset foo"
            // suggests "release foo", and "reset" alone suggests "release all".
            const QStringList names = arg.mid(5).split(u' ', Qt::SkipEmptyParts);
            instead(arg, QStringLiteral("release ") +
                             (names.isEmpty() ? QStringLiteral("all") : names.constFirst()));
            *reason = QStringLiteral("use 'release' instead of 'macro reset'");
        } else if (arg == QLatin1String("pause") || arg == QLatin1String("resume")) {
            noUse(QStringLiteral("do macro ") + arg);
            *reason = QStringLiteral("do not use 'macro pause' or 'macro resume' within a macro");
        } else if (set.match(arg).hasMatch()) {
            *message =
                QCoreApplication::translate("MacroLint", "Вместо «do macro %1» — «$имя = значение»").arg(arg);
            *reason = QStringLiteral("do not use 'macro set'. Use $foo = bar");
        } else if (arg == QLatin1String("stop")) {
            instead(arg, QStringLiteral("stop"));
            *reason = QStringLiteral("use 'stop' instead");
        } else if (arg != QLatin1String("list") && arg != QLatin1String("status")) {
            *message = QCoreApplication::translate("MacroLint", "Вместо «do macro %1» — «call %1»").arg(arg);
            *reason = QStringLiteral("use 'call %1' instead of 'macro %1'").arg(arg);
        } else {
            // Reached by list and status, the two that may be used inside a macro.
            return false;
        }
        return true;
    }
    if (subLine && command.startsWith(QLatin1String("eval")) && eval.match(command).hasMatch()) {
        *message = QCoreApplication::translate("MacroLint", "«do eval» — только отдельной строкой, без «;»");
        *reason = QStringLiteral("do not mix eval in the sub-line");
        return true;
    }
    if (command.startsWith(QLatin1String("ai")) && aiClear.match(command).hasMatch()) {
        noUse(QStringLiteral("do ") + command);
        *reason = QStringLiteral("do not mess around with ai in macros");
        return true;
    }
    return false;
}

// `^do\s+(.*)`, `^release\s+(.*)`: what follows the word and its blanks.
QString afterWord(const QString& line, qsizetype word) {
    // word is the length of the leading word, which the caller has already tested, so the scan
    // starts right behind it.
    qsizetype i = word;
    while (i < line.size() && isPerlSpace(line.at(i)))
        ++i;
    return line.mid(i);
}

// Five keys exist, each with its own kind of value. For macro_delay the last character must be a
// digit, so "0.5" and ".5" pass and "5." does not. repeat wants digits and nothing else, and an
// empty value is refused. orphan takes the methods listed in the rules.
bool setAccepted(const QString& key, const QString& value) {
    const Patterns& p = patterns();
    return (key == QLatin1String("macro_delay") && p.delay.match(value).hasMatch()) ||
           (key == QLatin1String("repeat") && !value.isEmpty() &&
            std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); })) ||
           ((key == QLatin1String("overrideAI") || key == QLatin1String("exclusive")) &&
            (value == QLatin1String("0") || value == QLatin1String("1"))) ||
           (key == QLatin1String("orphan") && MacroPluginRules::builtin().orphanMethods.contains(value));
}

// A line the plugin runs in parts (Script.pm's run_sublines): each part's own refusals, in its order of
// tests. The run ends at the first refusal, at `stop` and after a sub-routine call: later parts never run.
void checkSubLines(const ParseState& st, const QString& raw, const QString& line, LineOut& out) {
    static const QRegularExpression separator = rx(R"(\s*;\s*)");
    // ^(?:call|\[|\]|:|if|end|goto|while), letter case ignored
    static const char* const kOwnLine[] = {"call", "[", "]", ":", "if", "end", "goto", "while"};
    static const QRegularExpression subRoutine = rx(R"(^(\w+)\s*\(.*?\)\z)");
    const Patterns& p = patterns();
    // Counts the parts that are not empty, from 0, for the number in the bot's words: in "log
    // a;;log b" the second log is part 1.
    int index = 0;
    // The automacros that the locks and releases so far rely on. A failed one ends the run, so a
    // fault in a later part counts just when these are defined. In "lock foo; do macro stop" a
    // missing foo gives only the lock's warning; once foo exists, the fault of the second part
    // shows.
    QStringList needed;
    for (const QString& part : line.split(separator)) {
        if (part.isEmpty()) continue;
        const QString where = QStringLiteral("error in sub-line %1: ").arg(index++);
        const auto starts = [&](const char* word) {
            const QLatin1String w(word);
            return part.startsWith(w) && part.size() > w.size() && isPerlSpace(part.at(w.size()));
        };
        // Reports at once when nothing is needed. Otherwise the finished finding is wrapped into a
        // Guarded use, and checkNames brings it out when the needed names are defined, also after
        // a later edit elsewhere.
        const auto partFinding = [&](const char* code, const QString& message, const QString& bot) {
            Finding f = lineFinding(raw, Severity::Error, code, message, bot);
            spanOf(raw, part, &f.column, &f.length);
            if (needed.isEmpty()) return out.local->push_back(f);
            NameUse use;
            use.kind = NameUse::Guarded;
            use.needed = needed;
            use.column = f.column;
            use.length = f.length;
            use.guarded = std::make_shared<const Finding>(f);
            out.uses->push_back(use);
        };
        const auto asciiLetter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
        const QString assign = QCoreApplication::translate("MacroLint", "Пишите «$имя = значение»");
        if (part.startsWith(u'$') && part.size() > 1 && asciiLetter(part.at(1))) {
            const bool stepped =
                (part.endsWith(QLatin1String("++")) || part.endsWith(QLatin1String("--"))) && isStep(part);
            if (!stepped && !isAssignment(part) && !(part.contains(u'[') && p.pop.match(part).hasMatch())) {
                partFinding("assign", assign,
                            where + QStringLiteral("unrecognized assignment in (%1)").arg(part));
                return;
            }
        } else if (part.startsWith(QLatin1String("${$")) && part.size() > 3 &&
                   (part.at(3) == u'.' || asciiLetter(part.at(3)))) {
            if (!p.doubleAssign.match(part).hasMatch() && !p.doubleStep.match(part).hasMatch()) {
                partFinding("assign", assign,
                            where + QStringLiteral("unrecognized assignment in (%1)").arg(part));
                return;
            }
        } else if (part == QLatin1String("stop")) {
            // Nothing behind a stop runs, so faults in later parts are not reported.
            return;
        } else if (const QRegularExpressionMatch m =
                       starts("set") ? p.setLine.match(part) : QRegularExpressionMatch();
                   m.hasMatch()) {
            if (!setAccepted(m.captured(1), m.captured(2))) {
                partFinding("set",
                            QCoreApplication::translate(
                                "MacroLint", "set: macro_delay, repeat, overrideAI, exclusive, orphan"),
                            where + QStringLiteral("unrecognized key or wrong value in (%1)").arg(part));
                return;
            }
        } else if (starts("lock") || starts("release")) {
            const bool release = part.startsWith(u'r');
            const QString name = afterWord(part, release ? 7 : 4);
            if (name == QLatin1String("all") || unresolved(name)) continue;
            addUse(out, raw, QStringLiteral("a:") + name, name, release ? NameUse::Release : NameUse::Lock,
                   st);
            // index has already moved on for this part, hence the minus one.
            out.uses->back().subLine = index - 1;
            out.uses->back().part = part;
            out.uses->back().needed = needed;
            // Added after the use took its copy of needed, so that a lock does not wait for its
            // own name.
            needed.append(QStringLiteral("a:") + name);
        } else if (part.startsWith(QLatin1String("pause")) || starts("log")) {
        } else if (starts("do")) {
            QString message, reason;
            if (doRefusal(afterWord(part, 2), true, &message, &reason)) {
                partFinding("do-macro", message, where + reason);
                return;
            }
        } else if (std::any_of(std::begin(kOwnLine), std::end(kOwnLine), [&](const char* w) {
                       return part.startsWith(QLatin1String(w), Qt::CaseInsensitive);
                   })) {
            // The words are compared as bare beginnings with letter case ignored, so "Call x" and
            // "iffy" end up here as well. The more exact tests stand above, which lets parts such
            // as "lock x" or "do x" be handled first.
            partFinding("sub-line",
                        QCoreApplication::translate("MacroLint", "«%1» — только отдельной строкой, без «;»")
                            .arg(part),
                        QStringLiteral("[Reason:] Use saperate line for HERE --> %1 <-- HERE").arg(part));
            return;
        } else if (subRoutine.match(part).hasMatch()) {
            return;
        }
    }
}

// What running the line in a macro would do (Script.pm's next), for the checks that need no state.
void checkStatement(const ParseState& st, const QString& raw, QString line, LineOut& out) {
    const Patterns& p = patterns();
    // st.stored still counts the lines before this one, so the first statement of a body is "error
    // in 0".
    const auto errInText = [&] { return QStringLiteral("error in ") + QString::number(st.stored); };
    const auto error = [&](const char* code, const QString& message, const QString& bot) {
        out.local->push_back(lineFinding(raw, Severity::Error, code, message, bot));
    };
    const auto checkLogic = [&](const QString& text) {
        if (mixesLogic(text))
            error("mixed-logic",
                  QCoreApplication::translate("MacroLint", "&& и || вместе — только в скобках"),
                  QStringLiteral("Wrong Conditions: %1 (&& vs ||)").arg(errInText()));
    };
    // An if at the end applies to the statement before it: from "log hi if ($a > 1)" the condition
    // is checked for mixed logic and "log hi" is then judged by itself. line is a copy, so raw
    // keeps the full text for the columns. The two cheap tests spare most lines the pattern.
    if (line.endsWith(u')') && line.contains(QLatin1String("if"))) {
        const QRegularExpressionMatch m = p.postfixIf.match(line);
        if (m.hasMatch()) {
            checkLogic(m.captured(1));
            line.remove(p.postfixStrip);
        }
    }
    // Wants a blank after the word, so "gotox" is not taken for goto; a bare "goto" is not either.
    const auto starts = [&](const char* word) {
        const QLatin1String w(word);
        return line.startsWith(w) && line.size() > w.size() && isPerlSpace(line.at(w.size()));
    };
    if (starts("goto")) {
        const QString label = gotoLabel(line);
        addUse(out, raw, labelKey(st, label), label, NameUse::Goto, st);
    } else if (starts("end")) {
        const QString label = p.endLabel.match(line).captured(1);
        addUse(out, raw, labelKey(st, label), label, NameUse::End, st);
    } else if (line == QLatin1String("[") || line == QLatin1String("]")) {
    } else if (starts("if")) {
        const QRegularExpressionMatch m = p.ifThen.match(line);
        // Two ways to fail: the brackets or the blanks around them do not fit, or they fit and
        // nothing known follows.
        if (!m.hasMatch() || m.capturedLength(2) == 0) {
            error("if-then",
                  QCoreApplication::translate("MacroLint",
                                              "После if бот выполнит только goto, call, stop или «{»"),
                  QString());
        } else {
            checkLogic(m.captured(1));
            const QString then = m.captured(2);
            if (then.startsWith(QLatin1String("goto"))) {
                // The goto behind an if is judged as a statement of its own, so its label is
                // looked up like any other. It starts with "goto", so this does not go deeper than
                // one level.
                checkStatement(st, raw, then, out);
            } else if (then.startsWith(QLatin1String("call"))) {
                // mid(5) drops "call" and one blank; trimmed() takes the remaining ones.
                checkCall(out, raw, then.mid(5).trimmed(), st);
            }
        }
    } else if (line.startsWith(u'}') || line.startsWith(QLatin1String("case")) ||
               line.startsWith(QLatin1String("else")) || line.startsWith(QLatin1String("switch"))) {
        // A lone "}" and the else and elsif forms are known; any other text after the brace is a
        // syntax error for the bot. Lines that start with case, else or switch pass without a
        // finding.
        if (line.startsWith(u'}') && line != QLatin1String("}") && !p.elseLine.match(line).hasMatch())
            error("unknown", QCoreApplication::translate("MacroLint", "Неизвестная команда «%1»").arg(line),
                  errInText() + QStringLiteral(": syntax error"));
    } else if (starts("while")) {
        const QRegularExpressionMatch m = p.whileAs.match(line);
        if (!m.hasMatch()) {
            error("while",
                  QCoreApplication::translate("MacroLint", "Цикл: «while (…) as МЕТКА» … «end МЕТКА»"),
                  QString());
        } else {
            checkLogic(m.captured(1));
            const QString label = m.captured(2);
            // A while looks for "end LABEL" and an end looks for "LABEL". defineLabels adds
            // exactly the opposite key for each, so either half reports when the other one is
            // missing.
            addUse(out, raw, labelKey(st, QStringLiteral("end ") + label), label, NameUse::While, st);
        }
    } else if (line.startsWith(QLatin1String("${$"))) {
        if (line.contains(u';')) {
            checkSubLines(st, raw, line, out);
        } else if (!p.doubleAssign.match(line).hasMatch() && !p.doubleStep.match(line).hasMatch())
            error("assign", QCoreApplication::translate("MacroLint", "Пишите «$имя = значение»"),
                  errInText() + QStringLiteral(": unrecognized assignment."));
    } else if (line.startsWith(u'$') && line.size() > 1 && line.at(1).isLetter() &&
               line.at(1).unicode() < 128) {
        if (line.contains(u';')) {
            checkSubLines(st, raw, line, out);
            return;
        }
        const bool stepped =
            (line.endsWith(QLatin1String("++")) || line.endsWith(QLatin1String("--"))) && isStep(line);
        if (!stepped && !isAssignment(line) && !(line.contains(u'[') && p.pop.match(line).hasMatch()))
            error("assign", QCoreApplication::translate("MacroLint", "Пишите «$имя = значение»"),
                  errInText() + QStringLiteral(": unrecognized assignment"));
    } else if (line.startsWith(u':')) {
    } else if (starts("do")) {
        // What follows "do eval" is Perl code and may hold semicolons of its own, so such a line
        // is not cut into parts.
        if (line.contains(u';') && !line.startsWith(QLatin1String("do eval"))) {
            checkSubLines(st, raw, line, out);
            return;
        }
        QString message, reason;
        if (doRefusal(afterWord(line, 2), false, &message, &reason))
            error("do-macro", message, QStringLiteral("%1: %2").arg(errInText(), reason));
    } else if (starts("log") || line.startsWith(QLatin1String("pause")) || line == QLatin1String("stop")) {
        // These have no refusals of their own; the line needs a look only when ";" makes it
        // several commands.
        if (line.contains(u';')) checkSubLines(st, raw, line, out);
    } else if (starts("release") || starts("lock")) {
        if (line.contains(u';')) {
            checkSubLines(st, raw, line, out);
            return;
        }
        const bool release = line.startsWith(u'r');
        const QString name = afterWord(line, release ? 7 : 4);
        if (name == QLatin1String("all") || unresolved(name)) return;
        // A missing automacro is found by checkNames, since its definition may stand further down.
        addUse(out, raw, QStringLiteral("a:") + name, name, release ? NameUse::Release : NameUse::Lock, st);
    } else if (starts("call")) {
        checkCall(out, raw, line.mid(5), st);
    } else if (starts("set")) {
        if (line.contains(u';')) {
            checkSubLines(st, raw, line, out);
            return;
        }
        const QRegularExpressionMatch m = p.setLine.match(line);
        if (!m.hasMatch() || !setAccepted(m.captured(1), m.captured(2)))
            error("set",
                  QCoreApplication::translate("MacroLint",
                                              "set: macro_delay, repeat, overrideAI, exclusive, orphan"),
                  errInText() + QStringLiteral(": unrecognized key or wrong value"));
    } else if (p.subCall.match(line).hasMatch()) {
        if (line.contains(u';')) checkSubLines(st, raw, line, out);
    } else {
        // Only the first word is named in the message, as that is what the bot does not know.
        qsizetype i = 0;
        while (i < line.size() && !isPerlSpace(line.at(i)))
            ++i;
        error("unknown",
              QCoreApplication::translate("MacroLint", "Неизвестная команда «%1»").arg(line.left(i)),
              errInText() + QStringLiteral(": syntax error"));
    }
}

// Labels go into the same definitions as macros, which makes their place in the text irrelevant: a
// goto finds a label below it. ":again" defines "again", "while (...) as L" defines "L" and "end
// L" defines "end L".
void defineLabels(const ParseState& st, const QString& line, QStringList* defs) {
    const Patterns& p = patterns();
    if (line.startsWith(u':')) defs->append(labelKey(st, line.mid(1)));
    if (line.startsWith(QLatin1String("while")) && line.size() > 5 && isPerlSpace(line.at(5))) {
        const QRegularExpressionMatch m = p.asLabel.match(line);
        defs->append(labelKey(st, m.captured(1)));
    }
    if (line.startsWith(QLatin1String("end")) && line.size() > 3 && isPerlSpace(line.at(3)))
        defs->append(labelKey(st, QStringLiteral("end ") + p.endLabel.match(line).captured(1)));
}

// Narrower than isDigit(): Perl reads numbers from ASCII digits alone, whatever \d matches.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Perl's looks_like_number on a value without blanks around it.
bool perlNumber(const QString& value) {
    static const QRegularExpression special = rx(R"(^[+-]?(?:inf(?:inity)?|nan)\z)", true);
    // Walks sign, digits, point, digits and exponent by hand and accepts when the walk ends at the
    // end of the text. "5.", ".5" and "1.5e3" are numbers; "." has no digit, "1e" has no exponent,
    // and "0x10" stops at the x. Without any digit just the words for infinity and not-a-number
    // remain.
    qsizetype i = 0;
    if (i < value.size() && (value.at(i) == u'+' || value.at(i) == u'-')) ++i;
    const qsizetype start = i;
    while (i < value.size() && isAsciiDigit(value.at(i)))
        ++i;
    bool digits = i > start;
    if (i < value.size() && value.at(i) == u'.') {
        const qsizetype point = ++i;
        while (i < value.size() && isAsciiDigit(value.at(i)))
            ++i;
        digits = digits || i > point;
    }
    if (!digits) return special.match(value).hasMatch();
    if (i < value.size() && (value.at(i) == u'e' || value.at(i) == u'E')) {
        ++i;
        if (i < value.size() && (value.at(i) == u'+' || value.at(i) == u'-')) ++i;
        const qsizetype exponent = i;
        while (i < value.size() && isAsciiDigit(value.at(i)))
            ++i;
        if (i == exponent) return false;
    }
    return i == value.size();
}

// split(/\s/, $text, 3) of Macro::Utilities' getArgs, or its quoted form.
QStringList perlArgs(const QString& text) {
    static const QRegularExpression quoted = rx(R"re(^"(.*?)"\s+(.*?)( .*)?$)re");
    QStringList out;
    // /".*"/: two quotes anywhere.
    if (text.count(u'"') >= 2) {
        // For "Red Potion" in quotes, then < 10, this gives three parts: Red Potion, < and 10. The
        // third keeps its leading blanks in the match and loses them below. Two quotes without a
        // match give an empty list, which the callers refuse for having fewer than three parts.
        const QRegularExpressionMatch m = quoted.match(text);
        if (!m.hasMatch()) return out;
        out << m.captured(1) << m.captured(2);
        if (m.hasCaptured(3)) {
            QString third = m.captured(3);
            qsizetype b = 0;
            while (b < third.size() && isPerlSpace(third.at(b)))
                ++b;
            out << third.mid(b);
        }
        return out;
    }
    // Cuts at single blanks, twice at most, and leaves the rest whole: "hp > 10 20" gives "hp",
    // ">" and "10 20". Two blanks side by side, such as tabs, make an empty part between them.
    qsizetype from = 0;
    while (out.size() < 2) {
        qsizetype i = from;
        while (i < text.size() && !isPerlSpace(text.at(i)))
            ++i;
        if (i == text.size()) break;
        out << text.mid(from, i - from);
        from = i + 1;
    }
    out << text.mid(from);
    return out;
}

const QRegularExpression& cmprNumber() {
    static const QRegularExpression number = rx(R"(^-?[\d.]+$)");
    return number;
}

const QRegularExpression& cmprRange() {
    static const QRegularExpression range = rx(R"(^\s*(-?[\d.]+)\s*\.{2}\s*(-?[\d.]+)\s*$)");
    return range;
}

bool isMatchPattern(const QString& text) {
    // Text between slashes with at most one letter behind it, as in /text/i.
    static const QRegularExpression slashes = rx(R"(^\/.*?\/\w?\s*$)");
    return slashes.match(text).hasMatch();
}

// Whether cmpr can ever hold `cond` between a number and `amount`.
bool comparable(const MacroPluginRules& rules, const QString& cond, const QString& amount) {
    // The order matters. What a variable holds is unknown here, so any operator the rules list
    // will do. Plain digits are settled without a pattern. The range test has to come before the
    // number test, because "5..10" is made of digits and points and would pass as a number too.
    if (amount.startsWith(u'$')) return rules.cmprAll.contains(cond);
    const bool plain = !amount.isEmpty() && std::all_of(amount.begin(), amount.end(), isAsciiDigit);
    if (plain) return rules.cmprNumeric.contains(cond);
    if (cmprRange().match(amount).hasMatch()) return rules.cmprRange.contains(cond);
    if (cmprNumber().match(amount).hasMatch()) return rules.cmprNumeric.contains(cond);
    // A number is never `eq` a text that is not one.
    return cond == QLatin1String("!=") || (cond == QLatin1String("=~") && isMatchPattern(amount));
}

// ... between what a variable holds (a number, a range or a text) and `value`.
bool comparableToVariable(const MacroPluginRules& rules, const QString& cond, const QString& value) {
    // Range before number here as well: "5..10" fits both patterns, and the two allow different
    // operators.
    if (cmprRange().match(value).hasMatch()) return rules.cmprRange.contains(cond);
    if (cmprNumber().match(value).hasMatch()) return rules.cmprAll.contains(cond);
    return rules.cmprText.contains(cond) && (cond != QLatin1String("=~") || isMatchPattern(value));
}

// When the key has a pattern of its own, the value must fit it and the pattern's first group is
// what gets judged; otherwise the whole value is. One fitting form out of matchForms is enough.
bool messageAccepted(const MacroPluginRules& rules, const MacroPluginRules::ValueCheck& check,
                     const QString& value) {
    QString pattern = value;
    if (check.pattern.isValid() && !check.pattern.pattern().isEmpty()) {
        const QRegularExpressionMatch m = check.pattern.match(value);
        if (!m.hasMatch()) return false;
        pattern = m.captured(1);
    }
    return std::any_of(rules.matchForms.begin(), rules.matchForms.end(),
                       [&](const QRegularExpression& form) { return form.match(pattern).hasMatch(); });
}

// The parts of a list are alternatives, so a single part that can hold makes the value acceptable,
// even when another part is malformed. Each part needs all three arguments: name, operator and
// amount.
bool itemAccepted(const MacroPluginRules& rules, const QString& value) {
    static const QRegularExpression comma = rx(R"(\s*,\s*)");
    const QStringList parts = value.contains(u',') ? value.split(comma) : QStringList{value};
    return std::any_of(parts.begin(), parts.end(), [&](const QString& part) {
        const QStringList args = perlArgs(part);
        return args.size() == 3 && comparable(rules, args.at(1), args.at(2));
    });
}

bool variableAccepted(const MacroPluginRules& rules, const QString& value) {
    const QStringList args = perlArgs(value);
    // value(1) gives an empty string when there is no second argument, so a lone name is refused
    // without a check of the list's size.
    const QString cond = args.value(1);
    // An unset variable makes "!=" hold.
    return cond == QLatin1String("unset") || cond == QLatin1String("!=") ||
           (args.size() == 3 && comparableToVariable(rules, cond, args.at(2)));
}

// checkLoc and checkClass take a name, or a variable holding one: "$" and a name that is not a variable's
// never matches. checkLoc takes a list, each part "[not ]MAP [x1 y1 [x2 y2]]".
bool placeAccepted(const QString& check, const QString& value) {
    static const QRegularExpression variable = rx(R"(^\$[a-zA-Z][a-zA-Z\d]*\s*\z)");
    static const QRegularExpression comma = rx(R"(\s*,\s*)");
    // A name that does not start with "$" is taken as it is, and so is an empty one. With "$" it
    // must be a full variable name: "$map" passes and "$1map" does not.
    const auto named = [&](QStringView name) {
        qsizetype b = 0;
        while (b < name.size() && isPerlSpace(name.at(b)))
            ++b;
        return b == name.size() || name.at(b) != u'$' || variable.match(name).hasMatch();
    };
    if (check == QLatin1String("checkClass")) return named(value);
    const auto partAccepted = [&](QStringView part) {
        if (part.startsWith(QLatin1String("not "))) {
            part = part.mid(4);
            while (part.startsWith(u' '))
                part = part.mid(1);
        }
        // The name ends at the first space. Coordinates behind it are not looked at.
        const qsizetype blank = part.indexOf(u' ');
        return !part.isEmpty() && named(blank < 0 ? part : part.left(blank));
    };
    if (!value.contains(u',')) return partAccepted(value);
    const QStringList parts = value.split(comma);
    // One part that can match is enough for the list.
    return std::any_of(parts.begin(), parts.end(), partAccepted);
}

struct ValueFault {
    QString expected; // empty: the plugin takes the value
    Severity severity = Severity::Error;
    QString bot;
};

// What the plugin's automacroCheck makes of a key's value: a comparison its pattern does not take,
// or one cmpr cannot hold, never lets the automacro trigger.
ValueFault valueFault(const QString& key, const QString& value) {
    // These keys and those in numbers are judged by fixed kinds before the rules are asked; each
    // branch returns, so a key gets one verdict.
    static const QSet<QString> flags = {QStringLiteral("run-once"), QStringLiteral("overrideAI"),
                                        QStringLiteral("exclusive"), QStringLiteral("disabled")};
    static const QSet<QString> numbers = {QStringLiteral("timeout"), QStringLiteral("delay"),
                                          QStringLiteral("macro_delay"), QStringLiteral("priority")};
    const MacroPluginRules& rules = MacroPluginRules::builtin();
    ValueFault fault;
    if (flags.contains(key)) {
        // Perl's truth: anything but "0" switches it on, "no" and "off" too.
        if (value != QLatin1String("0") && value != QLatin1String("1")) {
            fault.expected = QCoreApplication::translate("MacroLint", "0 или 1");
            fault.severity = Severity::Warning;
        }
        return fault;
    }
    if (numbers.contains(key)) {
        if (!perlNumber(value)) fault.expected = QCoreApplication::translate("MacroLint", "число");
        return fault;
    }
    if (key == QLatin1String("orphan")) {
        if (!rules.orphanMethods.contains(value)) {
            fault.expected =
                QCoreApplication::translate("MacroLint", "terminate, reregister или reregister_safe");
            fault.bot = QStringLiteral("unknown 'orphan' method. terminating macro");
        }
        return fault;
    }
    if (key == QLatin1String("set")) {
        // A name and a value need a blank between them; nothing more is asked of the two here.
        if (!containsPerlSpace(value))
            fault.expected = QCoreApplication::translate("MacroLint", "«имя значение»");
        return fault;
    }
    const auto it = rules.amChecks.constFind(key);
    // A key without an entry in the rules is taken with any value.
    if (it == rules.amChecks.constEnd()) return fault;
    const QString& check = it->check;
    if (check == QLatin1String("checkConsole") || check == QLatin1String("checkMsg") ||
        check == QLatin1String("checkPerson")) {
        if (!messageAccepted(rules, *it, value))
            fault.expected = QCoreApplication::translate("MacroLint", "«\"текст\"» или «/шаблон/»");
    } else if (check == QLatin1String("checkLoc") || check == QLatin1String("checkClass")) {
        if (!placeAccepted(check, value))
            fault.expected = check == QLatin1String("checkLoc")
                                 ? QCoreApplication::translate("MacroLint", "карта или «$переменная»")
                                 : QCoreApplication::translate("MacroLint", "профессия или «$переменная»");
    } else if (check == QLatin1String("checkVar")) {
        if (!variableAccepted(rules, value))
            fault.expected = QCoreApplication::translate("MacroLint", "«имя условие значение»");
    } else if (check == QLatin1String("checkItem")) {
        if (!itemAccepted(rules, value))
            fault.expected = QCoreApplication::translate("MacroLint", "«\"имя предмета\" < число»");
    } else if (!it->pattern.pattern().isEmpty()) {
        // In these patterns group 1 is the operator and group 2 the amount. A percent sign is cut
        // off so that "50%" is compared as 50. Without a match the groups are empty, and the
        // hasMatch() test below settles the result.
        const QRegularExpressionMatch m = it->pattern.match(value);
        QString amount = m.captured(2);
        if (amount.endsWith(u'%')) amount.chop(1);
        const bool time = check == QLatin1String("checkLocalTime");
        // A time of day is compared as the number of seconds it is.
        const bool held =
            time ? rules.cmprNumeric.contains(m.captured(1)) : comparable(rules, m.captured(1), amount);
        if (!m.hasMatch() || !held) {
            if (check == QLatin1String("checkPercent"))
                fault.expected = QCoreApplication::translate("MacroLint", "сравнение, например «< 50%»");
            else if (time)
                fault.expected = QCoreApplication::translate("MacroLint", "сравнение, например «>= 08:30»");
            else
                fault.expected = QCoreApplication::translate("MacroLint", "сравнение, например «>= 10»");
        }
    }
    return fault;
}

// Declared ahead because stepLine and readIncluded call each other: an included file is read with
// stepLine and may hold includes itself.
bool readIncluded(const QString& path, Context context, LineOut& into, QString* failure);

// One line of the plugin's parseMacroFile: the state after it, and the line's facts.
ParseState stepLine(const ParseState& in, const QString& raw, int lineNo, const Context& c, LineOut& out,
                    bool* closes) {
    // Works on a copy and touches no member, so the same state, text and included files give the
    // same result. reread and findings() use that to run a single line again for the state after
    // it.
    ParseState st = in;
    if (st.block == Block::Stopped) return st;
    // Counted before the line is cleaned, so that blank lines and comments count too. The header's
    // place is worked out as this line's index minus sinceHead, which would be off without them.
    if (st.block != Block::None) ++st.sinceHead;
    const QString s = cleanLine(raw, lineNo == 0);
    if (s.isEmpty()) return st;
    const Patterns& p = patterns();
    const MacroPluginRules& rules = MacroPluginRules::builtin();
    const bool macroPlugin = c.plugin == MacroPlugin::Macro;

    if (st.block == Block::None && s.endsWith(u'{')) {
        QString key, value;
        const bool matched = matchHeader(s, &key, &value);
        // Starts from a clean state, so no count of an earlier block carries over into the new
        // one.
        st = ParseState();
        st.sinceHead = 0;
        st.name = value;
        if (matched && key == QLatin1String("macro")) {
            st.block = Block::Macro;
            out.defs->append(QStringLiteral("m:") + value);
        } else if (matched && key == QLatin1String("automacro")) {
            st.block = Block::Auto;
            out.defs->append(QStringLiteral("a:") + value);
        } else if (matched && key == QLatin1String("sub")) {
            st.block = Block::Sub;
        } else {
            // The body of such a block is passed over up to the next lone "}", and the one finding
            // stands at the header.
            st.block = Block::Bogus;
            st.name.clear();
            const QString message =
                s == QLatin1String("{")
                    ? QCoreApplication::translate("MacroLint", "«{» — в конце строки заголовка")
                    : QCoreApplication::translate("MacroLint", "Блок «%1» бот пропустит")
                          .arg(s.chopped(1).trimmed());
            out.local->push_back(
                lineFinding(raw, Severity::Error, "strange-block", message,
                            readingWords(c, QStringLiteral("strange block"), true, s, lineNo), true));
        }
        return st;
    }

    const auto body = [&](bool inAuto) {
        if (isNewCommandBlock(s)) {
            ++st.open;
        } else if (!st.open && isWrongCommandBlock(s)) {
            // Returns before stored grows: a dropped line has no number in the macro, and counting
            // it would shift the "error in N" of the lines below.
            out.local->push_back(lineFinding(
                raw, Severity::Error, "else-alone",
                QCoreApplication::translate("MacroLint", "«%1» без открытого if: строка пропущена").arg(s),
                readingWords(c, QStringLiteral("not found the open block command"), false, s, lineNo), true));
            return;
        }
        if (macroPlugin) {
            ParseState named = st;
            if (inAuto) named.block = Block::Auto;
            defineLabels(named, s, out.defs);
            checkStatement(named, raw, s, out);
        }
        // Grows after the checks, so that the checks see how many lines stand before this one.
        ++st.stored;
    };

    switch (st.block) {
    case Block::Macro:
        if (s == QLatin1String("}")) {
            // A brace that closes a command block is a line of the body and is counted; the one
            // that closes the macro is not.
            if (st.open) {
                --st.open;
                ++st.stored;
            } else {
                st = ParseState();
                *closes = true;
            }
        } else {
            body(false);
        }
        return st;
    case Block::Auto:
        if (s == QLatin1String("}")) {
            // Closes from the inside out: an open command block first, then the "call {" part, and
            // then the automacro itself.
            if (st.loadmacro) {
                if (st.open) {
                    --st.open;
                    ++st.stored;
                } else {
                    st.loadmacro = false;
                }
            } else {
                if (macroPlugin && !st.hasCall) {
                    Finding f =
                        lineFinding(raw, Severity::Warning, "no-call",
                                    QCoreApplication::translate("MacroLint", "У automacro нет call"),
                                    QStringLiteral("[macro] automacro %1: call not defined.").arg(st.name));
                    // The finding belongs to the header, so its line is negative from here: with
                    // the header at 4 and the brace at 7, sinceHead is 3 and 7 - 3 leads back to
                    // 4. The length 9 covers the word automacro; findings() and readIncluded set
                    // the span anew from the header's own text.
                    f.line = -st.sinceHead;
                    f.column = 0;
                    f.length = 9;
                    out.local->push_back(f);
                }
                st = ParseState();
                *closes = true;
            }
        } else if (s == QLatin1String("call {")) {
            // A new body starts here, so stored is reset for its numbers, while sinceHead goes on
            // counting from the automacro's header.
            st.loadmacro = true;
            st.hasCall = true;
            st.stored = 0;
        } else if (st.loadmacro) {
            body(true);
        } else if (macroPlugin) {
            qsizetype blank = 0;
            while (blank < s.size() && !isPerlSpace(s.at(blank)))
                ++blank;
            if (blank == s.size()) {
                // A key alone is dropped by the plugin, so the state goes back without hasCall
                // even when the line was "call".
                out.local->push_back(
                    lineFinding(raw, Severity::Error, "not-pair",
                                QCoreApplication::translate("MacroLint", "У «%1» нет значения").arg(s),
                                readingWords(c, QStringLiteral("not a pair"), false, s, lineNo), true));
                return st;
            }
            qsizetype valueAt = blank;
            while (valueAt < s.size() && isPerlSpace(s.at(valueAt)))
                ++valueAt;
            const QString key = s.left(blank);
            const QString value = s.mid(valueAt);
            if (rules.amSingle.contains(key) || rules.amMulti.contains(key)) {
                if (key == QLatin1String("call")) {
                    st.hasCall = true;
                    // A missing macro is found later by checkNames; a name with a variable in it
                    // is left alone.
                    if (!unresolved(value))
                        addUse(out, raw, QStringLiteral("m:") + value, value, NameUse::AutomacroCall, st);
                }
                const ValueFault fault = valueFault(key, value);
                if (!fault.expected.isEmpty())
                    out.local->push_back(
                        lineFinding(raw, fault.severity, "value",
                                    QCoreApplication::translate("MacroLint", "«%1»: ожидается %2")
                                        .arg(key, fault.expected),
                                    fault.bot));
            } else {
                // The bot says the same in both cases below. The message differs because a word
                // that eventMacro knows suggests that the file is read by the wrong plugin rather
                // than misspelled.
                const QString bot =
                    readingWords(c, QStringLiteral("unknown automacro keyword"), false, s, lineNo);
                if (rules.eventMacroConditions.contains(key) ||
                    EventMacroRules::builtin().parameters.contains(key))
                    out.local->push_back(
                        lineFinding(raw, Severity::Error, "eventmacro",
                                    QCoreApplication::translate(
                                        "MacroLint", "Синтаксис eventMacro, а файл читает плагин macro"),
                                    bot, true));
                else
                    out.local->push_back(lineFinding(
                        raw, Severity::Error, "am-keyword",
                        QCoreApplication::translate("MacroLint", "Неизвестное условие automacro «%1»")
                            .arg(key),
                        bot, true));
            }
        }
        return st;
    case Block::Sub:
        if (s == QLatin1String("}")) {
            // Braces are counted by lines: a line ending in "{" opens, a lone "}" closes, and one
            // like "} else {" within a block does neither. The sub ends at a lone "}" with nothing
            // open.
            if (st.inBlock > 0) {
                --st.inBlock;
            } else {
                st = ParseState();
                *closes = true;
            }
        } else if (s.startsWith(u'}') && s.endsWith(u'{') && st.inBlock > 0) {
        } else if (s.endsWith(u'{')) {
            ++st.inBlock;
        }
        return st;
    case Block::Bogus:
        // Inner braces are not counted. After "foo {" and "if (x) {" the first "}" already ends
        // the block, and the second is reported as lying outside.
        if (s == QLatin1String("}")) {
            st = ParseState();
            *closes = true;
        }
        return st;
    case Block::None:
    case Block::Stopped:
        break;
    }

    const QRegularExpressionMatch m = p.outside.match(s);
    if (!m.hasMatch() || !m.hasCaptured(1)) {
        // The message stays empty here. It names the line of the last closed block, which can move
        // without this line being read again, so findings() and readIncluded fill it in.
        Finding f = lineFinding(raw, Severity::Warning, "outside", QString(),
                                readingWords(c, QStringLiteral("strange food"), false, s, lineNo), true);
        out.local->push_back(f);
        return st;
    }
    if (m.captured(1) != QLatin1String("!include")) {
        // A line with a first word other than !include is passed over without a word from the bot,
        // hence no bot text.
        out.local->push_back(lineFinding(raw, Severity::Warning, "outside", QString()));
        return st;
    }
    const QString value = m.captured(2);
    QString target = value;
    if (!QDir::isAbsolutePath(value) && !value.startsWith(u'/')) {
        // A relative include goes from the folder of the file that holds it, not from the top
        // file's: in control/macros.txt, "inc/a.txt" becomes "control/inc/a.txt". Without a path
        // there is no folder and the name is used as written.
        const qsizetype slash = std::max(c.path.lastIndexOf(u'/'), c.path.lastIndexOf(u'\\'));
        if (slash >= 0) target = c.path.left(slash) + u'/' + value;
    }
    QString failure;
    if (!QFileInfo(target).isFile()) {
        out.local->push_back(lineFinding(
            raw, Severity::Error, "include",
            QCoreApplication::translate("MacroLint", "Файл «%1» не найден: бот прервёт загрузку").arg(value),
            QStringLiteral("%1: Include file not found: %2").arg(fileName(c), target), true));
        // The loading ends here, so the lines below are not read and add neither definitions nor
        // findings.
        st.block = Block::Stopped;
    } else if (!readIncluded(target, c, out, &failure)) {
        // failure carries the reason from the innermost file. The findings of the failed file are
        // not passed on; this one stands for them at the including line.
        out.local->push_back(lineFinding(raw, Severity::Error, "include", failure,
                                         QStringLiteral("error loading %1.").arg(fileName(c))));
        st.block = Block::Stopped;
    }
    return st;
}

// The plugin reads an included file with a reading of its own (no block open at its start, all closed at
// its end), into the same names. What it finds there goes to the including line, marked with the file.
bool readIncluded(const QString& path, Context context, LineOut& into, QString* failure) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Compared by canonical path, so a loop through links is seen too. The linted file is not in
    // the chain at the start, so a file that includes itself is caught one level down, at the same
    // include line. The limit of 32 ends very deep nesting.
    if (context.chain.contains(canonical) || context.chain.size() > 32) {
        *failure =
            QCoreApplication::translate("MacroLint", "Файл «%1» включает сам себя: бот прервёт загрузку")
                .arg(QFileInfo(path).fileName());
        return false;
    }
    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error)) {
        *failure = error;
        return false;
    }
    // The chain is this call's own copy, so the same file may be included twice side by side; just
    // a file inside itself is refused.
    context.chain.append(canonical);
    context.path = path;
    const QStringList lines = botLines(decodeText(bytes));
    // Relative to the top file's folder at any depth, so one file gets one name wherever it is
    // included from.
    const QString file = context.top.isEmpty() ? path : QDir(context.top).relativeFilePath(path);
    ParseState st;
    std::vector<Finding> found;
    std::vector<NameUse> foundUses;
    int lastClose = -1;
    for (int i = 0; i < lines.size(); ++i) {
        bool closes = false;
        std::vector<Finding> local;
        std::vector<NameUse> uses;
        // Definitions go straight to the including line, as all files share one set of names.
        // Findings and uses wait in lists of this call until the file has been read to its end.
        LineOut out{&local, into.defs, &uses};
        st = stepLine(st, lines.at(i), i, context, out, &closes);
        if (st.block == Block::Stopped) {
            // Takes the message of this file's own include line. In a deeper failure that line
            // already carries the inner message, so the reason goes up unchanged.
            for (const Finding& f : local)
                if (f.code == QLatin1String("include") && f.file.isEmpty()) *failure = f.message;
            return false;
        }
        for (Finding& f : local) {
            // A finding that already has a file came from a deeper include and is placed; adding i
            // again would move it.
            if (f.file.isEmpty()) {
                f.file = file;
                f.line += i;
                if (f.bot.contains(kLineMark)) f.bot.replace(kLineMark, QString::number(f.line + 1));
                if (f.code == QLatin1String("no-call") && f.line >= 0) spanOfLine(lines.at(f.line), &f);
                if (f.code == QLatin1String("outside"))
                    f.message =
                        lastClose >= 0
                            ? QCoreApplication::translate(
                                  "MacroLint",
                                  "Строка вне блоков: бот её пропустит — блок закрыт в строке %1")
                                  .arg(lastClose + 1)
                            : QCoreApplication::translate("MacroLint", "Строка вне блоков: бот её пропустит");
            }
            found.push_back(f);
        }
        for (NameUse& use : uses) {
            // As with the findings, just uses of this file itself are placed here. lineDelta turns
            // from 0 into the line in this file.
            if (use.file.isEmpty()) {
                use.file = file;
                use.lineDelta += i;
            }
            foundUses.push_back(use);
        }
        if (closes) lastClose = i;
    }
    // An included file must close its blocks itself: the reading of the including file goes on
    // with its own state and cannot close them.
    if (st.block != Block::None) {
        *failure =
            QCoreApplication::translate("MacroLint", "В файле «%1» блок не закрыт: бот прервёт загрузку")
                .arg(QFileInfo(path).fileName());
        return false;
    }
    into.local->insert(into.local->end(), found.begin(), found.end());
    into.uses->insert(into.uses->end(), foundUses.begin(), foundUses.end());
    return true;
}

} // namespace

// Defined here because Record is complete only in this file, and creating or destroying the pool
// needs the full type.
MacroLinter::MacroLinter() = default;
MacroLinter::~MacroLinter() = default;

// Does not read the text again. Includes are looked up while reading, so a new path takes effect
// with the next setText, or for the lines an edit reads anew.
void MacroLinter::setFilePath(const QString& path) {
    m_path = path;
    if (m_event) m_event->setFilePath(path);
}

// The text is not carried over in either direction: going back to the macro plugin drops the other
// linter with its lines, and a new one starts empty apart from the path. A setText has to follow.
void MacroLinter::setPlugin(MacroPlugin plugin) {
    m_plugin = plugin;
    if (plugin != MacroPlugin::EventMacro) {
        m_event.reset();
    } else if (!m_event) {
        m_event = std::make_unique<EventMacroLinter>();
        m_event->setFilePath(m_path);
    }
}

void MacroLinter::setText(const QStringList& lines) {
    if (m_event) return m_event->setText(lines);
    m_lines.clear();
    m_records.clear();
    m_defined.clear();
    m_users.clear();
    // A new text starts without the index of users; the first edit builds it.
    m_usersIndexed = false;
    m_lines.reserve(lines.size());
    for (const QString& line : lines)
        m_lines.push_back(m_records.take(line));
    // A null set marks a first reading: nothing is compared with stored states and names are left
    // for the loop below, when all definitions are counted. Checked earlier, a call to a macro
    // further down would be reported as missing.
    reread(0, int(m_lines.size()), nullptr);
    for (Record* record : m_lines)
        checkNames(*record);
}

void MacroLinter::replaceLines(int first, int removed, const QStringList& inserted) {
    if (m_event) return m_event->replaceLines(first, removed, inserted);
    // The index is built from the records as they stand before the edit, so that the removals
    // below find their entries in it.
    if (!m_usersIndexed) {
        m_usersIndexed = true;
        for (Record* r : m_lines)
            for (const NameUse& use : r->uses) {
                for (const QString& key : {use.key, use.alternative})
                    if (!key.isEmpty()) m_users.insert(key, r);
                for (const QString& key : use.needed)
                    m_users.insert(key, r);
            }
    }
    // Clamped in this order, since the room for removed depends on first. An edit past the end
    // becomes an insertion at the end.
    first = std::clamp(first, 0, int(m_lines.size()));
    removed = std::clamp(removed, 0, int(m_lines.size()) - first);
    QSet<QString> changed;
    for (int i = first; i < first + removed; ++i) {
        Record* r = m_lines[i];
        for (const QString& d : r->defs)
            changed.insert(d);
        // Must come before giveBack: it takes the record out of m_users as well, which would
        // otherwise point at a record that the pool may hand out again.
        addDefs(*r, -1);
        m_records.giveBack(r);
    }
    m_lines.erase(m_lines.begin() + first, m_lines.begin() + first + removed);
    std::vector<Record*> added;
    for (const QString& line : inserted)
        added.push_back(m_records.take(line));
    m_lines.insert(m_lines.begin() + first, added.begin(), added.end());
    // With nothing inserted the changed stretch is empty, and the reading may stop at its first
    // line if the state there still fits.
    reread(first, first + int(inserted.size()), &changed);
    // Last, because lines far from the edit may use a name that came or went, and the counts are
    // final only now.
    recheckNames(changed);
}

void MacroLinter::addDefs(const Record& record, int sign) {
    for (const QString& d : record.defs) {
        // Counts definitions instead of noting that there is one, so that removing one of two
        // macros of the same name keeps it defined. Entries are removed at 0, which lets
        // contains() answer whether a name exists; findings() reads a count above 1 as a
        // duplicate.
        int& n = m_defined[d];
        n += sign;
        if (n <= 0) m_defined.remove(d);
    }
    // Who uses a name matters only once the text is edited: a whole text read once needs no index.
    if (!m_usersIndexed) return;
    Record* self = const_cast<Record*>(&record);
    const auto index = [&](const QString& key) {
        if (key.isEmpty()) return;
        if (sign > 0)
            m_users.insert(key, self);
        else
            m_users.remove(key, self);
    };
    for (const NameUse& use : record.uses) {
        // Every key whose coming or going can change this line's findings is indexed, the
        // alternative and the needed names too. One left out would leave the line with an outdated
        // finding after an edit.
        index(use.key);
        index(use.alternative);
        for (const QString& key : use.needed)
            index(key);
    }
}

// Reads from `first` on; lines before `changedEnd` are new or changed, so the reading goes at least
// that far, and then on until a line's stored start state is the one the reading reaches.
void MacroLinter::reread(int first, int changedEnd, QSet<QString>* changed) {
    Context context;
    context.path = m_path;
    context.top = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
    context.plugin = m_plugin;
    ParseState st;
    if (first > 0) {
        // The state after the line before: re-run that line with no outputs kept.
        const Record& prev = *m_lines[first - 1];
        std::vector<Finding> local;
        QStringList defs;
        std::vector<NameUse> uses;
        LineOut out{&local, &defs, &uses};
        bool closes = false;
        // Records keep the state at their start, so the state after the previous line is made by
        // running it again. Its facts are already stored in its record and the lists here are
        // dropped.
        st = stepLine(prev.start, prev.raw, first - 1, context, out, &closes);
    }
    m_linesRead = 0;
    const bool fresh = changed == nullptr;
    for (int i = first; i < int(m_lines.size()); ++i) {
        Record& r = *m_lines[i];
        // From here on the text is unchanged and starts from the same state, so the stored facts
        // hold to the end. Adding a log line to a macro usually shifts stored, so reading goes on
        // to the macro's end, where the state is reset and fits again.
        if (i >= changedEnd && r.start == st && !fresh) break;
        ++m_linesRead;
        if (!fresh) {
            // The old facts leave the counts and the index before the lists are cleared, as
            // addDefs works from those lists. Old and new names both go into changed: a name may
            // have vanished or appeared.
            addDefs(r, -1);
            for (const QString& d : r.defs)
                changed->insert(d);
        }
        r.start = st;
        r.local.clear();
        r.defs.clear();
        r.uses.clear();
        r.named.clear();
        r.closes = false;
        LineOut out{&r.local, &r.defs, &r.uses};
        st = stepLine(st, r.raw, i, context, out, &r.closes);
        r.outside = !r.local.empty() && r.local.front().code == QLatin1String("outside");
        r.headerDef.clear();
        // Just a line that goes from outside into a block is a header. An include line may have
        // definitions too, taken from its file, but its state stays outside, so they do not count
        // as its own header.
        if (r.start.block == Block::None && (st.block == Block::Macro || st.block == Block::Auto) &&
            !r.defs.isEmpty())
            r.headerDef = r.defs.constFirst();
        addDefs(r, +1);
        if (!fresh) {
            for (const QString& d : r.defs)
                changed->insert(d);
            // The counts may still change further down; recheckNames then visits the lines that
            // use such a name.
            checkNames(r);
        }
    }
}

void MacroLinter::recheckNames(const QSet<QString>& changed) {
    // A set, so that a line using several changed names is checked once.
    QSet<Record*> dirty;
    for (const QString& key : changed)
        for (auto it = m_users.constFind(key); it != m_users.constEnd() && it.key() == key; ++it)
            dirty.insert(it.value());
    for (Record* r : dirty)
        checkNames(*r);
}

void MacroLinter::checkNames(Record& r) const {
    r.named.clear();
    for (const NameUse& use : r.uses) {
        // A part of a ";" line is reached only when the names before it exist; until then neither
        // its own missing name nor its guarded finding is shown.
        if (!std::all_of(use.needed.begin(), use.needed.end(),
                         [&](const QString& key) { return m_defined.contains(key); }))
            continue;
        // A Guarded use has no key to look up: it shows as soon as its needed names are there.
        if (use.kind != NameUse::Guarded && m_defined.contains(use.key)) continue;
        Finding f;
        f.line = use.lineDelta;
        f.column = use.column;
        f.length = use.length;
        describe(use, &f);
        f.line = use.lineDelta;
        f.file = use.file;
        // The name as written exists with its blank, so the line is reported as a warning about
        // the cut name. The bot's words set by describe stay.
        if (!use.alternative.isEmpty() && m_defined.contains(use.alternative)) {
            f.code = QStringLiteral("name-space");
            f.message =
                QCoreApplication::translate("MacroLint", "Пробел в имени: call возьмёт «%1»").arg(use.name);
            f.severity = Severity::Warning;
        }
        r.named.push_back(f);
    }
}

std::vector<Finding> MacroLinter::findings() const {
    if (m_event) return m_event->findings();
    std::vector<Finding> all;
    QHash<QString, int> firstDefinition;
    int lastClose = -1;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const Record& r = *m_lines[i];
        if (!r.headerDef.isEmpty() && m_defined.value(r.headerDef) > 1) {
            const auto it = firstDefinition.constFind(r.headerDef);
            if (it == firstDefinition.constEnd()) {
                firstDefinition.insert(r.headerDef, i);
            } else {
                Finding f =
                    lineFinding(r.raw, Severity::Warning, "duplicate",
                                QCoreApplication::translate(
                                    "MacroLint",
                                    "«%1» уже в строке %2: останется последний (automacro: условия сольются)")
                                    .arg(r.headerDef.mid(2))
                                    .arg(*it + 1));
                f.line = i;
                all.push_back(f);
            }
        }
        for (const auto* list : {&r.local, &r.named}) {
            // Copied by value: the stored findings stay relative to their record, and a record
            // that moved needs no new reading.
            for (Finding f : *list) {
                // Findings of included files are left to includedFindings(), since their line
                // belongs to another file.
                if (!f.file.isEmpty()) continue;
                f.line += i;
                if (f.bot.contains(kLineMark)) f.bot.replace(kLineMark, QString::number(f.line + 1));
                if (f.code == QLatin1String("no-call") && f.line >= 0) spanOfLine(m_lines[f.line]->raw, &f);
                if (f.code == QLatin1String("outside")) {
                    f.message =
                        lastClose >= 0
                            ? QCoreApplication::translate(
                                  "MacroLint",
                                  "Строка вне блоков: бот её пропустит — блок закрыт в строке %1")
                                  .arg(lastClose + 1)
                            : QCoreApplication::translate("MacroLint", "Строка вне блоков: бот её пропустит");
                }
                all.push_back(f);
            }
        }
        // Noted after the line's own findings are made, so that lines below can name the last
        // block closed above them.
        if (r.closes) lastClose = i;
    }
    if (!m_lines.empty()) {
        Context context;
        context.path = m_path;
        context.top = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
        context.plugin = m_plugin;
        const Record& last = *m_lines.back();
        std::vector<Finding> local;
        QStringList defs;
        std::vector<NameUse> uses;
        LineOut out{&local, &defs, &uses};
        bool closes = false;
        // Runs the last line again to learn how the text ends, as no record stores the state after
        // its line.
        const ParseState end = stepLine(last.start, last.raw, int(m_lines.size()) - 1, context, out, &closes);
        if (end.block != Block::None && end.block != Block::Stopped) {
            const int header = int(m_lines.size()) - 1 - end.sinceHead;
            const Record& h = *m_lines[std::max(0, header)];
            const QString text = cleanLine(h.raw, header == 0);
            Finding f =
                lineFinding(h.raw, Severity::Error, "unclosed",
                            QCoreApplication::translate(
                                "MacroLint", "Блок «%1» не закрыт: после запуска бота automacro не сработают")
                                .arg(text.endsWith(u'{') ? text.chopped(1).trimmed() : text),
                            QStringLiteral("error loading %1.").arg(fileName(context)), true);
            f.line = std::max(0, header);
            all.push_back(f);
        }
    }
    // "no-call" and "unclosed" stand at a header above the line that gave them, so the order can
    // break. The sort is stable to keep the findings of one line in the order they were made.
    const auto byLine = [](const Finding& a, const Finding& b) { return a.line < b.line; };
    // Mostly in order already: the reading goes line by line.
    if (!std::is_sorted(all.begin(), all.end(), byLine)) std::stable_sort(all.begin(), all.end(), byLine);
    return all;
}

std::vector<Finding> MacroLinter::includedFindings() const {
    // An EventMacroLinter has no such separate list here, so the result is empty for that plugin.
    if (m_event) return {};
    std::vector<Finding> all;
    QSet<QString> seen;
    for (const Record* r : m_lines)
        for (const auto* list : {&r->local, &r->named})
            for (const Finding& f : *list) {
                if (f.file.isEmpty()) continue;
                // A file read twice is read the same way each time: its findings once.
                const QString key =
                    QStringList{f.file, QString::number(f.line), QString::number(f.column), f.code, f.message,
                                f.bot}
                        .join(QChar(0x1f));
                // The key holds file, line, column, code and both texts, so two different findings
                // at one place are both kept.
                if (seen.contains(key)) continue;
                seen.insert(key);
                all.push_back(f);
            }
    // By file first and then by line; lintInstallation relies on this when it groups neighbours
    // into one entry per file.
    std::stable_sort(all.begin(), all.end(), [](const Finding& a, const Finding& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return all;
}

// For a text checked once, without later edits. The path and the plugin are set before the text
// because setText reads with them.
std::vector<Finding> lintMacroLines(const QStringList& lines, const QString& path, MacroPlugin plugin) {
    MacroLinter linter;
    linter.setFilePath(path);
    linter.setPlugin(plugin);
    linter.setText(lines);
    return linter.findings();
}

} // namespace nbl
