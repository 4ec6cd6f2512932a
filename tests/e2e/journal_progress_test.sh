# The progress window and the drill on journals the real program reads and
# writes: a planted journal whose weakest letter is ю gives a drill whose
# header names ю first; two exercises typed into a fresh journal show as two
# bars.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/exercise_lib.sh"
VEDO=$1
export LC_ALL=C.UTF-8

planted="$E2E_DIR/planted.jsonl"
# One run of 618 keys: ю wrong half the time, о and а seldom.
cat >"$planted" <<'JOURNAL'
{"v":1,"time":"2027-01-03T10:00:00Z","name":"","lang":"ru","file":"job1c.rus","line":0,"capitals":false,"lines":5,"chars":600,"errors":18,"seconds":60.0,"wpm":30,"points":100,"letters":{"ю":[30,15,30,30000],"а":[300,1,300,60000],"о":[270,2,270,50000]},"wrong":[["ю","б",15],["о","р",2],["а","ф",1]]}
JOURNAL
VEDO_JOURNAL="$planted" "$VEDO" --journal >/dev/null || fail "vedo --journal cannot read the planted journal"

# run_in NAME JOURNAL: the program in an empty directory of its own with the journal given.
run_in() {
  mkdir -p "$E2E_DIR/$1-work"
  start "$1" 80 25 sh -c 'cd "$1" && exec env VEDO_JOURNAL="$2" "$3"' sh "$E2E_DIR/$1-work" "$2" "$VEDO"
  wait_until "the start" eval 'screen_has "Проблемы с HELP-файлом" || screen_has "Познакомит"'
  if screen_has "Проблемы с HELP-файлом"; then keys Enter; fi
  wait_until "the menu" screen_has "Познакомит с программой VEDO"
}

quit() {
  sleep "$ESC_DELAY"
  keys -l "В"
  finished "$1" 0
}

# The planted journal: the drill's header names ю first.
run_in drill "$planted"
keys -l "У"
wait_until "the exercises submenu" screen_has "Трудные буквы"
keys -l "Т"
wait_until "the drill's header" screen_has "Трудные буквы: ю о а"
keys Escape
wait_until "the menu back" eval '! screen_has "вводимого" && screen_has "Языковые термины"'
keys Escape
wait_until "the submenu closed" eval '! screen_has "Языковые термины"'
quit drill

# A fresh journal: two exercises, each its first line typed, then the window.
fresh="$E2E_DIR/fresh.jsonl"
run_in runs "$fresh"
keys -l "У"
wait_until "the exercises submenu" screen_has "Средний ряд"
for run in 1 2; do
  keys -l "С"
  wait_until "the middle-row submenu" screen_has "oooo..oooo"
  keys Enter
  wait_until "the sample pane ($run)" screen_has "Файл JOB1A.RUS"
  type_into "$(pane_text 7)" 16
  keys Escape
  wait_until "the results window ($run)" screen_has "Результаты"
  keys Enter
  wait_until "the menu back ($run)" eval '! screen_has "Результаты" && screen_has "Языковые термины"'
done
keys Escape
wait_until "the submenu closed" eval '! screen_has "Языковые термины"'
sleep "$ESC_DELAY"
keys -l "Р"
wait_until "the results submenu" screen_has "История занятий"
keys -l "И"
wait_until "the progress window" screen_has "═ История занятий ═"
screen_has "Упражнений: 2 " || fail "not two runs: $(row 18)"
# The bars stand in screen columns 8 and 9, on the chart's bottom row 13.
bottom=$(row 13)
[ "${bottom:7:1}" = "█" ] || [ "${bottom:7:1}" = "▄" ] || fail "no first bar: $bottom"
[ "${bottom:8:1}" = "█" ] || [ "${bottom:8:1}" = "▄" ] || fail "no second bar: $bottom"
[ "${bottom:9:1}" = " " ] || fail "a third bar: $bottom"
keys Escape
wait_until "the window closed" eval '! screen_has "═ История занятий ═"'
keys Escape
wait_until "the submenu closed" eval '! screen_has "Увидите последние результаты"'
quit runs
e2e_done
