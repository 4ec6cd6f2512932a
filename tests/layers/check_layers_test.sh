#!/usr/bin/env bash
# The layer checker on small source trees: a clean one passes; an include
# against the order (help on the menu among them), an include circle, a
# folder outside the order and an include of a file that is not there each
# fail with the fault named; the help file may include only the platform.
set -u
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

reset_tree() {
  rm -rf "$tree/src"
  mkdir -p "$tree/src/platform" "$tree/src/toolkit" "$tree/src/menu" "$tree/src/help" \
    "$tree/src/app"
  printf '#pragma once\n' >"$tree/src/platform/screen.h"
  printf '#include "platform/screen.h"\n' >"$tree/src/platform/screen.cpp"
  printf '#pragma once\n#include "platform/screen.h"\n' >"$tree/src/toolkit/window.h"
  printf '#include "toolkit/window.h"\n' >"$tree/src/menu/menu.cpp"
  printf '#include "toolkit/window.h"\n' >"$tree/src/help/help.cpp"
  printf '#pragma once\n' >"$tree/src/menu/menu.h"
  printf '#include "menu/menu.h"\n' >"$tree/src/app/settings.cpp"
}

# expect <name> <exit code> <text the output must hold, or "">
expect() {
  local name=$1 code=$2 text=$3 output status
  output=$(python3 "$checker" "$tree/src" 2>&1)
  status=$?
  if [[ $status -ne $code ]] || [[ -n $text && $output != *"$text"* ]]; then
    echo "FAIL $name: exit $status (wanted $code), output:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

reset_tree
expect "clean tree" 0 ""

reset_tree
printf '#include "toolkit/window.h"\n' >>"$tree/src/platform/screen.cpp"
expect "platform includes toolkit" 1 "platform/screen.cpp:2: 'platform' may not include \"toolkit/window.h\""

reset_tree
printf '#include "app/settings.h"\n' >"$tree/src/help/help.h"
printf '#pragma once\n' >"$tree/src/app/settings.h"
expect "help includes app (help sits beside app)" 1 "'help' may not include \"app/settings.h\""

reset_tree
printf '#include "menu/menu.h"\n' >>"$tree/src/help/help.cpp"
expect "help includes the menu (help sits on the toolkit)" 1 "help/help.cpp:2: 'help' may not include \"menu/menu.h\""

reset_tree
mkdir -p "$tree/src/help/file"
printf '#pragma once\n#include "platform/screen.h"\n' >"$tree/src/help/file/reader.h"
printf '#include "help/file/reader.h"\n' >>"$tree/src/help/help.cpp"
expect "help reads the help file" 0 ""
printf '#include "toolkit/window.h"\n' >>"$tree/src/help/file/reader.h"
expect "the help file includes a window (the compiler would link it)" 1 \
  "help/file/reader.h:3: 'help/file' may not include \"toolkit/window.h\""
expect "the fault names the help file's place in the order" 1 "help -> help/file -> platform"

reset_tree
printf '#pragma once\n#include "menu/menu_b.h"\n' >"$tree/src/menu/menu_a.h"
printf '#pragma once\n' >"$tree/src/menu/menu_b.h"
printf '#include "menu/menu_a.h"\n' >"$tree/src/menu/menu_b.cpp"
expect "circle through a source" 1 "include circle: menu/menu_a <-> menu/menu_b"

reset_tree
mkdir -p "$tree/src/keyboard"
printf '#pragma once\n' >"$tree/src/keyboard/picture.h"
expect "folder outside the order" 1 "folder 'keyboard' has no place in the layer order"

reset_tree
printf '#include "menu/missing.h"\n' >>"$tree/src/app/settings.cpp"
expect "missing file" 1 "\"menu/missing.h\" is not a file under the source root"

exit $((failures > 0))
