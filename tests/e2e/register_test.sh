# The real program in a tmux pane: a short exercise stopped with Esc, its
# result registered under a typed name, then the register listed; the file
# written is one record of 19 bytes with that name in CP866. A register that
# cannot be written ends the program with its run-time error, the terminal
# given back.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$1

# A row of the screen is exactly this text (capture-pane drops trailing blanks).
row_is() { screen | grep -qx -- "$1"; }

# start_in NAME [COMMAND...]: the program (or a command that runs it) in a
# directory of its own, where it writes its register, past the help file's
# problem box if the help file is not found.
start_in() {
  local name=$1
  shift
  [ $# -gt 0 ] || set -- "$VEDO"
  mkdir -p "$E2E_DIR/work-$name"
  cd "$E2E_DIR/work-$name"
  start "$name" 80 25 "$@"
  wait_until "the start" eval 'screen_has "Проблемы с HELP-файлом" || screen_has "Познакомит"'
  if screen_has "Проблемы с HELP-файлом"; then keys Enter; fi
  wait_until "the top bar's help line" screen_has "Познакомит с программой VEDO"
}

# The first middle-row exercise, a few right keys, then Esc; then the
# register entry of the results submenu, with the prompt for the name.
exercise_then_register() {
  keys Right Down
  wait_until "the exercises submenu" screen_has "Средний ряд"
  keys Enter
  wait_until "the middle-row submenu" screen_has "oooo..oooo"
  keys Enter
  wait_until "the typing pane" screen_has "Окно вводимого текста"
  keys -l "ожы в"
  wait_until "the typed keys in the typing pane" row_is "          ожы в"
  keys Escape
  wait_until "the results window" screen_has "символов"
  keys Enter
  wait_until "the results window closed" eval '! screen_has "символов"'
  wait_until "the exercises submenu back" screen_has "Средний ряд"

  keys Escape
  wait_until "the exercises submenu closed" eval '! screen_has "Средний ряд"'
  keys Right Right
  wait_until "the results entry selected" screen_has "Покажет результаты работы"
  keys Down
  wait_until "the results submenu" screen_has "Регистрация результата"
  keys Down Enter
  wait_until "the name prompt with the first name" screen_has "Ваше имя : Man"
}

start_in reg
exercise_then_register
keys -l "Петя"
wait_until "the typed name in place of the first" screen_has "Ваше имя : Петя"
keys Enter
wait_until "the register written" test -s vedo.res

# List it: the record under the headings, with the marker before it.
keys Down Enter
wait_until "the register window" screen_has "Имя      Очки    Cлова/мин    Ошибки"
screen | grep -q "‼     Петя  *[0-9][0-9]*  *[0-9][0-9]*  *0 " ||
  fail "the record line is not there: $(screen | sed -n 7p)"
keys Escape
wait_until "the register window closed" eval '! screen_has "Cлова/мин"'

keys Escape
sleep "$ESC_DELAY"
keys Right Right Enter
finished reg 0

# Length 4, "Петя" in CP866, six zero bytes, then the figures; no errors.
bytes=$(od -An -v -tx1 vedo.res | tr -d ' \n')
[ "${#bytes}" = 38 ] || fail "the register is not one record of 19 bytes: $bytes"
[ "${bytes:0:22}" = "048fa5e2ef000000000000" ] || fail "name bytes: ${bytes:0:22}"
[ "${bytes:30:8}" = "00000000" ] || fail "errors: ${bytes:30:8}"
ls -A | grep -qvx "vedo.res" && fail "files left beside the register: $(ls -A)"

# Another copy holds the register: after its wait this one says so on the
# bottom line until a key, and registers nothing; once the other lets go,
# the same entry registers (the name confirmed, no prompt). The holder here
# takes the lock with flock(1), the same kind of lock.
mkdir -p "$E2E_DIR/work-busy"
head -c 19 /dev/zero >"$E2E_DIR/work-busy/vedo.res"
# The lock goes with the open file, so the sleep that keeps it open holds it.
(cd "$E2E_DIR/work-busy" && exec 9<vedo.res && flock 9 && exec sleep 60) >/dev/null 2>&1 &
holder=$!
start_in busy
exercise_then_register
keys Enter
wait_until "the register busy on the prompt line" screen_has "Файл VEDO.RES занят"
[ "$(wc -c <vedo.res)" = 19 ] || fail "a held register was written"
kill "$holder"
wait "$holder" 2>/dev/null || true
keys Enter
wait_until "the menu's help line back" screen_has "Возможна запись результата в файл"
keys Enter
wait_until "the register written once the holder let go" eval 'test "$(wc -c <vedo.res)" = 38'
keys Escape
sleep "$ESC_DELAY"
keys Right Right Enter
finished busy 0
ls -A | grep -qvx "vedo.res" && fail "files left beside the register: $(ls -A)"

# A directory in the register's place cannot be created as a file: code 5.
start_in broken
mkdir vedo.res
exercise_then_register
keys Enter
finished broken 5
grep -qx "Runtime error 5: vedo.res: creating the results register failed" \
  "$E2E_DIR/broken/stderr" || fail "stderr: $(cat "$E2E_DIR/broken/stderr")"

# Under a file size limit of two blocks a full register with a long foreign
# tail cannot be written anew: code 101, the register as it was, nothing
# beside it.
mkdir -p "$E2E_DIR/work-limited"
head -c 190 /dev/zero >"$E2E_DIR/work-limited/vedo.res"
head -c 2000 /dev/zero | tr '\0' x >>"$E2E_DIR/work-limited/vedo.res"
start_in limited sh -c 'ulimit -f 2 && exec "$0"' "$VEDO"
exercise_then_register
keys Enter
finished limited 101
grep -qx "Runtime error 101: vedo.res: writing the results register failed" \
  "$E2E_DIR/limited/stderr" || fail "stderr: $(cat "$E2E_DIR/limited/stderr")"
[ "$(wc -c <vedo.res)" = 2190 ] && [ "$(head -c 190 vedo.res | tr -d '\0')" = "" ] ||
  fail "the register was changed"
ls -A | grep -qvx "vedo.res" && fail "files left beside the register: $(ls -A)"

# With no room at all for a file (ulimit -f 0), standard error a file too:
# the message cannot be written, but the program still ends with the status
# of its run-time error rather than by the signal of a file too large.
start_in nolimit sh -c 'ulimit -f 0 && exec "$0"' "$VEDO"
exercise_then_register
keys Enter
finished nolimit 101
[ -s vedo.res ] && fail "the register was written: $(wc -c <vedo.res) bytes"

# In a directory open to all with the sticky bit, a register that another
# user planted as a link to a file of ours is not followed: code 5 with the
# reason on standard error after the terminal is given back, the file as
# it was. (Only the superuser can plant a link as another user.)
if [ "$(id -u)" = 0 ]; then
  mkdir -p "$E2E_DIR/work-planted"
  chmod 1777 "$E2E_DIR/work-planted"
  printf precious >"$E2E_DIR/work-planted/victim"
  ln -s victim "$E2E_DIR/work-planted/vedo.res"
  chown -h nobody "$E2E_DIR/work-planted/vedo.res"
  start_in planted
  exercise_then_register
  keys Enter
  finished planted 5
  grep -qx "Runtime error 5: vedo.res: a symbolic link of another user in a directory open to all (world-writable, sticky) is not followed" \
    "$E2E_DIR/planted/stderr" || fail "stderr: $(cat "$E2E_DIR/planted/stderr")"
  [ "$(cat victim)" = precious ] || fail "the planted link's target was written"
fi

e2e_done
