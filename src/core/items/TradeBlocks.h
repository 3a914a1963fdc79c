#pragma once

#include <QStringList>

namespace nbl {

// The purchase block a double click on a trader offer appends to the purchase memo.
QStringList purchaseBlock(const QString& item, const QString& itemRus, const QString& map,
                          const QString& koord);
// The withdrawal block a double click on an item appends to the withdrawal memo.
QStringList withdrawalBlock(const QString& item, const QString& itemRus);
// The place of a trader as the sellAuto_npc option holds it.
QString traderPlace(const QString& map, const QString& koord);

} // namespace nbl
