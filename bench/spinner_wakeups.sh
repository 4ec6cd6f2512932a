#!/usr/bin/env bash
# How often the program wakes while it waits for a key with the spinner
# turning: the problem box of a missing help file, in a tmux pane of
# 80 x 25: the wake-ups (voluntary context switches, from /proc) over ten
# seconds, then the system calls by kind over ten more under strace -c.
# Usage: bench/spinner_wakeups.sh [path/to/vedo] [seconds]
set -euo pipefail
VEDO=$(realpath "${1:-build/bin/vedo}")
SECONDS_WATCHED=${2:-10}
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }
work=$(mktemp -d)
socket="vedo-wakeups-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
# A copy without the help file beside it starts with the problem box.
mkdir -p "$work/bin" "$work/run"
cp "$VEDO" "$work/bin/vedo"
tmux -L "$socket" new-session -d -x 80 -y 25 -c "$work/run" \
  sh -c 'echo $$ > ../pid; exec ../bin/vedo'
for _ in $(seq 100); do
  [ -s "$work/pid" ] && tmux -L "$socket" capture-pane -p | grep -q "HELP" && break
  sleep 0.05
done
pid=$(cat "$work/pid")
sleep 1
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status"; }
before=$(switches)
sleep "$SECONDS_WATCHED"
echo "wake-ups of vedo over $SECONDS_WATCHED s: $(($(switches) - before))"
timeout -s INT "$SECONDS_WATCHED" strace -c -f -p "$pid" -o "$work/counts" 2>/dev/null || true
echo "system calls of vedo over $SECONDS_WATCHED s waiting on the problem box's spinner:"
cat "$work/counts"
awk '/ total$/ { printf "system calls %d, failed %d\n", $4, NF == 6 ? $5 : 0 }' "$work/counts"
