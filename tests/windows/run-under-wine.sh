#!/bin/sh
# Runs a cross-compiled test program under Wine in the prefix PREFIX, from a fresh temporary
# folder, and exits with the program's status.
#   run-under-wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -eu
export WINEPREFIX=$1 WINEDEBUG=-all
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0
env -u DISPLAY wine "$@" || status=$?
exit $status
