# The dependency installer's decisions, against a fake PATH and a fake file
# root: what it would install, with or without sudo, what it says when it
# cannot, and one real run through a fake apt-get.
# Argument: the installer script.
set -euo pipefail
INSTALLER=$1
BASH_BIN=$(command -v bash)
source "$(dirname "$0")/../support/shell_checks.sh"
WORK=$SCRATCH

ALL_COMMANDS="g++ cmake ninja python3 tmux clang++ dpkg-shlibdeps lintian man groff apt-get"
ALL_HEADERS="ncursesw/curses.h gtest/gtest.h gmock/gmock.h benchmark/benchmark.h"
BUILD_PACKAGES="g++ cmake ninja-build python3 libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev"
INSTALL="env DEBIAN_FRONTEND=noninteractive apt-get install -y -q"

# machine UID COMMANDS HEADERS: a fresh fake machine with these commands on
# its PATH and these headers under its root.
machine() {
  local uid=$1 commands=$2 headers=$3 name
  rm -rf "$WORK/bin" "$WORK/root"
  mkdir -p "$WORK/bin" "$WORK/root/usr/include"
  printf '#!/bin/sh\necho %s\n' "$uid" >"$WORK/bin/id"
  ln -s "$(command -v env)" "$WORK/bin/env"
  for name in $commands; do
    printf '#!/bin/bash\necho "${0##*/} $*" >>"%s/log"\n' "$WORK" >"$WORK/bin/$name"
  done
  chmod +x "$WORK"/bin/*
  for name in $headers; do
    mkdir -p "$(dirname "$WORK/root/usr/include/$name")"
    : >"$WORK/root/usr/include/$name"
  done
  : >"$WORK/log"
}

# run ARGS...: the installer on the fake machine; its output in $OUT, its
# exit code in $RC.
run() {
  RC=0
  OUT=$(PATH="$WORK/bin" VEDO_DEPS_ROOT="$WORK/root" "$BASH_BIN" "$INSTALLER" "$@" 2>&1) || RC=$?
}

expect() {
  local rc=$1 out=$2
  [ "$RC" = "$rc" ] || fail "exit code $RC, expected $rc"
  [ "$OUT" = "$out" ] || fail "printed:
$OUT
expected:
$out"
}

without() {
  local list=$1 word
  shift
  for word in "$@"; do list=$(echo " $list " | sed "s| $word | |; s|^ *||; s| *$||"); done
  echo "$list"
}

CASE="nothing missing"
machine 0 "$ALL_COMMANDS" "$ALL_HEADERS"
run --dry-run test fuzz
expect 0 ""

CASE="a bare machine, as root"
machine 0 "apt-get" ""
run --dry-run
expect 0 "apt-get update -q
$INSTALL $BUILD_PACKAGES"

CASE="tmux only for the tests, clang only for fuzzing"
machine 0 "$(without "$ALL_COMMANDS" tmux clang++)" "$ALL_HEADERS"
run --dry-run build
expect 0 ""
run --dry-run test
expect 0 "apt-get update -q
$INSTALL tmux"
run --dry-run test fuzz
expect 0 "apt-get update -q
$INSTALL tmux clang"

CASE="the package tools for make deb and the tests only"
machine 0 "$(without "$ALL_COMMANDS" dpkg-shlibdeps lintian man)" "$ALL_HEADERS"
run --dry-run build
expect 0 ""
run --dry-run deb
expect 0 "apt-get update -q
$INSTALL dpkg-dev"
run --dry-run test
expect 0 "apt-get update -q
$INSTALL dpkg-dev lintian man-db"
CASE="Emscripten and the fonts for the web page; Chromium and npm to test it"
machine 0 "$ALL_COMMANDS" "$ALL_HEADERS"
WEB_PACKAGES="emscripten xfonts-terminus-dos xfonts-terminus"
run --dry-run web
expect 0 "apt-get update -q
$INSTALL $WEB_PACKAGES"
run --dry-run web test
expect 0 "apt-get update -q
$INSTALL $WEB_PACKAGES chromium npm"
machine 0 "$ALL_COMMANDS em++ chromium npm" "$ALL_HEADERS"
mkdir -p "$WORK/root/usr/share/fonts/X11/misc"
: >"$WORK/root/usr/share/fonts/X11/misc/ter-u16n_ibm866.pcf.gz"
run --dry-run web test
expect 0 "apt-get update -q
$INSTALL xfonts-terminus"
: >"$WORK/root/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz"
run --dry-run web test
expect 0 ""

CASE="one header missing"
machine 0 "$ALL_COMMANDS" "$(without "$ALL_HEADERS" gtest/gtest.h)"
run --dry-run test
expect 0 "apt-get update -q
$INSTALL libgtest-dev"

CASE="not root, with sudo"
machine 1000 "$(without "$ALL_COMMANDS" ninja) sudo" "$ALL_HEADERS"
run --dry-run
expect 0 "sudo apt-get update -q
sudo $INSTALL ninja-build"

CASE="not root, no sudo"
machine 1000 "$(without "$ALL_COMMANDS" ninja)" "$ALL_HEADERS"
run
[ "$RC" = 1 ] || fail "exit code $RC, expected 1"
grep -q "no sudo" <<<"$OUT" || fail "no word of sudo: $OUT"
grep -q "apt-get install ninja-build" <<<"$OUT" || fail "no word of what to install: $OUT"
[ ! -s "$WORK/log" ] || fail "ran: $(cat "$WORK/log")"

CASE="no apt-get"
machine 0 "$(without "$ALL_COMMANDS" apt-get cmake)" "$ALL_HEADERS"
run
[ "$RC" = 1 ] || fail "exit code $RC, expected 1"
grep -q "no apt-get" <<<"$OUT" || fail "no word of apt-get: $OUT"

# A real run: the fake apt-get puts cmake in place, as the package would.
CASE="installs what is missing"
machine 0 "$(without "$ALL_COMMANDS" cmake)" "$ALL_HEADERS"
cat >>"$WORK/bin/apt-get" <<FAKE
if [ "\$1" = install ]; then printf '#!/bin/sh\n' >"$WORK/bin/cmake"; $(command -v chmod) +x "$WORK/bin/cmake"; fi
FAKE
run test
[ "$RC" = 0 ] || fail "exit code $RC: $OUT"
[ "$(cat "$WORK/log")" = "apt-get update -q
apt-get install -y -q cmake" ] || fail "apt-get ran as: $(cat "$WORK/log")"

CASE="apt-get leaves it missing"
machine 0 "$(without "$ALL_COMMANDS" cmake)" "$ALL_HEADERS"
run
[ "$RC" = 1 ] || fail "exit code $RC, expected 1"
grep -q "still missing after apt-get: cmake" <<<"$OUT" || fail "no word of what is missing: $OUT"

CASE="apt-get fails"
machine 0 "$(without "$ALL_COMMANDS" cmake apt-get)" "$ALL_HEADERS"
printf '#!/bin/sh\nexit 100\n' >"$WORK/bin/apt-get"
chmod +x "$WORK/bin/apt-get"
run
[ "$RC" = 1 ] || fail "exit code $RC, expected 1"
grep -q "apt-get failed; install cmake yourself" <<<"$OUT" || fail "no word of the failure: $OUT"

checks_done
echo "install-deps test passed"
