# The real program in a tmux pane: its blue screen, and the terminal given
# back after a key, after SIGTERM, SIGHUP and SIGINT, and after a terminal
# that was too small has been enlarged.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
VEDO=$1

start key 80 25 "$VEDO"
wait_until "the blue screen" blue_screen
t send-keys -t key q
finished key 0

for signal in TERM:143 HUP:129 INT:130; do
  name=${signal%%:*}
  start "$name" 80 25 "$VEDO"
  wait_until "the blue screen" blue_screen
  kill "-$name" "$(pid_of "$name")"
  finished "$name" "${signal##*:}"
done

start small 60 20 "$VEDO"
wait_until "the notice of a small terminal" screen_has "80 × 25"
screen_has "60 × 20" || fail "the notice does not give the terminal's size"
t resize-window -t small -x 80 -y 25
wait_until "the blue screen after enlarging" blue_screen
t send-keys -t small Enter
finished small 0

e2e_done
