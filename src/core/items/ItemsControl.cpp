/*
 * Reads items_control.txt line by line into names, amounts and actions, and writes edits back
 * while leaving untouched lines as they were. readItemLine splits one line into body, tail and
 * fields; ItemsControlFile::load runs it over the file and gathers one record per key, remembering
 * the last line that names it. write then walks the same lines, drops those of removed records,
 * has rewriteItemLine patch the changed ones and appends the new records. It relies on m_read and
 * m_lines being parallel, so load has to come first.
 */
#include "core/items/ItemsControl.h"

#include <QCoreApplication>

#include "core/text/TextFile.h"

#include <algorithm>

namespace nbl {

namespace {

// ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other scripts.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

const char* const kHeader[] = {
    "# In this file you can control which items to put in storage,",
    "# to sell, or to leave in the inventory.",
    "#",
    "# Syntax:",
    "# (item name) (minimum) (auto-store) (auto-sell) [put in cart] [get from cart]",
    "# item name\t: Name of the item.",
    "# miminum\t: The minimum amount of this item that you want to keep in inventory.",
    "# autostore\t: Set to 1 to walk back to a Kapra NPC to put in storage.",
    "# autosell\t: Set to 1 to sell item at a buy/sell NPC.",
    "# put in cart\t: Set to 1 to automatically put this item in cart.",
    "# get from cart : Set to 1 to automatically get this item from cart.",
    "#",
    "# The example below will sell all jellopies, store all knifes and puts",
    "# all flowers in cart:",
    "#\tJellopy 0 0 1",
    "#\tKnife 0 1 0",
    "#\tFlower 0 0 0 1",
    "#",
    "# This example will get Red Potions from cart if you have less than 25",
    "# of them in your inventory:",
    "# \tRed Potion 25 0 0 0 1",
    "#",
    "# The item name isn't case sensitive. Only items found in this file will",
    "# be stored or sold.",
    "#",
    "# If auto-store and auto-sell are 1, Kore will do storage first (unless",
    "# storage is full) then sell.",
    "# Kore will not sell or store equipped items. For example, if you're using",
    "# a knife and you have a line to auto-sell all knives, kore will sell any",
    "# extras it picks up, not the knife it's using.",
    "#",
    "# Don't forget to set the storageAuto, sellAuto and related configuration",
    "# options in config.txt, or this file won't have any effect.",
    "#",
    "# An auto-sell list and auto-storage list is provided by default, modify it",
    "# as you see fit.",
    "",
    "# All items not mentioned in this file will be automatically stored in storage.",
};

// Indexed by action, in the order of kActionNames. Each code begins with a blank because it is
// appended straight to the amount.
const char* const kCodes[] = {" 1 0", " 2 0", " 0 1", " 0 0 1", " 0 0 0 1"};

// An empty amount must be written as 0: left out, the first flag of the code would be read in the
// amount's place.
QString amountText(const QString& amount) {
    return amount.isEmpty() ? QStringLiteral("0") : amount;
}

// With no valid action an "all" line ends after its amount, while an item line gets two explicit
// zeros.
QString codeFor(int action, bool allLine) {
    if (action >= 0 && action < kItemActionCount) return QString::fromLatin1(kCodes[action]);
    return allLine ? QString() : QStringLiteral(" 0 0");
}

const char* const kActionNames[kItemActionCount] = {
    //: 0: " 1 0", to storage
    QT_TRANSLATE_NOOP("ItemsControl", "В Кафру"),
    //: 1: " 2 0", to storage and from the cart
    QT_TRANSLATE_NOOP("ItemsControl", "В Кафру и из телеги"),
    //: 2: " 0 1", sell
    QT_TRANSLATE_NOOP("ItemsControl", "Продать"),
    //: 3: " 0 0 1", into the cart
    QT_TRANSLATE_NOOP("ItemsControl", "В телегу"),
    //: 4: " 0 0 0 1", from the cart
    QT_TRANSLATE_NOOP("ItemsControl", "Из телеги"),
};

} // namespace

QStringList itemActionNames() {
    QStringList names;
    for (int i = 0; i < kItemActionCount; ++i)
        names.append(itemActionName(i));
    return names;
}

QString itemActionName(int action) {
    if (action < 0 || action >= kItemActionCount) return QString();
    return QCoreApplication::translate("ItemsControl", kActionNames[action]);
}

// Unlike itemActionName this has no range check: the action must be 0 to 4, never -1.
const char* itemActionSource(int action) {
    return kActionNames[action];
}

int itemActionIndex(const QString& caption) {
    return int(itemActionNames().indexOf(caption));
}

QString itemActionCode(int action) {
    return codeFor(action, false);
}

namespace {

bool isPerlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v' || c == u'\r' || c == u'\n';
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'' || c == u'`';
}

// Text::Balanced's extract_delimited on a line that begins with a quote: the length of the quoted
// text with both quotes (a backslash escapes the next character), 0 when it is not closed.
qsizetype quotedLength(const QString& line) {
    const QChar quote = line.at(0);
    // Starts after the opening quote. For "a\"b" with its outer quotes, the backslash at 2 skips
    // the quote at 3, the one at 5 closes, and the result is 6.
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line.at(i) == u'\\')
            ++i;
        else if (line.at(i) == quote)
            return i + 1;
    }
    return 0;
}

// The fields after the name, split as Perl's split /\s+/ splits them (a leading empty field stays):
// the amount to keep, then storage, sell, cart add and cart get; a later field wins over an earlier one.
void readFields(QStringView text, ScannedItem* s) {
    // Traced on "5 1 0": field 0 gives amount 5, field 1 holds a 1 and sets action 0, field 2
    // holds only a 0 and changes nothing; fields ends as 3. If the text begins with a blank, field
    // 0 is empty and so is the amount.
    qsizetype i = 0;
    const qsizetype n = text.size();
    int field = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && !isPerlSpace(text.at(j)))
            ++j;
        const QStringView value = text.mid(i, j - i);
        if (field == 0) s->amount = value.toString();
        for (const QChar c : value) {
            if (field == 1 && c == u'1') s->action = 0;
            if (field == 1 && c == u'2') s->action = 1;
            if (field == 2 && c == u'1') s->action = 2;
            if (field == 3 && c == u'1') s->action = 3;
            if (field == 4 && c == u'1') s->action = 4;
        }
        ++field;
        // The whole run of blanks is one separator, and blanks at the end add no further field.
        while (j < n && isPerlSpace(text.at(j)))
            ++j;
        i = j;
    }
    s->fields = field;
}

} // namespace

ItemLine readItemLine(const QString& line) {
    ItemLine l;
    qsizetype first = 0;
    while (first < line.size() && isPerlSpace(line.at(first)))
        ++first;
    // Blank and comment lines keep the default kind, Comment, and their full text as body.
    if (first == line.size() || line.at(first) == u'#') {
        l.body = line;
        return l;
    }
    // The name as the bot's parseItemsControl takes it, and where the fields begin.
    qsizetype nameEnd = 0;
    qsizetype fieldsStart = 0;
    const QChar c0 = line.at(0);
    const qsizetype quoted = isQuote(c0) ? quotedLength(line) : 0;
    if (quoted == 2) { // the bot's name is then empty
        l.kind = ItemLineKind::Kept;
        l.body = line;
        return l;
    }
    if (isPerlSpace(c0) || isDigit(c0)) {
        // An id: its digits and one blank. Any other line that begins so the bot skips.
        qsizetype digits = 0;
        while (digits < line.size() && isDigit(line.at(digits)))
            ++digits;
        // "501 10 1 0" passes with 3 digits. "501" alone, "1st Aid" and a line with a leading
        // blank (0 digits) are kept unread.
        if (digits == 0 || digits == line.size() || !isPerlSpace(line.at(digits))) {
            l.kind = ItemLineKind::Kept;
            l.body = line;
            return l;
        }
        nameEnd = digits;
        // Just one blank is skipped, so in "501  10" with two blanks the first field is empty and
        // 10 is read as the storage field.
        fieldsStart = digits + 1;
    } else if (quoted > 2) {
        nameEnd = quoted;
        fieldsStart = quoted;
        while (fieldsStart < line.size() && isPerlSpace(line.at(fieldsStart)))
            ++fieldsStart;
    }
    // The comment begins at the first '#' after a quoted name, else at the first '#'.
    qsizetype cut = line.indexOf(u'#', quoted > 2 ? quoted : 0);
    if (cut < 0) cut = line.size();
    if (cut < fieldsStart) cut = fieldsStart;
    // Blanks before a comment move to the tail, but never the one blank after an id: "501 #x"
    // gives the body "501 " and the tail "#x".
    while (cut > fieldsStart && isPerlSpace(line.at(cut - 1)))
        --cut;
    // Most lines have no comment: the body is then the line itself, shared.
    l.body = cut == line.size() ? line : line.left(cut);
    if (cut < line.size()) l.tail = line.mid(cut);
    if (nameEnd == 0) {
        // A name: all before the trailing run of blanks and digits.
        nameEnd = l.body.size();
        // "Red Potion 25 0 1" is cut back to "Red Potion", nameEnd 10, and its fields begin at 11.
        // A digit at the end of a plain name therefore counts as part of the amount.
        while (nameEnd > 0 && (isPerlSpace(l.body.at(nameEnd - 1)) || isDigit(l.body.at(nameEnd - 1))))
            --nameEnd;
        fieldsStart = nameEnd;
        while (fieldsStart < l.body.size() && isPerlSpace(l.body.at(fieldsStart)))
            ++fieldsStart;
    }
    l.fieldsStart = fieldsStart;
    l.scan.name = line.left(nameEnd);
    readFields(QStringView(l.body).mid(fieldsStart), &l.scan);
    l.key = itemKey(l.scan.name);
    if (l.key.isEmpty())
        l.kind = ItemLineKind::Kept;
    else
        l.kind = l.key == u"all" ? ItemLineKind::All : ItemLineKind::Item;
    return l;
}

QString itemKey(const QString& name) {
    QString key = name;
    // A quoted Red Potion and a plain red potion both give the key "red potion". A bare pair of
    // quotes is too short to be stripped.
    if (key.size() > 2 && isQuote(key.front()) && key.back() == key.front()) key = key.mid(1, key.size() - 2);
    return key.toCaseFolded();
}

QStringList itemsControlLines(const QByteArray& bytes) {
    const QString text = decodeText(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype end = text.size();
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // A CR LF pair ends one line, not two.
            if (c == u'\r' && i + 1 < end && text.at(i + 1) == u'\n') ++i;
            start = i + 1;
        }
    }
    // Only an unterminated last line is added here, so a final line break yields no extra empty
    // line.
    if (start < end) lines.append(text.mid(start));
    return lines;
}

QString newItemNameProblem(const QString& name) {
    if (name.contains(u'\t') || name.contains(u'#'))
        return QCoreApplication::translate("ItemsControl",
                                           "Название не может содержать табуляцию или знак #.");
    if (name.startsWith(u' ') || name.endsWith(u' '))
        return QCoreApplication::translate("ItemsControl",
                                           "Название не может начинаться или заканчиваться пробелом.");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("ItemsControl",
                                               "Название не может содержать управляющие символы.");
    // A name made only of digits is an id and may end in a digit; an empty name is not an id and
    // is refused below.
    const bool id = !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), isDigit);
    if (!id && (name.isEmpty() || isDigit(name.back())))
        return QCoreApplication::translate(
            "ItemsControl", "Название не может заканчиваться цифрой: бот прочтёт её как количество.");
    // The round trip catches what the tests above can't: the name is written as a line, read back,
    // and must give an Item with the same key. "all" comes back as the All kind and "1st Aid" as
    // Kept, so both are refused.
    const ItemLine written = readItemLine(name + QStringLiteral(" 0 0 0"));
    if (written.kind != ItemLineKind::Item || written.key != itemKey(name))
        return QCoreApplication::translate("ItemsControl", "Бот прочтёт это название как «%1».")
            .arg(written.scan.name);
    return {};
}

void ItemsControlFile::load(const QStringList& lines) {
    m_lines = lines;
    m_read.clear();
    m_records.clear();
    m_recordKeys.clear();
    m_named.clear();
    m_lastAll = -1;
    m_named.reserve(lines.size());
    m_records.reserve(lines.size());
    m_recordKeys.reserve(lines.size());
    m_read.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        m_read.append(readItemLine(lines.at(i)));
        const ItemLine& l = m_read.last();
        if (l.kind == ItemLineKind::All) {
            m_lastAll = i;
        } else if (l.kind == ItemLineKind::Item) {
            const QString& key = l.key;
            const ItemRecord r{l.scan.name, l.scan.amount, l.scan.action};
            // operator[] inserts an entry with record -1 for a new key, which marks the first
            // appearance.
            Named& named = m_named[key];
            if (named.record < 0) {
                named.record = int(m_records.size());
                m_records.append(r);
                m_recordKeys.append(key);
            } else {
                // A repeated name keeps its first place in the order but takes the values of the
                // later line.
                m_records[named.record] = r;
            }
            named.lastLine = i;
        }
    }
}

ItemRecord ItemsControlFile::all() const {
    if (m_lastAll < 0) return {};
    const ScannedItem& s = m_read.at(m_lastAll).scan;
    return {s.name, s.amount, s.action};
}

// Works on the pieces readItemLine made. "Apple 5 1 0" with amount 10 becomes "Apple 10 1 0"; with
// action 2 instead it becomes "Apple 5 0 1". An unchanged part is copied as text, so its spacing
// and any further fields survive.
QString rewriteItemLine(const ItemLine& line, const QString& amount, int action, bool allLine) {
    const ScannedItem& s = line.scan;
    if (s.fields == 0) {
        // After an id's one blank the fields begin at once: a second blank would be an empty amount.
        const bool blankBefore = line.fieldsStart == line.body.size() && line.fieldsStart > 0 &&
                                 isPerlSpace(line.body.at(line.fieldsStart - 1));
        // The blank that set a comment off went to the id: the comment gets one of its own.
        const bool tailNeedsBlank = !line.tail.isEmpty() && !isPerlSpace(line.tail.front());
        return line.body + (blankBefore ? QString() : QStringLiteral(" ")) + amountText(amount) +
               codeFor(action, allLine) + (tailNeedsBlank ? QStringLiteral(" ") : QString()) + line.tail;
    }
    // The amount is the first field; a first field the bot reads as empty is one only before a blank.
    const qsizetype start = line.fieldsStart;
    qsizetype end = start;
    while (end < line.body.size() && !isPerlSpace(line.body.at(end)))
        ++end;
    QString body = line.body.left(start);
    body += amount == s.amount ? line.body.mid(start, end - start) : amountText(amount);
    body += action == s.action ? line.body.mid(end) : codeFor(action, allLine);
    return body + line.tail;
}

QStringList ItemsControlFile::write(const QList<ItemRecord>& table, const AllRule* all) const {
    // Nothing edited: every line stays.
    if (!all && table == m_records) return m_lines;
    QHash<QString, const ItemRecord*> wanted;
    // Holds pointers into table, valid for this call only. Should two records share a key, the
    // later one counts.
    for (const ItemRecord& r : table)
        wanted.insert(itemKey(r.item), &r);
    QStringList out;
    out.reserve(m_lines.size() + table.size() + 1);
    const QString allLine =
        all ? QStringLiteral("all ") + amountText(all->amount) + codeFor(all->action, true) : QString();
    // True when there is no rule to write or when the file has an "all" line to carry it.
    bool allPlaced = !all || m_lastAll >= 0;
    for (int i = 0; i < m_read.size(); ++i) {
        const ItemLine& l = m_read.at(i);
        // A new "all" line goes before the first line that is neither blank, comment nor "all", so
        // the comments at the top stay above it.
        if (!allPlaced && (l.kind == ItemLineKind::Item || l.kind == ItemLineKind::Kept)) {
            out.append(allLine);
            allPlaced = true;
        }
        if (l.kind == ItemLineKind::Item) {
            const QString& key = l.key;
            const ItemRecord* r = wanted.value(key);
            // A record missing from the table loses each line that names it, not just the last.
            if (!r) continue;
            // Only the last line naming a record decides its values, so earlier duplicates stay as
            // they are.
            if (m_named.value(key).lastLine == i &&
                (r->quant != l.scan.amount || r->action != l.scan.action)) {
                out.append(rewriteItemLine(l, r->quant, r->action));
                continue;
            }
        } else if (l.kind == ItemLineKind::All && all && i == m_lastAll) {
            if (all->amount != l.scan.amount || all->action != l.scan.action) {
                out.append(rewriteItemLine(l, all->amount, all->action, true));
                continue;
            }
        }
        out.append(m_lines.at(i));
    }
    // Reached with the rule unplaced when the file holds nothing but blank lines and comments, or
    // no lines.
    if (!allPlaced) out.append(allLine);
    for (const ItemRecord& r : table) {
        // Names the file already had were dealt with in the loop above; only new ones are
        // appended.
        if (m_named.contains(itemKey(r.item))) continue;
        out.append(r.item + u' ' + amountText(r.quant) + itemActionCode(r.action));
    }
    return out;
}

QStringList ItemsControlFile::freshFile(const QList<ItemRecord>& table, const AllRule& all) {
    QStringList out;
    for (const char* line : kHeader)
        out.append(QString::fromUtf8(line));
    out.append(QStringLiteral("all ") + amountText(all.amount) + codeFor(all.action, true));
    out.append(QString());
    out.append(QString());
    for (const ItemRecord& r : table)
        out.append(r.item + u' ' + amountText(r.quant) + itemActionCode(r.action));
    return out;
}

} // namespace nbl
