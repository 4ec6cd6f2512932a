# The real program started in a window smaller than its screen, as most
# terminals open (80 x 24): the notice says what to do, and each of its
# ways out ends the program with the terminal given back; a 20 x 5 window
# still shows both lines whole.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$1

notice() { screen_has "мало для VEDO" && screen_has "выйдите клавишей Esc"; }

# Key to press, its name for the case, and the exit code it ends with:
# Ctrl-\ (Ctrl-Break) and Ctrl-C as an interrupted program, Esc and q plainly.
for way in 'C-\:break:130' 'C-c:ctrlc:130' 'Escape:esc:0' 'q:q:0'; do
  key=${way%%:*}
  rest=${way#*:}
  name=${rest%%:*}
  start "$name" 80 24 "$VEDO"
  wait_until "the notice at 80 x 24" notice
  # The notice's two lines sit in the middle rows of the window.
  [ "$(screen | sed -n 12p | sed 's/^ *//')" = "Окно 80 × 24 мало для VEDO: нужно не меньше 80 × 25." ] ||
    fail "first line of the notice not on row 12: $(screen | sed -n 12p)"
  # Keys the program would take are typed blind and change nothing.
  t send-keys -t "$name" Enter Down
  t send-keys -t "$name" "$key"
  finished "$name" "${rest##*:}"
  if [ "${rest##*:}" = 130 ]; then
    screen_has "^C" || fail "no ^C line after the break"
  fi
done

start tiny 20 5 "$VEDO"
wait_until "the notice at 20 x 5" screen_has "Выход: Esc"
expected=$'\n   Нужно 80 × 25\n     Выход: Esc'
[ "$(screen)" = "$expected" ] || fail "notice at 20 x 5 reads: $(screen | cat -A)"
t send-keys -t tiny Escape
finished tiny 0

e2e_done
