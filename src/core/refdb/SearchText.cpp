#include "core/refdb/SearchText.h"

namespace nbl {

QString foldForSearch(const QString& text) {
    return text.toCaseFolded();
}

PrefixRange prefixRange(const QString& typed) {
    PrefixRange range;
    range.low = foldForSearch(typed);
    if (range.low.isEmpty()) return range;
    // UTF-8 orders text by code point, so every text beginning with `low` lies below `low` with its last
    // code point raised by one.
    QList<uint> points = range.low.toUcs4();
    if (points.last() < 0x10FFFF) {
        uint next = points.last() + 1;
        if (next >= 0xD800 && next <= 0xDFFF) next = 0xE000;
        points.last() = next;
        range.high = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
    }
    return range;
}

QString prefixCondition(const QString& foldedColumn, const QString& placeholder, const PrefixRange& range) {
    if (range.isEmpty()) return QString();
    if (range.high.isEmpty())
        return QStringLiteral("substr(%1, 1, %2) = %3_low")
            .arg(foldedColumn)
            .arg(range.low.toUcs4().size())
            .arg(placeholder);
    return QStringLiteral("%1 >= %2_low AND %1 < %2_high").arg(foldedColumn, placeholder);
}

} // namespace nbl
