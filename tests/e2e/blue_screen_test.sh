# The real program in a tmux pane: its blue screen with the help file's
# problem box, and the terminal given back after leaving by the menu, after
# SIGTERM, SIGHUP and SIGINT, and after a terminal that was too small has
# been enlarged, with nothing typed meanwhile taking effect.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$(without_help "$1")

# Blue all round the problem box that reports the missing help file.
help_problem_on_blue() {
  screen_has "Проблемы с HELP-файлом" || return 1
  [ "$(screen -N | sed -n '1p;5p;10p;15p;25p' | grep -c '^ \{80\}$')" = 5 ] || return 1
  screen -e | head -n 1 | grep -q $'\e\\[[0-9;]*44m'
}

leave_by_menu() {
  t send-keys -t "$1" Enter
  wait_until "the menu" screen_has "Познакомит с программой VEDO"
  t send-keys -t "$1" Left Enter
}

start key 80 25 "$VEDO"
wait_until "the blue screen" help_problem_on_blue
leave_by_menu key
finished key 0

for signal in TERM:143 HUP:129 INT:130; do
  name=${signal%%:*}
  start "$name" 80 25 "$VEDO"
  wait_until "the blue screen" help_problem_on_blue
  kill "-$name" "$(pid_of "$name")"
  finished "$name" "${signal##*:}"
done

start small 60 20 "$VEDO"
wait_until "the notice of a small terminal" screen_has "80 × 25"
screen_has "60 × 20" || fail "the notice does not give the terminal's size"
# Typed blind, these would close the problem box and leave by the menu; they
# must be taken in, and have no effect, before the terminal is enlarged.
read_before=$(bytes_read small)
t send-keys -t small Enter Left Enter
wait_until "the blind keys read" has_read small $((read_before + 5))
t resize-window -t small -x 80 -y 25
wait_until "the blue screen after enlarging" help_problem_on_blue
leave_by_menu small
finished small 0

e2e_done
