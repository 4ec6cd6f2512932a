# The real program in a tmux pane: an exercise stopped with Esc leaves one
# line in the journal under XDG_DATA_HOME, and `vedo --journal` prints it
# as CSV under its header; a journal that cannot be written (a directory
# in its place) costs one line on the help row of the results window and
# nothing else.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$1
JOURNAL="$XDG_DATA_HOME/vedo/journal"

# start_with NAME JOURNAL: the program in a directory of its own, with
# VEDO_JOURNAL set when JOURNAL is not empty.
start_with() {
  mkdir -p "$E2E_DIR/work-$1"
  start "$1" 80 25 sh -c 'cd "$1" && if [ -n "$2" ]; then export VEDO_JOURNAL="$2"; fi && exec "$3"' \
    sh "$E2E_DIR/work-$1" "$2" "$VEDO"
}

# A few right keys of the first middle-row exercise, then Esc: the results.
short_exercise() {
  to_exercise "$CASE"
  keys -l "ожы в"
  wait_until "the typed keys in the typing pane" eval 'screen | grep -q "^          ожы в"'
  keys Escape
  wait_until "the results window" screen_has "символов"
}

quit() {
  keys Enter
  wait_until "the results window closed" eval '! screen_has "символов"'
  wait_until "the exercises submenu back" screen_has "Средний ряд"
  keys Escape
  wait_until "the exercises submenu closed" eval '! screen_has "Средний ряд"'
  keys Right Right Right Right Enter
}

start_with written ""
short_exercise
row 25 | grep -q "Журнал" && fail "a journal written shows a note: $(row 25)"
quit
finished written 0
[ -f "$JOURNAL" ] || fail "no journal at $JOURNAL"
[ "$(wc -l <"$JOURNAL")" = 1 ] || fail "not one line: $(cat "$JOURNAL")"
grep -q '^{"v":1,"time":"[0-9T:-]*Z","lang":"ru","file":"job1a.rus","lines":1,"chars":6,' \
  "$JOURNAL" || fail "the line is not the run's: $(cat "$JOURNAL")"
grep -q '"о":\[1,0,1,[0-9]*\]' "$JOURNAL" || fail "no figures for о: $(cat "$JOURNAL")"
[ -z "$(ls -A "$E2E_DIR/work-written")" ] || fail "files left in the working directory"

csv=$("$VEDO" --journal </dev/null) || fail "vedo --journal failed"
[ "$(printf '%s\n' "$csv" | wc -l)" = 2 ] || fail "not a header and one row: $csv"
printf '%s\n' "$csv" | head -n 1 | grep -q '^time,name,lang,file,' || fail "no header: $csv"
printf '%s\n' "$csv" | sed -n 2p | grep -q ',ru,job1a.rus,0,no,1,6,' || fail "the row: $csv"

mkdir -p "$E2E_DIR/in-the-way"
start_with unwritable "$E2E_DIR/in-the-way"
short_exercise
wait_until "the note on the help row" eval 'row 25 | grep -q "Журнал занятий не записан: на его месте каталог"'
quit
finished unwritable 0
[ -z "$(ls -A "$E2E_DIR/in-the-way")" ] || fail "the directory in the way was changed"

e2e_done
