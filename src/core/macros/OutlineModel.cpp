/*
 * Keeps a grouped outline of a macro text (automacros, macros, labels and variables) in step with
 * edits while items hold on to their ids. A rebuild first collects the names the lines define,
 * then marks the old items that are neither among them nor still occurring in the text. New names
 * take over such stale items of their group before fresh ones are created, so a rename keeps its
 * id; leftovers are dropped, the groups sorted and the result compared with the previous outline.
 * The occurrence test uses rolling hashes, so its cost does not grow with items times lines.
 */
#include "core/macros/OutlineModel.h"

#include <QCoreApplication>

#include <QCollator>
#include <QHash>
#include <QMultiHash>
#include <QSet>

#include <algorithm>

namespace nbl {

namespace {

// "automacro " ends in "macro ", so a search for the shorter keyword also hits the longer one; the
// code below depends on that order of tests.
const QString kAutomacro = QStringLiteral("automacro ");
const QString kMacro = QStringLiteral("macro ");

// The token from `start` up to the next space or the line end.
QString tokenAt(const QString& line, qsizetype start, bool* endsAtSpace = nullptr) {
    const qsizetype space = line.indexOf(u' ', start);
    if (endsAtSpace) *endsAtSpace = space >= 0;
    // A length of -1 makes mid() take the rest of the line. The token is empty when `start` is at
    // a space or at the line end.
    return line.mid(start, space < 0 ? -1 : space - start);
}

// Polynomial hashes of a line's prefixes, so that any piece of it hashes in constant time.
class LineHashes {
public:
    static constexpr quint64 kBase = 1000003;

    // Must use the same recurrence as reset(), or item hashes would not match those of line
    // pieces. Overflow wraps modulo 2^64 in both.
    static quint64 of(QStringView text) {
        quint64 h = 0;
        for (QChar c : text)
            h = h * kBase + c.unicode();
        return h;
    }
    void reset(QStringView line) {
        m_prefix.resize(line.size() + 1);
        m_prefix[0] = 0;
        for (qsizetype i = 0; i < line.size(); ++i)
            m_prefix[i + 1] = m_prefix[i] * kBase + line[i].unicode();
        // Powers do not depend on the line, so the table only grows and is reused from line to
        // line.
        while (qsizetype(m_power.size()) <= line.size())
            m_power.push_back(m_power.back() * kBase);
    }
    // Removes the part before `start` from the longer prefix. For "abc", piece(1, 2) is (a*B*B +
    // b*B + c) - a*B*B = b*B + c, the hash of "bc". Different texts can share a hash, so callers
    // compare the characters too.
    quint64 piece(qsizetype start, qsizetype length) const {
        return m_prefix[start + length] - m_prefix[start] * m_power[length];
    }

private:
    std::vector<quint64> m_prefix;
    std::vector<quint64> m_power{1};
};

// The items of one group that the text has not yet shown to occur, found by the hash of their text.
// Names come from tokens that end at a space, so none holds one.
struct GroupIndex {
    QMultiHash<quint64, int> byHash;
    std::vector<bool> hasLength;
    std::vector<int> lengths; // ascending, distinct
    // How many items of each length are still open; unlike hasLength and lengths it changes during
    // the scan.
    std::vector<int> openByLength;
    int open = 0;

    void build(const std::vector<OutlineModel::Item>& items, const std::vector<bool>& kept) {
        int longest = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (kept[i]) continue;
            byHash.insert(LineHashes::of(items[i].text), int(i));
            longest = std::max(longest, int(items[i].text.size()));
        }
        hasLength.assign(longest + 1, false);
        openByLength.assign(longest + 1, 0);
        for (size_t i = 0; i < items.size(); ++i) {
            if (kept[i]) continue;
            const int n = int(items[i].text.size());
            if (!hasLength[n]) lengths.push_back(n);
            hasLength[n] = true;
            ++openByLength[n];
            ++open;
        }
        std::sort(lengths.begin(), lengths.end());
    }
    bool mayHave(qsizetype length) const { return length < qsizetype(hasLength.size()) && hasLength[length]; }
};

} // namespace

namespace {

// Indexed by group number, so the order must match the group constants. The translation context
// must equal the one in shownCaption().
const char* const kCaptions[] = {"automacro", "macro", QT_TRANSLATE_NOOP("OutlineModel", "метки"),
                                 QT_TRANSLATE_NOOP("OutlineModel", "переменные")};

} // namespace

// The untranslated captions, so that the names refused by discover() and rebuild() do not change
// with the language.
const QStringList& OutlineModel::captions() {
    static const QStringList c = [] {
        QStringList texts;
        for (const char* caption : kCaptions)
            texts.append(QString::fromUtf8(caption));
        return texts;
    }();
    return c;
}

QString OutlineModel::shownCaption(int group) {
    return QCoreApplication::translate("OutlineModel", kCaptions[group]);
}

QStringList OutlineModel::texts(int group) const {
    QStringList t;
    for (const Item& i : m_items.at(group))
        t.append(i.text);
    return t;
}

// Yields at most one variable, one automacro or macro, and one label per line. Repeated names are
// reported again; rebuild() sorts them out.
std::vector<OutlineModel::Found> OutlineModel::discover(const QStringList& lines) {
    std::vector<Found> found;
    const QStringList& names = captions();
    for (const QString& line : lines) {
        if (line.isEmpty() || line.at(0) == u'#') continue;
        if (const qsizetype dollar = line.indexOf(u'$'); dollar >= 0) {
            bool followed = false;
            QString token = tokenAt(line, dollar, &followed);
            // The token starts at the first "$", so it can be followed by a space only where it stops.
            if ((token.size() < 2 || token.at(1) != u'.') && followed)
                found.push_back({Variables, std::move(token)});
        }
        const qsizetype automacro = line.indexOf(kAutomacro);
        const qsizetype macro = automacro >= 0 ? -1 : line.indexOf(kMacro);
        if (automacro >= 0 || macro >= 0) {
            const qsizetype start = automacro >= 0 ? automacro + kAutomacro.size() : macro + kMacro.size();
            bool followed = false;
            QString token = tokenAt(line, start, &followed);
            // A name that ends the line counts only if the same text followed by a space stands
            // elsewhere in it, as in "foo macro foo". Captions are refused as names.
            if (!token.isEmpty() && !names.contains(token) && (followed || line.contains(token + u' ')))
                found.push_back({automacro >= 0 ? Automacro : Macro, std::move(token)});
        }
        // The label keeps its colon: "a :start" gives ":start". A first colon followed by another,
        // as in "A::B", gives none. Unlike a variable, a label may end the line.
        if (const qsizetype colon = line.indexOf(u':'); colon >= 0) {
            QString token = tokenAt(line, colon);
            if (token.size() < 2 || token.at(1) != u':') found.push_back({Labels, std::move(token)});
        }
    }
    return found;
}

void OutlineModel::markStale(const QStringList& lines, const std::vector<Found>& found) {
    std::array<QSet<QString>, kGroupCount> foundTexts;
    for (const Found& f : found)
        foundTexts[f.group].insert(f.text);

    std::array<std::vector<bool>, kGroupCount> kept;
    std::array<GroupIndex, kGroupCount> index;
    bool anyOpen = false;
    for (int g = 0; g < kGroupCount; ++g) {
        const auto& items = m_items[g];
        kept[g].assign(items.size(), false);
        // A name this rebuild finds for its group stays, whatever the occurrence tests below say.
        for (size_t i = 0; i < items.size(); ++i)
            kept[g][i] = foundTexts[g].contains(items[i].text);
        // Built after `kept` is filled, so names already found cost nothing in the scan.
        index[g].build(items, kept[g]);
        anyOpen = anyOpen || index[g].open > 0;
    }

    LineHashes hashes;
    std::vector<int> runEnd; // per position: the next space at or after it, or the line's length
    // Per label, the last line on which its first occurrence was judged; later occurrences on that
    // line are ignored.
    std::vector<qint64> decided(m_items[Labels].size(), -1);
    std::vector<int> undo;
    // Call only for an item not yet kept, or the open counts drop twice. The item stays in byHash,
    // so lookup() can still return it.
    auto keep = [&](int g, int i) {
        kept[g][i] = true;
        --index[g].open;
        --index[g].openByLength[m_items[g][i].text.size()];
    };
    // Looks the piece up among the group's open items; returns the item it is, or -1.
    auto lookup = [&](int g, const QString& line, qsizetype start, qsizetype length) {
        const GroupIndex& ix = index[g];
        if (ix.open == 0 || !ix.mayHave(length)) return -1;
        const quint64 h = hashes.piece(start, length);
        for (auto it = ix.byHash.constFind(h); it != ix.byHash.cend() && it.key() == h; ++it) {
            const QString& text = m_items[g][it.value()].text;
            if (text.size() == length && QStringView(line).mid(start, length) == text) return it.value();
        }
        return -1;
    };

    for (qsizetype lineNo = 0; anyOpen && lineNo < lines.size(); ++lineNo) {
        const QString& line = lines.at(lineNo);
        const qsizetype size = line.size();
        hashes.reset(line);
        // One entry beyond the text lets a name start at the line end. "ab c" gives 2, 2, 2, 4, 4.
        runEnd.resize(size + 1);
        runEnd[size] = int(size);
        for (qsizetype i = size - 1; i >= 0; --i)
            runEnd[i] = line.at(i) == u' ' ? int(i) : runEnd[i + 1];

        // "macro " + N + " " (also inside "automacro " + N + " ").
        if (index[Automacro].open + index[Macro].open > 0) {
            for (qsizetype p = line.indexOf(kMacro); p >= 0; p = line.indexOf(kMacro, p + 1)) {
                const qsizetype start = p + kMacro.size();
                const qsizetype end = runEnd[start];
                // No space follows this position, so no further "macro " can follow either.
                if (end == size) break;
                for (int g : {Automacro, Macro}) {
                    const int i = lookup(g, line, start, end - start);
                    if (i >= 0 && !kept[g][i]) keep(g, i);
                }
            }
        }
        // " " + N + " " or "(" + N + " ".
        if (index[Variables].open > 0) {
            // In "set ($hp 5" the bracket at 4 and the space at 8 enclose "$hp", length 3. A
            // variable at the very start of a line does not match here and relies on discover().
            for (qsizetype p = 0; p + 1 < size; ++p) {
                const QChar c = line.at(p);
                if (c != u' ' && c != u'(') continue;
                const qsizetype end = runEnd[p + 1];
                if (end == size) continue;
                const int i = lookup(Variables, line, p + 1, end - p - 1);
                if (i >= 0 && !kept[Variables][i]) keep(Variables, i);
            }
        }
        // At its first occurrence in the line, N ends the line or, longer than one character, a space
        // follows it. Labels start with ":", so their occurrences start at the line's colons.
        if (index[Labels].open > 0) {
            GroupIndex& ix = index[Labels];
            undo.clear();
            for (qsizetype p = line.indexOf(u':'); p >= 0 && ix.open > 0; p = line.indexOf(u':', p + 1)) {
                const qsizetype run = runEnd[p] - p;
                for (int length : ix.lengths) {
                    if (length > run) break;
                    if (ix.openByLength[length] == 0) continue;
                    const quint64 h = hashes.piece(p, length);
                    for (auto it = ix.byHash.constFind(h); it != ix.byHash.cend() && it.key() == h; ++it) {
                        const int i = it.value();
                        const QString& text = m_items[Labels][i].text;
                        if (kept[Labels][i] || decided[i] == lineNo || text.size() != length ||
                            QStringView(line).mid(p, length) != text)
                            continue;
                        decided[i] = lineNo;
                        // The name must fill the whole run up to the space or line end. In "goto
                        // :ab :a " the label ":a" first occurs inside ":ab", so this line does not
                        // keep it, despite the later ":a ".
                        if (length == run && (p + length == size || length > 1)) {
                            keep(Labels, i);
                        } else {
                            // Out of the count for the rest of this line only, which lets the
                            // colon loop stop once each open label is judged.
                            --ix.openByLength[length];
                            --ix.open;
                            undo.push_back(length);
                        }
                    }
                }
            }
            // Must run before anyOpen is recomputed, or labels could be given up before the later
            // lines are read.
            for (int length : undo) {
                ++ix.openByLength[length];
                ++ix.open;
            }
        }
        anyOpen = false;
        for (const GroupIndex& ix : index)
            anyOpen = anyOpen || ix.open > 0;
    }

    for (int g = 0; g < kGroupCount; ++g)
        for (size_t i = 0; i < m_items[g].size(); ++i)
            m_items[g][i].stale = !kept[g][i];
}

void OutlineModel::sortGroups() {
    QCollator collator;
    for (auto& items : m_items) {
        const auto before = [&](const Item& a, const Item& b) {
            return collator.compare(a.text, b.text) < 0;
        };
        // Most rebuilds find the group in order already.
        if (!std::is_sorted(items.begin(), items.end(), before))
            std::stable_sort(items.begin(), items.end(), before);
    }
}

// Returns true if an id, a text or the number of items in a group changed. A rename returns true
// although the id stays.
bool OutlineModel::rebuild(const QStringList& lines) {
    const auto before = m_items;
    const std::vector<Found> found = discover(lines);
    markStale(lines, found);

    // Counts the captions and items holding each text, stale items included. A found name already
    // here gets no new item, whichever group holds it.
    QHash<QString, int> nodes;
    for (const QString& c : captions())
        ++nodes[c];
    for (const auto& items : m_items)
        for (const Item& i : items)
            ++nodes[i.text];
    // Stale items are handed over in tree order, so each group's search goes on where it stopped.
    std::array<size_t, kGroupCount> nextStale{};
    for (const Found& f : found) {
        if (nodes.contains(f.text)) continue;
        auto& items = m_items[f.group];
        size_t& from = nextStale[f.group];
        while (from < items.size() && !items[from].stale)
            ++from;
        const auto stale = items.begin() + qsizetype(from);
        if (stale != items.end()) {
            // The old name is released, so a later entry in `found` with that name can be added
            // again.
            if (--nodes[stale->text] == 0) nodes.remove(stale->text);
            stale->text = f.text;
            stale->stale = false;
        } else {
            items.push_back({m_nextId++, f.text, false});
        }
        ++nodes[f.text];
    }
    for (auto& items : m_items)
        items.erase(std::remove_if(items.begin(), items.end(), [](const Item& i) { return i.stale; }),
                    items.end());
    // Sorting comes before the comparison, which goes position by position.
    sortGroups();

    for (int g = 0; g < kGroupCount; ++g) {
        if (before[g].size() != m_items[g].size()) return true;
        for (size_t i = 0; i < m_items[g].size(); ++i)
            if (before[g][i].id != m_items[g][i].id || before[g][i].text != m_items[g][i].text) return true;
    }
    return false;
}

} // namespace nbl
