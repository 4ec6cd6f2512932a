#!/usr/bin/env bash
# The real program under tmux at 80 × 25: through the menu to a toggle, the
# sources screen and the exit, with the terminal given back sane.
set -euo pipefail
vedo=$1
export LC_ALL=C.UTF-8
server="vedo-e2e-menu-$$"
work=$(mktemp -d)
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tmux -L "$server" capture-pane -p -t walk >&2 || true
  exit 1
}

screen() { tmux -L "$server" capture-pane -p -t walk; }

# Waits until the screen shows the text, for at most five seconds.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "never saw: $1"
}

keys() { tmux -L "$server" send-keys -t walk "$@"; }

tmux -L "$server" -f /dev/null new-session -d -s walk -x 80 -y 25 \
  "cd '$work' && stty -g > before; '$vedo'; echo \"exit=\$?\" > status; stty -g > after; sleep 60"

wait_for "Проблемы с HELP-файлом"
keys Enter
wait_for "Познакомит с программой VEDO"
screen | sed -n 2p | grep -qF "Знакомство   Упражнения" || fail "top bar not on row 2"

keys Right Right Down
wait_for "Число печатаемых строк"
keys Down Enter
wait_for "Предлагаемый текст АНГЛИЙСКИЙ"
keys Enter
wait_for "Предлагаемый текст РУССКИЙ"

keys Escape
sleep 0.1
keys Right Right Enter
wait_for "Использованная литература"
wait_for "Марквейд"
keys Space
for _ in $(seq 100); do screen | grep -qF "Использованная" || break; sleep 0.05; done
screen | grep -qF "Использованная" && fail "sources screen did not close"

keys Right Enter
for _ in $(seq 100); do [ -s "$work/status" ] && [ -s "$work/after" ] && break; sleep 0.05; done
[ "$(cat "$work/status" 2>/dev/null)" = "exit=0" ] || fail "exit status: $(cat "$work/status" 2>/dev/null)"
[ "$(cat "$work/before")" = "$(cat "$work/after")" ] || fail "terminal modes not restored"
echo "menu walk: ok"
