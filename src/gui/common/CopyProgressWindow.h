#pragma once

namespace nbl {

// Shows a progress window while a folder copy takes longer than a moment.
void installCopyProgressWindow();

} // namespace nbl
