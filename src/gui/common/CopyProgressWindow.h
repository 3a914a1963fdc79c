#pragma once

#include "core/console/Folders.h"

namespace nbl {

// A copy progress that shows a window while a folder copy takes longer than a moment.
CopyProgress copyProgressWindow();

} // namespace nbl
