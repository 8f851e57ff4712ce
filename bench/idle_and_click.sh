#!/usr/bin/env bash
# How much the idle periodic-table screen loads the machine, and how fast a click on an element
# shows its radionuclide list: radikon runs in tmux on the test fixture data root.
# Usage: bench/idle_and_click.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=$(realpath "${1:-build}")
dir=$(mktemp -d)
sock="radikon-bench-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
"$build/tests/make_fixture" "$dir/root"
tmux -L "$sock" -f /dev/null new-session -d -s B -x 100 -y 46 \
  "cd '$dir/root' && TERM=xterm-256color exec '$build/src/radikon'"
screen() { tmux -L "$sock" capture-pane -t B -p; }
until screen | grep -q "Click on an element"; do sleep 0.1; done
pid=$(tmux -L "$sock" display -p -t B '#{pane_pid}')
# The pointer rests over an element, as it does while a user reads the screen.
tmux -L "$sock" send-keys -t B -l $'\e[<35;5;20M'
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks); start=$(date +%s.%N)
sleep 10
after=$(ticks); end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { printf "idle: %.2f %% of one core over %.1f s\n", 100 * t / hz / (e - s), e - s }'
# A click on Cs until its list box is on the screen.
start=$(date +%s%N)
tmux -L "$sock" send-keys -t B -l $'\e[<0;5;20M'
tmux -L "$sock" send-keys -t B -l $'\e[<0;5;20m'
until screen | grep -q "Select Radioisotope"; do :; done
end=$(date +%s%N)
echo "click to list: $(( (end - start) / 1000000 )) ms (including tmux's own screen capture)"
