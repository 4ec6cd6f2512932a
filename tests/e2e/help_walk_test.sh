# The real program with its help file, in a tmux pane at 80 x 25: the
# introduction pages, follows a cross-reference and comes back, opens the
# index, chooses a topic and gives the menu back as it was; F1 in the menu
# opens the index below the bar.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$1

row_has() { row "$1" | grep -qF -- "$2"; }

start help 80 25 "$VEDO"
wait_until "the menu" screen_has "Познакомит с программой VEDO"
screen_has "Проблемы с HELP-файлом" && fail "the help file was not found"
menu_screen=$(shown)

# Enter on " Знакомство ": the introduction in the window at columns 8..71, rows 5..20.
keys Enter
wait_until "the introduction" row_has 5 " Знакомство с VEDO "
row_has 6 "VEDO - тренажер слепой печати" || fail "first page: $(row 6)"
row_has 20 " PgDn " || fail "no page hint on the first page: $(row 20)"

keys PgDn
wait_until "the second page" row_has 6 "Содержание справки:"
row_has 20 " PgUp/PgDn " || fail "hint between first and last page: $(row 20)"
keys PgUp
wait_until "the first page again" row_has 6 "VEDO - тренажер слепой печати"

# The first cross-reference of the page is selected: Enter follows it.
keys Enter
wait_until "the topic followed" row_has 5 " С чего начать "
keys M-F1
wait_until "back at the introduction" row_has 5 " Знакомство с VEDO "
row_has 6 "VEDO - тренажер слепой печати" || fail "not back on its page: $(row 6)"

# F1: the index inside the topic window; the second entry chosen.
keys F1
wait_until "the index in the topic window" row_has 6 "Знакомство с VEDO"
row_has 5 "═ ♥ ═" || fail "index header: $(row 5)"
keys Down Enter
wait_until "the topic chosen" row_has 5 " С чего начать "

keys Escape
wait_until "the menu again" eval '[ "$(shown)" = "$menu_screen" ]'

# F1 in the menu: the index at (10, 13), as tall as there is room for below it.
keys F1
wait_until "the index below the bar" row_has 14 "░ Знакомство с VEDO"
row 13 | grep -q "^ \{9\}╒═" || fail "index window not at column 10, row 13: $(row 13)"
row_has 13 " ♥ " || fail "index header: $(row 13)"
row_has 25 "╘═" || fail "index window does not end on row 25: $(row 25)"
keys Down Down Enter
wait_until "the topic from the index" row_has 5 " Метод слепой печати "
keys Escape
wait_until "the index again" row_has 14 "░ Знакомство с VEDO"
keys Escape
wait_until "the menu after the index" eval '[ "$(shown)" = "$menu_screen" ]'

keys Left Enter
finished help 0
e2e_done
