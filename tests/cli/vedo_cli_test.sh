# The program's command line without a terminal: --help and --version
# answer on standard output with status 0, or status 1 with a message when
# it cannot take them; anything else is refused with one line and a hint to
# --help on standard error, status 2; no argument starts as always, here
# refusing a missing terminal.
# Arguments: the vedo binary, the version it is built as.
set -u
VEDO=$1
VERSION=$2
. "$(dirname "$0")/../support/shell_checks.sh"
OUT=$SCRATCH

# run ARGS...: the program with no terminal anywhere; status in $rc.
run() {
  "$VEDO" "$@" </dev/null >"$OUT/out" 2>"$OUT/err"
  rc=$?
}

CASE=help
run --help
[ "$rc" = 0 ] || fail "status $rc"
[ ! -s "$OUT/err" ] || fail "wrote on stderr: $(cat "$OUT/err")"
head -n 1 "$OUT/out" | grep -qx 'Usage: vedo \[--help | --version\]' || fail "no usage line"
# What a newcomer looks for: the keys, the files, the environment.
for needed in 'Ctrl-\' 'Ctrl-Break' 'vedo.HLP' 'vedo.res' 'share/vedo/' 'VEDO_NO_MOUSE' 'TERM' \
  'Параметры -> Предлагаемый текст'; do
  grep -qF -- "$needed" "$OUT/out" || fail "usage does not mention $needed"
done
# Lines fit a terminal, but for a path named on a line of its own (this
# copy's data directory, the journal), which may be as long as it is.
wide() {
  awk 'length($0) > 79 && !/^ +\/[^ ]*$/ && !/^ +\/[^ ]*, then along PATH$/' "$OUT/out"
}
[ "$(wide)" = "" ] || fail "usage lines wider than a terminal: $(wide)"
HOME=/home/$(printf 'a%.0s' $(seq 1 50)) run --help
[ "$(wide)" = "" ] || fail "a long home makes usage lines wider than a terminal: $(wide)"

CASE=version
run --version
[ "$rc" = 0 ] || fail "status $rc"
[ "$(cat "$OUT/out")" = "vedo $VERSION" ] || fail "printed: $(cat "$OUT/out")"
[ ! -s "$OUT/err" ] || fail "wrote on stderr: $(cat "$OUT/err")"

for bad in '--bogus:unknown option' '-h:unknown option' 'jobtext.rus:unexpected argument' \
  '--help extra:unexpected argument' '--version --help:unexpected argument'; do
  args=${bad%%:*}
  CASE="refused: $args"
  # shellcheck disable=SC2086
  run $args
  [ "$rc" = 2 ] || fail "status $rc"
  [ ! -s "$OUT/out" ] || fail "wrote on stdout"
  first=$(head -n 1 "$OUT/err")
  case $first in
    "vedo: ${bad#*:} '"*"'") ;;
    *) fail "first line: $first" ;;
  esac
  sed -n 2p "$OUT/err" | grep -qx "Try 'vedo --help' for more." || fail "no hint after the line"
  [ "$(wc -l <"$OUT/err")" = 2 ] || fail "more than the line and the hint: $(cat "$OUT/err")"
done

# An answer that cannot be written is a failure, told on stderr.
for option in --help --version; do
  CASE="$option to a full disk"
  if [ -w /dev/full ]; then
    "$VEDO" "$option" </dev/null >/dev/full 2>"$OUT/err"
    rc=$?
    [ "$rc" = 1 ] || fail "status $rc"
    grep -qx 'vedo: standard output: No space left on device' "$OUT/err" || fail "told: $(cat "$OUT/err")"
  fi
  CASE="$option to a closed standard output"
  "$VEDO" "$option" </dev/null >&- 2>"$OUT/err"
  rc=$?
  [ "$rc" = 1 ] || fail "status $rc"
  grep -q '^vedo: standard output: ' "$OUT/err" || fail "told: $(cat "$OUT/err")"
done

CASE="no argument"
run
[ "$rc" = 1 ] || fail "status $rc"
grep -q "terminal" "$OUT/err" || fail "no word about the terminal: $(cat "$OUT/err")"

checks_done
echo "command-line test passed"
