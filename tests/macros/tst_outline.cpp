/*
 * Checks how the macro outline is rebuilt from text, and which calls and gotos have no target. The
 * outline model runs side by side with PlainOutline, a slow and simple version of the same rules,
 * and after the same series of texts both must hold the same ids, names and order. Hand-written
 * rows fix the rules themselves, while fixtures and random edits look for differences between the
 * two. Both keep their items from one rebuild to the next, so they have to be given the same texts
 * in the same order.
 */
#include "MacroFixtures.h"

#include "core/macros/OutlineModel.h"
#include "core/macros/References.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTest>

#include <array>

using namespace nbl;
using namespace nbl::test;

namespace {

using Groups = std::array<QStringList, OutlineModel::kGroupCount>;

// The outline's rebuild written out plainly, one search of the whole text per item: the reference the
// model's one-pass rebuild must agree with.
class PlainOutline {
public:
    using Item = OutlineModel::Item;
    std::array<std::vector<Item>, OutlineModel::kGroupCount> items;

    // Works in three steps whose order matters: mark items whose names are gone, give new names to
    // those items or to fresh ones, then drop what is still stale and sort. Dropping first would
    // leave nothing to hand over, and a renamed macro would lose its id.
    void rebuild(const QStringList& lines) {
        const auto found = discover(lines);
        for (int g = 0; g < OutlineModel::kGroupCount; ++g) {
            for (int i = int(items[g].size()) - 1; i >= 0; --i) {
                Item& item = items[g][i];
                const bool foundNow = std::any_of(found.begin(), found.end(), [&](const auto& f) {
                    return f.first == g && f.second == item.text;
                });
                // Staying is easier than getting in. "#macro foo {" is skipped by discover(), but
                // occurs() looks into comments too, so a foo that is already listed is kept.
                item.stale = !foundNow && !occurs(g, item.text, lines);
            }
        }
        for (const auto& [group, text] : found) {
            // A name may stand once in the whole tree, and captions are never names. Stale items
            // count as well, so their old text stays taken until they are handed over or erased.
            bool exists = OutlineModel::captions().contains(text);
            for (const auto& list : items)
                for (const Item& i : list)
                    exists = exists || i.text == text;
            if (exists) continue;
            auto& list = items[group];
            // The first stale item of the same group takes the new name and keeps its id: when foo
            // becomes bar, bar has foo's id. An item never moves to another group.
            auto stale = std::find_if(list.begin(), list.end(), [](const Item& i) { return i.stale; });
            if (stale != list.end()) {
                stale->text = text;
                stale->stale = false;
            } else {
                // Ids are given out in the order in which the names are found, so the order of
                // found decides them.
                list.push_back({m_nextId++, text, false});
            }
        }
        // Made without a locale, the collator follows the default one, which initTestCase() sets.
        // The sort is stable, so names that compare equal keep their order.
        QCollator collator;
        for (auto& list : items) {
            list.erase(std::remove_if(list.begin(), list.end(), [](const Item& i) { return i.stale; }),
                       list.end());
            std::stable_sort(list.begin(), list.end(), [&](const Item& a, const Item& b) {
                return collator.compare(a.text, b.text) < 0;
            });
        }
    }

private:
    // A token ends at a space or at the end of the line; a tab does not end it. From 6 in "macro
    // foo {" it is "foo".
    static QString tokenAt(const QString& line, qsizetype start) {
        const qsizetype space = line.indexOf(u' ', start);
        return space < 0 ? line.mid(start) : line.mid(start, space - start);
    }
    static std::vector<std::pair<int, QString>> discover(const QStringList& lines) {
        std::vector<std::pair<int, QString>> found;
        for (const QString& line : lines) {
            // A hash hides the line in the first column alone; "  # macro foo {" is scanned like
            // any other.
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            if (line.contains(u'$')) {
                // Just the first dollar of a line counts. A dot after it marks a special variable,
                // which is skipped together with the rest of the line's variables. A space must
                // follow the name somewhere in the line, so "log $x" yields nothing.
                const QString t = tokenAt(line, line.indexOf(u'$'));
                if ((t.size() < 2 || t.at(1) != u'.') && line.contains(t + u' '))
                    found.emplace_back(OutlineModel::Variables, t);
            }
            for (int g : {0, 1}) {
                const QString key = g == 0 ? u"automacro "_qs : u"macro "_qs;
                // "automacro " contains "macro ", so without the second test each automacro would
                // be found in both groups.
                if (!line.contains(key) || (g == 1 && line.contains(u"automacro "_qs))) continue;
                const QString t = tokenAt(line, line.indexOf(key) + key.size());
                if (!t.isEmpty() && !OutlineModel::captions().contains(t) && line.contains(t + u' '))
                    found.emplace_back(g, t);
            }
            if (line.contains(u':')) {
                // Unlike the other kinds, a label needs no space after it. "log 12:30 done" gives
                // ":30", "log HP: 5" a bare ":", and "a::b" nothing.
                const QString t = tokenAt(line, line.indexOf(u':'));
                if (t.size() < 2 || t.at(1) != u':') found.emplace_back(OutlineModel::Labels, t);
            }
        }
        return found;
    }
    static bool occurs(int group, const QString& n, const QStringList& lines) {
        for (const QString& line : lines) {
            // Both macro groups share this test, since the text "macro foo " is also part of
            // "automacro foo ".
            if (group <= OutlineModel::Macro && line.contains(u"macro "_qs + n + u' ')) return true;
            if (group == OutlineModel::Variables &&
                (line.contains(u' ' + n + u' ') || line.contains(u'(' + n + u' ')))
                return true;
            if (group == OutlineModel::Labels) {
                // Looks at the first occurrence in the line and no further. The test for the
                // line's end comes first, which keeps at() within the line; a bare colon counts
                // there but not before a space.
                const qsizetype at = line.indexOf(n);
                if (at >= 0 &&
                    (at + n.size() == line.size() || (n.size() > 1 && line.at(at + n.size()) == u' ')))
                    return true;
            }
        }
        return false;
    }
    // Starts at 1 as the model's numbering must, because the snapshots compare ids as well as
    // names.
    quint64 m_nextId = 1;
};

Groups groupsOf(const OutlineModel& m) {
    Groups g;
    for (int i = 0; i < OutlineModel::kGroupCount; ++i)
        g[i] = m.texts(i);
    return g;
}

// Ids and texts in tree order, group by group.
QString snapshot(const std::array<std::vector<OutlineModel::Item>, 4>& items) {
    // The line of dashes closes each group, so an item that moves to the neighbouring group
    // changes the result even when the overall order stays the same.
    QString s;
    for (const auto& list : items) {
        for (const auto& i : list)
            s += QString::number(i.id) + u'=' + i.text + u'\n';
        s += u"--\n"_qs;
    }
    return s;
}
QString snapshot(const OutlineModel& m) {
    // The four groups are spelled out, and the array type fixes their number; another group has to
    // be added in both places.
    return snapshot({m.items(0), m.items(1), m.items(2), m.items(3)});
}

// An empty text gives one empty line, not an empty list.
QStringList lines(const QString& text) {
    return text.split(u'\n');
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Groups)

class TstOutline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sorting follows the system's locale; tests fix it to the users' own.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void edgeCases_data();
    void edgeCases();
    void itemsAreHandedOver();
    void settlesByTheThirdRebuild();
    void agreesWithPlainRebuild();
    void longLinesStayCheap_data();
    void longLinesStayCheap();
    void danglingReferences_data();
    void danglingReferences();
};

void TstOutline::edgeCases_data() {
    QTest::addColumn<QStringList>("texts"); // one rebuild each
    QTest::addColumn<Groups>("expected");
    // Each text of a row is one rebuild on the same model, so the expected groups can depend on
    // what earlier texts left behind.
    auto row = [](const char* name, QStringList texts, Groups expected) {
        QTest::newRow(name) << texts << expected;
    };
    // Names are taken line by line, so the automacro gets foo first and the macro of that name
    // finds it taken.
    row("automacro first, then a macro of the same name", {u"automacro foo {\n}\nmacro foo {\n}"_qs},
        {QStringList{u"foo"_qs}, {}, {}, {}});
    // "macro automacro {" fails in another way than the rest: it is read as an automacro line
    // whose name would be "{", and no space follows that.
    row("group captions are no names",
        {u"macro macro {\nmacro automacro {\nmacro метки {\nmacro переменные {\nautomacro macro {"_qs}, {});
    row("rename", {u"macro foo {\n}"_qs, u"macro bar {\n}"_qs}, {QStringList{}, {u"bar"_qs}, {}, {}});
    row("special variables never", {u"log $.map x\n$.lastMatch1 = 2"_qs}, {});
    row("a variable at the line end is not found", {u"log $x"_qs}, {});
    row("a variable before a space is", {u"log $x now"_qs}, {QStringList{}, {}, {}, {u"$x"_qs}});
    row("hash in the first column", {u"# macro foo {\n#log $x y\n#:a"_qs}, {});
    row("the same indented is scanned", {u"  # macro foo {"_qs}, {QStringList{}, {u"foo"_qs}, {}, {}});
    // The repeated text shows that the item stays for good and not just for one rebuild more.
    row("commenting out the header keeps the item",
        {u"macro foo {"_qs, u"#macro foo {"_qs, u"#macro foo {"_qs}, {QStringList{}, {u"foo"_qs}, {}, {}});
    row("a name only in comments never comes", {u"#macro foo {"_qs}, {});
    row("the first colon of any line", {u"log 12:30 done"_qs}, {QStringList{}, {}, {u":30"_qs}, {}});
    row("two colons are no label", {u"log a::b"_qs}, {});
    row("a bare colon stays", {u"log HP: 5"_qs, u"log HP: 5"_qs, u"log HP: 5"_qs},
        {QStringList{}, {}, {u":"_qs}, {}});
    row("a variable after a tab stays", {u"\t$dist = 5"_qs, u"\t$dist = 5"_qs, u"\t$dist = 5"_qs},
        {QStringList{}, {}, {}, {u"$dist"_qs}});
    row("a bare dollar is a variable", {u"log 5 $ each"_qs}, {QStringList{}, {}, {}, {u"$"_qs}});
    // The stale foo belongs to the macro group, so it cannot become bar, an automacro. It goes,
    // and bar comes as a new item.
    row("a stale name frees its text for another group", {u"macro foo {"_qs, u"automacro bar {"_qs},
        {QStringList{u"bar"_qs}, {}, {}, {}});
    // Russian order: Cyrillic before Latin, ё beside е, small before capital; not the code points' order.
    row("sorted the locale's way, groups in their order",
        {u"macro b {\nmacro a {\nmacro C {\n:z\n:Я\n:я\n:ё"_qs},
        {QStringList{}, {u"a"_qs, u"b"_qs, u"C"_qs}, {u":ё"_qs, u":я"_qs, u":Я"_qs, u":z"_qs}, {}});
    // The label's text includes its colon, so "goto loop" does not keep ":loop" alive.
    row("a label only as goto target goes", {u":loop\ngoto loop"_qs, u"goto loop"_qs}, {});
    row("a deleted block goes", {u"macro a {\n$x = 1\n}"_qs, u""_qs}, {});
}

void TstOutline::edgeCases() {
    QFETCH(QStringList, texts);
    QFETCH(Groups, expected);
#ifdef Q_OS_WIN
    if (QByteArray(QTest::currentDataTag()).startsWith("sorted the locale's way"))
        QSKIP("Windows collates Latin before Cyrillic, glibc the other way: the row's order is glibc's");
#endif
    OutlineModel model;
    PlainOutline plain;
    for (const QString& t : texts) {
        model.rebuild(lines(t));
        plain.rebuild(lines(t));
    }
    const Groups got = groupsOf(model);
    for (int g = 0; g < OutlineModel::kGroupCount; ++g)
        QCOMPARE(got[g], expected[g]);
    // The rows above give names alone. This also compares the ids, and so which item was handed to
    // which name.
    QCOMPARE(snapshot(model), snapshot(plain.items));
}

void TstOutline::itemsAreHandedOver() {
    OutlineModel model;
    model.rebuild(lines(u"macro a {\nmacro b {\n:x"_qs));
    // The ids are copied out first, because the next rebuild renames the items and changes their
    // places.
    const quint64 a = model.items(OutlineModel::Macro).at(0).id;
    const quint64 b = model.items(OutlineModel::Macro).at(1).id;
    QVERIFY(model.rebuild(lines(u"macro z {\nmacro y {\n:x"_qs)));
    // The stale items take the new names in tree order, then the group is sorted again.
    const auto& items = model.items(OutlineModel::Macro);
    QCOMPARE(model.texts(OutlineModel::Macro), (QStringList{u"y"_qs, u"z"_qs}));
    QCOMPARE(items.at(1).id, a); // a became z
    QCOMPARE(items.at(0).id, b); // b became y
    // The return value tells whether anything changed, so the same text a second time has to give
    // false.
    QVERIFY(!model.rebuild(lines(u"macro z {\nmacro y {\n:x"_qs)));
}

void TstOutline::settlesByTheThirdRebuild() {
    bool shared = false;
    QStringList missing;
    const auto fixtures = macroFixtures(&shared, &missing);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    // Each start leaves other items behind: none, many, or names that the two rules for finding
    // and keeping treat differently. The fixtures are added as well, so every pair of them is
    // tried.
    QList<QStringList> starts{{}, generatedMacroText(3, 20), lines(u"log HP: 5\n\t$dist = 5\nmacro x {"_qs)};
    for (const auto& f : fixtures)
        starts.append(f.second);
    for (const auto& [name, text] : fixtures) {
        for (const QStringList& start : std::as_const(starts)) {
            OutlineModel model;
            model.rebuild(start);
            model.rebuild(text);
            model.rebuild(text);
            const QString settled = snapshot(model);
            // The third rebuild with the same text must report no change and, as the snapshot
            // shows, make none.
            QVERIFY2(!model.rebuild(text), qPrintable(name));
            QCOMPARE(snapshot(model), settled);
        }
    }
    // The skip comes last so that the fixtures at hand have been checked by then; a missing
    // fixture of the project fails at the top instead.
    if (!shared) QSKIP("shared folder absent: only the project's own fixtures were used");
}

void TstOutline::agreesWithPlainRebuild() {
    bool shared = false;
    QStringList missing;
    const auto fixtures = macroFixtures(&shared, &missing);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    int rebuilds = 0;
    {
        // The fixtures one after another, so that items are handed from file to file.
        OutlineModel model;
        PlainOutline plain;
        for (const auto& [name, text] : fixtures) {
            model.rebuild(text);
            plain.rebuild(text);
            ++rebuilds;
            QVERIFY2(snapshot(model) == snapshot(plain.items), qPrintable(name));
        }
    }
    for (quint32 seed = 1; seed <= 12; ++seed) {
        // Sizes run from 6 to 10. The text is then edited in place for 90 steps, so items are
        // handed on again and again within one model.
        QStringList text = generatedMacroText(seed, 6 + int(seed % 5));
        OutlineModel model;
        PlainOutline plain;
        for (int step = 0; step < 90; ++step) {
            // Steps stay below 1000, so no two steps of any runs share a seed, and the numbers in
            // the failure message are enough to repeat the edit.
            randomEdit(text, seed * 1000 + step);
            model.rebuild(text);
            plain.rebuild(text);
            ++rebuilds;
            if (snapshot(model) != snapshot(plain.items)) {
                qWarning().noquote() << text.join(u'\n');
                QFAIL(qPrintable(u"seed %1, step %2"_qs.arg(seed).arg(step)));
            }
        }
    }
    // The generated texts alone make 12 times 90, or 1080 rebuilds, so a loop that ended early
    // would show here.
    QVERIFY(rebuilds > 1000);
}

void TstOutline::longLinesStayCheap_data() {
    QTest::addColumn<QString>("line");
    // Each line comes to about 20000 characters whatever the length of its pattern: 10000 times "
    // :", or 6666 times "( $".
    for (const char* c : {":", "$", "(", "\"", " :", "( $"})
        QTest::newRow(c) << QString::fromLatin1(c).repeated(20000 / int(strlen(c)));
}

void TstOutline::longLinesStayCheap() {
    // Many labels of many lengths against a long line of colons: the rebuild must not search per item.
    QFETCH(QString, line);
    QStringList text;
    // Gives 150 labels from ":x" up to one of 150 letters, and as many macros. Each label is the
    // beginning of the next one, so a match by prefix alone would be wrong.
    for (int n = 1; n <= 150; ++n)
        text << u":"_qs + QString(n, u'x') << u"macro m"_qs + QString::number(n) + u" {"_qs;
    // The long line is used both by itself and as the name in a macro header.
    text << line << u"macro "_qs + line;
    OutlineModel model;
    PlainOutline plain;
    model.rebuild(text);
    plain.rebuild(text);
    QCOMPARE(snapshot(model), snapshot(plain.items));
    model.rebuild(text);
    QVERIFY(!model.rebuild(text));
}

void TstOutline::danglingReferences_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("flagged"); // line:column:name
    const QString defs = u"macro heal {\n\t:loop\n}\n"_qs;
    QTest::newRow("known call and goto")
        << defs + u"macro x {\n\tcall heal\n\tgoto loop\n}"_qs << QStringList{};
    // Lines and columns count from 0, and the tab is one column: in "\tcall cure" the name starts
    // at 6.
    QTest::newRow("unknown call") << defs + u"automacro a {\n\tcall cure\n}"_qs
                                  << QStringList{u"4:6:cure"_qs};
    QTest::newRow("unknown goto after if")
        << defs + u"\tif ($a > 1) goto nowhere"_qs << QStringList{u"3:18:nowhere"_qs};
    // None of these is a reference to check: a call block, a name held in a variable, the word
    // call inside a log text, and a comment.
    QTest::newRow("call block, variables, words in a log")
        << defs + u"\tcall {\n\tcall $name\n\tlog I will call you\n# call nobody"_qs << QStringList{};
    // A macro may be defined in the included text, so an unknown call proves nothing there. The
    // unknown goto is still flagged.
    QTest::newRow("includes leave calls alone, not gotos")
        << u"!include more.txt\nmacro x {\n\tcall elsewhere\n\tgoto nowhere\n}"_qs
        << QStringList{u"3:6:nowhere"_qs};
}

void TstOutline::danglingReferences() {
    QFETCH(QString, text);
    QFETCH(QStringList, flagged);
    OutlineModel outline;
    outline.rebuild(lines(text));
    QStringList got;
    // The namespace is needed because the test method of the same name hides the function. The
    // name is cut out of the line by the range itself, so a wrong length shows up too.
    for (const TextRange& r : nbl::danglingReferences(lines(text), outline))
        got << u"%1:%2:%3"_qs.arg(r.line).arg(r.column).arg(lines(text).at(r.line).mid(r.column, r.length));
    QCOMPARE(got, flagged);
}

// Nothing here needs a window, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TstOutline)
#include "tst_outline.moc"
