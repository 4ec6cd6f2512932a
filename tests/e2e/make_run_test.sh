# `make run` as a newcomer types it: it builds only what running needs (no
# test, benchmark or fuzz target), starts the program, and a Ctrl-Break end
# (status 130, as an interrupt) is no error of make, while a real failure
# still is.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$1
BUILD_DIR=$(cd "$2" && pwd)
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
# This test may itself run under make: the inner make is a make of its own.
unset MAKEFLAGS MFLAGS MAKELEVEL
MAKE_RUN=(make --no-print-directory -C "$SOURCE_DIR" run BUILD="$BUILD_DIR" JOBS=2)

CASE=dry-run
plan=$(make -n "${MAKE_RUN[@]:1}")
builds=$(grep -E '(^| )cmake --build ' <<<"$plan") || fail "make -n run builds nothing: $plan"
if grep -qv -- '--target' <<<"$builds"; then fail "make -n run builds every target"; fi
targets=$(grep -oE -- '--target( [A-Za-z0-9_]+)+' <<<"$builds" | sed 's/--target//')
[ -n "$targets" ] || fail "no target named in: $builds"
# Everything ninja would run for those targets, from a clean build.
# shellcheck disable=SC2086
commands=$(ninja -C "$BUILD_DIR" -t commands $targets)
for needed in bin/vedo bin/vedohelp share/vedo/vedo.HLP share/vedo/job1a.rus; do
  grep -qF -- "$needed" <<<"$commands" || fail "make run does not build $needed"
done
extra=$(grep -E 'vedo_tests|vedo_bench|vedo_console_probe|_fuzz|gtest|benchmark|/tests/|/bench/' \
  <<<"$commands" || true)
[ -z "$extra" ] || fail "make run builds tests or benchmarks: $(head -n 3 <<<"$extra")"

# The program itself ends on Ctrl-Break as an interrupted program does.
start direct 80 25 "$VEDO"
to_exercise direct
t send-keys -t direct 'C-\'
finished direct 130

# Under make run that end is no error.
start makerun 80 25 "${MAKE_RUN[@]}"
to_exercise makerun
t send-keys -t makerun 'C-\'
finished makerun 0
screen_has "^C" || fail "no ^C line after the break"
if screen_has "Error"; then fail "make reports an error: $(screen | grep Error)"; fi

# A program that cannot start is still make's error.
start dumb 80 25 env TERM=dumb "${MAKE_RUN[@]}"
finished dumb 2
grep -qF "Error 1" "$E2E_DIR/dumb/stderr" || fail "make names no error: $(cat "$E2E_DIR/dumb/stderr")"

e2e_done
