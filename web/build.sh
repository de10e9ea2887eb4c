#!/bin/sh
# Builds the web edition's static site.
#
#   web/build.sh ZURVO_GLYPHS ZURVO_ICON ZURVO_PAGE_CONSTANTS BUILD_DIR SITE_DIR
#
# ZURVO_GLYPHS is the native zurvo-glyphs tool; it bakes the desktop's glyphs into a source file
# that Emscripten compiles with the game in BUILD_DIR. ZURVO_ICON is the native zurvo_icon tool,
# which draws the icons of the installed app. ZURVO_PAGE_CONSTANTS is the native
# zurvo_page_constants tool, which writes the numbers the page shares with the program. SITE_DIR
# receives the page, the program, the word list, the licences, the app's manifest and icons, the
# service worker that keeps them for offline play, and a gzip copy of each text file beside it
# (for servers that send precompressed files).
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
glyphs_tool=$1
icon_tool=$2
constants_tool=$3
build=$4
site=$5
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

# ZURVO_WERROR=ON in the environment (make, the tests) makes warnings errors here too.
emcmake cmake -S "$src" -B "$build/wasm" -DCMAKE_BUILD_TYPE=Release -DZURVO_WERROR="${ZURVO_WERROR:-OFF}" \
  -DZURVO_GLYPHS_SOURCE="$build/glyphs.cpp" -DZURVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build/wasm" -j1 --target zurvo zurvo_checked zurvo_web_exceptions \
  zurvo_web_heaviest_turn

# The page's and the worker's modules: the browser loads them by their imports. They go without
# their whole-line comments, which are two fifths of their packed size, the bytes a slow
# connection waits for before the first picture; nothing else of them changes (none of them
# has a text that spans lines, where a line could begin with //).
modules="zurvo-page.js zurvo-access.js zurvo-names.js zurvo-fit.js zurvo-keys.js zurvo-worker.js
  zurvo-word-list.js"
for m in $modules; do sed '/^[[:space:]]*\/\//d' "$src/web/$m" >"$site/$m"; done
cp "$build/wasm/zurvo.js" "$build/wasm/zurvo.wasm" "$src/data/ZURVOD.TXT" "$site/"
# The numbers the page shares with the program come from the program's C++ definitions: a
# module of the page's, and the picture's size in the page's style.
"$constants_tool" "$site/zurvo-constants.js" "$build/page-constants.sed"
sed -f "$build/page-constants.sed" "$src/web/index.html" >"$site/index.html"
if grep -q '@[A-Z_]*@' "$site/index.html"; then
  echo "web/build.sh: index.html names a number the program does not give" >&2
  exit 1
fi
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

# The app's icons, drawn by the same tool as the desktop's.
"$icon_tool" "$build/icons" 32 192 512 >/dev/null
cp "$build/icons/hicolor/32x32/apps/zurvo.png" "$site/icon-32.png"
cp "$build/icons/hicolor/192x192/apps/zurvo.png" "$site/icon-192.png"
cp "$build/icons/hicolor/512x512/apps/zurvo.png" "$site/icon-512.png"
cp "$src/web/manifest.webmanifest" "$site/"

# The files the offline copy keeps: the one list of them. The service worker is generated with
# each file's SHA-256 (it takes a version only when every file it fetched matches) and the
# version's name, a digest of those and of the worker itself, so any change makes a new cache.
# Then a gzip copy beside each text file.
# The word list is kept plain and packed: the game's worker fetches the packed copy and unpacks
# it itself, where the browser can (see zurvo-worker.js).
kept="index.html $modules zurvo-constants.js zurvo.js zurvo.wasm ZURVOD.TXT ZURVOD.TXT.gz
  manifest.webmanifest icon-32.png icon-192.png icon-512.png"
finish_site() {
  gzip -9 -n -c "$1/ZURVOD.TXT" >"$1/ZURVOD.TXT.gz"
  (cd "$1" && sha256sum $kept) >"$build/kept.sha256"
  version=$(cat "$build/kept.sha256" "$src/web/sw.js" | sha256sum | cut -c1-16)
  awk -v version="$version" -v list="$build/kept.sha256" '
    /@FILES@/ {
      print "const Files = {"
      n = 0
      while ((getline line < list) > 0) {
        split(line, f, " ")
        sub(/^\*/, "", f[2])
        if (n++) print ","
        printf "  \"%s\": \"%s\"", f[2], f[1]
      }
      print "\n};"
      next
    }
    { gsub(/@VERSION@/, version); print }' "$src/web/sw.js" >"$1/sw.js"
  for f in $kept LICENSES.txt sw.js; do
    # Pictures are packed already; the word list's gzip copy was made first, being kept itself.
    case $f in *.png | *.gz | ZURVOD.TXT) continue ;; esac
    gzip -9 -n -c "$1/$f" >"$1/$f.gz"
  done
}
finish_site "$site"

# The same site with the program's checked build (zurvo_checked), for the tests.
rm -rf "$build/checked-site"
mkdir -p "$build/checked-site"
for f in $kept LICENSES.txt; do cp "$site/$f" "$build/checked-site/"; done
cp "$build/wasm/checked/zurvo.js" "$build/wasm/checked/zurvo.wasm" "$build/checked-site/"
finish_site "$build/checked-site"

# The check that exceptions work in this build, for the tests, and the heaviest turn, for the
# benchmark; not part of the site.
mkdir -p "$build/checks"
cp "$build"/wasm/zurvo_web_exceptions.* "$build"/wasm/zurvo_web_heaviest_turn.* "$build/checks/"
echo "The site is in $site"
