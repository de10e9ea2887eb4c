#!/bin/sh
# Builds the web edition's static site.
#
#   web/build.sh ZURVO_GLYPHS BUILD_DIR SITE_DIR
#
# ZURVO_GLYPHS is the native zurvo-glyphs tool; it bakes the desktop's glyphs into a source file
# that Emscripten compiles with the game in BUILD_DIR. SITE_DIR receives the page, the program,
# the word list, the licences and a gzip copy of each text file beside it (for servers that
# send precompressed files).
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
glyphs_tool=$1
build=$2
site=$3
mkdir -p "$build" "$site"

# Only the cores the caller allows: Emscripten's optimiser would otherwise take all of them.
export BINARYEN_CORES="${BINARYEN_CORES:-1}" EMCC_CORES="${EMCC_CORES:-1}"
# Emscripten's JavaScript tools need Debian's node modules (acorn) when node is not Debian's own.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

font=$("$glyphs_tool" "$build/glyphs.new.cpp")
if ! cmp -s "$build/glyphs.new.cpp" "$build/glyphs.cpp"; then
  mv "$build/glyphs.new.cpp" "$build/glyphs.cpp"
else
  rm "$build/glyphs.new.cpp"
fi

emcmake cmake -S "$src" -B "$build/wasm" -DCMAKE_BUILD_TYPE=Release \
  -DZURVO_GLYPHS_SOURCE="$build/glyphs.cpp" -DZURVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build/wasm" -j1 --target zurvo zurvo_web_exceptions zurvo_web_heaviest_turn

cp "$src/web/index.html" "$src/web/zurvo-page.js" "$build/wasm/zurvo.js" "$build/wasm/zurvo.wasm" \
  "$src/data/ZURVOD.TXT" "$site/"
# The licences of what the site carries: the glyphs are drawn from the font, the word list is
# the project's.
{
  echo "Zurvo, the web edition. The game's glyphs are images of the font $(basename "$font")."
  echo
  echo "=== The font ($font) ==="
  package=$(dpkg -S "$font" 2>/dev/null | head -n1 | cut -d: -f1 || true)
  if [ -n "$package" ] && [ -r "/usr/share/doc/$package/copyright" ]; then
    cat "/usr/share/doc/$package/copyright"
  else
    echo "(no licence file found for $font)"
  fi
  echo
  echo "=== The word list (ZURVOD.TXT) ==="
  cat "$src/data/LICENSE"
} >"$site/LICENSES.txt"

for f in index.html zurvo-page.js zurvo.js zurvo.wasm ZURVOD.TXT LICENSES.txt; do
  gzip -9 -n -c "$site/$f" >"$site/$f.gz"
done
# The check that exceptions work in this build, for the tests, and the heaviest turn, for the
# benchmark; not part of the site.
mkdir -p "$build/checks"
cp "$build"/wasm/zurvo_web_exceptions.* "$build"/wasm/zurvo_web_heaviest_turn.* "$build/checks/"
echo "The site is in $site"
