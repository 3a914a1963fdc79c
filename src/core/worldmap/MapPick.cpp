/*
 * Joins map names with commas; an empty list gets none.
 */
#include "core/worldmap/MapPick.h"

namespace nbl {

QString appendToMapList(const QString& list, const QString& map) {
    return list.isEmpty() ? map : list + QStringLiteral(", ") + map;
}

} // namespace nbl
