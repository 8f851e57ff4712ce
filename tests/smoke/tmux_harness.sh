# The harness of the terminal tests that drive the real radikon in tmux; sourced by them.
#   harness_init NAME SAMPLE_ROOT   a temporary folder `dir` (removed at exit) whose root/ holds
#                                   a copy of the data root, and a private tmux server
#   harness_start COLS ROWS COMMAND runs COMMAND in dir/root in a COLS x ROWS pane; its exit
#                                   status is written to dir/exit
# Then: screen, fail, wait_for, wait_gone, keys, SGR mouse input (move, click, hover_button) and
# wait_exit.

harness_init() {
  command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
  dir=$(mktemp -d)
  sock="$1-$$"
  trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
  mkdir -p "$dir/root"
  cp -R "$2/DATA" "$2/Input" "$dir/root/"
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

keys() { tmux -L "$sock" send-keys -t S "$@"; }
mouse() {  # mouse CODE COLUMN ROW[M|m]: an SGR report at a console cell
  local row=${3%[Mm]} end=${3: -1}
  tmux -L "$sock" send-keys -t S -l $'\e[<'"$1;$(($2 + console_shift));$((row + row_shift))$end"
}
move() { mouse 35 "$1" "$2M"; }
click() { mouse 0 "$1" "$2M"; sleep 0.05; mouse 0 "$1" "$2m"; }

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

wait_exit() {  # the program has ended with status 0
  for _ in $(seq 100); do [ -s "$dir/exit" ] && break; sleep 0.1; done
  [ "$(cat "$dir/exit" 2>/dev/null)" = "EXIT=0" ] || fail "radikon did not end with status 0"
}
