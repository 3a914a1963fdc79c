// The bot's table files as the importer reads them, the fact tables' CSV reader and the search ranges,
// on arbitrary bytes.
#include "core/refdb/Facts.h"
#include "core/refdb/SearchText.h"
#include "core/refdb/TableParsers.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = nbl::tableLines(bytes);
    const QHash<QString, QString> names = nbl::parseIdNameTable(lines);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.key().isEmpty() || it.value().isEmpty() || it.value() != it.value().trimmed()) std::abort();
    const QHash<QString, QString> handles = nbl::parseSkillHandles(lines);
    if (handles.contains(QStringLiteral("0"))) std::abort();
    (void)nbl::parseSkillNames(lines);
    const nbl::ShopTable shops = nbl::parseShops(lines, names);
    for (const auto& [place, price] : shops.offers)
        if (place < 0 || place >= shops.places.size() || price < 0 || price >= shops.prices.size())
            std::abort();
    (void)nbl::parseCsv(QString::fromUtf8(bytes));
    // Every text that begins with what was typed falls inside its search range.
    const QString typed = lines.value(0).left(8);
    const nbl::PrefixRange range = nbl::prefixRange(typed);
    if (typed.isValidUtf16() && !range.isEmpty() && !range.high.isEmpty()) {
        const QByteArray longer = (range.low + QStringLiteral("zz")).toUtf8();
        if (longer < range.low.toUtf8() || !(longer < range.high.toUtf8())) std::abort();
    }
    return 0;
}
