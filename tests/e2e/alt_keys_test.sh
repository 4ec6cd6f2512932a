# The real program in a tmux pane at 80 x 25: Alt chords, which the terminal
# sends as Esc and the key together, are keys the menu does not use; Esc
# alone still closes a column and leaves from the exit entry.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$(without_help "$1")

# send_then_settle KEYS...: sends the keys and waits until the program has
# read them, so that a check afterwards sees what they did.
send_then_settle() {
  local before
  before=$(bytes_read alt)
  keys "$@"
  wait_until "the keys read" has_read alt $((before + 2))
  sleep 0.2
}
alive() { kill -0 "$(pid_of alt)" 2>/dev/null; }

start alt 80 25 "$VEDO"
wait_until "the help file's problem box" screen_has "Проблемы с HELP-файлом"
keys Enter
wait_until "the top bar's help line" screen_has "Познакомит с программой VEDO"

keys Left
wait_until "the exit entry selected" screen_has "Выход из программы"
send_then_settle M-f
alive || fail "Alt-F on the exit entry ended the program"
send_then_settle -l $'\eи'
alive || fail "Esc-и ended the program"
screen_has "Использованная литература" && fail "Esc-и opened the sources screen"
screen_has "Выход из программы" || fail "the exit entry is no longer selected"

keys Right Right Enter
wait_until "the exercises column" screen_has "Средний ряд"
send_then_settle M-x
screen_has "Средний ряд" || fail "Alt-X closed the column"
keys Escape
wait_until "Esc closed the column" eval '! screen_has "Средний ряд"'

keys Left Left
wait_until "the exit entry selected again" screen_has "Выход из программы"
keys Escape
finished alt 0
e2e_done
