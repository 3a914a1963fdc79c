/*
 * Reads an eventMacro file line by line as the bot would and reports what the bot would skip or
 * refuse, with the bot's own words where it has some. stepLine takes the state the previous line
 * left and fills one Record per line with the next state, the line's own findings and events.
 * readingFindings numbers these and runs the checks that need the whole file, such as duplicates
 * and missing macros. After an edit, reread goes on only until the stored states fit again, and
 * touch marks which cached results are stale. The file path must be set before the text, because
 * includes are resolved while lines are read.
 */
#include "core/check/EventMacroLint.h"

#include "core/check/MacroLint.h"
#include "core/check/PluginText.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <optional>

namespace nbl {

// Parsed once, on first use. A missing resource or empty rules end the program, since with no
// rules every parameter would pass as a condition.
const EventMacroRules& EventMacroRules::builtin() {
    static const EventMacroRules rules = [] {
        MacroPluginRules::builtin(); // the resources are there once it has read its own
        QFile file(QStringLiteral(":/nbl/check/event-macro.json"));
        if (!file.open(QIODevice::ReadOnly)) qFatal("eventMacro's rules are missing from the resources");
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        EventMacroRules r;
        for (const QJsonValue& v : json.value(QLatin1String("parameters")).toArray())
            r.parameters.insert(v.toString());
        for (const QJsonValue& v : json.value(QLatin1String("eventConditions")).toArray())
            r.eventConditions.insert(v.toString());
        for (const QJsonValue& v : json.value(QLatin1String("parameterChecks")).toArray()) {
            const QJsonObject o = v.toObject();
            r.valueChecks.push_back({o.value(QLatin1String("key")).toString(),
                                     o.value(QLatin1String("pattern")).toString(),
                                     o.value(QLatin1String("bot")).toString()});
        }
        if (r.parameters.isEmpty() || r.valueChecks.empty()) qFatal("eventMacro's rules are empty");
        return r;
    }();
    return rules;
}

namespace {

// Gives the line's length when there is no blank; callers take that as "no value follows".
qsizetype firstSpace(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && !isPerlSpace(s.at(i)))
        ++i;
    return i;
}

QString trimmedPerl(const QString& s) {
    qsizetype b = 0;
    while (b < s.size() && isPerlSpace(s.at(b)))
        ++b;
    qsizetype e = s.size();
    while (e > b && isPerlSpace(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// FileParser's clean-up: from the first blank before a "#" on, then the blanks at both ends, then
// runs of spaces made one.
QString cleanLine(const QString& raw) {
    // "call  foo   # note" is cut before the blank in front of "#", trimmed to "call  foo" and
    // ends as "call foo". A "#" with no blank before it stays, as in "a#b".
    QString s = raw;
    for (qsizetype q = 1; q < s.size(); ++q) {
        if (s.at(q) == u'#' && isPerlSpace(s.at(q - 1))) {
            s.truncate(q - 1);
            break;
        }
    }
    s = trimmedPerl(s);
    if (s.contains(QLatin1String("  "))) {
        QString out;
        out.reserve(s.size());
        // Only runs of the space character shrink; tabs inside the line stay as they are.
        for (qsizetype i = 0; i < s.size(); ++i)
            if (!(s.at(i) == u' ' && i > 0 && s.at(i - 1) == u' ')) out.append(s.at(i));
        s = out;
    }
    return s;
}

// The option lets \s, \w and \d match beyond ASCII. The patterns end in \z because "$" would also
// match before a final line break.
QRegularExpression rx(const QString& pattern) {
    QRegularExpression r(pattern, QRegularExpression::UseUnicodePropertiesOption);
    r.optimize();
    return r;
}

struct Patterns {
    // Group 1 is set when the line has a blank: "foo bar" captures "foo", "}" matches without it,
    // and "foo" does not match at all. The end of stepLine tells these cases apart to decide
    // whether the bot says something.
    QRegularExpression outside = rx(QStringLiteral(R"((?:^(.*?)\s|\})+(.*))"));
    QRegularExpression elseAlone = rx(QStringLiteral(R"(^\}\s*else\s*\{\z)"));
    QRegularExpression elsifAlone = rx(QStringLiteral(R"(\}\s*elsif.*\{\z)"));
    QRegularExpression elsAlone = rx(QStringLiteral(R"(^else*\{\z)"));
    QRegularExpression include = rx(QStringLiteral(R"(^\s*!include\s+(.*?)\s*\z)"));
    QRegularExpression includeCreate = rx(QStringLiteral(R"(^\s*!include_create_if_missing\s+(.*?)\s*\z)"));
    QRegularExpression callLine = rx(QStringLiteral(R"(^call\s+(\S+)(?:\s*(.*))?)"));
    QRegularExpression callValue = rx(QStringLiteral(R"((\S+)\s+(.*)?)"));
    std::vector<QRegularExpression> valueChecks;
    Patterns() {
        // Same order as the rules' valueChecks, because readingFindings uses one index for both
        // lists.
        for (const EventMacroRules::ValueCheck& check : EventMacroRules::builtin().valueChecks)
            valueChecks.push_back(rx(check.pattern));
    }
};

const Patterns& patterns() {
    static const Patterns p;
    return p;
}

// Bogus is a block with an unknown header, read up to its "}". Stopped is final: stepLine hands it
// back unchanged, so nothing after a failed include is read.
enum class Block : quint8 { None, Macro, Auto, Sub, Bogus, Stopped };

// The word for the "unclosed" message. readingFindings asks for it only when a block is still open
// at the end, so None does not get here.
const char* blockType(Block b) {
    switch (b) {
    case Block::Macro:
        return "macro";
    case Block::Auto:
        return "automacro";
    case Block::Sub:
        return "sub";
    default:
        break;
    }
    return "bogus";
}

} // namespace

// The reading's state at a line's start; line counts are relative, so that an unchanged stretch of
// lines reaches the same state wherever it now stands.
struct EmState {
    Block block = Block::None;
    bool loadmacro = false;    // inside "call {"
    bool hasCallBlock = false; // this automacro had a "call {": its later call lines read as keys
    bool emptyMacro = false;   // a "macro {" without a name came before: the same, for every automacro
    int open = 0;              // if|case|switch|else|while … { still open
    int inBlock = 0;           // braces open in a sub
    int depth = 0;             // a multi-line key value's braces, 0 when none is being read
    int sinceHead = 0;         // lines since the block's header
    int sinceKey = 0;          // lines since the multi-line value's key
    QString name;
    QString key;   // the multi-line value's key
    QString value; // and its first line
    // Compares every field, so a field added to this struct also takes part in deciding where
    // reread may stop.
    bool operator==(const EmState&) const = default;
};

// Runner.pm's words for a statement it refuses, and ours.
struct StatementFault {
    const char* code = nullptr;
    QString message;
    QString error;
    bool advances = false; // Runner.pm steps to the next line before it prints the error
};

// What a stored line is to Runner.pm: sound, refused whatever the file holds, or sound while a name is there.
struct StatementUse {
    // Goto, Call, Release and Lock cannot be judged from one line. Their fault is filled in
    // beforehand and used only when readingFindings does not find the name.
    enum Kind : quint8 { Sound, Fault, Goto, Call, Release, Lock };
    Kind kind = Sound;
    QString name;
    StatementFault fault;
};

// What a line gives Core.pm's checks.
struct EmEvent {
    // Param and Cond carry the automacro in name, Stmt the macro that keeps the line. A CallBlock
    // has the automacro in name and the macro made from its "call {" in value.
    enum Kind : quint8 { MacroDef, CallBlock, AutoHeader, Param, Cond, Stmt };
    Kind kind = MacroDef;
    int lineDelta = 0; // relative to the record
    QString name;      // the macro or automacro
    QString key;
    QString value;
    StatementUse use; // of a Stmt
};

// start is the state the line was read with, and reread compares it to see whether the stored
// result still holds. Nothing here contains an absolute line number, so a record stays good when
// its line moves.
struct EventMacroLinter::Record {
    QString raw;
    EmState start;
    EmState end;
    std::vector<Finding> local;
    std::vector<EmEvent> events;
    bool closes = false;
};

namespace {

// A private-use character that stands for the line number in the bot's words until readingFindings
// knows the number and puts it in.
constexpr QChar kLineMark(0xE000);

// nested is true for lines of an included file. They have no place of their own in the edited
// file, so they advance no counter and their events sit on the including line.
struct Context {
    QString path;
    QStringList chain; // canonical paths of the files being read, for looping includes
    bool nested = false;
};

// Leaves the line number to the caller. With no words from the bot, the finding is not marked as a
// warning the bot gives while reading.
Finding lineFinding(const QString& raw, Severity severity, const char* code, const QString& message,
                    const QString& bot = {}) {
    Finding f;
    spanOfLine(raw, &f);
    f.severity = severity;
    f.code = QString::fromLatin1(code);
    f.message = message;
    f.bot = bot;
    f.readingWarning = !bot.isEmpty();
    return f;
}

QString fileName(const QString& path) {
    return path.isEmpty() ? QStringLiteral("eventMacros.txt") : QFileInfo(path).fileName();
}

// Gives, for example, "eventMacros.txt: ignoring 'foo' in line N (munch, munch, strange food)".
// All arguments go into a single arg call, so a "%1" inside the user's line is not filled in by a
// later one.
QString ignoring(const QString& path, const QString& what, bool line, const QString& clean) {
    return QStringLiteral("%1: ignoring %2'%3' in line %4 (munch, munch, %5)")
        .arg(fileName(path), line ? QStringLiteral("line ") : QString(), clean, QString(kLineMark), what);
}

// Tests how the line begins, so "} else {" is not new: it closes one block and opens another, and
// the count of open blocks stays the same.
bool isNewCommandBlock(const QString& s) {
    if (!s.endsWith(u'{')) return false;
    for (const char* word : {"if", "case", "switch", "else", "while"})
        if (s.startsWith(QLatin1String(word))) return true;
    return false;
}

// Asked by stepLine only while no block is open, where an else or elsif has nothing to belong to.
// The contains test spares most lines the elsif pattern.
bool isWrongCommandBlock(const QString& s) {
    const Patterns& p = patterns();
    if (!s.endsWith(u'{')) return false;
    return p.elseAlone.match(s).hasMatch() ||
           (s.contains(QLatin1String("elsif")) && p.elsifAlone.match(s).hasMatch()) ||
           s.startsWith(QLatin1String("case")) || p.elsAlone.match(s).hasMatch();
}

// FileParser's count of a multi-line value's braces on one line: quotes hide them, "#" ends the line.
int braceDepth(const QString& line, int depth) {
    // Quote state starts afresh on each line. At depth 1 the line "\"}\" }" gives 0: the quoted
    // brace is hidden and the last one counts.
    bool inString = false;
    bool escaped = false;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inString) {
            // Toggling handles pairs: after \" the string goes on, while after \\" it ends, since
            // the second backslash clears the flag.
            if (c == u'\\')
                escaped = !escaped;
            else if (c == quote && !escaped)
                inString = false;
            else
                escaped = false;
        } else if (c == u'"' || c == u'\'') {
            inString = true;
            quote = c;
        } else if (c == u'#') {
            break;
        } else if (c == u'q' && i + 1 < line.size() && line.at(i + 1) == u'{') {
            ++depth;
            // Steps over the brace just counted, which would otherwise be counted again.
            ++i;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            --depth;
        }
    }
    // Can fall below 0: "}}" at depth 1 gives -1, and stepLine ends the value at exactly 0.
    return depth;
}

// Where stepLine puts what a line yields. For an included file local points to a separate list,
// while events and closes stay those of the including line.
struct LineOut {
    std::vector<Finding>* local;
    std::vector<EmEvent>* events;
    bool* closes;
};

// Declared ahead because readIncluded and stepLine call each other.
EmState stepLine(const EmState& in, const QString& line, const Context& c, LineOut& out);
StatementUse classifyStatement(const QString& line);

// An include read in place: its lines go on with the reading's state; what they add belongs to the
// including line, what the bot says of them to the included file.
EmState readIncluded(EmState st, const QString& raw, const QString& target, bool createIfMissing,
                     const Context& c, LineOut& out) {
    // A target is relative to the folder of the file that names it: "extra.txt" in
    // "control/eventMacros.txt" becomes "control/extra.txt". Both kinds of slash are looked for.
    const qsizetype slash = std::max(c.path.lastIndexOf(u'/'), c.path.lastIndexOf(u'\\'));
    const QString path = slash >= 0 ? c.path.left(slash + 1) + target : target;
    // Puts the finding on the including line and marks the state as Stopped, which ends the
    // reading for all lines that follow.
    const auto stop = [&](const QString& message, const QString& bot) {
        out.local->push_back(lineFinding(raw, Severity::Error, "include", message, bot));
        st.block = Block::Stopped;
        return st;
    };
    if (!QFileInfo(path).isFile()) {
        // A missing file adds no lines, so the state goes on as it was. Nothing is created here.
        if (createIfMissing) return st;
        return stop(
            QCoreApplication::translate("MacroLint", "Файл «%1» не найден: бот прервёт загрузку").arg(target),
            QStringLiteral("File [%1] does not exist.").arg(path));
    }
    // Canonical paths make two spellings of one file equal. The chain holds the files now open,
    // not all files read, so including a file twice in a row is allowed. The limit of 32 bounds
    // the depth of the recursion.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (c.chain.contains(canonical) || c.chain.size() > 32)
        return stop(
            QCoreApplication::translate("MacroLint", "Файл «%1» включает сам себя: бот прервёт загрузку")
                .arg(QFileInfo(path).fileName()),
            QStringLiteral("File [%1] cannot include itself.").arg(path));
    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error)) return stop(error, QString());
    Context inner = c;
    inner.path = path;
    inner.chain.append(canonical);
    inner.nested = true;
    // Findings of the included file's lines go here. They are dropped, except that an include
    // fault that stops the reading is passed on to the including line.
    std::vector<Finding> ignored;
    LineOut nested{&ignored, out.events, out.closes};
    // The lines before the first bad one are still read, so what they define counts and a failing
    // include among them is met first.
    if (const int bad = firstLineNotUtf8(bytes); bad >= 0) {
        const QList<QByteArray> raw = bytes.split('\n');
        for (int i = 0; i < bad; ++i) {
            QByteArray text = raw.at(i);
            if (text.endsWith('\r')) text.chop(1);
            st = stepLine(st, QString::fromUtf8(text), inner, nested);
            if (st.block == Block::Stopped) break;
        }
        // If one of those lines has already stopped the reading, control falls to the loop below.
        // Its first step returns the stopped state, and the include finding is passed on there.
        if (st.block != Block::Stopped) {
            const Finding f = notUtf8Finding(path, bad);
            return stop(f.message, f.bot);
        }
    }
    for (const QString& line : botLines(decodeText(bytes))) {
        st = stepLine(st, line, inner, nested);
        if (st.block == Block::Stopped) {
            for (const Finding& f : ignored)
                if (f.code == QLatin1String("include"))
                    out.local->push_back(lineFinding(raw, f.severity, "include", f.message, f.bot));
            return st;
        }
    }
    return st;
}

// Reads one line from the state before it and returns the state after it. The tests run in a fixed
// order: includes, blank and comment lines, an open multi-line value, a block header, and then the
// line by the kind of block it stands in.
EmState stepLine(const EmState& in, const QString& line, const Context& c, LineOut& out) {
    EmState st = in;
    if (st.block == Block::Stopped) return st;
    // These counters lead back from a later line to the header or key, so they count lines of the
    // edited file and skip included ones.
    if (!c.nested) {
        if (st.block != Block::None) ++st.sinceHead;
        if (st.depth != 0) ++st.sinceKey;
    }
    QString raw = line;
    raw.remove(QChar(0xFEFF));
    const Patterns& p = patterns();
    // Tested first, so an include also works inside a block or a multi-line value. The patterns
    // allow nothing but blanks before it, so "# !include x" stays a comment. With no path there is
    // no folder to look in and the line is passed over.
    if (raw.contains(QLatin1String("!include"))) {
        if (const QRegularExpressionMatch m = p.include.match(raw); m.hasMatch())
            return c.path.isEmpty() ? st : readIncluded(st, line, m.captured(1), false, c, out);
        if (const QRegularExpressionMatch m = p.includeCreate.match(raw); m.hasMatch())
            return c.path.isEmpty() ? st : readIncluded(st, line, m.captured(1), true, c, out);
    }
    {
        qsizetype b = 0;
        while (b < raw.size() && isPerlSpace(raw.at(b)))
            ++b;
        if (b == raw.size() || raw.at(b) == u'#') return st;
    }
    const EventMacroRules& rules = EventMacroRules::builtin();
    // Takes the name from st at the moment of the call, so a header has to set st.name before it
    // sends its event.
    const auto event = [&](EmEvent::Kind kind, const QString& key, const QString& value, int delta = 0) {
        out.events->push_back({kind, delta, st.name, key, value, {}});
    };
    // A key that is not among the known parameters becomes a condition, and readingFindings
    // reports it there if it is no known condition either.
    const auto keyValue = [&](const QString& key, const QString& value, int delta = 0) {
        event(rules.parameters.contains(key) ? EmEvent::Param : EmEvent::Cond, key, value, delta);
    };

    if (st.depth != 0) {
        // Counts on the raw line, since cleaning could cut it at a "#" that stands inside quotes.
        st.depth = braceDepth(raw, st.depth);
        // The event belongs on the key's line: with the key at index 10 and its "}" at 13,
        // sinceKey is 3 and the offset -3.
        if (st.depth == 0) {
            // The value as the bot holds it, cut to what the checks look at: its first line, then more.
            keyValue(st.key, st.value + QStringLiteral("\n}"), c.nested ? 0 : -st.sinceKey);
            // Cleared so that the state equals one that never had such a value; leftovers would
            // make reread go on further than needed.
            st.key.clear();
            st.value.clear();
            st.sinceKey = 0;
        }
        return st;
    }

    const QString s = cleanLine(raw);
    // The string "0" is false in Perl, so it is passed over like an empty line.
    if (s.isEmpty() || s == QLatin1String("0")) return st;

    if (st.block == Block::None && s.endsWith(u'{')) {
        // A header starts from a fresh state, but emptyMacro applies to all automacros after it
        // and has to outlive the reset.
        const bool emptyMacro = st.emptyMacro;
        st = EmState();
        st.emptyMacro = emptyMacro;
        const qsizetype blank = firstSpace(s);
        QString key, value;
        // For "macro foo {" the blank is at 5, the name runs from 6 to 9 and value is "foo";
        // "macro foo{" gives the same. Without a blank, as in "macro{", key stays empty and the
        // block is taken as a strange one.
        if (blank < s.size()) {
            key = s.left(blank);
            qsizetype j = blank;
            while (j < s.size() - 1 && isPerlSpace(s.at(j)))
                ++j;
            qsizetype e = s.size() - 1;
            while (e > j && isPerlSpace(s.at(e - 1)))
                --e;
            value = s.mid(j, e - j);
        }
        st.name = value;
        if (key == QLatin1String("macro")) {
            st.block = Block::Macro;
            if (value.isEmpty()) st.emptyMacro = true;
            event(EmEvent::MacroDef, QString(), QString());
        } else if (key == QLatin1String("automacro")) {
            st.block = Block::Auto;
            event(EmEvent::AutoHeader, QString(), QString());
        } else if (key == QLatin1String("sub")) {
            st.block = Block::Sub;
        } else {
            // The block stays open up to its "}", so its lines are not each reported as standing
            // outside.
            st.block = Block::Bogus;
            st.name.clear();
            const QString message =
                s == QLatin1String("{")
                    ? QCoreApplication::translate("MacroLint", "«{» — в конце строки заголовка")
                    : QCoreApplication::translate("MacroLint", "Блок «%1» бот пропустит")
                          .arg(s.chopped(1).trimmed());
            out.local->push_back(lineFinding(line, Severity::Error, "strange-block", message,
                                             ignoring(c.path, QStringLiteral("strange block"), true, s)));
        }
        return st;
    }

    // A line the macro keeps, for the checks of its statements; an included file's lines count but
    // are not told.
    const auto stored = [&](const QString& text) {
        // The lines of a "call {" belong to a macro with a made-up name. It has to match the name
        // sent with the CallBlock event, or readingFindings could not join them.
        const QString macro =
            st.block == Block::Auto ? QStringLiteral("automacro_%1_call_block").arg(st.name) : st.name;
        out.events->push_back({EmEvent::Stmt, 0, macro, c.nested ? QStringLiteral("n") : QString(), text,
                               c.nested ? StatementUse() : classifyStatement(text)});
    };
    const auto body = [&] {
        // Runner.pm pairs a block's "}" with its start only where the start has a blank after the
        // keyword and before "{"; without them the run jumps to the wrong end, and the bot says nothing.
        static const QRegularExpression anyStart =
            rx(QStringLiteral(R"(^(if|switch|while|case)\s*\(.*\)\s*\{\z)"));
        static const QRegularExpression pairedStart =
            rx(QStringLiteral(R"(^(?:if|switch|while|case)\s+\(.*\)\s+\{\z)"));
        // "if ($a){" fits the first pattern but not the second and gets the warning; "if ($a) {"
        // fits both. The line is still counted and stored below.
        if (const QRegularExpressionMatch m = anyStart.match(s);
            m.hasMatch() && !pairedStart.match(s).hasMatch())
            out.local->push_back(lineFinding(
                line, Severity::Warning, "block-space",
                QCoreApplication::translate(
                    "EventMacroLint", "Нужен пробел после «%1» и перед «{»: иначе бот не найдёт конец блока")
                    .arg(m.captured(1)),
                QString()));
        if (isNewCommandBlock(s)) {
            ++st.open;
        } else if (!st.open && isWrongCommandBlock(s)) {
            // Returns before stored(), so the skipped line has no place in the macro's body and
            // does not shift the line indexes given for later statements.
            out.local->push_back(lineFinding(
                line, Severity::Error, "else-alone",
                QCoreApplication::translate("MacroLint", "«%1» без открытого if: строка пропущена").arg(s),
                ignoring(c.path, QStringLiteral("not found the open block command"), false, s)));
            return;
        }
        stored(s);
    };
    // For a line in an automacro that has a key but nothing after it.
    const auto notPair = [&] {
        out.local->push_back(
            lineFinding(line, Severity::Error, "not-pair",
                        QCoreApplication::translate("MacroLint", "У «%1» нет значения").arg(s),
                        ignoring(c.path, QStringLiteral("not a pair"), false, s)));
    };

    switch (st.block) {
    case Block::Macro:
        if (s == QLatin1String("}")) {
            // While an inner block is open its "}" is a line of the macro and is stored. The next
            // one, with none open, ends the macro.
            if (st.open) {
                --st.open;
                stored(s);
            } else {
                st.block = Block::None;
                st.name.clear();
                st.sinceHead = 0;
                *out.closes = true;
            }
        } else {
            body();
        }
        return st;
    case Block::Auto:
        if (s == QLatin1String("}")) {
            // Inside "call {" a lone "}" ends an inner block or the call block; the automacro
            // itself stays open. hasCallBlock stays set, which changes how later call lines are
            // read.
            if (st.loadmacro) {
                if (st.open) {
                    --st.open;
                    stored(s);
                } else {
                    st.loadmacro = false;
                }
            } else {
                const bool emptyMacro = st.emptyMacro;
                st = EmState();
                st.emptyMacro = emptyMacro;
                *out.closes = true;
            }
        } else if (s.contains(QLatin1String("call ")) && !st.hasCallBlock && !st.emptyMacro && [&] {
                       // Looks for a "call " that is not followed by "{". Inside a call block this
                       // branch is not reached, as hasCallBlock is set by then, so a "call foo"
                       // there goes to body() as a statement.
                       for (qsizetype at = s.indexOf(QLatin1String("call ")); at >= 0;
                            at = s.indexOf(QLatin1String("call "), at + 1))
                           if (at + 5 < s.size() && s.at(at + 5) != u'{') return true;
                       return false;
                   }()) {
            // The test above finds "call " anywhere in the line. "recall foo" gets here too, does
            // not fit the pattern and is told as having no value.
            const QRegularExpressionMatch m = p.callLine.match(s);
            if (!m.hasMatch()) {
                notPair();
                return st;
            }
            // The blank is added even with no arguments, because the callValue pattern needs one
            // after the name to check that the macro exists.
            event(EmEvent::Param, QStringLiteral("call"), m.captured(1) + u' ' + m.captured(2));
        } else if (s == QLatin1String("call {")) {
            // Sends two events: a call parameter, so that the automacro counts as having a call,
            // and the definition of the macro its lines go to.
            st.loadmacro = true;
            st.hasCallBlock = true;
            const QString name = QStringLiteral("automacro_%1_call_block").arg(st.name);
            event(EmEvent::Param, QStringLiteral("call"), name);
            event(EmEvent::CallBlock, QString(), name);
        } else if (st.loadmacro) {
            body();
        } else {
            // "BaseLevel > 50" splits into the key "BaseLevel" and the value "> 50".
            const qsizetype blank = firstSpace(s);
            if (blank == s.size()) {
                notPair();
                return st;
            }
            qsizetype at = blank;
            while (at < s.size() && isPerlSpace(s.at(at)))
                ++at;
            const QString key = s.left(blank);
            const QString value = s.mid(at);
            // The final "{" is the first open brace, hence depth 1. The following lines are taken
            // by the depth test near the top until the braces balance, and the event is sent then.
            if (value.endsWith(u'{')) {
                st.depth = 1;
                st.sinceKey = 0;
                st.key = key;
                st.value = value;
                return st;
            }
            keyValue(key, value);
        }
        return st;
    case Block::Sub:
        if (s == QLatin1String("}")) {
            // The body of a sub is only followed for its braces and sends no events. With "if ($x)
            // {" the count is 1, "} else {" leaves it at 1, the next "}" makes it 0 and the one
            // after that ends the sub.
            if (st.inBlock > 0) {
                --st.inBlock;
            } else {
                st.block = Block::None;
                st.name.clear();
                st.sinceHead = 0;
                st.inBlock = 0;
                *out.closes = true;
            }
        } else if (s.startsWith(u'}') && s.endsWith(u'{') && st.inBlock > 0) {
        } else if (s.endsWith(u'{')) {
            ++st.inBlock;
        } else if (s.startsWith(u'}') && st.inBlock > 0) {
            --st.inBlock;
        }
        return st;
    case Block::Bogus:
        // Inner braces are not counted here, so the first lone "}" ends the block.
        if (s == QLatin1String("}")) {
            st.block = Block::None;
            st.sinceHead = 0;
            *out.closes = true;
        }
        return st;
    // Only None gets past the switch, since Stopped has returned at the top.
    case Block::None:
    case Block::Stopped:
        break;
    }
    const QRegularExpressionMatch m = p.outside.match(s);
    // The message stays empty because it names the line where the last block closed, which
    // readingFindings knows and this line does not.
    Finding f = lineFinding(line, Severity::Warning, "outside", QString());
    if (!m.hasMatch() || !m.hasCaptured(1)) {
        f.bot = ignoring(c.path, QStringLiteral("strange food"), false, s);
        f.readingWarning = true;
    }
    out.local->push_back(f);
    return st;
}

// Keys without a case of their own take 0 or 1, so a check for a key with other values needs a
// case here.
QString expected(const QString& key) {
    if (key == QLatin1String("delay") || key == QLatin1String("priority") || key == QLatin1String("repeat"))
        return QCoreApplication::translate("MacroLint", "число");
    if (key == QLatin1String("macro_delay"))
        return QCoreApplication::translate("EventMacroLint", "число (можно дробное)");
    if (key == QLatin1String("orphan"))
        return QCoreApplication::translate("EventMacroLint",
                                           "terminate, terminate_last_call, reregister или reregister_safe");
    if (key == QLatin1String("CheckOnAI"))
        return QCoreApplication::translate("EventMacroLint",
                                           "auto, manual или off (можно несколько через запятую)");
    if (key == QLatin1String("CheckOnCycleStage"))
        return QCoreApplication::translate("EventMacroLint", "AI_start, AI_pre, AI_middle или AI_post");
    return QCoreApplication::translate("MacroLint", "0 или 1");
}

// What Runner.pm's parse_command leaves as it stands: no variable, keyword or escape in it.
bool literal(const QString& s) {
    // Callers say nothing about a text that fails this test, as its value is not known before the
    // macro runs.
    return !std::any_of(s.begin(), s.end(), [](QChar c) {
        return c == u'$' || c == u'@' || c == u'%' || c == u'&' || c == u'\\' || c == u'"' || c == u'\'';
    });
}

// Runner.pm's way through a stored line: the flow lines its define_next_valid_command takes, then
// the command its next runs. Only what it refuses whatever the variables hold is told.
StatementUse classifyStatement(const QString& line) {
    struct Rx {
        QRegularExpression postfixIf = rx(QStringLiteral(R"(^.+\s+if\s*\(.*\)\z)"));
        QRegularExpression postfixCut = rx(QStringLiteral(R"(\s+if\s*\(.*\)\z)"));
        // Flow lines are taken as sound here; an else with no open block has already been dealt
        // with in stepLine.
        QRegularExpression flow = rx(QStringLiteral(
            R"(^(?:while\s*\(|if\s*\(|switch.*\{\z|\}\s*else\s*\{|\}\s*elsif.*\{\z|case|else|:)|^[\[\]}]\z)"));
        QRegularExpression gotoLine = rx(QStringLiteral(R"(^goto\s)"));
        QRegularExpression gotoLabel = rx(QStringLiteral(R"(^goto\s+([a-zA-Z][a-zA-Z\d_]*))"));
        // Decides that a line begins with a variable; the assignment pattern then has to find "=",
        // "++" or "--" after it, or the line is refused.
        QRegularExpression variable =
            rx(QStringLiteral(R"(^(?i:(?:\$\.?[a-zA-Z][a-zA-Z\d_]*(?:\[\d+\]|\{[a-zA-Z\d_]+\})?|)"
                              R"(\@\.?[a-zA-Z][a-zA-Z\d_]*|\%\.?[a-zA-Z][a-zA-Z\d_]*)))"));
        QRegularExpression assignment = rx(
            QStringLiteral(R"(^((?:\$\.?[a-zA-Z][a-zA-Z\d_]*(?:\[.+?\]|\{.+?\})?|\@\.?[a-zA-Z][a-zA-Z\d_]*|)"
                           R"(\%\.?[a-zA-Z][a-zA-Z\d_]*))\s*([+-]{2}|=\s*.*))"));
        QRegularExpression known = rx(QStringLiteral(
            R"(^(?i:&(?:push|unshift|pop|shift|delete))|^do\s|^(?:log|warning|error)\s+|^stop\z|^include\s+|^\w+\s*\(.*?\))"));
        QRegularExpression pause = rx(QStringLiteral(R"(^pause\s*(.*))"));
        QRegularExpression number = rx(QStringLiteral(R"(^\d+(?:\.\d+)?\z)"));
        QRegularExpression releaseLock = rx(QStringLiteral(R"(^(release|lock)\s+(.*))"));
        QRegularExpression call = rx(QStringLiteral(R"(^call\s+(.*))"));
        QRegularExpression set = rx(QStringLiteral(R"(^set\s+)"));
        QRegularExpression setLine = rx(QStringLiteral(R"(^set\s+(\w+)\s+(.*)\z)"));
    };
    static const Rx r;
    const auto fault = [](StatementFault f) { return StatementUse{StatementUse::Fault, {}, std::move(f)}; };
    // The commands most lines are, told apart without the patterns.
    if (!line.contains(QLatin1String("if"))) {
        // A line containing "if" takes the long way, because a postfixed condition has to come off
        // before the command can be told.
        if (line == QLatin1String("}") || line == QLatin1String("stop") || line.startsWith(u':')) return {};
        for (const char* word : {"do ", "log ", "warning ", "error "})
            if (line.startsWith(QLatin1String(word))) return {};
    }
    // "log hi if ($x)" is judged as "log hi". Each pass shortens the text, so the loop ends, and a
    // block line such as "if ($x) {" is untouched because it does not end in ")".
    QString s = line;
    // A postfixed "if" leaves the command before it, read again from the top.
    while (r.postfixIf.match(s).hasMatch())
        s.remove(r.postfixCut);
    if (r.flow.match(s).hasMatch()) return {};
    if (r.gotoLine.match(s).hasMatch()) {
        // Whether the label exists depends on the rest of the macro, so only its name is noted
        // here and checkBodies looks it up.
        const QString label = r.gotoLabel.match(s).captured(1);
        return {StatementUse::Goto, label,
                StatementFault{
                    "goto",
                    QCoreApplication::translate("EventMacroLint", "Метки «:%1» нет в этом macro").arg(label),
                    QStringLiteral("Cannot find label '%1'").arg(label)}};
    }
    // "$n++" and "$n = 1" are sound. "$n" alone has no assignment, "$.n = 1" changes a read-only
    // variable, and "@a++" uses an operator meant for single values; these three are refused.
    if (r.variable.match(s).hasMatch()) {
        const QRegularExpressionMatch m = r.assignment.match(s);
        if (!m.hasMatch())
            return fault(StatementFault{"assign",
                                        QCoreApplication::translate("MacroLint", "Пишите «$имя = значение»"),
                                        QStringLiteral("Could not separate variable name from value")});
        const QString var = m.captured(1);
        if (var.size() > 1 && var.at(1) == u'.')
            return fault(StatementFault{
                "assign", QCoreApplication::translate("EventMacroLint", "«%1» только для чтения").arg(var),
                QStringLiteral("You can't change the value of read-only variables")});
        if ((var.startsWith(u'@') || var.startsWith(u'%')) && !m.captured(2).startsWith(u'='))
            return fault(StatementFault{"assign",
                                        QCoreApplication::translate("MacroLint", "Пишите «$имя = значение»"),
                                        QStringLiteral("unrecognized assignment")});
        return {};
    }
    // Any word followed by parentheses counts as known. Whether a sub of that name exists is not
    // checked.
    if (r.known.match(s).hasMatch()) return {};
    if (const QRegularExpressionMatch m = r.pause.match(s); m.hasMatch()) {
        const QString value = m.captured(1);
        // "pause" alone and "pause 1.5" are sound, "pause $x" cannot be judged, and "pause abc" is
        // refused.
        if (value.isEmpty() || !literal(value) || r.number.match(value).hasMatch()) return {};
        return fault(StatementFault{
            "pause",
            QCoreApplication::translate("MacroLint", "«%1»: ожидается %2")
                .arg(QStringLiteral("pause"), QCoreApplication::translate("MacroLint", "число")),
            QStringLiteral("pause value '%1' must be numeric").arg(value), true});
    }
    if (const QRegularExpressionMatch m = r.releaseLock.match(s); m.hasMatch()) {
        const QString name = m.captured(2);
        // "all" names no single automacro and needs no lookup. Other names are checked later
        // against the automacros that had no fault.
        if (!literal(name) || name == QLatin1String("all")) return {};
        const bool release = m.captured(1) == QLatin1String("release");
        return {release ? StatementUse::Release : StatementUse::Lock, name,
                StatementFault{release ? "release" : "lock",
                               QCoreApplication::translate("MacroLint", "automacro «%1» не найден").arg(name),
                               QStringLiteral("could not find automacro with name '%1'").arg(name), true}};
    }
    if (const QRegularExpressionMatch m = r.call.match(s); m.hasMatch()) {
        const QString command = m.captured(1);
        if (!literal(command)) return {};
        // "call foo a b" looks for the macro "foo"; the rest are arguments.
        const QString name = containsPerlSpace(command) ? command.left(firstSpace(command)) : command;
        return {StatementUse::Call, name,
                StatementFault{"call",
                               QCoreApplication::translate("MacroLint", "macro «%1» не найден").arg(name),
                               QStringLiteral("could not find macro with name '%1'").arg(name)}};
    }
    if (r.set.match(s).hasMatch()) {
        // With no value, as in "set repeat", the pattern fails and key is empty. No case below
        // fits then, and the line is told as an unrecognized parameter.
        const QRegularExpressionMatch m = r.setLine.match(s);
        const QString key = m.captured(1);
        const QString value = m.captured(2);
        // error must still contain a "%1" for the value when it gets here.
        const auto wrong = [&](const QString& expected, const QString& error) {
            return StatementFault{
                "set", QCoreApplication::translate("MacroLint", "«%1»: ожидается %2").arg(key, expected),
                error.arg(value)};
        };
        // Accepts "2", "0.5" and ".5" but not "5.", since the last character has to be a digit.
        static const QRegularExpression delay = rx(QStringLiteral(R"(^[\d\.]*\d+\z)"));
        static const QRegularExpression digits = rx(QStringLiteral(R"(^\d+\z)"));
        static const QRegularExpression bit = rx(QStringLiteral(R"(^[01]\z)"));
        static const QRegularExpression orphan =
            rx(QStringLiteral(R"(^(?:terminate|terminate_last_call|reregister|reregister_safe)\z)"));
        if (key == QLatin1String("macro_delay"))
            return delay.match(value).hasMatch()
                       ? StatementUse()
                       : fault(wrong(expected(key), QStringLiteral("macro_delay parameter should be a "
                                                                   "number (decimals are accepted). "
                                                                   "Given value: '%1'")));
        if (key == QLatin1String("repeat"))
            return digits.match(value).hasMatch()
                       ? StatementUse()
                       : fault(
                             wrong(expected(key),
                                   QStringLiteral("repeat parameter should be a number. Given value: '%1'")));
        // The text has two places, and putting "%1" into the second leaves it open for wrong() to
        // fill with the value.
        for (const char* flag : {"overrideAI", "exclusive", "self_interruptible"})
            if (key == QLatin1String(flag))
                return bit.match(value).hasMatch()
                           ? StatementUse()
                           : fault(
                                 wrong(expected(key),
                                       QStringLiteral("%1 parameter should be '0' or '1'. Given value: '%2'")
                                           .arg(key, QStringLiteral("%1"))));
        if (key == QLatin1String("orphan"))
            return orphan.match(value).hasMatch()
                       ? StatementUse()
                       : fault(wrong(expected(key), QStringLiteral("orphan parameter should be 'terminate', "
                                                                   "'terminate_last_call', 'reregister' or "
                                                                   "'reregister_safe'. Given value: '%1'")));
        return fault(StatementFault{
            "set",
            QCoreApplication::translate("MacroLint",
                                        "set: macro_delay, repeat, overrideAI, exclusive, orphan"),
            QStringLiteral(
                "Unrecognized parameter (supported parameters: 'macro_delay', 'repeat', 'overrideAI', "
                "'exclusive', 'orphan')")});
    }
    // No pattern fits, so the first word is quoted as the unknown command.
    qsizetype i = 0;
    while (i < s.size() && !isPerlSpace(s.at(i)))
        ++i;
    return fault(StatementFault{
        "unknown", QCoreApplication::translate("MacroLint", "Неизвестная команда «%1»").arg(s.left(i)),
        QStringLiteral("Unrecognized macro command")});
}

QString ignoringAutomacro(const QString& name, const QString& why) {
    return QStringLiteral("[eventMacro] Ignoring automacro '%1'%2").arg(name, why);
}

} // namespace

// Both are defined here, where Record is a complete type.
EventMacroLinter::EventMacroLinter() = default;
EventMacroLinter::~EventMacroLinter() = default;

// Reads no line again: records made with an earlier path keep what its includes gave, so this call
// belongs before setText.
void EventMacroLinter::setFilePath(const QString& path) {
    m_path = path;
    m_wholeValid = false;
}

void EventMacroLinter::setText(const QStringList& lines) {
    m_wholeValid = false;
    // m_lines holds pointers to records from m_records, so it is emptied before they are dropped.
    m_lines.clear();
    m_records.clear();
    m_lines.reserve(lines.size());
    for (const QString& line : lines)
        m_lines.push_back(m_records.take(line));
    reread(0, int(m_lines.size()));
}

void EventMacroLinter::replaceLines(int first, int removed, const QStringList& inserted) {
    // An edit that reaches too far is cut to the text: with 10 lines, first 8 and removed 5, two
    // lines are removed.
    first = std::clamp(first, 0, int(m_lines.size()));
    removed = std::clamp(removed, 0, int(m_lines.size()) - first);
    // The cached findings hold line numbers, which move when the number of lines changes.
    if (removed != inserted.size()) m_wholeValid = false;
    for (int i = first; i < first + removed; ++i) {
        // Has to come before giveBack: the old events tell which macros and checks lose something
        // with this line.
        touch(*m_lines[i]);
        m_records.giveBack(m_lines[i]);
    }
    m_lines.erase(m_lines.begin() + first, m_lines.begin() + first + removed);
    std::vector<Record*> added;
    for (const QString& line : inserted)
        added.push_back(m_records.take(line));
    m_lines.insert(m_lines.begin() + first, added.begin(), added.end());
    // Needed even when nothing is inserted, as the line now at first may follow a different state.
    reread(first, first + int(inserted.size()));
}

// Reads from first on and stops at the first line past changedEnd whose stored start equals the
// new state. Changing one log line in a macro reads one line. Inserting a line changes sinceHead
// for the rest of the block, so the reading goes on until the block has closed.
void EventMacroLinter::reread(int first, int changedEnd) {
    Context context;
    context.path = m_path;
    if (!m_path.isEmpty()) context.chain.append(QFileInfo(m_path).canonicalFilePath());
    EmState st = first > 0 ? m_lines[first - 1]->end : EmState();
    m_linesRead = 0;
    for (int i = first; i < int(m_lines.size()); ++i) {
        Record& r = *m_lines[i];
        if (i >= changedEnd && r.start == st) break;
        ++m_linesRead;
        // Called for the old events here and for the new ones below: a line that moves from macro
        // a to macro b makes both stale.
        touch(r);
        // The state after the last line decides whether the file counts as read to its end, so a
        // new last line voids the cached checks.
        if (i == int(m_lines.size()) - 1) m_wholeValid = false;
        r.start = st;
        r.local.clear();
        r.events.clear();
        r.closes = false;
        LineOut out{&r.local, &r.events, &r.closes};
        st = stepLine(st, r.raw, context, out);
        r.end = st;
        touch(r);
    }
}

// A statement affects just the body of its macro, which can be checked alone. Other events define
// names or automacros that any check may depend on, so they void the whole result.
void EventMacroLinter::touch(const Record& record) {
    for (const EmEvent& e : record.events) {
        if (e.kind == EmEvent::Stmt)
            m_staleBodies.insert(e.name);
        else
            m_wholeValid = false;
    }
}

std::vector<Finding> EventMacroLinter::findings() const {
    std::vector<Finding> all = readingFindings();
    const auto byLine = [](const Finding& a, const Finding& b) { return a.line < b.line; };
    // Mostly in order already: the reading goes line by line.
    if (!std::is_sorted(all.begin(), all.end(), byLine)) std::stable_sort(all.begin(), all.end(), byLine);
    return all;
}

// Though const, it fills the caches m_head, m_whole, m_bodies, m_macroOrder, m_valid and m_alive
// and empties m_staleBodies. The line findings are put together anew on each call, the rest only
// where an edit made it stale.
std::vector<Finding> EventMacroLinter::readingFindings() const {
    std::vector<Finding> all;
    const int count = int(m_lines.size());
    const auto at = [&](int line, Severity severity, const char* code, const QString& message,
                        const QString& bot) {
        Finding f = lineFinding(m_lines[line]->raw, severity, code, message, bot);
        f.line = line;
        all.push_back(f);
    };

    // Points into the records, so it must not outlive this call; what the caches keep are findings
    // and names.
    struct Event {
        const EmEvent* event;
        int line;
    };
    std::vector<Event> events;
    int lastClose = -1;
    for (int i = 0; i < count; ++i) {
        const Record& r = *m_lines[i];
        // Works on a copy, so the line number and the filled-in text do not get into the record,
        // which may stand elsewhere after the next edit.
        for (Finding f : r.local) {
            f.line = i;
            if (f.bot.contains(kLineMark)) f.bot.replace(kLineMark, QString::number(i + 1));
            if (f.code == QLatin1String("outside"))
                f.message =
                    lastClose >= 0
                        ? QCoreApplication::translate(
                              "MacroLint", "Строка вне блоков: бот её пропустит — блок закрыт в строке %1")
                              .arg(lastClose + 1)
                        : QCoreApplication::translate("MacroLint", "Строка вне блоков: бот её пропустит");
            all.push_back(f);
        }
        // Puts the event of a multi-line value on its key's line; the clamp keeps the result
        // between the first line and this one.
        for (const EmEvent& e : r.events)
            events.push_back({&e, std::clamp(i + e.lineDelta, 0, i)});
        // Set after the line's own findings, so they refer to a block closed before it.
        if (r.closes) lastClose = i;
    }

    // The statements of the macros Core.pm kept, as Runner.pm would run them; `only`: of these macros.
    const auto checkBodies = [&](const QSet<QString>* only) {
        const auto wanted = [&](const QString& name) {
            // With a single stale macro, the usual case while typing, a plain comparison does
            // instead of a hash lookup for each event.
            return !only || (only->size() == 1 ? *only->cbegin() == name : only->contains(name));
        };
        QHash<QString, std::vector<Event>> bodies;
        for (const Event& e : events) {
            const EmEvent& ev = *e.event;
            if (ev.kind == EmEvent::CallBlock) {
                if (wanted(ev.value)) bodies.remove(ev.value); // a new "call {" starts afresh
            } else if (ev.kind == EmEvent::Stmt && wanted(ev.name) && m_valid.contains(ev.name)) {
                bodies[ev.name].push_back(e);
            }
        }
        // Removes the old entry even if the macro has no statements left, or its former findings
        // would stay.
        if (only)
            for (const QString& name : *only)
                m_bodies.remove(name);
        else
            m_bodies.clear();
        for (auto body = bodies.cbegin(); body != bodies.cend(); ++body) {
            std::vector<Finding>& out = m_bodies[body.key()];
            QSet<QString> labels;
            // All labels are gathered first, so a goto may lead to a label further down.
            for (const Event& e : *body)
                if (e.event->value.startsWith(u':')) labels.insert(e.event->value.mid(1));
            // index is the place in the stored body, not in the file. Included lines are skipped
            // for telling but still counted, so the numbers after them fit.
            for (size_t index = 0; index < body->size(); ++index) {
                const Event& e = (*body)[index];
                if (!e.event->key.isEmpty()) continue;
                const StatementUse& use = e.event->use;
                const bool sound = [&] {
                    switch (use.kind) {
                    case StatementUse::Sound:
                        return true;
                    case StatementUse::Fault:
                        return false;
                    // Here the names left open by classifyStatement are looked up: labels within
                    // this macro, calls among the valid macros, release and lock among the
                    // automacros without a fault.
                    case StatementUse::Goto:
                        return labels.contains(use.name);
                    case StatementUse::Call:
                        return m_valid.contains(use.name);
                    case StatementUse::Release:
                    case StatementUse::Lock:
                        return m_alive.contains(use.name);
                    }
                    return true;
                }();
                if (sound) continue;
                const StatementFault* f = &use.fault;
                // advances adds one to the index, so a refused pause at index 3 is told as index
                // 4.
                Finding finding =
                    lineFinding(m_lines[e.line]->raw, Severity::Error, f->code, f->message,
                                QStringLiteral("Line index of the error '%1' / Error message '%2'")
                                    .arg(QString::number(index + f->advances), f->error));
                finding.line = e.line;
                finding.readingWarning = false; // said when the macro runs, not when the file is read
                out.push_back(finding);
            }
        }
    };
    const auto appendBodies = [&](std::vector<Finding>& to) {
        // Goes by the order of definition, as a QHash has none of its own to rely on.
        for (const QString& name : m_macroOrder)
            if (const auto body = m_bodies.constFind(name); body != m_bodies.constEnd())
                to.insert(to.end(), body->begin(), body->end());
    };

    // Core.pm's checks of the file read: kept while no edit touches a line that adds to them.
    const bool read = count == 0 || m_lines.back()->end.block == Block::None;
    // Rebuilds just the stale bodies. m_head holds the other whole-file findings, so m_whole is
    // that list with all bodies added again.
    if (read && m_wholeValid) {
        if (!m_staleBodies.isEmpty()) {
            checkBodies(&m_staleBodies);
            m_staleBodies.clear();
            m_whole = m_head;
            appendBodies(m_whole);
        }
        for (Finding f : m_whole) {
            // The span is worked out again because some edits mark nothing stale. Indenting the
            // first line of a multi-line value is one: its event is stored with the closing line,
            // yet the finding points to the key's line.
            spanOfLine(m_lines[f.line]->raw, &f);
            all.push_back(f);
        }
        return all;
    }
    // Findings before this index come from single lines and are made anew each time; those after
    // it are what the caches keep.
    const size_t tail = all.size();
    // A lambda, so that its early returns skip the remaining checks but not the caching that
    // follows.
    [&] {
        const EmState end = count ? m_lines.back()->end : EmState();
        // The failed include has been reported on its line, and without the rest of the file the
        // other checks would give false results.
        if (end.block == Block::Stopped) return;
        if (end.block != Block::None) {
            const QString file = fileName(m_path);
            if (end.depth != 0) {
                // With 20 lines and sinceKey 4 the key is at index 15. The block around it is open
                // too and is reported separately below.
                const int keyLine = std::max(0, count - 1 - end.sinceKey);
                at(keyLine, Severity::Error, "unclosed",
                   QCoreApplication::translate("EventMacroLint",
                                               "У «%1» нет закрывающей «}»: бот прервёт загрузку")
                       .arg(end.key),
                   QStringLiteral("[%1] [%2] [%3]: unterminated or misbalanced block at line ")
                       .arg(file, end.name, end.key));
            }
            const int header = std::max(0, count - 1 - end.sinceHead);
            const QString text = cleanLine(m_lines[header]->raw);
            at(header, Severity::Error, "unclosed",
               QCoreApplication::translate("MacroLint",
                                           "Блок «%1» не закрыт: после запуска бота automacro не сработают")
                   .arg(text.endsWith(u'{') ? text.chopped(1).trimmed() : text),
               QStringLiteral("%1: unclosed %2 block '%3'")
                   .arg(file, QLatin1String(blockType(end.block)), end.name));
            return;
        }

        // Core.pm's checks of what the reading gave.
        struct MacroInfo {
            // line is the first definition and duplicateLine the first one that repeats it, or -1.
            int line = 0;
            int duplicateLine = -1;
        };
        struct AutoInfo {
            int header = 0;
            int duplicateLine = -1;
            std::vector<Event> params;
            std::vector<Event> conditions;
        };
        QHash<QString, MacroInfo> macros;
        QStringList macroOrder;
        QHash<QString, AutoInfo> autos;
        // An AutoInfo is made at the first key, so the latest header of that name is kept here for
        // it. An automacro without keys gets no AutoInfo and does not make a later one of the same
        // name a duplicate.
        QHash<QString, int> lastHeader;
        QStringList autoOrder;
        for (const Event& e : events) {
            const EmEvent& ev = *e.event;
            switch (ev.kind) {
            case EmEvent::MacroDef:
                if (const auto it = macros.find(ev.name); it != macros.end()) {
                    if (it->duplicateLine < 0) it->duplicateLine = e.line;
                } else {
                    macros.insert(ev.name, {e.line, -1});
                    macroOrder.append(ev.name);
                }
                break;
            case EmEvent::CallBlock:
                // A call block replaces whatever had its name and is not marked as a duplicate,
                // while the name keeps its first place in the order.
                if (!macros.contains(ev.value)) macroOrder.append(ev.value);
                macros.insert(ev.value, {e.line, -1});
                break;
            case EmEvent::AutoHeader:
                if (const auto it = autos.find(ev.name); it != autos.end() && it->duplicateLine < 0)
                    it->duplicateLine = e.line;
                lastHeader.insert(ev.name, e.line);
                break;
            case EmEvent::Param:
            case EmEvent::Cond: {
                auto it = autos.find(ev.name);
                if (it == autos.end()) {
                    it = autos.insert(ev.name, AutoInfo());
                    it->header = lastHeader.value(ev.name, e.line);
                    autoOrder.append(ev.name);
                }
                (ev.kind == EmEvent::Param ? it->params : it->conditions).push_back(e);
                break;
            }
            case EmEvent::Stmt:
                break;
            }
        }
        // An automacro the reading gave nothing is dropped without a word.
        for (const Event& e : events)
            if (e.event->kind == EmEvent::AutoHeader && !autos.contains(e.event->name))
                at(e.line, Severity::Warning, "no-condition",
                   QCoreApplication::translate("EventMacroLint",
                                               "В automacro нет условий: eventMacro его пропустит"),
                   QString());

        // Names with a blank and names defined twice are left out, so calls to them are told as
        // not found.
        QSet<QString> valid;
        for (const QString& name : macroOrder) {
            const MacroInfo& m = macros.value(name);
            if (containsPerlSpace(name)) {
                at(m.line, Severity::Error, "name-space",
                   QCoreApplication::translate("EventMacroLint",
                                               "Пробел в имени «%1»: eventMacro пропустит блок")
                       .arg(name),
                   QStringLiteral("[eventMacro] Ignoring macro '%1'. You cannot use spaces in macro names.")
                       .arg(name));
            } else if (m.duplicateLine >= 0) {
                at(m.duplicateLine, Severity::Error, "duplicate",
                   QCoreApplication::translate("EventMacroLint",
                                               "«%1» уже в строке %2: eventMacro не загрузит ни один из них")
                       .arg(name)
                       .arg(m.line + 1),
                   QStringLiteral("[eventMacro] Ignoring macro '%1'. Macros can't have same name.")
                       .arg(name));
            } else {
                valid.insert(name);
            }
        }

        const EventMacroRules& rules = EventMacroRules::builtin();
        const MacroPluginRules& macroRules = MacroPluginRules::builtin();
        const Patterns& p = patterns();
        QSet<QString> alive; // the automacros Core.pm kept
        // Core.pm drops an automacro at its first fault and says so; the faults after it are told too,
        // without the bot's words, since it would say them only once the first is mended.
        for (const QString& name : autoOrder) {
            const AutoInfo& a = autos.value(name);
            bool told = false;
            // The bot's words go with the first fault alone, so the order of the checks below
            // decides which fault gets them.
            const auto fault = [&](int line, const char* code, const QString& message, const QString& bot) {
                at(line, Severity::Error, code, message, told ? QString() : bot);
                told = true;
            };
            const auto ignore = [&](int line, const char* code, const QString& message, const QString& why) {
                fault(line, code, message, ignoringAutomacro(name, why));
            };
            if (containsPerlSpace(name))
                ignore(a.header, "name-space",
                       QCoreApplication::translate("EventMacroLint",
                                                   "Пробел в имени «%1»: eventMacro пропустит блок")
                           .arg(name),
                       QStringLiteral(". You cannot use spaces in automacro names."));
            if (a.conditions.empty())
                ignore(a.header, "no-condition",
                       QCoreApplication::translate("EventMacroLint",
                                                   "В automacro нет условий: eventMacro его пропустит"),
                       QStringLiteral(". There are no conditions set it in"));
            if (a.params.empty())
                ignore(a.header, "no-call", QCoreApplication::translate("MacroLint", "У automacro нет call"),
                       QStringLiteral(". There are no parameters set in it"));
            if (a.duplicateLine >= 0)
                ignore(a.duplicateLine, "duplicate",
                       QCoreApplication::translate(
                           "EventMacroLint", "«%1» уже в строке %2: eventMacro не загрузит ни один из них")
                           .arg(name)
                           .arg(a.header + 1),
                       QStringLiteral(". Automacros can't have same name"));
            QHash<QString, int> seen;
            for (const Event& e : a.params) {
                const EmEvent& ev = *e.event;
                // A repeated parameter is reported and its value is not checked; seen keeps the
                // line of the first one.
                if (const auto it = seen.constFind(ev.key); it != seen.constEnd()) {
                    ignore(e.line, "duplicate",
                           QCoreApplication::translate("EventMacroLint",
                                                       "«%1» уже в строке %2: eventMacro пропустит automacro")
                               .arg(ev.key)
                               .arg(*it + 1),
                           QStringLiteral(" (parameter %1 duplicate)").arg(ev.key));
                    continue;
                }
                seen.insert(ev.key, e.line);
                if (ev.key == QLatin1String("call")) {
                    // The value a "call {" sends has no blank after its name, so a name without
                    // blanks does not fit the pattern and is not looked up here.
                    const QRegularExpressionMatch m = p.callValue.match(ev.value);
                    if (m.hasMatch() && !valid.contains(m.captured(1)))
                        ignore(e.line, "call",
                               QCoreApplication::translate("MacroLint", "macro «%1» не найден")
                                   .arg(m.captured(1)),
                               QStringLiteral(" (call '%1' is not a valid macro name)").arg(m.captured(1)));
                    continue;
                }
                for (size_t c = 0; c < rules.valueChecks.size(); ++c) {
                    // c leads to both the rule and its compiled pattern. The first check that
                    // fails is told and the rest are skipped.
                    const EventMacroRules::ValueCheck& check = rules.valueChecks[c];
                    if (check.key != ev.key || p.valueChecks[c].match(ev.value).hasMatch()) continue;
                    fault(e.line, "value",
                          QCoreApplication::translate("MacroLint", "«%1»: ожидается %2")
                              .arg(ev.key, expected(ev.key)),
                          // A multi-line value: its first line, where the bot's words leave the line.
                          QString(check.bot)
                              .replace(QLatin1String("%1"), name)
                              .replace(QLatin1String("%2"), ev.value)
                              .section(u'\n', 0, 0));
                    break;
                }
            }
            // An automacro with no parameters at all has had its message above.
            if (!a.params.empty() && !seen.contains(QStringLiteral("call")))
                ignore(a.header, "no-call", QCoreApplication::translate("MacroLint", "У automacro нет call"),
                       QStringLiteral(" (all automacros must have a macro call)"));
            // An automacro may hold one condition of the event type. The second is told and names
            // the first; further ones add nothing.
            const Event* firstEvent = nullptr;
            bool twice = false;
            for (const Event& e : a.conditions) {
                const QString& key = e.event->key;
                if (!macroRules.eventMacroConditions.contains(key)) {
                    const bool macroPlugin =
                        macroRules.amSingle.contains(key) || macroRules.amMulti.contains(key);
                    // Tells which words the bot uses: a key that can be a Perl module name is a
                    // module that cannot be located, any other an error while loading.
                    static const QRegularExpression module(QStringLiteral(R"(^\w+(::\w+)*\z)"));
                    fault(
                        e.line, macroPlugin ? "macro-syntax" : "am-keyword",
                        macroPlugin
                            ? QCoreApplication::translate("EventMacroLint",
                                                          "Синтаксис плагина macro, а файл читает eventMacro")
                            : QCoreApplication::translate("MacroLint", "Неизвестное условие automacro «%1»")
                                  .arg(key),
                        module.match(key).hasMatch()
                            ? QStringLiteral("Cannot locate automacro module eventMacro::Condition::%1.")
                                  .arg(key)
                            : QStringLiteral(
                                  "An error occured while loading condition module eventMacro::Condition::%1")
                                  .arg(key));
                    continue;
                }
                if (!rules.eventConditions.contains(key)) continue;
                if (!firstEvent) {
                    firstEvent = &e;
                } else if (!twice) {
                    twice = true;
                    fault(e.line, "duplicate",
                          QCoreApplication::translate(
                              "EventMacroLint", "«%1» и «%2» — события: в automacro может быть только одно")
                              .arg(key, firstEvent->event->key),
                          QStringLiteral(
                              "[eventMacro] Conditions '%1' and '%2' are of the event type and can only be "
                              "used once per automacro.")
                              .arg(key, firstEvent->event->key));
                }
            }
            // One fault of any kind is enough to keep the name out, and release or lock lines
            // naming it are then told as faults.
            if (!told) alive.insert(name);
        }

        // Taken before the bodies are added, because the cached path joins m_head with rebuilt
        // bodies and would otherwise repeat them. m_valid and m_alive have to be set before
        // checkBodies, which reads both.
        m_head.assign(all.begin() + qsizetype(tail), all.end());
        m_macroOrder = macroOrder;
        m_valid = valid;
        m_alive = alive;
        checkBodies(nullptr);
        appendBodies(all);
    }();
    // Unclosed or stopped: what is said depends on lines no edit marks, and is cheap to say again.
    if (read) {
        // Includes the bodies. Every one of them has just been checked, so nothing is stale any
        // more.
        m_whole.assign(all.begin() + qsizetype(tail), all.end());
        m_wholeValid = true;
        m_staleBodies.clear();
    }
    return all;
}

// The result counts from 0 and is -1 when everything is valid. Splitting at line breaks is sound
// because no multi-byte UTF-8 sequence contains that byte.
int firstLineNotUtf8(const QByteArray& bytes) {
    if (isValidUtf8(bytes)) return -1;
    const QList<QByteArray> raw = bytes.split('\n');
    int bad = 0;
    while (bad < raw.size() && isValidUtf8(raw.at(bad)))
        ++bad;
    return bad;
}

// line counts from 0 and is a line of the named file; the texts show it counted from 1.
// readIncluded uses just the two texts and puts them on the including line.
Finding notUtf8Finding(const QString& path, int line) {
    Finding f;
    f.line = line;
    f.severity = Severity::Error;
    f.code = QStringLiteral("include");
    f.message = QCoreApplication::translate("EventMacroLint",
                                            "Файл «%1» не в UTF-8 (строка %2): бот прервёт загрузку")
                    .arg(QFileInfo(path).fileName())
                    .arg(line + 1);
    f.bot = QStringLiteral("Malformed UTF-8 data at line %1.").arg(line + 1);
    return f;
}

// A single check with no later edits. The path comes first so that setText can follow the
// includes.
std::vector<Finding> lintEventMacroLines(const QStringList& lines, const QString& path) {
    EventMacroLinter linter;
    linter.setFilePath(path);
    linter.setText(lines);
    return linter.findings();
}

} // namespace nbl
