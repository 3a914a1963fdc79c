# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads: std::thread and Qt's threads
# need them). Tests run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Qt for Windows as scripts/build-qt-mingw.sh installs it; looked up under the roots like the rest.
if(DEFINED ENV{NBL_QT_MINGW})
  set(NBL_QT_MINGW $ENV{NBL_QT_MINGW})
else()
  set(NBL_QT_MINGW $ENV{HOME}/.cache/nbl/qt-6.4.2-mingw)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${NBL_QT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
