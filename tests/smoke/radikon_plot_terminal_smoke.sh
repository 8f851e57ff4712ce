#!/usr/bin/env bash
# radikon-plot drawing in a real terminal (tmux) without -o: every plot at 80 x 24 and one at
# 132 x 40, under the terminal types of the other terminal tests, in a UTF-8 and in the C locale.
# Each screen must hold the plot's title and its axis, no line wider than the pane, braille
# cells in the UTF-8 locale and nothing beyond ASCII in the C locale; in a pipe the command
# refuses (status 2) and says to give -o.
# Usage: radikon_plot_terminal_smoke.sh RADIKON_PLOT SAMPLE_ROOT
set -euo pipefail
plot=$(realpath "$1")
sample=$(realpath "$2")
. "$(dirname "$0")/tmux_harness.sh"
harness_init radikon-plot-terminal "$sample"

# draw COLS ROWS TERM LOCALE TITLE AXIS PLOT...: one plot in a fresh pane, checked.
draw() {
  local cols=$1 rows=$2 term=$3 locale=$4 title=$5 axis=$6
  shift 6
  rm -f "$dir/exit"
  harness_start "$cols" "$rows" \
    "env -u LC_ALL -u LC_CTYPE LANG=$locale TERM=$term '$plot' $*"
  wait_status 0
  local shown
  shown=$(screen)
  grep -qF "$title" <<<"$shown" || fail "$*: no title '$title' ($term, $locale, $cols x $rows)"
  grep -qF "$axis" <<<"$shown" || fail "$*: no axis '$axis' ($term, $locale, $cols x $rows)"
  local widest
  widest=$(LC_ALL=C.UTF-8 wc -L <<<"$shown")  # display columns, braille cells one each
  [ "$widest" -le "$cols" ] || fail "$*: a line of $widest columns in $cols"
  case $locale in
    # Braille cells are U+2800 to U+28FF: E2 A0 80 to E2 A3 BF in UTF-8, matched as bytes.
    *UTF-8*) LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' <<<"$shown" || fail "$*: no braille cells" ;;
    *) if LC_ALL=C grep -q $'[\x80-\xff]' <<<"$shown"; then fail "$*: not ASCII in C"; fi ;;
  esac
  tmux -L "$sock" kill-server
}

for locale in C.UTF-8 C; do
  draw 80 24 xterm-256color "$locale" "Cs-137 inhalation" "AMAD (um)" dose Cs-137
  draw 80 24 xterm-256color "$locale" "regional deposition" "Aerodynamic diameter" deposition
  draw 80 24 xterm-256color "$locale" "Mo-99" "Time" decay Mo-99=1GBq --to 10d
  draw 80 24 xterm-256color "$locale" "Co-60 emissions" "Energy (MeV)" spectrum Co-60
  for term in tmux-256color screen screen-256color; do
    draw 80 24 "$term" "$locale" "Cs-137 inhalation" "AMAD (um)" dose Cs-137
  done
  draw 132 40 tmux-256color "$locale" "Co-60 emissions" "Energy (MeV)" spectrum Co-60
done

# Not a terminal: refused, told on standard error, nothing on standard output.
status=0
"$plot" --root "$dir/root" dose Cs-137 >"$dir/out" 2>"$dir/err" </dev/null || status=$?
[ "$status" = 2 ] || { echo "FAIL: in a pipe the status is $status, not 2"; exit 1; }
[ ! -s "$dir/out" ] || { echo "FAIL: in a pipe something was written"; exit 1; }
grep -qF "give -o" "$dir/err" || { echo "FAIL: in a pipe: $(cat "$dir/err")"; exit 1; }
echo "radikon-plot terminal smoke test passed"
