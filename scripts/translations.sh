#!/usr/bin/env bash
# Brings i18n/nbl_<lang>.ts up to date with the texts in src/: new texts come in unfinished, texts no
# longer in the sources go. Translate the unfinished entries (Qt Linguist, or by hand), then build.
# Arguments: the .ts files to update (default: every one in i18n/).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
cd "$here"
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(i18n/nbl_*.ts)
# The same options as the build's (CMakeLists.txt, NBL_LUPDATE_OPTIONS).
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=NBL_TR \
  -source-language ru -extensions cpp,h src -ts "${files[@]}"
