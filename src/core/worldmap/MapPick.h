#pragma once

#include <QString>

namespace nbl {

// What a pick on the world map picker writes; set by the main window's opener before it shows the
// picker, and kept until the next opener.
enum MapPick { PickLockMap = 0, PickKafraPlace = 1, PickNoTeleportMaps = 2 };
// The mode lives in the context (context().mapPickMode).

// The no-teleport list after a pick: the map appended, a map already there added again.
QString appendToMapList(const QString& list, const QString& map);

} // namespace nbl
