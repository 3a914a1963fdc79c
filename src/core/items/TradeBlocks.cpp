/*
 * Builds purchase and withdrawal blocks as one string per config line; the purchase block takes
 * its npc value from traderPlace.
 */
#include "core/items/TradeBlocks.h"

namespace nbl {

// The final empty string puts a blank line after the closing brace, and standpoint is written
// without a value.
QStringList purchaseBlock(const QString& item, const QString& itemRus, const QString& map,
                          const QString& koord) {
    return {QStringLiteral("##### ") + itemRus + QStringLiteral(" #####"),
            QStringLiteral("buyAuto ") + item + QStringLiteral(" {"),
            QStringLiteral("\tnpc ") + traderPlace(map, koord),
            QStringLiteral("\tstandpoint "),
            QStringLiteral("\tdistance 5"),
            QStringLiteral("\tminAmount 2"),
            QStringLiteral("\tmaxAmount 3"),
            QStringLiteral("}"),
            QString()};
}

QStringList withdrawalBlock(const QString& item, const QString& itemRus) {
    return {QStringLiteral("##### ") + itemRus + QStringLiteral(" #####"),
            QStringLiteral("getAuto ") + item + QStringLiteral(" {"),
            QStringLiteral("\tminAmount 2"),
            QStringLiteral("\tmaxAmount 3"),
            QStringLiteral("\tpassive"),
            QStringLiteral("}")};
}

// One space joins the two: prontera and 123 234 give prontera 123 234.
QString traderPlace(const QString& map, const QString& koord) {
    return map + u' ' + koord;
}

} // namespace nbl
