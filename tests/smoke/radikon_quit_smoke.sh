#!/usr/bin/env bash
# The ways out of radikon that do not go through "Exit program", in a tmux terminal: q at the
# "enlarge the terminal" screen at start-up, and mid-run from inside a list box, ends radikon
# with status 0 and the terminal put back; a terminal that hangs up while SIGHUP is ignored (as
# under nohup) ends it with status 129 instead of leaving it reading nothing for ever.
# Usage: radikon_quit_smoke.sh RADIKON SAMPLE_ROOT
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
. "$(dirname "$0")/tmux_harness.sh"
harness_init radikon-quit "$sample"

restored() {  # the terminal modes radikon switched on are off again
  local modes
  modes=$(tmux -L "$sock" display -p -t S '#{mouse_any_flag}#{mouse_all_flag}#{mouse_sgr_flag}#{alternate_on}#{cursor_flag}')
  [ "$modes" = "00001" ] || fail "terminal not restored after $1 (any-motion, all, sgr, alternate, cursor = $modes)"
}

# Too small from the start: the size message, then q.
harness_start 70 20 "TERM=xterm-256color '$radikon'"
wait_for "RADIKON needs a terminal of at least 80 x 24"
keys q
wait_exit
restored "q at start-up"
tmux -L "$sock" kill-server
rm -f "$dir/exit"

# Mid-run: a list box is open when the terminal shrinks.
harness_start 100 46 "TERM=xterm-256color '$radikon'"
wait_for "Click on an element to list its radioisotopes."
move 5 20
wait_for "Cesium: Cs"
click 5 20
wait_for "Select Radioisotope"
tmux -L "$sock" resize-window -t S -x 70 -y 20
wait_for "RADIKON needs a terminal of at least 80 x 24"
keys q
wait_exit
restored "q mid-run"
tmux -L "$sock" kill-server
rm -f "$dir/exit"

# The terminal hangs up with SIGHUP ignored: radikon must notice and end by itself.
tmux -L "$sock" -f /dev/null new-session -d -s S -x 100 -y 46 \
  "trap '' HUP; cd '$dir/root' && TERM=xterm-256color '$radikon'; echo \"EXIT=\$?\" > '$dir/exit'"
wait_for "Click on an element to list its radioisotopes."
tmux -L "$sock" kill-server
for _ in $(seq 100); do [ -s "$dir/exit" ] && break; sleep 0.1; done
status=$(cat "$dir/exit" 2>/dev/null || true)
[ "$status" = "EXIT=129" ] || { echo "FAIL: after a hang-up radikon gave '${status:-no exit}'"; exit 1; }
echo "radikon quit smoke test passed"
