#!/usr/bin/env bash
# The web page's tests: the fonts it was built with, then the page itself in
# headless Chromium (web_test.mjs, and draw_test.mjs for how it draws and
# tells the screen), with the DevTools client installed from the lock file.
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
# The journal in the page, once the program keeps a journal file (the native
# program's `vedo --journal` tells).
if VEDO_JOURNAL=/dev/null "$native/bin/vedo" --journal >/dev/null 2>&1; then
  node "$here/journal_web_test.mjs" "$web"
else
  echo "skipped journal_web_test.mjs: this vedo keeps no journal file"
fi
