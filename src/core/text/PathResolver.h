#pragma once

#include <QString>

namespace nbl {

// Joins `relative` (components separated by '/' or '\') to `root`. A component that does not exist as
// written is matched case-insensitively against the folder's entries; one that matches nothing keeps
// the given spelling, so new files get the name the caller asked for.
QString resolvePath(const QString& root, const QString& relative);

} // namespace nbl
