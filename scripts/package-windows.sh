#!/usr/bin/env bash
# NBL-<version>-win64.zip from the Windows build (scripts/test-windows.sh or `cmake --preset windows-cross`
# and a build): NBL.exe, the Qt and MinGW DLLs it loads, the plugins it needs, the demo database and a
# README, to unzip beside OpenKore's start.exe. Nothing else goes in.
# NBL_BUILD_WINDOWS_DIR: the Windows build folder, where the zip goes; NBL_BUILD_DIR: the Linux build,
# whose demo database goes in when it is there. NBL_UNPACK=DIR: the zip's files also unpacked there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${NBL_BUILD_WINDOWS_DIR:-$here/build-windows}
linux=${NBL_BUILD_DIR:-$here/build}
qt=${NBL_QT_MINGW:-$HOME/.cache/nbl/qt-6.4.2-mingw}
runtime=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib "$qt/bin")

version=$(sed -n 's/^project(nbl VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
[ -f "$build/NBL.exe" ] || { echo "no $build/NBL.exe: build the windows-cross preset first" >&2; exit 1; }
# The demo database: the Linux build's, or else NBL.exe's own import under Wine (a prefix set up by the
# caller, as scripts/test-windows.sh does).
db="$linux/demo-rodb.db"
if [ ! -f "$db" ]; then
  db="$build/demo-rodb.db"
  [ -f "$db" ] || wine "$build/NBL.exe" -import "$here/demo" --out "$db" >/dev/null
fi

stage=$(mktemp -d)
chmod 755 "$stage"
trap 'rm -rf "$stage"' EXIT
# No folder around the files: "Extract here" in the bot's folder puts NBL.exe beside start.exe.
top="$stage"
mkdir -p "$top/platforms" "$top/styles" "$top/sqldrivers" "$top/data"
# Without the debugging information a RelWithDebInfo build carries.
x86_64-w64-mingw32-strip -o "$top/NBL.exe" "$build/NBL.exe"
cp "$qt/plugins/platforms/qwindows.dll" "$top/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$top/styles/"
cp "$qt/plugins/sqldrivers/qsqlite.dll" "$top/sqldrivers/"
# NBL's pictures are PNG, which QtGui reads itself: no image-format plugin is needed.
cp "$db" "$top/data/rodb.db"
cp "$here/docs/windows-readme.txt" "$top/NBL-README.txt"

# The notices the bundled code's licences ask to ship with a binary: Debian's copyright file of each
# package whose source is compiled in (the same versions as the host's, which the Windows builds follow),
# and the licence texts those files refer to.
mkdir -p "$top/licenses"
notices=(
  "Qt=libqt6core6" "SQLite=libsqlite3-0" "GCC-runtime=libstdc++6" "MinGW-w64=mingw-w64-common"
  "libgit2=libgit2-1.5" "libzip=libzip4" "zlib=zlib1g" "PCRE2=libpcre2-8-0" "http-parser=libhttp-parser2.9"
  "edlib=libedlib1" "DejaVu-fonts=fonts-dejavu-core"
)
for entry in "${notices[@]}"; do
  file="/usr/share/doc/${entry#*=}/copyright"
  [ -f "$file" ] || { echo "no $file: install Debian's ${entry#*=} for the licence notices" >&2; exit 1; }
  cp "$file" "$top/licenses/${entry%%=*}.txt"
done
for text in GPL-2 GPL-3 LGPL-2.1 LGPL-3; do
  cp "/usr/share/common-licenses/$text" "$top/licenses/$text.txt"
done

# Every DLL that a file in the folder imports, found in the runtime folders, until none is missing.
# System DLLs (kernel32, user32...) are in none of them and stay out.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
changed=1
while [ $changed -eq 1 ]; do
  changed=0
  while IFS= read -r -d '' file; do
    for dll in $(imports "$file"); do
      [ -e "$top/$dll" ] && continue
      for dir in "${runtime[@]}"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$top/"
          changed=1
          break
        fi
      done
    done
  done < <(find "$top" -name '*.exe' -print0 -o -name '*.dll' -print0)
done

# Debian's MinGW runtime DLLs carry their debugging information too.
find "$top" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

zip="$build/NBL-$version-win64.zip"
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip -- *)
echo "$zip: $(du -k "$zip" | cut -f1) KB"
if [ -n "${NBL_UNPACK:-}" ]; then
  rm -rf "$NBL_UNPACK"
  mkdir -p "$NBL_UNPACK"
  (cd "$NBL_UNPACK" && cmake -E tar xf "$zip")
fi
(cd "$top" && find . -type f | sort)
