#!/usr/bin/env bash
# "Check data files" in the real radikon, in a tmux terminal: radikon runs Filguard in its data
# root (a copy of the bundled sample with one file removed); Filguard's result stays on the
# screen until Enter; then the periodic table is back and the nuclide index works again. (The
# pane is taller than radikon needs, so that all of Filguard's lines stay on the screen.)
# Usage: filguard_smoke.sh RADIKON SAMPLE_ROOT
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
. "$(dirname "$0")/../../smoke/tmux_harness.sh"
harness_init filguard-smoke "$sample"
rm "$dir/root/DATA/RK_INH.RSK"
# Started from another folder with --root: the checker must be given the same root.
harness_start 100 60 "cd / && TERM=xterm-256color '$radikon' --root '$dir/root'"

wait_for "Click on an element to list its radioisotopes."
hover_button 46 35 "Check data files"
click 46 35
# The check reads every ICRP 107 emission: about a second alone, many more beside the rest of a
# parallel test run.
wait_for "Press Enter to return." 90
screen | grep -qF "Filguard: checking the data files in $dir/root" || fail "not run in the data root"
screen | grep -qF "DATA/RK_INH.RSK: 1 problem" || fail "the missing file is not reported"
screen | grep -qF "46 files checked: 1 problem." || fail "no closing line"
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
wait_exit
echo "filguard smoke test passed"
