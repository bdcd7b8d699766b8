#!/bin/sh
# The editing keys at the prompt, in tmux under TERM=xterm-256color, where Home and End arrive
# as Esc [ 1 ~ and Esc [ 4 ~, which that description does not list: each must move the cursor,
# and Alt+X must do nothing at all; none may open the quit question or type "[1~".
# Usage: keys_in_tmux.sh GAME DATA_DIRECTORY. Exit 77 (skipped) without tmux.
set -u
game=$1
data=$2
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: the keys check in tmux is skipped"
  exit 77
fi
dir=$(mktemp -d)
server="kob-keys-$$"
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
cp "$data/KOB.000" "$dir/"

tmux -L "$server" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
  "TERM=xterm-256color exec '$game'" || exit 1

screen() { tmux -L "$server" capture-pane -p; }
# Waits up to four seconds for the screen to show $1.
wait_for() {
  i=0
  while [ $i -lt 80 ]; do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
    i=$((i + 1))
  done
  echo "the screen never showed: $1"
  screen
  exit 1
}
keys() { tmux -L "$server" send-keys "$@"; sleep 0.15; }

wait_for "Version"
keys b
wait_for "<MORE>"
keys Enter
wait_for "Score:"
keys -l look
keys Home
keys -l x
keys End
keys -l y
keys M-x
keys C-Left
keys -l z
keys Home
keys DC
keys End
keys Left
keys -l w
wait_for "> xlookwy"
if screen | grep -qF -- "(Y/N)"; then
  echo "a key opened the quit question"
  screen
  exit 1
fi
if screen | grep -qF -- "[1~"; then
  echo "a key's sequence was typed"
  screen
  exit 1
fi
echo "Home, End, Alt+X, Ctrl+Left, Del and Left work at the prompt in tmux under xterm-256color"
screen | grep -F -- "> xlookwy"
