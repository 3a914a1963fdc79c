#include "core/items/ItemsControl.h"

#include "core/text/TextFile.h"

namespace nbl {

namespace {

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

const char* const kCodes[] = {" 1 0", " 2 0", " 0 1", " 0 0 1", " 0 0 0 1"};

QString amountText(const QString& amount) {
    return amount.isEmpty() ? QStringLiteral("0") : amount;
}

QString codeFor(const QString& action, bool allLine) {
    const int index = itemActionIndex(action);
    if (index >= 0) return QString::fromLatin1(kCodes[index]);
    return allLine ? QString() : QStringLiteral(" 0 0");
}

// Where the trailing comment (with the blanks before it) or the trailing blanks begin.
qsizetype tailStart(const QString& line) {
    qsizetype from = 0;
    if (line.startsWith(u'"')) {
        const qsizetype close = line.indexOf(u'"', 1);
        if (close > 0) from = close + 1;
    }
    qsizetype end = line.indexOf(u'#', from);
    if (end < 0) end = line.size();
    while (end > 0 && (line.at(end - 1) == u' ' || line.at(end - 1) == u'\t'))
        --end;
    return end;
}

} // namespace

const QStringList& itemActionNames() {
    static const QStringList names = {QStringLiteral("В Кафру"), QStringLiteral("В Кафру и из телеги"),
                                      QStringLiteral("Продать"), QStringLiteral("В телегу"),
                                      QStringLiteral("Из телеги")};
    return names;
}

int itemActionIndex(const QString& action) {
    return int(itemActionNames().indexOf(action));
}

QString itemActionCode(const QString& action) {
    return codeFor(action, false);
}

ScannedItem scanItemLine(const QString& text) {
    ScannedItem s;
    bool inName = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u' ') {
            if (i == n - 1) continue;
            if (isDigit(text.at(i + 1))) {
                inName = false;
                ++s.fields;
            } else {
                if (!inName) s.nameResumed = true;
                inName = true;
                s.name += c;
            }
        } else if (isDigit(c)) {
            if (inName) {
                s.name += c;
                continue;
            }
            switch (s.fields) {
            case 1:
                s.amount += c;
                break;
            case 2:
                if (c == u'1')
                    s.action = itemActionNames().at(0);
                else if (c == u'2')
                    s.action = itemActionNames().at(1);
                break;
            case 3:
                if (c == u'1') s.action = itemActionNames().at(2);
                break;
            case 4:
                if (c == u'1') s.action = itemActionNames().at(3);
                break;
            case 5:
                if (c == u'1') s.action = itemActionNames().at(4);
                break;
            default:
                break;
            }
        } else if (inName) {
            s.name += c;
        }
    }
    return s;
}

ItemLine readItemLine(const QString& line) {
    ItemLine l;
    if (line.isEmpty() || line.startsWith(u'#')) {
        l.body = line;
        return l;
    }
    const qsizetype cut = tailStart(line);
    l.body = line.left(cut);
    l.tail = line.mid(cut);
    l.scan = scanItemLine(l.body);
    const bool quotedButSplit =
        l.body.startsWith(u'"') && (l.scan.name.size() < 2 || !l.scan.name.endsWith(u'"') ||
                                    l.scan.name.indexOf(u'"', 1) != l.scan.name.size() - 1);
    if (line.startsWith(u' ') || line.startsWith(u'\t') || l.body.contains(u'\t') || l.body.isEmpty() ||
        l.scan.nameResumed || quotedButSplit || itemKey(l.scan.name).isEmpty())
        l.kind = ItemLineKind::Kept;
    else
        l.kind = itemKey(l.scan.name) == u"all" ? ItemLineKind::All : ItemLineKind::Item;
    return l;
}

QString itemKey(const QString& name) {
    QString key = name;
    if (key.size() > 2 && key.startsWith(u'"') && key.endsWith(u'"')) key = key.mid(1, key.size() - 2);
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
            if (c == u'\r' && i + 1 < end && text.at(i + 1) == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < end) lines.append(text.mid(start));
    return lines;
}

QString newItemNameProblem(const QString& name) {
    if (name.contains(u'\t') || name.contains(u'#'))
        return QStringLiteral("Название не может содержать табуляцию или знак #.");
    if (name.startsWith(u' ') || name.endsWith(u' '))
        return QStringLiteral("Название не может начинаться или заканчиваться пробелом.");
    for (qsizetype i = 0; i + 1 < name.size(); ++i)
        if (name.at(i) == u' ' && isDigit(name.at(i + 1)))
            return QStringLiteral("После пробела в названии не может стоять цифра: бот прочтёт её как "
                                  "количество.");
    qsizetype digits = 0;
    while (digits < name.size() && isDigit(name.at(digits)))
        ++digits;
    if (digits > 0 && digits < name.size() && name.at(digits) == u' ')
        return QStringLiteral("Название не может начинаться с числа и пробела: бот прочтёт другую вещь.");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Название не может содержать управляющие символы.");
    return {};
}

void ItemsControlFile::load(const QStringList& lines) {
    m_lines = lines;
    m_read.clear();
    m_records.clear();
    m_lastLine.clear();
    m_lastAll = -1;
    QHash<QString, int> recordOf;
    m_read.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        m_read.append(readItemLine(lines.at(i)));
        const ItemLine& l = m_read.last();
        if (l.kind == ItemLineKind::All) {
            m_lastAll = i;
        } else if (l.kind == ItemLineKind::Item) {
            const QString key = itemKey(l.scan.name);
            const ItemRecord r{l.scan.name, l.scan.amount, l.scan.action};
            const auto found = recordOf.constFind(key);
            if (found == recordOf.cend()) {
                recordOf.insert(key, int(m_records.size()));
                m_records.append(r);
            } else {
                m_records[*found] = r;
            }
            m_lastLine.insert(key, i);
        }
    }
}

ItemRecord ItemsControlFile::all() const {
    if (m_lastAll < 0) return {};
    const ScannedItem& s = m_read.at(m_lastAll).scan;
    return {s.name, s.amount, s.action};
}

QString rewriteItemLine(const ItemLine& line, const QString& amount, const QString& action, bool allLine) {
    const ScannedItem& s = line.scan;
    if (s.fields == 0) return line.body + u' ' + amountText(amount) + codeFor(action, allLine) + line.tail;
    // The amount is the first field: the token after the first blank that a digit follows.
    qsizetype start = -1;
    for (qsizetype i = 0; i + 1 < line.body.size(); ++i) {
        if (line.body.at(i) == u' ' && isDigit(line.body.at(i + 1))) {
            start = i + 1;
            break;
        }
    }
    qsizetype end = line.body.indexOf(u' ', start);
    if (end < 0) end = line.body.size();
    QString body = line.body.left(start);
    body += amount == s.amount ? line.body.mid(start, end - start) : amountText(amount);
    body += action == s.action ? line.body.mid(end) : codeFor(action, allLine);
    return body + line.tail;
}

QStringList ItemsControlFile::write(const QList<ItemRecord>& table, const AllRule* all) const {
    QHash<QString, const ItemRecord*> wanted;
    for (const ItemRecord& r : table)
        wanted.insert(itemKey(r.item), &r);
    QStringList out;
    out.reserve(m_lines.size() + table.size() + 1);
    const QString allLine =
        all ? QStringLiteral("all ") + amountText(all->amount) + codeFor(all->action, true) : QString();
    bool allPlaced = !all || m_lastAll >= 0;
    for (int i = 0; i < m_read.size(); ++i) {
        const ItemLine& l = m_read.at(i);
        if (!allPlaced && (l.kind == ItemLineKind::Item || l.kind == ItemLineKind::Kept)) {
            out.append(allLine);
            allPlaced = true;
        }
        if (l.kind == ItemLineKind::Item) {
            const QString key = itemKey(l.scan.name);
            const ItemRecord* r = wanted.value(key);
            if (!r) continue;
            if (m_lastLine.value(key) == i && (r->quant != l.scan.amount || r->action != l.scan.action)) {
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
    if (!allPlaced) out.append(allLine);
    for (const ItemRecord& r : table) {
        if (m_lastLine.contains(itemKey(r.item))) continue;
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
