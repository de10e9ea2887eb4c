#!/bin/sh
# Installs the node packages of the web tests and of `make bench-web` into the folder DEST, a
# build folder: npm ci from copies of package.json and package-lock.json, so that the source
# tree keeps only those two files. DEST also gets import-package.mjs, through which the scripts
# load the packages (tests/web/packages.mjs). npm runs again only when either file changed.
# Chromium comes from Debian, so puppeteer downloads no browser of its own.
#
#   tests/web/setup.sh DEST
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dest=${1:?usage: setup.sh DEST}
mkdir -p "$dest"
cp "$here/import-package.mjs" "$dest/import-package.mjs"
if cmp -s "$here/package.json" "$dest/node_modules/.zurvo-installed-package" &&
  cmp -s "$here/package-lock.json" "$dest/node_modules/.zurvo-installed-lock"; then
  exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$dest/"
cd "$dest"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
cp package.json node_modules/.zurvo-installed-package
cp package-lock.json node_modules/.zurvo-installed-lock
