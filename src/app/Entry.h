#pragma once

namespace nbl {

// The whole program: mode choice, windows, message loop.
int runNbl(int argc, char** argv);

} // namespace nbl
