#pragma once

#include <QString>
#include <QVariant>

namespace nbl {

// The form names are compared in when searching: case-folded, so Cyrillic matches regardless of case
// too (SQLite's own LIKE folds ASCII only).
QString foldForSearch(const QString& text);

// A prefix match on a folded column as an index range: `column >= low AND column < high`.
struct PrefixRange {
    QString low;
    QString high; // empty: no upper bound can be formed; compare the leading characters instead
    bool isEmpty() const { return low.isEmpty(); }
};
PrefixRange prefixRange(const QString& typed);

// The SQL condition of a prefix match on `foldedColumn`, its placeholders named after `placeholder`
// (":item" gives ":item_low" and ":item_high").
QString prefixCondition(const QString& foldedColumn, const QString& placeholder, const PrefixRange& range);

} // namespace nbl
