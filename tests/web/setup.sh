#!/bin/sh
# Installs the web tests' node packages as the lockfile pins them (npm ci), once per lockfile.
# Chromium comes from Debian, so puppeteer downloads no browser of its own.
set -eu
cd "$(dirname "$0")"
if cmp -s package-lock.json node_modules/.zurvo-installed-lock 2>/dev/null; then exit 0; fi
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json node_modules/.zurvo-installed-lock
