#!/usr/bin/env bash
# radikon by mouse under a terminal type TERM, in tmux: the pointer over an element names it on
# the status line, a click opens its list, escape sequences that are no key (focus reports,
# bracketed-paste marks, an SS3 curses does not know, Alt+x) and a drag leave the list open,
# Esc closes it even with a mouse report right behind it,
# and "Exit program" ends radikon with status 0 and the terminal put back as found.
# screen-256color, screen and tmux-256color describe X10 mouse reports while radikon asks the
# terminal for SGR ones, which radikon then decodes itself; with PROTOCOL x10 the mouse input is
# X10 reports (a terminal without SGR reports), which curses decodes under those types and
# radikon itself under xterm-256color.
# Usage: radikon_screen_term_smoke.sh RADIKON SAMPLE_ROOT TERM [sgr|x10]
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
term=$3
. "$(dirname "$0")/tmux_harness.sh"
mouse_protocol=${4:-sgr}
harness_init "radikon-term-$term-$mouse_protocol" "$sample"

harness_start 100 46 "TERM=$term '$radikon'"
wait_for "Click on an element to list its radioisotopes."
move 5 20                       # the pointer over Cs
wait_for "Cesium: Cs"
mouse 0 5 20 M                  # pressed: the list opens
wait_for "Select Radioisotope"
# Dragged with the button held over the list's rows before the release: motion, not presses,
# so nothing is chosen. Then letters that start no row's name: the list shows what is typed on
# its bottom frame, so once they show, radikon has read the drag before them.
mouse 32 40 6 M
mouse 32 40 7 M
mouse 32 41 8 M
mouse 0 41 8 m
keys -l zz
wait_for " zz "
screen | grep -qF "Dosimetric Data Sets" && fail "a drag over the list chose a nuclide"
tmux -L "$sock" send-keys -t S -l $'\e[I' $'\e[O' $'\e[200~' $'\e[201~' $'\eOx' $'\e[1;5P'
keys M-x
keys -l yy                      # "yy", "zzyy": shown once the sequences before it are read
wait_for "yy"
screen | grep -qF "Select Radioisotope" || fail "an escape sequence closed the list as Esc would"
screen | grep -qE '\[<|200~|\[I|Ox' && fail "escape sequence bytes reached the screen"
# Esc, and straight after it a motion report (the pointer moved while Esc was pressed): the list
# closes and the pointer is over Ba.
esc_then_move 10 20
wait_gone "Select Radioisotope"
wait_for "Barium: Ba"
hover_button 6 35 "Exit program"
click 6 35
wait_exit
restored "Exit program"
echo "radikon smoke test under TERM=$term ($mouse_protocol mouse reports) passed"
