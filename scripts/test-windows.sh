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
# The host's tools make what the Windows build compiles in: moc, rcc and uic (qt6-base-dev-tools), the
# translations (lrelease of qt6-l10n-tools, found through qt6-tools-dev's CMake files).
for p in wine wine64 g++-mingw-w64-x86-64-posix xvfb cmake ninja-build qt6-base-dev-tools qt6-translations-l10n \
  locales qt6-l10n-tools qt6-tools-dev \
  fonts-dejavu-core; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

bash "$here/scripts/build-qt-mingw.sh"
# edlib, libzip and libgit2, static, built once per version from Debian's sources.
bash "$here/scripts/build-winlibs.sh"
qt=${NBL_QT_MINGW:-$HOME/.cache/nbl/qt-6.4.2-mingw}
werror=OFF
[ -n "${NBL_WERROR:-}" ] && werror=ON
cmake -S "$here" -B "$build" --preset windows-cross -DNBL_WERROR=$werror >/dev/null
cmake --build "$build"

source "$here/scripts/lib-wine.sh"
# The suites expect the program's Russian texts: Wine takes the Windows locale from the host's, which
# under C would make it English. A UTF-8 Russian locale keeps Cyrillic file names working too.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
wine_begin
# The round trips run NBL.exe from the zip's files, as users unpack them.
NBL_BUILD_WINDOWS_DIR="$build" NBL_UNPACK="$build/zip" bash "$here/scripts/package-windows.sh" >/dev/null
cd "$build"
# Only the suites: the packaging reads tools' output, which a Russian locale would translate.
LC_ALL=ru_RU.UTF-8 ctest --output-on-failure --timeout 600 "$@"
