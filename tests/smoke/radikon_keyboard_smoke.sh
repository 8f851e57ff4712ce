#!/usr/bin/env bash
# radikon in a tmux terminal of COLS x ROWS driven by the keyboard alone: arrows over the table,
# a typed radionuclide name, Enter, p for the decay summary's plot (in the locale LOCALE: braille
# cells in a UTF-8 one, ASCII marks otherwise) and a key back to the list, the decay data
# chosen, the ICRP AMAD inhalation report of an AMAD above its table, Esc, the report read in the pager, the message box closed with Enter, and q to end;
# then the report file, the pointer (the mouse must still work at this size) and the terminal
# modes left as found.
# Usage: radikon_keyboard_smoke.sh RADIKON SAMPLE_ROOT COLS ROWS LOCALE
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
cols=$3
rows=$4
locale=$5
. "$(dirname "$0")/tmux_harness.sh"
harness_init radikon-keys "$sample"

printf '#!/bin/sh\necho "$1" >> "%s/viewed"\ncat "$1"\nread line\n' "$dir" > "$dir/pager"
chmod +x "$dir/pager"
harness_start "$cols" "$rows" \
  "env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_CTYPE LANG=$locale TERM=tmux-256color PAGER='$dir/pager' '$radikon'"

wait_for "Click on an element to list its radioisotopes."
wait_for "F1 guide"                   # the key hint
keys Down                             # hydrogen
wait_for "Hydrogen: H"
keys Right                            # helium, over the gap
wait_for "Helium: No Data"
keys -l "cs137"
wait_for "Find: cs137_"
wait_for "Enter: the data sets of Cs-137"
keys Enter
wait_for "RADIKON Cs-137 Dosimetric Data Sets"
screen | grep -qF "Select Radioisotope" && fail "the radionuclide list opened for a full name"
wait_for "p: plot"                    # the plot key on the list's frame
keys p                                # the highlighted row's plot: the emission spectrum
# The spectrum reads every ICRP 107 emission first: a second alone, more in a busy test run.
wait_for "Press any key to return to the list." 60
screen | grep -qF "Cs-137 emissions" || fail "the plot has no title"
screen | grep -qF "Energy (MeV)" || fail "the plot has no energy axis"
case $locale in
  # Braille cells are U+2800 to U+28FF: E2 A0 80 to E2 A3 BF in UTF-8, matched as bytes.
  *UTF-8*) screen | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "no braille cells in a UTF-8 locale" ;;
  *) screen | LC_ALL=C grep -q $'[\x80-\xff]' && fail "characters beyond ASCII in the C locale" ;;
esac
keys x                                # any key: back to the list
wait_for "RADIKON Cs-137 Dosimetric Data Sets"
wait_gone "Press any key to return to the list."
keys Enter                            # the highlighted row: the decay data
wait_for "Summary of Cs-137 Emitted Radiations"
wait_for "(* written)"                # the list is back, the decay data marked
# The ICRP AMAD inhalation report, four rows down: a typed entry that is no number is refused
# and asked again; an AMAD above ICRP66.TXT is used, its warning stays until a key is pressed,
# and the list comes back with nothing of the dialog beside it where it covers the terminal.
keys Down Down Down Down Enter
wait_for "Input desired AMAD in um (2E-5 to 300) ="
keys -l "abc"
keys Enter
wait_for "'abc' is not a number: type the AMAD, or press Esc to leave!"
keys -l "50"
keys Enter
wait_for "Is this value correct?"
keys Enter
wait_for "Press any key to continue."
screen | grep -qF "Warning: AMAD 50 um is above ICRP66.TXT (0.001 to 20 um)" ||
  fail "no warning of the AMAD above the table"
keys x
wait_for "*       Poly dispersed - ICRP AMAD"   # the list is back, the report marked written
if [ "$cols" -lt 97 ] || [ "$rows" -lt 44 ]; then
  for left in "Input desired" "Requested AMAD" "Warning" "Poly dispersed Inhalation"; do
    screen | grep -qF "$left" && fail "\"$left\" is left on the screen beside the list"
  done
fi
keys Escape                           # Cancel: the report goes to the pager
wait_lines "$dir/viewed" 1
grep -q "OutPut/Cs-137_1.TXT$" "$dir/viewed" || fail "the report was not shown in the pager"
keys Enter                            # the pager ends
wait_for "To retain this information"
keys Enter                            # the message box
wait_gone "To retain this information"
wait_for "Click on an element to list its radioisotopes."
# The pointer still names what it is over at this size (SGR reports, as tmux sends them).
if [ "$cols" -lt 97 ] || [ "$rows" -lt 44 ]; then
  move 7 8                            # Cs of the compact table
else
  move 5 20                           # Cs of the full table
fi
wait_for "Cesium: Cs"
keys q
wait_exit
[ -s "$dir/root/OutPut/Cs-137_1.TXT" ] || fail "no report file"
grep -q "T1/2" "$dir/root/OutPut/Cs-137_1.TXT" || fail "the report holds no decay data"
grep -q "^       AMAD 50 um is above ICRP66.TXT (0.001 to 20 um): values of its 20 um column"$'\r'"\$" \
  "$dir/root/OutPut/Cs-137_1.TXT" || fail "the report does not say that AMAD 50 um is above the table"
modes=$(tmux -L "$sock" display -p -t S \
  '#{alternate_on}#{keypad_flag}#{keypad_cursor_flag}#{mouse_any_flag}#{mouse_sgr_flag}#{cursor_flag}')
[ "$modes" = "000001" ] || fail "terminal modes left on: $modes"
echo "radikon keyboard smoke test passed at $cols x $rows"
