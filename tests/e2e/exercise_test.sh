# The real program in a tmux pane, started in an empty directory so that the
# exercise comes from the staged data: a few lines of the first middle-row
# exercise typed, one of them with a wrong key, Esc, the results window and
# its chart, and the menu back with the exercises submenu open.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/exercise_lib.sh"
VEDO=$1
export LC_ALL=C.UTF-8

start_in_dir ex "$E2E_DIR/work" "$VEDO"
wait_until "the start" eval 'screen_has "Проблемы с HELP-файлом" || screen_has "Познакомит"'
if screen_has "Проблемы с HELP-файлом"; then keys Enter; fi
wait_until "the menu" screen_has "Познакомит с программой VEDO"

keys -l "У"
wait_until "the exercises submenu" screen_has "Средний ряд"
keys -l "С"
wait_until "the middle-row submenu" screen_has "oooo..oooo"
keys Enter
wait_until "the sample pane" screen_has "Файл JOB1A.RUS"
screen_has "Окно вводимого текста" || fail "typing pane missing"
row 3 | grep -qF "Ф Ы В А П Р О Л Д Ж Э" || fail "keyboard picture missing: $(row 3)"

first=$(pane_text 7)
[ -n "$first" ] || fail "no first line in the sample pane"
type_into "$first" 16
second=$(pane_text 8)
[ -n "$second" ] || fail "no second line in the sample pane"
# A key that is not the first one expected: one error, echoed before the line.
wrong="э"
[ "${second:0:1}" = "э" ] && wrong="ю"
type_into "$wrong$second" 17
keys Escape
wait_until "the results window" screen_has "Результаты"
wait_until "the error chart" screen_has "Частота ошибок по символам"
typed=$((${#first} + ${#second} + 1))
row 6 | grep -qE "символов +$typed( |$)" || fail "characters: $(row 6), expected $typed"
row 7 | grep -qE "ошибок +1( |$)" || fail "errors: $(row 7)"
row 8 | grep -qE "время +[0-9]+\.[0-9] сек" || fail "time: $(row 8)"
row 9 | grep -qE "скорость +[0-9]+ слов/мин" || fail "speed: $(row 9)"
row 10 | grep -qE "очков +[0-9]+" || fail "points: $(row 10)"
row 21 | grep -qF "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ" || fail "chart letters: $(row 21)"

# After the animations: every exercise window gone, the row submenu closed,
# the exercises submenu still open.
menu_back() {
  ! screen_has "Результаты" && ! screen_has "Частота ошибок" &&
    ! screen_has "Ф Ы В А П Р О Л Д Ж Э" && ! screen_has "вводимого" &&
    ! screen_has "oooo..oooo" && screen_has "Средний ряд" && screen_has "Языковые термины"
}
keys Enter
wait_until "the menu with the exercises submenu open" menu_back

keys Escape Escape
wait_until "the submenu closed" eval '! screen_has "Средний ряд"'
sleep "$ESC_DELAY"
keys -l "В"
finished ex 0
e2e_done
