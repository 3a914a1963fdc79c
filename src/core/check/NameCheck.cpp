/*
 * Checks skill, item, map and status names against lists read from a reference database, and
 * proposes close matches for the names it refuses. NameBook holds one list per kind: load() or
 * setEntries() fills it and index() builds the lookups, which has to happen before accepts() and
 * suggest() can answer from it. checkConfigNames() takes the options readAsBot() finds, picks a
 * rule by option key, cuts names out of the value and turns refused ones into findings with a
 * position. checkItemNames() does the same for item records, through unknownNameFinding(). A book
 * that is not usable refuses nothing.
 */
#include "core/check/NameCheck.h"

#include "core/config/BotReading.h"
#include "core/refdb/RefConnection.h"
#include "core/refdb/Schema.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#ifdef NBL_HAVE_EDLIB
#include <edlib.h>
#endif

#include <atomic>

namespace nbl {

namespace {

// Both the stored names and the looked-up word go through this, so keys in the folded tables match
// whatever the case. Case folding is used because it also covers letters outside ASCII, such as
// Cyrillic.
QString fold(const QString& s) {
    return s.toCaseFolded();
}

// Takes only ASCII digits, at least three of them: "501" passes as an id, while "50" has to be
// found as a name.
bool isItemId(const QString& word) {
    return word.size() >= 3 &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Levenshtein distance up to `limit`, or limit + 1 beyond it; the stand-in where edlib is not built in.
int boundedDistance(const QByteArray& a, const QByteArray& b, int limit) {
#ifdef NBL_HAVE_EDLIB
    // NW mode aligns both strings from end to end, so the result is the plain edit distance. edlib
    // gives up past `limit` and reports -1, which becomes limit + 1 below, the same answer as the
    // other branch gives.
    const EdlibAlignResult r =
        edlibAlign(a.constData(), int(a.size()), b.constData(), int(b.size()),
                   edlibNewAlignConfig(limit, EDLIB_MODE_NW, EDLIB_TASK_DISTANCE, nullptr, 0));
    const int d = r.editDistance;
    edlibFreeAlignResult(r);
    return d < 0 ? limit + 1 : d;
#else
    // One row of the edit table is enough: row[j] is the cost of turning the part of `a` read so
    // far into the first j bytes of `b`. For "ab" against "b" the row goes from 0 1 to 1 1, then 2
    // 1, so the distance is 1.
    std::vector<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        int best = row[0];
        for (int j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, since the next column needs it as
            // its diagonal neighbour.
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
            best = std::min(best, row[j]);
        }
        // No later row can hold a value below the smallest of this one, so once that passes
        // `limit` the rest need not be computed.
        if (best > limit) return limit + 1;
    }
    return std::min(row[b.size()], limit + 1);
#endif
}

} // namespace

// Replaces the whole list of one kind and clears a problem left by an earlier load, then rebuilds
// the lookups at once so they never point into the old entries.
void NameBook::setEntries(Kind kind, const std::vector<Entry>& entries) {
    m_names[kind].entries = entries;
    m_problem.clear();
    index(kind);
}

// Turns each UTF-16 unit into one byte through m_symbols, because boundedDistance() compares
// bytes. One letter, Cyrillic included, then counts as one edit, which UTF-8 would not give.
QByteArray NameBook::code(const QString& folded) const {
    QByteArray out;
    out.reserve(folded.size());
    for (QChar c : folded) {
        const auto it = m_symbols.constFind(c.unicode());
        // A character no name has matches none.
        out.append(it == m_symbols.constEnd() ? char(255) : *it);
    }
    return out;
}

// Lookups store positions in `entries`, so this must run after each change of that list. When two
// entries share a key, the later one replaces the earlier. Handles go into the same tables as
// names, while Entry::other goes into a separate one that accepts() does not consult: such a name
// is still refused, but suggest() can lead from it to the main name.
void NameBook::index(Kind kind) {
    Names& n = m_names[kind];
    n.exact.clear();
    n.folded.clear();
    n.otherFolded.clear();
    n.foldedNames.clear();
    for (int i = 0; i < int(n.entries.size()); ++i) {
        const Entry& e = n.entries[i];
        n.exact.insert(e.name, i);
        const QString f = fold(e.name);
        n.folded.insert(f, i);
        n.foldedNames.push_back(f);
        if (!e.other.isEmpty()) n.otherFolded.insert(fold(e.other), i);
        if (!e.handle.isEmpty()) {
            n.exact.insert(e.handle, i);
            n.folded.insert(fold(e.handle), i);
        }
        for (QChar c : f)
            if (!m_symbols.contains(c.unicode())) m_symbols.insert(c.unicode(), char(m_symbols.size() % 255));
    }
    // The symbol table is shared by all kinds, so the codes of each are rebuilt from it. The
    // remainder above keeps assigned codes within 0 to 254, leaving 255 for characters no name
    // has. coded[i], foldedNames[i] and entries[i] belong to the same entry, which suggest()
    // relies on.
    for (Names& other : m_names) {
        other.coded.clear();
        for (const QString& f : other.foldedNames)
            other.coded.push_back(code(f));
    }
}

// If the database does not open as expected, the returned book has no entries, only the reason in
// m_problem.
NameBook NameBook::load(const QString& root) {
    NameBook book;
    RefConnection connection(root);
    const RefConnection::State state = connection.open();
    if (state != RefConnection::State::Open) {
        book.m_problem =
            state == RefConnection::State::OldSchema
                ? QCoreApplication::translate("Check", "Имена не проверены: база устарела")
                : QCoreApplication::translate("Check", "Имена не проверены: нет базы Data/rodb.db");
        return book;
    }
    {
        // The handle and the queries live in this inner block so that they are gone before
        // connection.close(); Qt expects no live handles or queries when a connection is removed.
        const QSqlDatabase db = QSqlDatabase::database(connection.name());
        const auto rows = [&](const char* sql, auto add) {
            QSqlQuery q(db);
            // A failed query adds no rows. For maps and statuses the empty list then means that
            // accepts() lets everything through.
            if (!q.exec(QString::fromLatin1(sql))) return;
            while (q.next())
                add(q);
        };
        std::vector<Entry> skills, items, maps, statuses;
        rows("SELECT kod, handle, skills_name, \"skills_name(rus)\" FROM skills", [&](QSqlQuery& q) {
            // A translation equal to the main name is dropped, as it would add nothing to the
            // lookups.
            const QString rus = q.value(3).toString();
            const QString name = q.value(2).toString();
            skills.push_back(
                {name, rus == name ? QString() : rus, q.value(1).toString(), q.value(0).toString()});
        });
        rows("SELECT id, Item, \"Item(Rus)\" FROM ItemList", [&](QSqlQuery& q) {
            const QString rus = q.value(2).toString();
            const QString name = q.value(1).toString();
            items.push_back({name, rus == name ? QString() : rus, QString(), q.value(0).toString()});
        });
        rows("SELECT name FROM maps", [&](QSqlQuery& q) {
            maps.push_back({q.value(0).toString(), {}, {}, {}});
        });
        rows("SELECT handle FROM statusHandles", [&](QSqlQuery& q) {
            statuses.push_back({q.value(0).toString(), {}, {}, {}});
        });
        rows("SELECT name FROM statusNames", [&](QSqlQuery& q) {
            statuses.push_back({q.value(0).toString(), {}, {}, {}});
        });
        book.m_names[Skill].entries = std::move(skills);
        book.m_names[Item].entries = std::move(items);
        book.m_names[Map].entries = std::move(maps);
        book.m_names[Status].entries = std::move(statuses);
        for (int k = 0; k < 4; ++k)
            book.index(Kind(k));
    }
    connection.close();
    return book;
}

// Strictness depends on the kind. Skills and items match in any case, by name or handle, but maps
// and statuses must match exactly: with "prontera" listed, "Prontera" is refused, and suggest()
// then offers the listed spelling.
bool NameBook::accepts(Kind kind, const QString& word) const {
    if (!usable()) return true;
    const Names& n = m_names[kind];
    switch (kind) {
    case Skill:
        if (n.folded.contains(fold(word))) return true;
        // Ids are not in the lookup tables, so a skill given by id is found by a scan, reached
        // only when the name lookup fails.
        return std::any_of(n.entries.begin(), n.entries.end(), [&](const Entry& e) { return e.id == word; });
    case Item:
        return word == QLatin1String("all") || isItemId(word) || n.folded.contains(fold(word));
    case Map:
        // Without maps in the database (tables without maps.txt) nothing is judged.
        return n.entries.empty() || n.exact.contains(word);
    case Status:
        return n.entries.empty() || n.exact.contains(word);
    }
    return true;
}

// Gives at most five names, best first: the same word in another case, the main name behind a
// translated one, names beginning with the word, then names within a small edit distance.
QStringList NameBook::suggest(Kind kind, const QString& word) const {
    const Names& n = m_names[kind];
    QStringList out;
    // Skips the word itself and repeats, since one entry can be found by several of the steps
    // below, and ignores whatever comes after the fifth name.
    const auto add = [&](const QString& name) {
        if (out.size() < 5 && !name.isEmpty() && name != word && !out.contains(name)) out.append(name);
    };
    const QString f = fold(word);
    if (const auto it = n.folded.constFind(f); it != n.folded.constEnd()) add(n.entries[*it].name);
    if (const auto it = n.otherFolded.constFind(f); it != n.otherFolded.constEnd()) add(n.entries[*it].name);
    // An empty word has to stop here, because every name starts with an empty string.
    if (out.size() >= 5 || f.isEmpty()) return out;
    std::vector<int> starting;
    for (int i = 0; i < int(n.foldedNames.size()); ++i)
        if (n.foldedNames[i].startsWith(f)) starting.push_back(i);
    // Shorter names come first, as they are closest to what was typed; equal lengths keep the
    // order of the entries.
    std::stable_sort(starting.begin(), starting.end(),
                     [&](int a, int b) { return n.foldedNames[a].size() < n.foldedNames[b].size(); });
    for (int i : starting)
        add(n.entries[i].name);
    if (out.size() >= 5) return out;
    // Longer words may differ more: 4 letters allow 2 edits, 12 letters allow 4.
    const int limit = std::max(2, int(f.size()) / 3);
    const QByteArray query = code(f);
    std::vector<std::pair<int, int>> near; // distance, entry
    for (int i = 0; i < int(n.coded.size()); ++i) {
        const QByteArray& c = n.coded[i];
        // The distance is never less than the difference in length, so these names can be passed
        // over without computing it.
        if (std::abs(int(c.size()) - int(query.size())) > limit) continue;
        const int d = boundedDistance(query, c, limit);
        if (d <= limit) near.push_back({d, i});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [d, i] : near)
        add(n.entries[i].name);
    return out;
}

namespace {

// Ties option keys to the kind of name their value holds and to the way names are cut out of it.
// With both flags off the whole trimmed value is one name.
struct Rule {
    QRegularExpression key;
    NameBook::Kind kind;
    bool list;      // comma-separated names
    bool firstWord; // the name is the value's first word
};

// Built once, on first use, so the patterns are not made again for each option. The anchors keep
// similar keys apart: buyAuto_0 holds an item, buyAuto_0_npc a place. The status pattern has no
// leading anchor and so fits any key with that ending.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> r = [] {
        const auto rx = [](const char* p) { return QRegularExpression(QString::fromLatin1(p)); };
        return std::vector<Rule>{
            {rx(R"(^(attackSkillSlot|attackComboSlot|useSelf_skill|partySkill|monsterSkill)_\d+$)"),
             NameBook::Skill, false, false},
            {rx(R"(^attackComboSlot_\d+_afterSkill$)"), NameBook::Skill, false, false},
            {rx(R"(^(buyAuto|getAuto)_\d+$)"), NameBook::Item, false, false},
            {rx(R"(^useSelf_item_\d+$)"), NameBook::Item, true, false},
            {rx(R"(^lockMap$)"), NameBook::Map, false, false},
            {rx(R"(^route_teleport_notInMaps$)"), NameBook::Map, true, false},
            {rx(R"(^(storageAuto_npc|sellAuto_npc|buyAuto_\d+_npc)$)"), NameBook::Map, false, true},
            {rx(R"(_whenStatus(Active|Inactive)$)"), NameBook::Status, true, false},
        };
    }();
    return r;
}

QString unknownText(NameBook::Kind kind, const QString& name) {
    switch (kind) {
    case NameBook::Skill:
        return QCoreApplication::translate("Check", "Бот не знает скилл «%1»").arg(name);
    case NameBook::Item:
        return QCoreApplication::translate("Check", "Бот не знает предмет «%1»").arg(name);
    case NameBook::Map:
        return QCoreApplication::translate("Check", "Бот не знает локацию «%1»").arg(name);
    case NameBook::Status:
        break;
    }
    return QCoreApplication::translate("Check", "Бот не знает статус «%1»").arg(name);
}

// The English message for Finding::bot. It stays empty for items, statuses and map options other
// than lockMap.
QString botWords(NameBook::Kind kind, const QString& key, const QString& name) {
    switch (kind) {
    case NameBook::Skill:
        return QStringLiteral("Unknown skill name '%1'").arg(name);
    case NameBook::Map:
        if (key == QLatin1String("lockMap"))
            return QStringLiteral("Invalid map specified for lockMap - map %1 doesn't exist").arg(name);
        return {};
    case NameBook::Item:
    case NameBook::Status:
        break;
    }
    return {};
}

const char* codeOf(NameBook::Kind kind) {
    switch (kind) {
    case NameBook::Skill:
        return "skill";
    case NameBook::Item:
        return "item";
    case NameBook::Map:
        return "map";
    case NameBook::Status:
        break;
    }
    return "status";
}

} // namespace

// Does not ask accepts() itself, so call it only for a name already refused. Line and column are
// left for the caller to set.
Finding unknownNameFinding(const NameBook& book, NameBook::Kind kind, const QString& name,
                           const QString& option) {
    Finding f;
    f.severity = Severity::Error;
    f.code = QString::fromLatin1(codeOf(kind));
    f.suggestions = book.suggest(kind, name);
    f.message = unknownText(kind, name);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the name is not taken
    // for a placeholder.
    if (!f.suggestions.isEmpty())
        f.message =
            QCoreApplication::translate("Check", "%1. Возможно: %2").arg(f.message, f.suggestions.first());
    f.bot = botWords(kind, option, name);
    f.option = option;
    f.length = int(name.size());
    return f;
}

// An unusable book gives a single hint with the reason instead of findings, so that an unchecked
// config does not look like one without mistakes.
std::vector<Finding> checkConfigNames(const LineText& text, const QString& path, const NameBook& book) {
    std::vector<Finding> out;
    if (!book.usable()) {
        Finding f;
        f.severity = Severity::Hint;
        f.code = QStringLiteral("names");
        f.message = book.problem();
        f.length = 1;
        out.push_back(f);
        return out;
    }
    const BotReading reading = readAsBot(text, path);
    for (auto it = reading.options.constBegin(); it != reading.options.constEnd(); ++it) {
        const BotOption& option = it.value();
        // Findings point into `text`, so options that carry a file, have no value or have no line
        // in it are left out.
        if (!option.file.isEmpty() || !option.value || option.line < 0) continue;
        const QString value = option.value->trimmed();
        if (value.isEmpty()) continue;
        for (const Rule& rule : rules()) {
            if (!rule.key.match(it.key()).hasMatch()) continue;
            QStringList names;
            if (rule.list)
                for (const QString& part : value.split(u','))
                    names.append(part.trimmed());
            else
                names.append(rule.firstWord ? value.section(u' ', 0, 0) : value);
            const QString line = text.text(option.line);
            for (const QString& name : names) {
                // Empty parts, as in "a,,b", and names containing "$" are not judged.
                if (name.isEmpty() || name.contains(u'$') || book.accepts(rule.kind, name)) continue;
                Finding f;
                f.line = int(option.line);
                // The search starts at the value, so that the same text inside the key is not
                // marked. The start is raised to 0 because Qt counts a negative one from the end
                // of the line. If the name is not found, the whole line is marked.
                const qsizetype at = line.indexOf(name, std::max<qsizetype>(0, option.valueStart));
                f.column = int(at < 0 ? 0 : at);
                f.length = int(at < 0 ? line.size() : name.size());
                f.severity = Severity::Error;
                f.code = QString::fromLatin1(codeOf(rule.kind));
                f.suggestions = book.suggest(rule.kind, name);
                f.message = unknownText(rule.kind, name);
                if (!f.suggestions.isEmpty())
                    f.message = QCoreApplication::translate("Check", "%1. Возможно: %2")
                                    .arg(f.message, f.suggestions.first());
                f.bot = botWords(rule.kind, it.key(), name);
                f.option = it.key();
                out.push_back(f);
            }
            // The bot splits the value at runs of spaces and refuses it without map, x and y.
            if (rule.firstWord && value.split(u' ', Qt::SkipEmptyParts).size() < 3) {
                // This can come on top of an unknown map: with maps loaded and no "nowhere" among
                // them, "nowhere 10" gives both findings, the first on the word and this one on
                // the whole value.
                Finding f;
                f.line = int(option.line);
                const qsizetype at = line.indexOf(value, std::max<qsizetype>(0, option.valueStart));
                f.column = int(at < 0 ? 0 : at);
                f.length = int(at < 0 ? line.size() : value.size());
                f.severity = Severity::Error;
                f.code = QStringLiteral("npc");
                f.message =
                    QCoreApplication::translate("Check", "Неполный адрес NPC «%1»: бот ждёт «локация x y»")
                        .arg(value);
                f.bot = QStringLiteral("Invalid NPC information for autoBuy, autoSell or autoStorage! (%1)")
                            .arg(value);
                f.option = it.key();
                out.push_back(f);
            }
            // Only the first rule that fits a key is applied.
            break;
        }
    }
    // Options are visited in the order of their container, not of the text, so the findings are
    // put in line and column order here.
    std::sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return out;
}

// The finding's line is the record's index in the list, not a line of text. An unusable book gives
// no findings and, unlike checkConfigNames(), no hint either.
std::vector<Finding> checkItemNames(const QList<ItemRecord>& records, const NameBook& book) {
    std::vector<Finding> out;
    if (!book.usable()) return out;
    for (int i = 0; i < records.size(); ++i) {
        const QString& item = records.at(i).item;
        if (item.isEmpty() || book.accepts(NameBook::Item, item)) continue;
        Finding f = unknownNameFinding(book, NameBook::Item, item);
        f.line = i;
        out.push_back(f);
    }
    return out;
}

} // namespace nbl
