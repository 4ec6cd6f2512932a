#!/usr/bin/env bash
# The web page's tests: the fonts it was built with, then the page itself in
# headless Chromium (web_test.mjs; draw_test.mjs, how it draws and tells
# the screen; journal_test.mjs and journal_web_test.mjs, the journal in its
# storage and the progress window after a reload), with the DevTools client
# installed from the lock file.
#   run_web_tests.sh NATIVE_BUILD WEB_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
native=$1
web=$2

python3 "$here/font_test.py" "$web/font.js"

# npm ci only when the lock file is newer than what is installed.
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --ignore-scripts)
fi
node "$here/web_test.mjs" "$native" "$web"
node "$here/draw_test.mjs" "$native" "$web"
node "$here/journal_test.mjs" "$native" "$web"
node "$here/journal_web_test.mjs" "$web"
node "$here/life_test.mjs" "$native" "$web"
