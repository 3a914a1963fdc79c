#!/usr/bin/env bash
# The Windows build and its tests, on Debian: NBL.exe, the bot's Windows stand-ins and the test programs
# cross-built with mingw-w64 against Qt for Windows (scripts/build-qt-mingw.sh), then run by ctest under
# Wine on a private Xvfb with a fresh Wine prefix. Ends what it started, by process id.
# NBL_BUILD_WINDOWS_DIR: the build folder (build-windows); arguments go to ctest (e.g. -R roundtrip).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${NBL_BUILD_WINDOWS_DIR:-$here/build-windows}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in wine wine64 g++-mingw-w64-x86-64-posix xvfb cmake ninja-build qt6-base-dev-tools qt6-translations-l10n \
  fonts-dejavu-core; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

bash "$here/scripts/build-qt-mingw.sh"
qt=${NBL_QT_MINGW:-$HOME/.cache/nbl/qt-6.4.2-mingw}
werror=OFF
[ -n "${NBL_WERROR:-}" ] && werror=ON
cmake -S "$here" -B "$build" --preset windows-cross -DNBL_WERROR=$werror >/dev/null
cmake --build "$build"

work=$(mktemp -d /tmp/nbl-wine.XXXXXX)
xvfb_pid=""
cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free one and writes its number down.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Qt's DLLs, MinGW's runtime: found through Wine's PATH, as a Windows user's unzipped folder holds them.
export WINEPATH="$qt/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
wineboot -i >/dev/null 2>&1
# One server for the whole run, so that it is not started again for every test program.
wineserver -w
wineserver -p
# Wine's services start with the first program and live as long as the server: started here, they hold
# no pipe of ctest's, which would otherwise wait for them to close it.
wine cmd /c exit >/dev/null 2>&1 </dev/null
cd "$build"
ctest --output-on-failure --timeout 600 "$@"
