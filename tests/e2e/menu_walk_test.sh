# The real program in a tmux pane at 80 x 25: through the menu to a toggle,
# a resize, the sources screen and the exit, with the terminal given back
# sane.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$(without_help "$1")

start walk 80 25 "$VEDO"
wait_until "the help file's problem box" screen_has "Проблемы с HELP-файлом"
keys Enter
wait_until "the top bar's help line" screen_has "Познакомит с программой VEDO"
row 2 | grep -qF "Знакомство   Упражнения" || fail "top bar not on row 2: $(row 2)"

keys Right Right Down
wait_until "the parameters submenu" screen_has "Число печатаемых строк"
keys Down Enter
wait_until "the toggled language" screen_has "Предлагаемый текст АНГЛИЙСКИЙ"
keys Enter
wait_until "the language toggled back" screen_has "Предлагаемый текст РУССКИЙ"

# A terminal made too small and then large again gives the menu back as it was.
t resize-window -t walk -x 70 -y 20
wait_until "the notice of a small terminal" screen_has "80 × 25"
t resize-window -t walk -x 80 -y 25
wait_until "the menu after enlarging" screen_has "Предлагаемый текст РУССКИЙ"
screen_has "Число печатаемых строк" || fail "parameters submenu lost in the resize"
row 2 | grep -qF "Знакомство   Упражнения" || fail "top bar lost in the resize"

keys Escape
wait_until "the submenu closed" eval '! screen_has "Число печатаемых строк"'
keys Right Right Enter
wait_until "the sources screen" screen_has "Психологические аспекты машинописи"
screen_has "Использованная литература" || fail "sources header missing"
keys Space
wait_until "the sources screen closed" eval '! screen_has "Использованная литература"'

keys Right Enter
finished walk 0
e2e_done
