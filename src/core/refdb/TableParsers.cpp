/*
 * Turns the bytes of the bot's text tables into lookup maps, name lists and shop rows. tableLines
 * comes first: it decodes the bytes and drops comments and blank lines, and the parsers take the
 * lines it returns. The parsers keep no state between calls and pass over lines they can't use
 * instead of failing. They differ in which of two lines for the same key wins, so they are not
 * interchangeable.
 */
#include "core/refdb/TableParsers.h"

#include <QSet>

#include "core/text/Blanks.h"
#include "core/text/TextFile.h"

#include <QRegularExpression>

#include <algorithm>

namespace nbl {

namespace {

// ASCII digits only: QChar::isDigit would also accept digits of other scripts. Signs, blanks and
// the empty string fail.
bool isNumber(const QString& s) {
    return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Instanced maps ("0021@cata") are the base map to the bot.
QString baseMapName(const QString& map) {
    // In "0021@cata" the three word characters take "002" and the group keeps "1@cata". "prontera"
    // does not match and stays as it is.
    static const QRegularExpression instance(QStringLiteral("^\\w{3}(\\d@.*)$"));
    const QRegularExpressionMatch m = instance.match(map);
    return m.hasMatch() ? m.captured(1) : map;
}

} // namespace

QStringList tableLines(const QByteArray& bytes, bool* utf8) {
    if (utf8) *utf8 = isValidUtf8(bytes);
    QStringList lines;
    for (QString line : splitLines(decodeText(bytes))) {
        line.remove(QChar(0xFEFF));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        // The line goes on untrimmed. Trimming served the test alone, and the parsers decide
        // themselves what outer blanks mean.
        lines.append(line);
    }
    return lines;
}

QHash<QString, QString> parseIdNameTable(const QStringList& lines) {
    QHash<QString, QString> map;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("//"))) continue;
        const QStringList parts = line.split(u'#');
        if (parts.size() < 2) continue;
        // "501#Red_Potion#" splits into "501", "Red_Potion" and "", giving 501 -> "Red Potion".
        // Trimming after the replacement also removes underscores at the ends.
        QString name = parts.at(1);
        name.replace(u'_', u' ');
        name = name.trimmed();
        if (parts.at(0).isEmpty() || name.isEmpty()) continue;
        map.insert(parts.at(0), name);
    }
    return map;
}

QHash<QString, QString> parseSkillHandles(const QStringList& lines) {
    static const QRegularExpression blank(QStringLiteral("\\s"));
    QHash<QString, QString> map;
    for (const QString& raw : lines) {
        if (raw.startsWith(QStringLiteral("//"))) continue;
        const QString line = withoutTrailingSpace(raw).trimmed();
        const qsizetype at = line.indexOf(blank);
        if (at < 0) continue;
        const QString id = line.left(at);
        const QString handle = line.mid(at + 1).trimmed();
        if (id.isEmpty() || id == u"0" || handle.isEmpty()) continue;
        map.insert(id, handle);
    }
    return map;
}

QHash<QString, QString> parseSkillNames(const QStringList& lines) {
    QHash<QString, QString> map;
    for (const QString& raw : lines) {
        if (raw.startsWith(QStringLiteral("//"))) continue;
        const QStringList parts = withoutTrailingSpace(raw).split(u'#');
        if (parts.size() < 2) continue;
        QString name = parts.at(1);
        name.replace(u'_', u' ');
        // The first usable name wins. A line with an empty name is passed over before it can claim
        // the handle.
        if (parts.at(0).isEmpty() || name.isEmpty() || map.contains(parts.at(0))) continue;
        map.insert(parts.at(0), name);
    }
    return map;
}

QStringList parseStatusNames(const QStringList& lines) {
    QStringList handles;
    QHash<QString, QString> names;
    for (const QString& line : lines) {
        const qsizetype blank = line.indexOf(u' ');
        const QString handle = blank < 0 ? line : line.left(blank);
        if (!names.contains(handle)) handles.append(handle);
        // A handle without a blank stores an empty name, which also wipes a name from an earlier
        // line. The handle keeps its first position in either case.
        names.insert(handle, blank < 0 ? QString() : line.mid(blank + 1));
    }
    QStringList out;
    QSet<QString> seen;
    for (const QString& handle : handles) {
        const QString name = names.value(handle);
        // Two handles may share a name; the second is dropped here, compared exactly and with
        // case.
        if (name.trimmed().isEmpty() || seen.contains(name)) continue;
        seen.insert(name);
        out.append(name);
    }
    return out;
}

ShopTable parseShops(const QStringList& lines, const QHash<QString, QString>& itemNames) {
    ShopTable t;
    QHash<QString, int> placeIndex; // "map x y"
    QHash<QString, int> priceIndex; // "id:price"
    QHash<QString, bool> offered;   // "place id"
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        if (fields.size() < 3 || !isNumber(fields.at(1).trimmed()) || !isNumber(fields.at(2).trimmed())) {
            ++t.skippedLines;
            continue;
        }
        const QString map = baseMapName(fields.at(0).trimmed());
        const QString x = fields.at(1).trimmed();
        const QString y = fields.at(2).trimmed();
        // Coordinates are compared as text, so "010" and "10" make two places. Two instances of
        // one map with equal coordinates share a place.
        const QString key = map + u' ' + x + u' ' + y;
        int place = placeIndex.value(key, -1);
        for (qsizetype i = 3; i < fields.size(); ++i) {
            const QString entry = fields.at(i).trimmed();
            const qsizetype colon = entry.indexOf(u':');
            const QString id = colon < 0 ? QString() : entry.left(colon);
            const QString price = colon < 0 ? QString() : entry.mid(colon + 1);
            // An empty field, as after a trailing comma, has no colon and counts as a skipped
            // entry.
            if (!isNumber(id) || !isNumber(price)) {
                ++t.skippedEntries;
                continue;
            }
            if (!itemNames.contains(id)) {
                ++t.unnamedOffers;
                continue;
            }
            // The place is made at its first named offer, so a shop that sells nothing known
            // leaves no empty row.
            if (place < 0) {
                place = int(t.places.size());
                placeIndex.insert(key, place);
                t.places.append({map, x, y});
            }
            const QString offer = QString::number(place) + u' ' + id;
            // Checked before the price row is made: for "501:50,501:40" the second entry adds
            // neither an offer nor an unused price row.
            if (offered.contains(offer)) continue;
            offered.insert(offer, true);
            const QString priceKey = id + u':' + price;
            int priceRow = priceIndex.value(priceKey, -1);
            if (priceRow < 0) {
                priceRow = int(t.prices.size());
                priceIndex.insert(priceKey, priceRow);
                t.prices.append({id, price});
            }
            // Both numbers are indexes into t.places and t.prices, so those lists must not be
            // reordered afterwards.
            t.offers.append({place, priceRow});
        }
    }
    return t;
}

} // namespace nbl
