# The terminal console through the probe: a run-time error, crashes and
# other ending signals give the terminal back; keys and the mouse arrive as
# PC key words through tmux; the cursor shows where the program puts it.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
PROBE=$2/bin/vedo_console_probe

start runerror 80 25 "$PROBE" runerror 42
wait_until "the blue screen" blue_screen
t send-keys -t runerror x
finished runerror 42
grep -qx "Runtime error 42" "$E2E_DIR/runerror/stderr" || fail "no run-time error report on stderr"

for crash in segv:139 abort:134; do
  name=${crash%%:*}
  start "$name" 80 25 "$PROBE" "$name"
  wait_until "the blue screen" blue_screen
  t send-keys -t "$name" x
  finished "$name" "${crash##*:}"
done

# Signals the program has no use for still give the terminal back: SIGQUIT
# dumps core (none is written here), SIGUSR1 just ends the program.
for signal in QUIT:131 USR1:138; do
  name=${signal%%:*}
  start "$name" 80 25 "$PROBE" keys
  wait_until "the terminal taken over" taken_over
  kill "-$name" "$(pid_of "$name")"
  finished "$name" "${signal##*:}"
done

# Centred in a larger pane: row 1 of the screen is pane row 3, column 1 is 11.
start keys 100 30 "$PROBE" keys
wait_until "the terminal taken over" taken_over
t send-keys -t keys Up C-Left M-F1 Home End BSpace
# Ctrl-Break empties the key buffer, as on the PC: it comes once the keys
# before it have been read.
wait_until "the first key words" screen_has "4800 7300 6800 4700 4F00 0E08"
t send-keys -t keys 'C-\' z 'ж'
t send-keys -t keys -l $'\e[<0;20;10M\e[<0;20;10m'
expected="4800 7300 6800 4700 4F00 0E08 0000 2C7A 00A6 EF00"
wait_until "the key words" screen_has "$expected"
[ "$(screen | sed -n 3p)" = "          $expected" ] || fail "key words not at screen row 1: $(screen | sed -n 3p)"
[ "$(screen | sed -n 4p | tr -d ' ')" = "10,8" ] || fail "mouse cell not 10,8: $(screen | sed -n 4p)"
t send-keys -t keys Escape
finished keys 0

start cursor 80 25 "$PROBE" cursor
cursor_at() { [ "$(t display -p -t cursor '#{cursor_flag} #{cursor_x} #{cursor_y}')" = "$1" ]; }
wait_until "the cursor at column 10, row 5" cursor_at "1 9 4"
t send-keys -t cursor x
finished cursor 0

e2e_done
