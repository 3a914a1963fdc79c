#include "core/worldmap/MapPick.h"

namespace nbl {

int MapPickMode = PickLockMap;

QString appendToMapList(const QString& list, const QString& map) {
    return list.isEmpty() ? map : list + QStringLiteral(", ") + map;
}

} // namespace nbl
