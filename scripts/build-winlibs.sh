#!/usr/bin/env bash
# edlib, libzip and libgit2 for the Windows build, static, cross-built with the same mingw-w64 toolchain
# (cmake/mingw-w64.cmake) from Debian 12's own source packages, with what they need that Debian's sources
# do not bundle: zlib, and for libgit2 (whose +ds source drops its bundled copies) http-parser and PCRE2.
# Installed into $NBL_WINLIBS_MINGW (default ~/.cache/nbl/winlibs-mingw), which the toolchain file adds
# to the search roots. The versions are those of the Linux build's packages (libedlib-dev, libzip-dev,
# libgit2-dev and what they depend on), so that both builds run the same code; the prefix is reused
# while its versions.txt names the same ones. No https or ssh in libgit2: NBL only compares and merges
# texts. NBL_WINLIBS_JOBS: parallel compile jobs (default: CMAKE_BUILD_PARALLEL_LEVEL, or all cores);
# NBL_WINLIBS_WORK: a folder to keep sources and builds in (default: a temporary one, removed).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
prefix=${NBL_WINLIBS_MINGW:-$HOME/.cache/nbl/winlibs-mingw}

source "$here/scripts/lib-debsrc.sh"
# The Linux packages name the versions; libgit2-dev pulls in http-parser's and PCRE2's libraries.
need g++-mingw-w64-x86-64-posix cmake ninja-build make libedlib-dev libzip-dev libgit2-dev zlib1g-dev

# source package=version, one a line, in build order
wanted=$(for p in zlib1g libpcre2-8-0 libhttp-parser2.9 libgit2-dev libzip-dev libedlib-dev; do
  dpkg-query -W -f='${source:Package}=${source:Version}\n' "$p"
done)
if [ -f "$prefix/versions.txt" ] && [ "$(cat "$prefix/versions.txt")" = "$wanted" ]; then
  echo "edlib, libzip, libgit2 for Windows: $prefix"
  exit 0
fi

if [ -n "${NBL_WINLIBS_WORK:-}" ]; then
  work=$NBL_WINLIBS_WORK
  mkdir -p "$work"
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/nbl-winlibs.XXXXXX")
  trap 'rm -rf "$work"' EXIT
fi
jobs=${NBL_WINLIBS_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
start=$(date +%s)

# Debian's own sources only (the security suite carries the newest libgit2 and PCRE2).
debsrc_lists "$work" bookworm bookworm-updates "debian-security bookworm-security"
# One folder per package and version, so that a kept work folder never builds an older source.
srcdir() {
  local pv
  pv=$(grep "^$1=" <<<"$wanted")
  find "$work/src/$pv" -mindepth 1 -maxdepth 1 -type d -name "$1-*" 2>/dev/null | head -1
}
for pv in $wanted; do
  [ -n "$(srcdir "${pv%%=*}")" ] && continue
  mkdir -p "$work/src/$pv"
  (cd "$work/src/$pv" && apt-get "${apt_opts[@]}" source -qq "$pv" >/dev/null) || {
    echo "no source of $pv (the Linux package's version) from Debian's archive: see apt's message above" >&2
    exit 1
  }
done

# Installed beside the prefix and moved into place whole, as scripts/build-qt-mingw.sh does.
stage="$work/stage$prefix"
rm -rf "$work/stage" "$work/build"
mkdir -p "$stage/lib" "$stage/include"
host=x86_64-w64-mingw32
cc=$host-gcc-posix
cxx=$host-g++-posix
cmake_cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" -DCMAKE_CROSSCOMPILING_EMULATOR=
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_INSTALL_LIBDIR=lib -Wno-dev)
install_stage() { DESTDIR="$work/stage" cmake --install "$1" >/dev/null; }

# zlib: its configure (CMake's build wants the resource file the dfsg source drops).
src=$(srcdir zlib)
(cd "$src" && CHOST=$host CC=$cc CFLAGS=-O2 ./configure --static --prefix="$prefix" >/dev/null &&
  make -s -j "$jobs" libz.a >/dev/null && make -s install DESTDIR="$work/stage" >/dev/null)

# PCRE2, libgit2's regular expressions: the 8-bit library alone, without JIT.
cmake "${cmake_cross[@]}" -S "$(srcdir pcre2)" -B "$work/build/pcre2" -DPCRE2_BUILD_PCRE2GREP=OFF \
  -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_JIT=OFF -DPCRE2_SHOW_REPORT=OFF >/dev/null
cmake --build "$work/build/pcre2" -j "$jobs" >/dev/null
install_stage "$work/build/pcre2"

# http-parser: its Makefile's static library.
src=$(srcdir http-parser)
make -s -C "$src" CC=$cc AR=$host-ar package >/dev/null
install -m 644 "$src/http_parser.h" "$stage/include/"
install -m 644 "$src/libhttp_parser.a" "$stage/lib/"

# libgit2, what NBL calls (git_diff_buffers, git_merge_file) and the rest of the library, no transport
# that needs TLS or ssh. PCRE2_STATIC: the static library's declarations, not a DLL's imports.
cmake "${cmake_cross[@]}" -S "$(srcdir libgit2)" -B "$work/build/libgit2" \
  -DCMAKE_C_FLAGS=-DPCRE2_STATIC -DBUILD_TESTS=OFF -DBUILD_CLI=OFF -DBUILD_EXAMPLES=OFF \
  -DUSE_HTTPS=OFF -DUSE_WINHTTP=OFF -DUSE_SSH=OFF -DUSE_GSSAPI=OFF -DUSE_NTLMCLIENT=OFF -DUSE_SHA1=CollisionDetection \
  -DUSE_SHA256=Builtin -DUSE_BUNDLED_ZLIB=OFF -DUSE_HTTP_PARSER=system -DREGEX_BACKEND=pcre2 \
  -DZLIB_INCLUDE_DIR="$stage/include" -DZLIB_LIBRARY="$stage/lib/libz.a" \
  -DPCRE2_INCLUDE_DIR="$stage/include" -DPCRE2_LIBRARY="$stage/lib/libpcre2-8.a" \
  -DHTTP_PARSER_INCLUDE_DIR="$stage/include" -DHTTP_PARSER_LIBRARY="$stage/lib/libhttp_parser.a" >/dev/null
cmake --build "$work/build/libgit2" -j "$jobs" >/dev/null
install_stage "$work/build/libgit2"
# Its pkg-config file leaves out the socket library that the static library needs on Windows.
sed -i 's/^Libs.private: .*/& -lws2_32/' "$stage/lib/pkgconfig/libgit2.pc"

# libzip, deflate only (no bzip2, lzma or encryption: the export writes plain deflated entries).
cmake "${cmake_cross[@]}" -S "$(srcdir libzip)" -B "$work/build/libzip" \
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
  -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
  -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
  -DZLIB_INCLUDE_DIR="$stage/include" -DZLIB_LIBRARY="$stage/lib/libz.a" >/dev/null
cmake --build "$work/build/libzip" -j "$jobs" >/dev/null
install_stage "$work/build/libzip"

# edlib: one source file; its CMake would build the DLL as well.
src=$(srcdir libedlib)
mkdir -p "$work/build/edlib"
$cxx -O2 -std=c++14 -I"$src/edlib/include" -c "$src/edlib/src/edlib.cpp" -o "$work/build/edlib/edlib.o"
$host-ar rcs "$stage/lib/libedlib.a" "$work/build/edlib/edlib.o"
install -m 644 "$src/edlib/include/edlib.h" "$stage/include/"

# Only what a build links: the libraries, their headers and pkg-config files.
rm -rf "$stage/bin" "$stage/cmake" "$stage/man" "$stage/share" "$stage/lib/cmake"
echo "$wanted" >"$stage/versions.txt"
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
mv "$stage" "$prefix"
echo "edlib, libzip, libgit2 for Windows built in $(( $(date +%s) - start )) s with $jobs jobs: $prefix"
