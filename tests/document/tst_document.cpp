/*
 * Checks that reading and saving a config agree with the bot's own Perl parser, and that a save
 * changes nothing beyond the edits made. Raw bytes go into a Session, which loads the document,
 * fills in-memory controls from it and records that state as shown; a test then changes the
 * controls and takes the bytes a save would write. For the other side of the comparison, config
 * files on disk go through one perl process, and its output becomes maps that can be compared with
 * our reading. Tests that need the bot's parser skip when perl is not installed.
 */
#include "../common/Installation.h"
#include "../common/Shared.h"

#include "core/config/MemoryOptionControls.h"
#include "core/document/ConfigDocument.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;

namespace {

using BotMap = QHash<QString, std::optional<QString>>;

// The outcome for one file. In values, a key mapped to nullopt is one the bot knows but holds as
// undef, which differs both from a missing key and from an empty string.
struct BotParse {
    bool ok = false;
    BotMap values;
};

QString unescape(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == u'\\' && i + 1 < s.size()) {
            const QChar c = s.at(++i);
            out += c == u't' ? QChar(u'\t') : c == u'n' ? QChar(u'\n') : c;
        } else {
            out += s.at(i);
        }
    }
    return out;
}

// OpenKore's own parser on each file, in one perl process.
QList<BotParse> botParse(const QStringList& files) {
    QProcess perl;
    // The script gets the parser folder first and then the files. Results are matched to files by
    // position alone, so callers rely on the output keeping this order.
    perl.start(QStringLiteral("perl"),
               QStringList{QStringLiteral(NBL_SOURCE_DIR "/tests/document/okparse_many.pl"),
                           nbl::test::sharedPath(QStringLiteral("openkore/parser"))} +
                   files);
    // Five minutes, because a single process may have hundreds of files to parse: the random test
    // passes 503.
    perl.waitForFinished(300000);
    QList<BotParse> result;
    const QStringList lines = QString::fromUtf8(perl.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        // Character 1 opens the result of the next file, and the rest of that line is its status.
        // The lines that follow belong to it until the next such mark; anything before the first
        // mark is dropped.
        if (line.startsWith(QChar(1))) {
            result.append(BotParse{line.mid(1) == u"ok", {}});
        } else if (!line.isEmpty() && !result.isEmpty()) {
            const QString key = unescape(line.section(u'\t', 0, 0));
            // The line is split at its first tab before anything is unescaped, so an escaped tab
            // inside a key cannot be taken for the separator.
            const QString value = line.section(u'\t', 1);
            // A lone character 2 stands for undef. It is compared in its raw form, before
            // unescaping, and an empty field remains an empty string.
            result.last().values.insert(
                key, value == QString(QChar(2)) ? std::nullopt : std::optional<QString>(unescape(value)));
        }
    }
    return result;
}

// Drops what the bot's output has no counterpart for, such as line numbers, so that the two
// readings can be compared with ==.
BotMap ourMap(const BotReading& reading) {
    BotMap map;
    for (auto it = reading.options.begin(); it != reading.options.end(); ++it)
        map.insert(it.key(), it->value);
    return map;
}

QString describe(const BotMap& ours, const BotMap& bot) {
    QStringList diff;
    // The union of both key sets, so that a key found on one side alone is reported too.
    QSet<QString> keys(ours.keyBegin(), ours.keyEnd());
    for (auto it = bot.keyBegin(); it != bot.keyEnd(); ++it)
        keys.insert(*it);
    for (const QString& k : keys) {
        // value() gives nullopt for a missing key as well as for undef, so contains() has to be
        // compared too.
        if (ours.contains(k) == bot.contains(k) && ours.value(k) == bot.value(k)) continue;
        auto show = [&](const BotMap& m) {
            return !m.contains(k) ? QStringLiteral("(none)")
                   : m.value(k)   ? u'"' + *m.value(k) + u'"'
                                  : QStringLiteral("undef");
        };
        diff.append(k + QStringLiteral(": ours ") + show(ours) + QStringLiteral(", bot ") + show(bot));
        // Stops after nine differences to keep the failure message readable. Set order is
        // arbitrary, so another run may list a different nine.
        if (diff.size() > 8) break;
    }
    return diff.join(u'\n');
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray sharedBytes(const QString& relative) {
    return fileBytes(nbl::test::sharedPath(relative));
}

QByteArray demoConfig() {
    return fileBytes(QStringLiteral(NBL_SOURCE_DIR "/demo/control/config.txt"));
}

// A session as the window holds one: the document, the controls loaded from it, shown as loaded.
struct Session {
    ConfigDocument doc;
    MemoryOptionControls controls;
    LoadReport report;
    ConfigEdits edits;
    // Loads in a fixed order: bytes, then controls, then the edits built from both. The edits hold
    // a pointer to this object's own controls, so a copied Session would still point at the first
    // one's; the tests construct it in place.
    explicit Session(const QString& folder, const QByteArray& config, const QByteArray& macros = {}) {
        doc.loadBytes(folder, config, macros, !macros.isEmpty());
        report = doc.loadOptions(controls);
        edits.controls = &controls;
        for (int a = 0; a < 3; ++a)
            edits.memos[a] = memoText(doc.area(BlockArea(a)).memo);
        edits.macroText = doc.macroText();
        // Comes last so that the state recorded as shown already has the controls, memos and macro
        // text in it.
        doc.setShown(edits);
    }
    // Only prepares the result. Until commit() is called, a later save() is still worked out from
    // the state recorded at loading, so a test can edit and save several times.
    PendingSave save() const { return doc.prepare(edits); }
};

// Small configs that mix what the bot reads differently from a first look.
QList<std::pair<const char*, QByteArray>> variants() {
    // Each name becomes a test row. The byte-order mark is a string literal of its own because a
    // hex escape runs on as long as hex digits follow: joined up, the a of attackAuto would be
    // taken into the last escape.
    return {
        {"prefix above", "attackAuto_party 1\nattackAuto 2\nfollow 1\nfollowTarget Bob\n"},
        {"prefix below", "attackAuto 2\r\nattackAuto_party 1\r\n"},
        {"duplicates, last wins", "lockMap a\nattackAuto 1\nlockMap b\nattackAuto 0\n"},
        {"indented", "  \tattackAuto 1\n\t lockMap  prt_fild08 \n"},
        {"comment block",
         "/*\nattackAuto 1\n*/\nattackAuto 2\n/* one line */\nlockMap hidden\n*/\nlockMap shown\n"},
        {"hash comments", "#attackAuto 1\n  # lockMap x\nlockMap prontera # town\n"},
        {"tabs", "lockMap\tprontera\nattackAuto\t2\nfollowTarget a\tb\n"},
        {"odd flag values", "attackLooters 5\nroute_randomWalk 2\nattackAuto 7\npartyAuto 0\ndealAuto 2\n"},
        {"blocks", "teleportAuto {\n hp 10\n\tsp 5\n}\nattackSkillSlot Bash {\n lvl 5\n attackAuto "
                   "1\n}\nlockMap x {\n}\n"
                   "lockMap y\n{\nattackAuto 2\n}\n"},
        {"keys without values", "lockMap\nattackAuto\nfollowTarget   \n"},
        {"trailing white space", "lockMap prontera   \t\nfollowTarget Bob\xc2\xa0\n"},
        {"byte-order mark", "\xEF\xBB\xBF"
                            "attackAuto 1\r\nlockMap x\r\n"},
        {"lone CR", "attackAuto 1\rlockMap x\nattackLooters 1\r\n"},
        {"no final line break", "attackAuto 1\nlockMap x"},
        {"braces alone", "}\n{\nlockMap a\n}\nattackAuto 2\n"},
        {"long value", "lockMap " + QByteArray(10000, 'x') + "\n"},
        {"key 1000 times",
         [] {
             QByteArray b;
             // The values run 0, 1, 2, 0 and so on. The last is 999 % 3 = 0, so a reader that lets
             // the last line win must end with 0.
             for (int i = 0; i < 1000; ++i)
                 b += "attackAuto " + QByteArray::number(i % 3) + "\n";
             return b;
         }()},
        {"only CR", "\r"},
        {"empty", ""},
    };
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, where there is
// one. The class has no fields, so tests share no state and can be run singly.
class TstDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineTextKeepsEveryByte_data();
    void lineTextKeepsEveryByte();
    void newLinesTakeTheEndingAbove_data();
    void newLinesTakeTheEndingAbove();
    void readingMatchesTheBot_data();
    void readingMatchesTheBot();
    void includedOptionsAreShownNotWritten();
    void randomEditsChangeOnlyTheirKeys();
    void badInput_data();
    void badInput();
    void windows1251IsWrittenAsUtf8Once();
    void macrosKeepTheirLineEnds();
};

void TstDocument::lineTextKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("LF, no final break") << QByteArray("a\nb") << QStringList{u"a"_qs, u"b"_qs};
    // CR LF, LF and a lone CR each end a line here, and toBytes() must give back the same kind at
    // each place.
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
    // Both marks are left out of the text but must still be there in the bytes written back.
    QTest::newRow("marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\n") << QStringList{u"x"_qs};
    // The length is given because a plain string literal would stop at the NUL. The text ends
    // there too, so c and d appear in no line, yet toBytes() must return them.
    QTest::newRow("NUL mid-file") << QByteArray("a\nb\0c\nd", 7) << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("only CR") << QByteArray("\r") << QStringList{QString()};
    // These bytes are not valid UTF-8: 0xCF opens a two-byte sequence that 0xF0 cannot continue.
    QTest::newRow("Windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n") << QStringList{u"Привет"_qs};
}

void TstDocument::lineTextKeepsEveryByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const LineText text = LineText::fromBytes(bytes);
    QCOMPARE(text.texts(), lines);
    // Converted text is the one exception to byte-for-byte output: it comes back as the UTF-8 form
    // of the decoded text.
    if (text.wasWindows1251())
        QCOMPARE(text.toBytes(), decodeWindows1251(bytes).toUtf8());
    else
        QCOMPARE(text.toBytes(), bytes);
}

void TstDocument::newLinesTakeTheEndingAbove_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("appended");
    QTest::newRow("LF") << QByteArray("a\n") << QByteArray("a\nk v\n");
    QTest::newRow("CR LF") << QByteArray("a\r\n") << QByteArray("a\r\nk v\r\n");
    // The last line has no break, so it first gets the LF used above it; otherwise the new text
    // would run on from b.
    QTest::newRow("no final break") << QByteArray("a\nb") << QByteArray("a\nb\nk v\n");
    // With no line to copy an ending from, CR LF is used.
    QTest::newRow("empty file") << QByteArray() << QByteArray("k v\r\n");
    // The bot splits at LF only: after a lone CR the new line would be read as part of the one above.
    QTest::newRow("only CR") << QByteArray("\r") << QByteArray("\r\nk v\r\n");
    // The new line goes in front of the NUL, where the readable text ends. The lengths, 4 and 8,
    // count the NUL and the z after it.
    QTest::newRow("before a NUL") << QByteArray("a\n\0z", 4) << QByteArray("a\nk v\n\0z", 8);
}

void TstDocument::newLinesTakeTheEndingAbove() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, appended);
    LineText text = LineText::fromBytes(bytes);
    text.append(u"k v"_qs);
    QCOMPARE(text.toBytes(), appended);
}

void TstDocument::readingMatchesTheBot_data() {
    QTest::addColumn<QByteArray>("config");
    // Rows are built before the test body and its NBL_REQUIRE_SHARED run, so the shared files may
    // be absent here; the row then simply holds no bytes.
    QTest::newRow("today's OpenKore") << sharedBytes(u"openkore/current/control/config.txt"_qs);
    QTest::newRow("OpenKore 2.0") << sharedBytes(u"openkore/classic-2.0/control/config.txt"_qs);
    QTest::newRow("demo") << demoConfig();
    for (const auto& [name, bytes] : variants())
        QTest::newRow(name) << bytes;
}

void TstDocument::readingMatchesTheBot() {
    NBL_REQUIRE_SHARED();
    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) QSKIP("perl is missing");
    QFETCH(QByteArray, config);
    Installation inst;
    // The perl process needs a real file, while the Session below takes the same bytes directly.
    inst.write(u"control/config.txt"_qs, config);
    const QList<BotParse> bot = botParse({inst.path(u"control/config.txt"_qs)});
    QCOMPARE(bot.size(), 1);
    // Guards against a comparison that passes because both sides are empty: a config with content
    // must give the bot at least one value, unless the bot refuses it.
    QVERIFY(config.isEmpty() || config == "\r" || !bot.first().values.isEmpty() || !bot.first().ok);
    Session s(inst.path(u"control"_qs), config);
    const BotReading reading = readAsBot(s.doc.config(), s.doc.configPath());
    // A file the bot refuses is one we say it refuses.
    QCOMPARE(reading.problems.isEmpty(), bot.first().ok);
    if (!bot.first().ok) return;
    const BotMap ours = ourMap(reading);
    QVERIFY2(ours == bot.first().values, qPrintable(describe(ours, bot.first().values)));
    // What every bound control shows is what the bot reads.
    for (const OptionRow& row : optionTable()) {
        const QString key = optionName(row);
        // A key the bot did not read has no value to hold the control against.
        if (row.kind == OptionKind::EmptyName || !bot.first().values.contains(key)) continue;
        // A control cannot show undef, so it counts as empty text here.
        const QString value = bot.first().values.value(key).value_or(QString());
        const QString control = QString::fromLatin1(row.control);
        switch (row.kind) {
        case OptionKind::Text:
            QCOMPARE(s.controls.text(control), value);
            break;
        // For a radio group the value must lie between first and last and be written as the plain
        // number. The second check matters because toInt() gives 0 for a word and 1 for 01, which
        // could fall in the range by accident.
        case OptionKind::Flag:
        case OptionKind::DigitFlag:
        case OptionKind::Radio:
            // Values the controls can show come back as they are; others leave the controls alone.
            if ((row.kind == OptionKind::Radio && value.toInt() >= row.first && value.toInt() <= row.last &&
                 value == QString::number(value.toInt())) ||
                value == u"0" || value == u"1")
                QCOMPARE(optionValue(row, s.controls).value_or(QString()), value);
            break;
        default:
            break;
        }
    }
    // And a save without edits leaves every byte.
    QCOMPARE(s.save().config, config);
}

void TstDocument::includedOptionsAreShownNotWritten() {
    NBL_REQUIRE_SHARED();
    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) QSKIP("perl is missing");
    Installation inst;
    // The include's position decides who wins: attackAuto 1 stands before it and is overridden by
    // the included 2, while lockMap own stands after it and overrides the included value.
    const QByteArray main = "attackAuto 1\n!include extra/more.txt\nlockMap own\n";
    inst.write(u"control/config.txt"_qs, main);
    inst.write(u"control/extra/more.txt"_qs, "lockMap included\nlockMap_x 100\nattackAuto 2\n");
    const QList<BotParse> bot = botParse({inst.path(u"control/config.txt"_qs)});
    Session s(inst.path(u"control"_qs), main);
    QVERIFY(bot.first().ok);
    QCOMPARE(ourMap(readAsBot(s.doc.config(), s.doc.configPath())), bot.first().values);
    // lockMap is the main file's again; attackAuto and lockMap_x come from the included file.
    QCOMPARE(s.controls.text(u"EMap"_qs), u"own"_qs);
    QCOMPARE(s.controls.text(u"Edit6"_qs), u"100"_qs);
    QVERIFY(s.controls.isChecked(u"RB1_2"_qs));
    QVERIFY(!s.controls.isEnabled(u"Edit6"_qs));
    QVERIFY(s.controls.hints.value(u"Edit6"_qs).contains(u"more.txt"_qs));
    // Two keys, attackAuto and lockMap_x. The included file sets lockMap as well, but that value
    // is not the one in force, so it does not count.
    QCOMPARE(s.report.elsewhere.keys().size(), 2);
    // A change that reaches one anyway (the window keeps it disabled) is not written, and said so.
    s.controls.setText(u"Edit6"_qs, u"5"_qs);
    // An ordinary edit goes into the same save, to show that the refused one does not hold it
    // back.
    s.controls.setText(u"EMap"_qs, u"prontera"_qs);
    const PendingSave save = s.save();
    QCOMPARE(save.elsewhere, QStringList{u"lockMap_x"_qs});
    QCOMPARE(save.config, QByteArray("attackAuto 1\n!include extra/more.txt\nlockMap prontera\n"));
    QVERIFY(
        saveSummary(save, u"12:00:00"_qs).contains(u"не записаны (бот читает их из !include): lockMap_x"_qs));
}

void TstDocument::randomEditsChangeOnlyTheirKeys() {
    NBL_REQUIRE_SHARED();
    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) QSKIP("perl is missing");
    const QList<std::pair<QString, QByteArray>> sources{
        {u"today"_qs, sharedBytes(u"openkore/current/control/config.txt"_qs)},
        {u"classic"_qs, sharedBytes(u"openkore/classic-2.0/control/config.txt"_qs)},
        {u"demo"_qs, demoConfig()}};
    // Each source gets a folder of its own, since a Session is given a folder and each file in it
    // is called config.txt.
    QTemporaryDir dir;
    QStringList files;
    for (const auto& [name, bytes] : sources) {
        QDir().mkpath(dir.filePath(name));
        QFile f(dir.filePath(name + u"/config.txt"_qs));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The three sources take positions 0 to 2 in files, so the saved result of case i ends up
        // at 3 + i.
        files.append(f.fileName());
    }
    struct Case {
        int source;
        QHash<QString, QString> expected; // key -> the value the bot must read after the save
        QSet<qsizetype> lines;            // the lines that may change (before the appended ones)
        int appended = 0;
        QByteArray before, after;
    };
    QList<Case> cases;
    const auto table = optionTable();
    for (int seed = 0; seed < 500; ++seed) {
        // Seeding with the case number makes a failure repeatable. The source follows from it too:
        // seed 7 uses 7 % 3 = 1, the classic config.
        QRandomGenerator random(seed);
        Case c;
        c.source = seed % 3;
        c.before = sources.at(c.source).second;
        Session s(QFileInfo(files.at(c.source)).path(), c.before);
        // The values before any edit, taken now because the loop below changes the controls.
        QHash<QString, std::optional<QString>> shown;
        for (const OptionRow& row : table)
            shown.insert(optionName(row), optionValue(row, s.controls));
        // One to six edits. The same option may be picked twice, and a later edit may undo an
        // earlier one.
        const int edits = 1 + random.bounded(6);
        for (int n = 0; n < edits; ++n) {
            const OptionRow& row = table[random.bounded(int(table.size()))];
            const QStringList names = controlNames(row);
            const QString control = names.at(random.bounded(int(names.size())));
            // The window does not let a disabled control be changed, so the test does not either.
            if (!s.controls.isEnabled(control)) continue;
            // About one text edit in four clears the field; the others have a space inside, such
            // as v42 w. A radio button is only ever switched on, as a user would do it, while
            // other buttons are toggled.
            if (row.kind == OptionKind::Text)
                s.controls.setText(control,
                                   random.bounded(4) == 0 ? QString() : u"v%1 w"_qs.arg(random.bounded(100)));
            else
                s.controls.setChecked(control,
                                      row.kind == OptionKind::Radio || !s.controls.isChecked(control));
        }
        const PendingSave save = s.save();
        QVERIFY(save.ok());
        QVERIFY(save.elsewhere.isEmpty() && save.notAdded.isEmpty());
        for (const OptionRow& row : table) {
            if (row.kind == OptionKind::EmptyName) continue;
            const QString key = optionName(row);
            const std::optional<QString> value = optionValue(row, s.controls);
            // No value, or the value shown at the start, means nothing to write. A flag toggled
            // twice lands here and must leave its line alone.
            if (!value || value == shown.value(key)) continue;
            c.expected.insert(key, value->trimmed());
            // The document still holds the reading made at loading, so this tells whether the key
            // already had a line to change or needs a new one.
            const auto found = s.doc.reading().options.constFind(key);
            if (found == s.doc.reading().options.constEnd())
                ++c.appended;
            else
                c.lines.insert(found->line);
        }
        c.after = save.config;
        // A second save of what was written, after a new load, writes the same bytes.
        Session again(QFileInfo(files.at(c.source)).path(), c.after);
        QCOMPARE(again.save().config, c.after);
        const QString path = dir.filePath(u"case%1.txt"_qs.arg(seed));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(c.after);
        files.append(path);
        cases.append(c);
    }
    const QList<BotParse> bot = botParse(files);
    QCOMPARE(bot.size(), files.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        const BotParse& before = bot.at(c.source);
        const BotParse& after = bot.at(3 + i);
        QVERIFY(before.ok && after.ok);
        // Keys from both readings, so that one lost or gained by the save is noticed as well.
        QSet<QString> keys(before.values.keyBegin(), before.values.keyEnd());
        for (auto it = after.values.keyBegin(); it != after.values.keyEnd(); ++it)
            keys.insert(*it);
        for (const QString& key : keys) {
            const bool same = before.values.contains(key) == after.values.contains(key) &&
                              before.values.value(key) == after.values.value(key);
            if (c.expected.contains(key)) {
                // An emptied option may be read back as undef or as an empty string; both count as
                // empty.
                QCOMPARE(after.values.value(key).value_or(QString()), c.expected.value(key));
            } else {
                QVERIFY2(same, qPrintable(u"case %1 changed %2"_qs.arg(i).arg(key)));
            }
        }
        // The changed lines are exactly the edited keys' lines, and the appended ones.
        const QStringList a = LineText::fromBytes(c.before).texts();
        const QStringList b = LineText::fromBytes(c.after).texts();
        // Edits to existing options must keep the line count, even when a value is cleared; new
        // options add one line each.
        QCOMPARE(b.size(), a.size() + c.appended);
        for (qsizetype l = 0; l < a.size(); ++l)
            if (a.at(l) != b.at(l))
                QVERIFY2(c.lines.contains(l), qPrintable(u"case %1 line %2"_qs.arg(i).arg(l)));
        // Every edited key must account for exactly one line, changed or appended. Two keys on the
        // same line would make the left side smaller.
        QCOMPARE(c.lines.size() + c.appended, c.expected.size());
    }
}

void TstDocument::badInput_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("problem"); // what the reading says the bot refuses, or empty
    QTest::newRow("only CR") << QByteArray("\r") << QString();
    // 13 bytes, the NUL and 13 more make 27. The second attackAuto lies beyond the NUL and must
    // not be read.
    QTest::newRow("NUL mid-file") << QByteArray("attackAuto 1\n\0attackAuto 2\n", 27) << QString();
    QTest::newRow("key without value") << QByteArray("attackAuto\n") << QString();
    QTest::newRow("10,000-character value")
        << QByteArray("lockMap " + QByteArray(10000, 'y') + "\n") << QString();
    QTest::newRow("unclosed block") << QByteArray("attackSkillSlot Bash {\nlvl 1\n") << u"не закрыт"_qs;
    // The bot accepts this file, so no problem is expected, but anything added at the end would
    // fall inside the comment.
    QTest::newRow("unclosed comment") << QByteArray("/*\nattackAuto 1\n") << QString();
    QTest::newRow("tab between key and value") << QByteArray("attackAuto\t2\n") << QString();
    QTest::newRow("include not found")
        << QByteArray("!include nothere.txt\nattackAuto 1\n") << u"не найден"_qs;
    QTest::newRow("include of itself") << QByteArray("!include config.txt\n") << u"сам себя"_qs;
}

void TstDocument::badInput() {
    QFETCH(QByteArray, config);
    QFETCH(QString, problem);
    Installation inst;
    // The file has to exist on disk for the row in which config.txt includes itself.
    inst.write(u"control/config.txt"_qs, config);
    Session s(inst.path(u"control"_qs), config);
    if (problem.isEmpty())
        QVERIFY2(s.doc.reading().problems.isEmpty(), qPrintable(s.doc.reading().problems.join(u'\n')));
    else
        QVERIFY(s.doc.reading().problems.join(u'\n').contains(problem));
    // Unedited: the same bytes. Edited: the edit lands where the bot reads it, or is said not to.
    QCOMPARE(s.save().config, config);
    // This button stands for attackAuto 0 and EMap for lockMap, so there are two edits to follow
    // through the save.
    s.controls.setChecked(u"RB1_0"_qs, true);
    s.controls.setText(u"EMap"_qs, u"prontera"_qs);
    const PendingSave save = s.save();
    QVERIFY(save.ok());
    Session after(inst.path(u"control"_qs), save.config);
    const auto& options = after.doc.reading().options;
    if (s.doc.reading().endsInComment || !s.doc.reading().endsInBlock.isEmpty()) {
        // A line added at the end would be swallowed by the open comment or block. Each of the two
        // edits must therefore be accounted for: reported in notAdded or, for attackAuto, readable
        // after the save.
        QCOMPARE(save.notAdded.size() + int(options.contains(u"attackAuto"_qs)), 2);
        return;
    }
    if (!after.doc.reading().problems.isEmpty()) return; // the bot stops reading before the edits
    QCOMPARE(options.value(u"attackAuto"_qs).value, std::optional<QString>(u"0"_qs));
    QCOMPARE(options.value(u"lockMap"_qs).value, std::optional<QString>(u"prontera"_qs));
    // Everything from a NUL on stays as it was.
    if (config.contains('\0')) QVERIFY(save.config.endsWith(config.mid(config.indexOf('\0'))));
}

void TstDocument::windows1251IsWrittenAsUtf8Once() {
    Installation inst;
    const QByteArray config = "# \xcf\xf0\xe8\xe2\xe5\xf2\r\nattackAuto 1\r\n";
    inst.write(u"control/config.txt"_qs, config);
    Session s(inst.path(u"control"_qs), config);
    QVERIFY(s.doc.config().wasWindows1251());
    const PendingSave save = s.save();
    // Nothing was edited, yet the file is to be written, because the change of encoding alone
    // alters its bytes.
    QVERIFY(save.writeConfig && save.convertedConfig);
    // The six Cyrillic letters grow from one byte each to two; the ASCII text and the CR LF
    // endings stay as they were.
    QCOMPARE(save.config,
             QByteArray("# \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\r\nattackAuto 1\r\n"));
    QVERIFY(saveSummary(save, u"12:00:00"_qs).contains(u"config.txt переведён из Windows-1251 в UTF-8"_qs));
    QString error;
    // Committing makes the saved state the new starting point, so the next save finds nothing left
    // to convert or write.
    QVERIFY(s.doc.commit(save, s.edits, &error));
    const PendingSave second = s.save();
    QVERIFY(!second.writeConfig && !second.convertedConfig);
}

void TstDocument::macrosKeepTheirLineEnds() {
    Installation inst;
    // LF and CR LF alternate and the last line has no break, so normalizing the ends in either
    // direction would show.
    const QByteArray macros = "macro a {\n\tlog 1\r\n}\nmacro b {\r\n\tlog 2\n}";
    inst.write(u"control/config.txt"_qs, "attackAuto 1\n");
    Session s(inst.path(u"control"_qs), "attackAuto 1\n", macros);
    // Mixed line ends alone are no reason to write the file.
    QVERIFY(!s.save().writeMacros);
    s.edits.macroText.replace(u"log 2"_qs, u"log 3"_qs);
    QCOMPARE(s.save().macros, QByteArray("macro a {\n\tlog 1\r\n}\nmacro b {\r\n\tlog 3\n}"));
    // The old last line had no break and now needs one. It gets LF, and the new last line is left
    // without a break, as typed.
    s.edits.macroText += u"\nmacro c {\n}"_qs;
    QCOMPARE(s.save().macros, QByteArray("macro a {\n\tlog 1\r\n}\nmacro b {\r\n\tlog 3\n}\nmacro c {\n}"));
}

// Runs with a QCoreApplication and needs no display, since the controls are held in memory. The
// moc include below is needed because a Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstDocument)
#include "tst_document.moc"
