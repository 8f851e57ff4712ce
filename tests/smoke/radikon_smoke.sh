#!/usr/bin/env bash
# Runs the real radikon in a tmux terminal on a copy of the bundled sample data, as a user would:
# hover, click an element, cancel the list and click again, choose a nuclide and a data set,
# cancel, read the report in the pager, close the message box, open the three documents, leave
# through "Exit program"; then checks the report file and that the terminal was put back (no
# mouse reporting, no keypad mode, normal screen, cursor shown), also while the pager runs.
# Usage: radikon_smoke.sh RADIKON SAMPLE_ROOT RADIKON_REPORT
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
radikon_report=$(realpath "$3")
. "$(dirname "$0")/tmux_harness.sh"
harness_init radikon-smoke "$sample"

# The pager notes every file it is given, so the documents of the menu buttons can be checked,
# and the terminal modes it was given the terminal in (from tmux, as `modes` reads them).
cat > "$dir/pager" <<EOF
#!/bin/sh
echo "\$1" >> "$dir/viewed"
tmux display -p '#{alternate_on}#{keypad_flag}#{keypad_cursor_flag}#{mouse_any_flag}#{mouse_sgr_flag}#{cursor_flag}' >> "$dir/pager-modes"
cat "\$1"
EOF
chmod +x "$dir/pager"
harness_start 100 46 \
  "env -u DISPLAY -u WAYLAND_DISPLAY TERM=xterm-256color PAGER='$dir/pager' '$radikon'"

wait_for "Click on an element to list its radioisotopes."
move 5 20                       # the pointer over Cs
wait_for "Cesium: Cs"
move 91 5                       # over Helium
wait_for "Helium: No Data"
click 5 20
wait_for "Select Radioisotope"
keys Escape                     # the list cancelled: the table must still answer clicks
wait_gone "Select Radioisotope"
move 5 20
wait_for "Cesium: Cs"
click 5 20
wait_for "Select Radioisotope"
keys Enter                      # the first row: Cs-121 (decay data and external tables only)
wait_for "Cs-121 Dosimetric Data Sets"
keys Enter                      # the highlighted row 2: the decay data
wait_for "Nuclear Decay Data"
wait_for "(* written)"          # the report is written and the list is back
keys Escape                     # Cancel: the report goes to the pager, then the message box
wait_for "To retain this information"
keys Enter
wait_for "Click on an element to list its radioisotopes."
# The document buttons: List radionuclides, Skin dose coefficients, View user guide (outside a
# graphical session the guide's text twin goes to the pager). The status line naming the button
# shows that radikon reads the pointer again (input sent while it takes the terminal back from
# the pager is dropped); the pager's note of the file shows that the click was handled.
shown=1
for button in "30 List radionuclides" "70 Skin dose coefficients" "90 View user guide"; do
  x=${button%% *}
  hover_button "$x" 35 "${button#* }"
  click "$x" 35
  shown=$((shown + 1))
  wait_lines "$dir/viewed" "$shown"
  wait_lines "$dir/pager-modes" "$shown"
done
viewed=$(sed 's|.*/||' "$dir/viewed" 2>/dev/null | tr '\n' ' ')
[ "$viewed" = "Cs-121_1.TXT Nuclides.TXT SkinDose.TXT UserGuide.txt " ] ||
  fail "the pager was given: $viewed"
pager_modes=$(sort -u "$dir/pager-modes" | tr '\n' ' ')
[ "$pager_modes" = "000001 " ] || fail "the pager got the terminal with modes on: $pager_modes"
hover_button 6 35 "Exit program"  # the picture shows the label too: wait for the status line
click 6 35
wait_exit

restored "Exit program"

expected=$("$radikon_report" --root "$dir/root" Cs-121 decay | od -c)
actual=$(od -c < "$dir/root/OutPut/Cs-121_1.TXT")
[ "$expected" = "$actual" ] || fail "the report file differs from radikon-report's decay report"
echo "radikon smoke test passed"
