#!/bin/sh
# Runs a cross-compiled test program under Wine in the prefix PREFIX, from a fresh temporary
# folder, without a display, and exits with the program's status. Wine's server is stopped
# afterwards: the desktop process it started without a display would keep the prefix's later
# windows from opening.
#   run-under-wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -eu
export WINEPREFIX=$1 WINEDEBUG=-all
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0
env -u DISPLAY wine "$@" || status=$?
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
exit $status
