#!/usr/bin/env bash
# radikon under TERM=screen-256color, the usual setting inside screen and tmux: its description
# names X10 mouse reports while radikon asks the terminal for SGR ones, which radikon then
# decodes itself. The pointer, a click, Esc and "Exit program" must all work.
# Usage: radikon_screen_term_smoke.sh RADIKON SAMPLE_ROOT
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
. "$(dirname "$0")/tmux_harness.sh"
harness_init radikon-screen-term "$sample"

harness_start 100 46 "TERM=screen-256color '$radikon'"
wait_for "Click on an element to list its radioisotopes."
move 5 20                       # the pointer over Cs
wait_for "Cesium: Cs"
click 5 20
wait_for "Select Radioisotope"
screen | grep -qF "[<" && fail "mouse report bytes reached the screen"
keys Escape
wait_gone "Select Radioisotope"
hover_button 6 35 "Exit program"
click 6 35
wait_exit
echo "radikon screen-term smoke test passed"
