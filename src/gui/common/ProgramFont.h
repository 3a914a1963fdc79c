#pragma once

namespace nbl {

// The program's face and size (DejaVu Sans, 8 points), with the Windows build's bundled copy of the face
// loaded first. Tests that lay a window out as the program does call it too.
void applyProgramFont();

} // namespace nbl
