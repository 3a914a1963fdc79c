// items_control.txt on arbitrary bytes: a write without edits gives back the lines read, and edits
// chosen from the input never yield a line that names another item.
#include "core/items/ItemsControl.h"

#include <cstdint>
#include <cstdlib>

using namespace nbl;

namespace {
QStringList keysOf(const QList<ItemRecord>& records) {
    QStringList keys;
    for (const ItemRecord& r : records)
        keys.append(itemKey(r.item));
    return keys;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = itemsControlLines(bytes);
    ItemsControlFile file;
    file.load(lines);
    if (file.write(file.records(), nullptr) != lines) std::abort();

    // Edits steered by the input's bytes: change the amount, the action, delete, or keep.
    QList<ItemRecord> table;
    size_t pick = 0;
    auto next = [&]() -> unsigned { return size ? data[pick++ % size] : 0; };
    for (ItemRecord r : file.records()) {
        const unsigned b = next();
        if (b % 4 == 0) continue;
        if (b % 4 == 1) r.quant = QString::number(b);
        if (b % 4 == 2) r.action = b % 7 < 5 ? int(b % 7) : -1;
        table.append(r);
    }
    const QString newName = QStringLiteral("New Item") + QString::number(next());
    if (newItemNameProblem(newName).isEmpty() && !keysOf(table).contains(itemKey(newName)))
        table.append({newName, QStringLiteral("3"), int(next() % 5)});
    const AllRule all{QString::number(next()), next() % 2 ? 2 : -1};
    const QStringList out = file.write(table, next() % 2 ? &all : nullptr);

    ItemsControlFile again;
    again.load(out);
    if (keysOf(again.records()) != keysOf(table)) std::abort();
    for (qsizetype i = 0; i < table.size(); ++i) {
        const ItemRecord& r = again.records().at(i);
        const QString quant = table.at(i).quant.isEmpty() ? r.quant : table.at(i).quant;
        if (r.quant != quant && !(table.at(i).quant.isEmpty() && r.quant == u"0")) std::abort();
        if (table.at(i).action >= 0 && r.action != table.at(i).action) std::abort();
    }
    // Lines the bot reads otherwise than the scanner are never touched.
    qsizetype from = 0;
    for (const QString& l : lines) {
        if (readItemLine(l).kind != ItemLineKind::Kept) continue;
        from = out.indexOf(l, from);
        if (from < 0) std::abort();
        ++from;
    }
    if (again.write(again.records(), nullptr) != out) std::abort();
    return 0;
}
