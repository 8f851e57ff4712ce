#!/usr/bin/env bash
# "Check data files" in the real radikon, in a tmux terminal: radikon runs Filguard in its data
# root (a copy of the bundled sample with one file removed); Filguard's result stays on the
# screen until Enter; then the periodic table is back and the nuclide index works again. (The
# pane is taller than radikon needs, so that all of Filguard's lines stay on the screen.)
# Usage: filguard_smoke.sh RADIKON SAMPLE_ROOT
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

dir=$(mktemp -d)
sock="filguard-smoke-$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
mkdir -p "$dir/root"
cp -R "$sample/DATA" "$sample/Input" "$dir/root/"
rm "$dir/root/DATA/RK_INH.RSK"

tmux -L "$sock" -f /dev/null new-session -d -s S -x 100 -y 60 \
  "cd '$dir/root' && TERM=xterm-256color '$radikon'; echo \"EXIT=\$?\" > '$dir/exit'; sleep 60"

screen() { tmux -L "$sock" capture-pane -t S -p; }
fail() { echo "FAIL: $*"; echo "--- screen ---"; screen; exit 1; }
wait_for() {  # wait_for TEXT [SECONDS]
  local deadline=$((SECONDS + ${2:-10}))
  until screen | grep -qF -- "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "\"$1\" did not appear"
    sleep 0.1
  done
}
wait_gone() {  # wait_gone TEXT [SECONDS]
  local deadline=$((SECONDS + ${2:-10}))
  while screen | grep -qF -- "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "\"$1\" did not go away"
    sleep 0.1
  done
}
mouse() { tmux -L "$sock" send-keys -t S -l $'\e[<'"$1;$2;$3"; }
move() { mouse 35 "$1" "$2M"; }
click() { mouse 0 "$1" "$2M"; sleep 0.05; mouse 0 "$1" "$2m"; }
# Moves the pointer over a menu button until the status line (from column 73) names it: the
# picture shows the labels too, and a move sent while radikon discards input is lost.
hover_button() {  # hover_button COLUMN ROW LABEL
  local deadline=$((SECONDS + 10))
  until screen | grep -qE "^.{72}$3"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the status line did not show \"$3\""
    move "$1" "$2"
    sleep 0.3
  done
}
keys() { tmux -L "$sock" send-keys -t S "$@"; }

wait_for "Click on an element to list its radioisotopes."
hover_button 46 35 "Check data files"
click 46 35
wait_for "Press Enter to return."
screen | grep -qF "Filguard: checking the data files in $dir/root" || fail "not run in the data root"
screen | grep -qF "DATA/RK_INH.RSK: 1 problem" || fail "the missing file is not reported"
screen | grep -qF "42 files checked: 1 problem." || fail "no closing line"
keys Enter
wait_for "Click on an element to list its radioisotopes."
move 5 20                       # the pointer over Cs
wait_for "Cesium: Cs"
click 5 20
wait_for "Select Radioisotope"
wait_for "Cs-137"               # listed from the index, which radikon has opened again
keys Enter                      # the highlighted nuclide
wait_for "Dosimetric Data Sets"
keys Escape                     # no data set: nothing to show
wait_gone "Dosimetric Data Sets"
hover_button 6 35 "Exit program"
click 6 35
for _ in $(seq 100); do [ -s "$dir/exit" ] && break; sleep 0.1; done
[ "$(cat "$dir/exit" 2>/dev/null)" = "EXIT=0" ] || fail "radikon did not end with status 0"
echo "filguard smoke test passed"
