#!/usr/bin/env bash
# Qt 6.4.2 for 64-bit Windows, cross-built on Debian 12 from Debian's own qt6-base source, installed into
# $NBL_QT_MINGW (default ~/.cache/nbl/qt-6.4.2-mingw). Does nothing when that prefix is there. Unpacks
# ../shared/qt-mingw/qt-6.4.2-mingw-w64-x86_64.tar.xz (this same recipe, built once) when present, so
# that CI does not spend an hour on Qt; NBL_QT_MINGW_BUILD=1 builds from source all the same.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
prefix=${NBL_QT_MINGW:-$HOME/.cache/nbl/qt-6.4.2-mingw}
archive=${NBL_QT_MINGW_ARCHIVE:-$here/../shared/qt-mingw/qt-6.4.2-mingw-w64-x86_64.tar.xz}
archive_sha256=f9c5af20535cb98c03f1a043cf9b8e3f8a8430da9d757be4a7c585c0e29770e6

if [ -x "$prefix/bin/qt-cmake" ]; then
  echo "Qt for Windows: $prefix"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
need() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}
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

# From source. Debian's own packages only: apt-get source through a private deb-src list.
work=$(mktemp -d "${TMPDIR:-/tmp}/nbl-qt-mingw.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d"
cat >"$work/apt/sources.list" <<LIST
deb-src http://deb.debian.org/debian bookworm main
LIST
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists")
apt-get "${apt_opts[@]}" update -qq
need dpkg-dev
(cd "$work" && apt-get "${apt_opts[@]}" source -qq qt6-base sqlite3)
qtsrc=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
sqlitesrc=$(find "$work" -maxdepth 1 -type d -name 'sqlite3-*' | head -1)

# The +dfsg source drops Qt's bundled SQLite: QSQLITE then compiles SQLite's amalgamation from Debian's
# sqlite3 source into the plugin, so NBL.exe needs no sqlite3.dll.
need tcl
(cd "$sqlitesrc" && ./configure -q >/dev/null && make -s sqlite3.c >/dev/null)
mkdir -p "$qtsrc/src/3rdparty/sqlite"
cp "$sqlitesrc/sqlite3.c" "$sqlitesrc/sqlite3.h" "$qtsrc/src/3rdparty/sqlite/"

start=$(date +%s)
# Only what NBL uses. tabletevent off: the +dfsg source drops the wintab headers the windows plugin
# needs for tablets. direct2d stays on: without it qwindows.dll does not link (the DirectWrite font
# database); direct2d1_1 off only skips the optional qdirect2d plugin.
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
  -DFEATURE_androiddeployqt=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON
cmake --build "$work/build"
cmake --install "$work/build"
# qt-cmake finds the toolchain in the prefix, as in the prebuilt archive.
cp "$here/cmake/mingw-w64.cmake" "$prefix/lib/cmake/Qt6/mingw-w64-x86_64.cmake"
echo "Qt for Windows built in $(( $(date +%s) - start )) s: $prefix"
