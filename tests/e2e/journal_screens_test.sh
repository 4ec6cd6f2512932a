# The progress window and the drill of weak letters in the real program,
# on a journal that holds nothing yet: the window opens and says so, pages
# and closes; the drill runs on the whole vocabulary and says why; nothing
# is written into the directory the program runs in.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$1
export LC_ALL=C.UTF-8

work="$E2E_DIR/work"
mkdir -p "$work"
start js 80 25 sh -c 'cd "$1" && exec env VEDO_JOURNAL="$2" "$3"' sh "$work" "$E2E_DIR/journal.jsonl" "$VEDO"
wait_until "the start" eval 'screen_has "Проблемы с HELP-файлом" || screen_has "Познакомит"'
if screen_has "Проблемы с HELP-файлом"; then keys Enter; fi
wait_until "the menu" screen_has "Познакомит с программой VEDO"

# Результат, then И: the progress window, its one line, its help line.
keys -l "Р"
wait_until "the results submenu" screen_has "История занятий"
keys -l "И"
wait_until "the progress window" screen_has "═ История занятий ═"
screen_has "В журнале еще нет упражнений с русским текстом." || fail "no empty-journal line"
row 22 | grep -qF "PgDn - клавиатура и частые ошибки" || fail "help line: $(row 22)"
keys PgDn
wait_until "the keyboard page" eval 'row 22 | grep -qF "PgUp - скорость и итоги"'
row 5 | grep -qF "Й Ц У К Е Н Г Ш Щ З Х" || fail "keyboard row: $(row 5)"
keys PgUp
wait_until "the chart page again" eval 'row 22 | grep -qF "PgDn - клавиатура"'
keys Escape
wait_until "the window closed, the submenu back" \
  eval '! screen_has "═ История занятий ═" && screen_has "Увидите последние результаты"'

# Упражнения, then Т: the drill, with too little in the journal to choose letters.
keys Escape
wait_until "the submenu closed" eval '! screen_has "Увидите последние результаты"'
sleep "$ESC_DELAY"
keys -l "У"
wait_until "the exercises submenu" screen_has "Трудные буквы"
keys -l "Т"
wait_until "the drill's sample pane" screen_has "Трудные буквы: пока мало данных, слова всех текстов"
line=$(row 7)
[ "$(echo "$line" | wc -w)" -ge 5 ] || fail "no words in the first line: $line"
keys Escape
wait_until "the menu back" eval '! screen_has "вводимого" && screen_has "Языковые термины"'

[ -z "$(ls -A "$work")" ] || fail "written into the working directory: $(ls -A "$work")"

keys Escape
wait_until "the submenu closed" eval '! screen_has "Языковые термины"'
sleep "$ESC_DELAY"
keys -l "В"
finished js 0
e2e_done
