# The real program in a tmux pane with a text of the user's own in the
# directory it starts in: jobtext.rus as a Linux editor saves it, UTF-8 with
# a byte-order mark, typographic quotes, a dash, an ellipsis and LF line
# ends. It shows in plain code page 866 forms, line by line, is typed, and
# the speed of the run stopped by Esc counts only the words typed.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/exercise_lib.sh"
VEDO=$1
export LC_ALL=C.UTF-8

mkdir -p "$E2E_DIR/work"
printf '\xef\xbb\xbf«Ёлка» — в лесу…\nМама мыла раму.\nТретья строка, ещё одна.\n' \
  >"$E2E_DIR/work/jobtext.rus"
start_in_dir own "$E2E_DIR/work" "$VEDO"
wait_until "the menu" screen_has "Познакомит с программой VEDO"

keys -l "У"
wait_until "the exercises submenu" screen_has "Произвольный текст"
keys -l "П"
wait_until "the sample pane" screen_has "Файл JOBTEXT.RUS"
first='"Ёлка" - в лесу...'
[ "$(pane_text 7)" = "$first" ] || fail "first line: '$(pane_text 7)', expected '$first'"

type_into "$first" 16
[ "$(pane_text 8)" = "Мама мыла раму." ] || fail "second line: '$(pane_text 8)'"
screen_has "Третья" && fail "the third line is shown before the second is typed"
# One word of the second line typed, Esc on the first letter of the next.
type_into "Мама " 17
sleep 0.5
keys Escape
wait_until "the results window" screen_has "Результаты"
row 6 | grep -qE "символов +24( |$)" || fail "characters: $(row 6), expected 24"

# Five words typed (four of the first line, one of the second), not the
# seven of the two lines shown: the speed is 5 ÷ (seconds ÷ 60), within the
# rounding of the tenths of a second shown.
seconds=$(row 8 | sed -n 's/.*время *\([0-9.]*\) сек.*/\1/p')
speed=$(row 9 | sed -n 's/.*скорость *\([0-9]*\) слов.*/\1/p')
[ -n "$seconds" ] && [ -n "$speed" ] || fail "no time or speed: $(row 8) / $(row 9)"
awk -v s="$seconds" -v v="$speed" 'BEGIN {
  low = 5 * 60 / (s + 0.05); high = 5 * 60 / (s - 0.05)
  exit !(v >= int(low) && v <= int(high) + 1) }' ||
  fail "speed $speed in $seconds s is not five words' speed"

keys Enter
wait_until "the menu back" eval '! screen_has "Результаты" && screen_has "Произвольный текст"'
keys Escape
sleep "$ESC_DELAY"
keys -l "В"
finished own 0
e2e_done
