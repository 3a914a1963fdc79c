#!/usr/bin/env bash
# Qt 6.4.2 for 64-bit Windows, cross-built on Debian 12 from Debian's own qt6-base source, installed into
# $NBL_QT_MINGW (default ~/.cache/nbl/qt-6.4.2-mingw). Does nothing when that prefix is there. Unpacks
# ../shared/qt-mingw/qt-6.4.2-mingw-w64-x86_64.tar.xz (this same recipe, built once) when present, so
# that CI does not spend an hour on Qt; NBL_QT_MINGW_BUILD=1 builds from source all the same.
# NBL_QT_MINGW_JOBS: parallel compile jobs of the source build (default: CMAKE_BUILD_PARALLEL_LEVEL, or
# all cores); NBL_QT_MINGW_WORK: a folder to keep sources and build in (default: a temporary one, removed).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
prefix=${NBL_QT_MINGW:-$HOME/.cache/nbl/qt-6.4.2-mingw}
archive=${NBL_QT_MINGW_ARCHIVE:-$here/../shared/qt-mingw/qt-6.4.2-mingw-w64-x86_64.tar.xz}
archive_sha256=f9c5af20535cb98c03f1a043cf9b8e3f8a8430da9d757be4a7c585c0e29770e6

if [ -x "$prefix/bin/qt-cmake" ]; then
  echo "Qt for Windows: $prefix"
  exit 0
fi

source "$here/scripts/lib-debsrc.sh"
need g++-mingw-w64-x86-64-posix qt6-base-dev-tools cmake ninja-build xz-utils

if [ -z "${NBL_QT_MINGW_BUILD:-}" ] && [ -f "$archive" ]; then
  echo "$archive_sha256  $archive" | sha256sum -c --quiet -
  tmp="$prefix.part.$$"
  rm -rf "$tmp"
  mkdir -p "$tmp"
  tar -xJf "$archive" -C "$tmp"
  # The archive holds the prefix's folders at its top, or one folder around them.
  top="$tmp"
  [ -d "$top/bin" ] || top=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
  mkdir -p "$(dirname "$prefix")"
  mv "$top" "$prefix"
  rm -rf "$tmp"
  echo "Qt for Windows unpacked: $prefix"
  exit 0
fi

# From source, from Debian's own packages only.
if [ -n "${NBL_QT_MINGW_WORK:-}" ]; then
  work=$NBL_QT_MINGW_WORK
  mkdir -p "$work"
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/nbl-qt-mingw.XXXXXX")
  trap 'rm -rf "$work"' EXIT
fi
jobs=${NBL_QT_MINGW_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
need tcl gcc make
debsrc_lists "$work" bookworm
# The source of the same version as the host tools: moc, rcc and uic generate code for the Qt they
# belong to.
qtver=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
qtsrc=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
if [ -z "$qtsrc" ]; then
  (cd "$work/src" && apt-get "${apt_opts[@]}" source -qq "qt6-base=$qtver")
  qtsrc=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
fi
sqlitesrc=$(find "$work/src" -maxdepth 1 -type d -name 'sqlite3-*' | head -1)
if [ -z "$sqlitesrc" ]; then
  (cd "$work/src" && apt-get "${apt_opts[@]}" source -qq sqlite3)
  sqlitesrc=$(find "$work/src" -maxdepth 1 -type d -name 'sqlite3-*' | head -1)
fi

# The +dfsg source drops Qt's bundled SQLite: QSQLITE then compiles SQLite's amalgamation from Debian's
# sqlite3 source into the plugin, so NBL.exe needs no sqlite3.dll. The amalgamation is generated on the
# host (tclsh); it is plain C for any target.
if [ ! -f "$sqlitesrc/sqlite3.c" ]; then
  (cd "$sqlitesrc" && ./configure -q >/dev/null && make -s sqlite3.c >/dev/null)
fi
mkdir -p "$qtsrc/src/3rdparty/sqlite"
cp "$sqlitesrc/sqlite3.c" "$sqlitesrc/sqlite3.h" "$qtsrc/src/3rdparty/sqlite/"

start=$(date +%s)
# Only what NBL uses. tabletevent off: the +dfsg source drops the wintab headers the windows plugin
# needs for tablets. direct2d stays on: without it qwindows.dll does not link (the DirectWrite font
# database); direct2d1_1 off only skips the optional qdirect2d plugin. tuiotouch off: a touch plugin fed
# over the network, which Network would otherwise bring in.
cmake -G Ninja -S "$qtsrc" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" -DCMAKE_CROSSCOMPILING_EMULATOR= \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_pkg_config=OFF \
  -DFEATURE_network=ON -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF \
  -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF \
  -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
  -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
  -DINPUT_opengl=desktop -DFEATURE_opengl_desktop=ON -DFEATURE_opengl_dynamic=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_androiddeployqt=OFF -DFEATURE_tuiotouch=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON
cmake --build "$work/build" -j "$jobs"
# Installed beside the prefix and moved into place whole: a stopped build leaves no prefix that the
# check at the top would take for a finished one. Qt 6's prefix is relocatable.
rm -rf "$work/stage"
DESTDIR="$work/stage" cmake --install "$work/build" >/dev/null
# qt-cmake finds the toolchain in the prefix, as in the prebuilt archive.
cp "$here/cmake/mingw-w64.cmake" "$work/stage$prefix/lib/cmake/Qt6/mingw-w64-x86_64.cmake"
mkdir -p "$(dirname "$prefix")"
mv "$work/stage$prefix" "$prefix"
echo "Qt for Windows built in $(( $(date +%s) - start )) s with $jobs jobs: $prefix"
