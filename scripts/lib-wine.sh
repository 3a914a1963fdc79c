# Sourced: a private Xvfb and a fresh Wine prefix for Windows programs, ended by wine_end (set as the EXIT
# trap). WINEPATH names Qt's and MinGW's DLL folders, as a user's unzipped folder holds them.
wine_begin() {
  wine_work=$(mktemp -d /tmp/nbl-wine.XXXXXX)
  wine_xvfb=""
  trap wine_end EXIT
  exec 3>"$wine_work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  wine_xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$wine_work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -1 "$wine_work/display")"
  export WINEPREFIX="$wine_work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # The Russian locale the tests' Windows programs run in (tests/CMakeLists.txt sets LC_ALL for them:
  # Wine takes the UI language from it alone), made here so that file names stay UTF-8 on a system
  # without it. Only LOCPATH is set for the whole run: the build's own tools keep their language.
  mkdir -p "$wine_work/locale"
  localedef -i ru_RU -c -f UTF-8 "$wine_work/locale/ru_RU.UTF-8" >/dev/null 2>&1 || true
  [ -d "$wine_work/locale/ru_RU.UTF-8" ] && export LOCPATH="$wine_work/locale"
  local qt=${NBL_QT_MINGW:-$HOME/.cache/nbl/qt-6.4.2-mingw}
  export WINEPATH="$qt/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
  wineboot -i >/dev/null 2>&1
  # One server for the whole run, so that it is not started again for every program.
  wineserver -w
  wineserver -p
  # Wine's services start with the first program and live as long as the server: started here, they
  # hold no pipe of a caller's (ctest's), which would otherwise wait for them to close it.
  wine cmd /c exit >/dev/null 2>&1 </dev/null
}

wine_end() {
  WINEPREFIX="$wine_work/prefix" wineserver -k 2>/dev/null || true
  [ -n "$wine_xvfb" ] && kill "$wine_xvfb" 2>/dev/null || true
  rm -rf "$wine_work"
}
