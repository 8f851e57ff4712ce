# The harness of the terminal tests that drive the real radikon in tmux; sourced by them.
#   harness_init NAME SAMPLE_ROOT   a temporary folder `dir` (removed at exit) whose root/ holds
#                                   a copy of the data root
#   new_server                      names a private tmux server of its own in `sock`
#   harness_start COLS ROWS COMMAND runs COMMAND in dir/root in a COLS x ROWS pane of a new
#                                   server; its exit status is written to dir/exit
# Then: screen, fail, wait_for, wait_gone, wait_lines, keys, mouse input (move, click,
# hover_button; SGR reports, or X10 ones with mouse_protocol=x10), modes, restored, wait_exit and
# wait_status.
# A test never sleeps a fixed time and then asserts that something is not there: after an
# action it waits (with a deadline) for a sign that the program has handled it, then asserts.

harness_init() {
  command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
  dir=$(mktemp -d)
  sock_base="$1-$$"
  servers=0
  trap 'for n in $(seq "$servers"); do tmux -L "$sock_base-$n" kill-server 2>/dev/null || true; done
        rm -rf "$dir"' EXIT
  mkdir -p "$dir/root"
  cp -R "$2/DATA" "$2/Input" "$dir/root/"
}

# A session never reuses the socket of a server killed before it: kill-server returns before
# the old server has gone, and a new session sent to its socket then meets a server on its way
# out ("server exited unexpectedly").
new_server() {
  servers=$((servers + 1))
  sock="$sock_base-$servers"
}

harness_start() {
  # A terminal that holds the whole console shows it centred: the columns and rows it is moved
  # by. The mouse helpers take console cells and add them.
  console_shift=0
  row_shift=0
  if [ "$1" -ge 97 ] && [ "$2" -ge 44 ]; then
    console_shift=$((($1 - 97) / 2))
    row_shift=$((($2 - 44) / 2))
  fi
  new_server
  tmux -L "$sock" -f /dev/null new-session -d -s S -x "$1" -y "$2" \
    "cd '$dir/root' && $3; echo \"EXIT=\$?\" > '$dir/exit'; sleep 60"
}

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

wait_lines() {  # wait_lines FILE COUNT [SECONDS]: FILE holds at least COUNT lines
  local deadline=$((SECONDS + ${3:-10})) have
  until have=$(wc -l 2>/dev/null <"$1") && [ "$have" -ge "$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$1 did not reach $2 lines (${have:-no file})"
    sleep 0.1
  done
}

keys() { tmux -L "$sock" send-keys -t S "$@"; }
mouse_protocol=sgr
mouse() {  # mouse CODE COLUMN ROW M|m (m: the release), at a console cell
  local column=$(($2 + console_shift)) row=$(($3 + row_shift))
  if [ "$mouse_protocol" = x10 ]; then
    # ESC [ M and three bytes, each the value plus 32; X10 has no release code of its own but 3.
    local code=$1
    [ "$4" = m ] && code=3
    tmux -L "$sock" send-keys -t S -H 1b 5b 4d \
      "$(printf %x $((code + 32)))" "$(printf %x $((column + 32)))" "$(printf %x $((row + 32)))"
  else
    tmux -L "$sock" send-keys -t S -l $'\e[<'"$1;$column;$row$4"
  fi
}
move() { mouse 35 "$1" "$2" M; }
esc_then_move() {  # esc_then_move COLUMN ROW: Esc and a motion report in one write
  local column=$(($1 + console_shift)) row=$(($2 + row_shift))
  if [ "$mouse_protocol" = x10 ]; then
    tmux -L "$sock" send-keys -t S -H 1b 1b 5b 4d 43 "$(printf %x $((column + 32)))" \
      "$(printf %x $((row + 32)))"
  else
    tmux -L "$sock" send-keys -t S -l $'\e\e[<35;'"$column;${row}M"
  fi
}
click() { mouse 0 "$1" "$2" M; sleep 0.05; mouse 0 "$1" "$2" m; }
wheel() { mouse $((64 + ($1 > 0))) "$2" "$3" M; }  # wheel -1|1 COLUMN ROW: up or down

# Moves the pointer over a menu button until the status line (from column 73) names it: the
# picture shows the labels too, and a move sent while radikon discards input is lost.
hover_button() {  # hover_button COLUMN ROW LABEL
  local deadline=$((SECONDS + 10))
  until screen | grep -qE "^.{$((72 + console_shift))}$3"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the status line did not show \"$3\""
    move "$1" "$2"
    sleep 0.3
  done
}

wait_status() {  # wait_status STATUS: the program has ended with STATUS
  for _ in $(seq 100); do [ -s "$dir/exit" ] && break; sleep 0.1; done
  local got
  got=$(cat "$dir/exit" 2>/dev/null || true)
  [ "$got" = "EXIT=$1" ] || fail "radikon did not end with status $1 (${got:-still running})"
}
wait_exit() { wait_status 0; }

# The terminal modes as tmux keeps them: alternate screen, keypad, cursor keys' application mode,
# any-motion mouse, SGR mouse, cursor shown. A terminal left as it was found gives 000001.
modes() {
  tmux -L "$sock" display -p -t S \
    '#{alternate_on}#{keypad_flag}#{keypad_cursor_flag}#{mouse_any_flag}#{mouse_sgr_flag}#{cursor_flag}'
}
restored() {  # restored WHAT: every mode the program switched on is off again
  local now
  now=$(modes)
  [ "$now" = "000001" ] ||
    fail "terminal not restored after $1 (alternate, keypad, cursor keys, any-motion, sgr, cursor = $now)"
}

# The process id of the program the pane's shell runs.
program_pid() {
  ps -o pid= --ppid "$(tmux -L "$sock" display -p -t S '#{pane_pid}')" | head -n 1 | tr -d ' '
}
