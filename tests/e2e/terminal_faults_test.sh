# The real program in a tmux pane against what a terminal and its user can
# do to it: a stop it does not see, then the shell's modes and output, then
# a continue; a paste of 200 Enters; a terminal that cannot move the cursor.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$(without_help "$1")

stopped() { [ "$(awk '{ print $3 }' "/proc/$(pid_of "$1")/stat")" = T ]; }
# The screen with its colours, without the waiting spinner, which turns on
# its own.
still_screen() { screen -e | tr -d '|/\\-'; }

leave_problem_box() {
  wait_until "the help file's problem box" screen_has "Проблемы с HELP-файлом"
  keys Enter
  wait_until "the menu" screen_has "Познакомит с программой VEDO"
}

# SIGSTOP from outside: the shell takes the terminal meanwhile, sets its own
# line mode with echo and writes onto the screen. Continued, the program
# has its raw mode back and the whole screen as it was.
start stop 80 25 "$VEDO"
leave_problem_box
tty=$(t display -p -t stop '#{pane_tty}')
before=$(shown)
kill -STOP "$(pid_of stop)"
wait_until "the program stopped" stopped stop
stty -F "$tty" sane
printf '\n[1]+  Stopped                 vedo\n$ fg\n' >"$tty"
kill -CONT "$(pid_of stop)"
raw() { stty -F "$tty" -a | grep -qw -- -icanon && stty -F "$tty" -a | grep -qw -- -echo; }
wait_until "raw mode again" raw
wait_until "the screen as it was" eval 'test "$(shown)" = "$before"'
taken_over || fail "alternate screen or mouse reports not set again"
[ "$(t display -p -t stop '#{cursor_flag}')" = 0 ] || fail "the cursor is shown"
keys Right Right Down
wait_until "arrow keys taken as keys" screen_has "Число печатаемых строк"
kill -TERM "$(pid_of stop)"
finished stop 143

# 200 Enters pasted on " Знакомство ": each opens or closes a problem box.
# Fifteen are kept as on the PC, so the program settles within a few
# seconds, and a key typed after that is taken.
start paste 80 25 "$VEDO"
leave_problem_box
read_before=$(bytes_read paste)
started=$(date +%s%N)
keys $(printf 'Enter %.0s' $(seq 200))
wait_until "the paste read" has_read paste $((read_before + 200))
settled() {
  local first
  first=$(still_screen)
  for _ in 1 2 3 4; do
    sleep 0.25
    [ "$(still_screen)" = "$first" ] || return 1
  done
}
wait_until "the paste replayed" settled
# Replayed in full it takes half a minute; the second of stillness counts in.
elapsed=$((($(date +%s%N) - started) / 1000000))
echo "the paste settled after $elapsed ms"
[ "$elapsed" -le 10000 ] || fail "the paste held the program for $elapsed ms"
settled_screen=$(still_screen)
keys Enter
wait_until "the key typed after the paste" eval 'test "$(still_screen)" != "$settled_screen"'
kill -TERM "$(pid_of paste)"
finished paste 143

# A terminal that cannot move the cursor, and one that moves it otherwise
# than by the ANSI sequence: one line on standard error that names TERM,
# exit code 1, and nothing sent to the terminal.
for term in dumb vt52; do
  start "$term" 80 25 env TERM=$term "$VEDO"
  finished "$term" 1
  grep -q "TERM=$term" "$E2E_DIR/$term/stderr" ||
    fail "no message naming TERM: $(cat "$E2E_DIR/$term/stderr")"
  [ "$(wc -l <"$E2E_DIR/$term/stderr")" = 1 ] || fail "$term: more than one line on standard error"
  [ -z "$(screen | tr -d ' \n')" ] || fail "$term: the terminal was written to: $(screen)"
done

e2e_done
