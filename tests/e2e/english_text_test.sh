# The real program in a tmux pane with an English text of the user's own,
# joblangu.eng as a Linux editor saves it: UTF-8 without a byte-order mark
# and without Cyrillic, with a typographic apostrophe, quotes, a dash and an
# ellipsis. It shows in their plain forms, and the typographic characters
# typed as they stand in the file type those forms; a character that code
# page 866 lacks is a wrong key.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/exercise_lib.sh"
VEDO=$1
export LC_ALL=C.UTF-8

mkdir -p "$E2E_DIR/work"
typographic='It’s a “quoted” word — and more…'
printf '%s\nsecond line\n' "$typographic" >"$E2E_DIR/work/joblangu.eng"
start_in_dir english "$E2E_DIR/work" "$VEDO"
wait_until "the menu" screen_has "Познакомит с программой VEDO"

keys -l "У"
wait_until "the exercises submenu" screen_has "Языковые термины"
keys -l "Я"
wait_until "the sample pane" screen_has "Файл JOBLANGU.ENG"
plain='It'"'"'s a "quoted" word - and more...'
[ "$(pane_text 7)" = "$plain" ] || fail "first line: '$(pane_text 7)', expected '$plain'"

# Typed as the file has it: each character one key, … the first of the
# three full stops.
typed="$typographic.."
for ((done = 0; done < ${#typed}; done += 8)); do
  keys -l "${typed:$done:8}"
  echo=${plain:0:$((done + 8))}
  echo=${echo%"${echo##*[! ]}"}
  wait_until "the echo of $echo" eval '[ "$(pane_text 16)" = "$echo" ]'
done
wait_until "the second line" eval '[ "$(pane_text 8)" = "second line" ]'

# A euro sign on the first letter of the second line: one wrong key,
# echoed as ?, before the right one.
keys -l "€s"
wait_until "the echo of the wrong key" eval '[ "$(pane_text 17)" = "?s" ]'
keys Escape
wait_until "the results window" screen_has "Результаты"
screen | grep -qE "ошибок +1( |$)" || fail "errors: $(screen | grep ошибок), expected 1"

keys Enter
wait_until "the menu back" eval '! screen_has "Результаты" && screen_has "Языковые термины"'
keys Escape
sleep "$ESC_DELAY"
keys -l "В"
finished english 0
e2e_done
