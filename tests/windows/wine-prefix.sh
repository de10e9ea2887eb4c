#!/bin/sh
# A Wine prefix for one test run: `wine-prefix.sh make DIR` makes DIR afresh (without an X
# server: nothing is shown), `wine-prefix.sh end DIR` stops its wineserver and waits until it has
# gone.
set -eu
what=$1
export WINEPREFIX=$2 WINEDEBUG=-all
case $what in
  make)
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Without Wine's .NET and HTML engines, which it would offer to download.
    env -u DISPLAY WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot -i >/dev/null 2>&1
    wineserver -w
    test -f "$WINEPREFIX/system.reg" || { echo "wineboot made no prefix in $WINEPREFIX"; exit 1; }
    ;;
  end)
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    ;;
esac
