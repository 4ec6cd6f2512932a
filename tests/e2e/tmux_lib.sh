# Shared by the tmux end-to-end tests: a private tmux server that is killed
# on exit, panes that record the terminal's modes before and after the
# program, and polling instead of fixed sleeps.
set -euo pipefail

E2E_SOCKET="vedo-e2e-$$"
E2E_DIR=$(mktemp -d)
E2E_FAILED=0
# Each run of the tests keeps its journal in its own directory, never in
# the user's home.
unset VEDO_JOURNAL
export XDG_DATA_HOME="$E2E_DIR/data"

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

t() { tmux -L "$E2E_SOCKET" "$@"; }

# A key sent within the Esc delay (40 ms) after an Esc makes an Alt chord
# with it, as a terminal sends Alt; a script waits this long after an Esc
# whose effect it cannot see.
ESC_DELAY=0.1

# A failure names the case and shows the pane as it stood, to tell a slow
# machine from a wrong screen.
fail() {
  echo "FAIL [$CASE]: $*" >&2
  t capture-pane -p -t "$CASE" 2>/dev/null | sed 's/^/  | /' >&2 || true
  E2E_FAILED=1
}

# start NAME COLUMNS ROWS PROGRAM [ARGS...]: runs the program in a new
# session; its pid goes to $E2E_DIR/NAME/pid, its exit code to .../rc.
start() {
  local name=$1 columns=$2 rows=$3
  shift 3
  local dir="$E2E_DIR/$name"
  mkdir -p "$dir"
  cat >"$dir/run.sh" <<SCRIPT
ulimit -c 0
stty -g > "$dir/before"
sh -c 'echo \$\$ > "\$0"; exec "\$@"' "$dir/pid" "\$@" 2> "$dir/stderr"
echo \$? > "$dir/rc"
stty -g > "$dir/after"
exec cat
SCRIPT
  CASE=$name
  t new-session -d -s "$name" -x "$columns" -y "$rows" sh "$dir/run.sh" "$@"
  wait_until "the program started" test -s "$dir/pid"
}

# wait_until WHAT COMMAND...: polls for up to ten seconds. The command is
# run anew each time, but its words are expanded once, at the call: a check
# of a value that changes goes through eval '...'.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 200); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for: $what"
  return 1
}

# without_help VEDO: a copy of the program in a directory of its own, where
# no help file lies beside it, so that it starts without help.
without_help() {
  mkdir -p "$E2E_DIR/lone/bin"
  cp "$1" "$E2E_DIR/lone/bin/vedo"
  echo "$E2E_DIR/lone/bin/vedo"
}

screen() { t capture-pane -p -t "$CASE" "$@"; }

# The screen with its colours as the eye sees it, one token per cell: the
# program does not rewrite a blank whose foreground alone has changed.
E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
shown() { screen -e -N | python3 "$E2E_LIB_DIR/shown_cells.py"; }

# The whole 80 x 25 screen blank in light grey on blue: the only colours in
# the capture are 37 and 44, and every row is 80 blanks.
blue_screen() {
  local colours
  colours=$(screen -e | grep -o $'\e\\[[0-9;]*m' | sort -u | tr -d '\n' | cat -v)
  [ "$colours" = '^[[37m^[[44m' ] || [ "$colours" = '^[[37;44m' ] || return 1
  [ "$(screen -N | grep -c '^ \{80\}$')" = 25 ]
}

# The program has taken the terminal over: alternate screen, SGR mouse reports.
taken_over() { [ "$(t display -p -t "$CASE" '#{alternate_on} #{mouse_sgr_flag}')" = "1 1" ]; }

screen_has() { screen | grep -qF -- "$1"; }

# Keys sent to the pane of the current case, and row N of its screen.
keys() { t send-keys -t "$CASE" "$@"; }
row() { screen | sed -n "$1p"; }

# start_in_dir NAME DIRECTORY PROGRAM: the program in an 80 x 25 pane, started in
# the directory (made if missing).
start_in_dir() {
  mkdir -p "$2"
  start "$1" 80 25 sh -c 'cd "$1" && exec "$2"' sh "$2" "$3"
}

# to_exercise NAME: from the menu into the first middle-row exercise, where
# the program waits for a key with Ctrl-Break on.
to_exercise() {
  wait_until "the menu" screen_has "Познакомит с программой VEDO"
  t send-keys -t "$1" -l "У"
  wait_until "the exercises submenu" screen_has "Средний ряд"
  t send-keys -t "$1" -l "С"
  wait_until "the middle-row submenu" screen_has "oooo..oooo"
  t send-keys -t "$1" Enter
  wait_until "the sample pane" screen_has "Файл JOB1A.RUS"
}

pid_of() { cat "$E2E_DIR/$1/pid"; }

# How many bytes the program has read so far, from its terminal and files.
bytes_read() { awk '$1 == "rchar:" { print $2 }' "/proc/$(pid_of "$1")/io"; }
# has_read NAME COUNT: the program has read at least COUNT bytes so far.
has_read() { [ "$(bytes_read "$1")" -ge "$2" ]; }

# finished NAME EXPECTED_RC: the program ended with this code and left the
# terminal as it found it.
finished() {
  local name=$1 expected=$2 dir="$E2E_DIR/$1"
  CASE=$name
  wait_until "the program ended" test -s "$dir/after" || return 0
  [ "$(cat "$dir/rc")" = "$expected" ] || fail "exit code $(cat "$dir/rc"), expected $expected"
  cmp -s "$dir/before" "$dir/after" || fail "termios modes differ after the program"
  local modes
  modes=$(t display -p -t "$name" \
    '#{alternate_on} #{cursor_flag} #{wrap_flag} #{mouse_any_flag} #{mouse_button_flag} #{mouse_standard_flag} #{mouse_sgr_flag}')
  [ "$modes" = "0 1 1 0 0 0 0" ] ||
    fail "terminal not given back (alternate cursor wrap mouse-any/button/standard/sgr: $modes)"
}

e2e_done() {
  if [ "$E2E_FAILED" != 0 ]; then
    echo "end-to-end test failed" >&2
    exit 1
  fi
  echo "end-to-end test passed"
}
