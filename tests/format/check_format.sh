#!/bin/sh
# check_format.sh SOURCE_DIR CLANG_FORMAT: checks every C++ file that git tracks in SOURCE_DIR
# against its .clang-format; each file that would change is named with the lines concerned.
set -e
cd "$1"
files=$(git ls-files -- '*.cpp' '*.h')
if [ -z "$files" ]; then
  echo "no tracked C++ files in $1 (the check needs a git checkout)" >&2
  exit 1
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$2" --dry-run -Werror
