#!/usr/bin/env bash
# The ways out of radikon that do not go through "Exit program", in a tmux terminal: q at the
# "enlarge the terminal" screen at start-up, and mid-run from inside a list box, ends radikon
# with status 0; Ctrl+C, SIGTERM and SIGHUP end it with 128 + the signal; a terminal that hangs
# up while SIGHUP is ignored (as under nohup) ends it with status 129 instead of leaving it
# reading nothing for ever. Each puts the terminal back as found (tmux's mode flags), and so does
# Ctrl+Z while radikon is stopped, which gets its modes back with fg.
# Usage: radikon_quit_smoke.sh RADIKON SAMPLE_ROOT
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
. "$(dirname "$0")/tmux_harness.sh"
harness_init radikon-quit "$sample"

running() {  # radikon's screen is up with every mode it uses on, so that restored can fail
  wait_for "Click on an element to list its radioisotopes."
  # The modes follow the screen by a moment (after fg, for one, the program switches them on
  # again once it runs): wait for them as for the text.
  local deadline=$((SECONDS + 10)) now
  until now=$(modes) && [[ $now == 11111? ]]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "radikon's terminal modes are not on while it runs: $now"
    sleep 0.1
  done
}

# What radikon writes to the terminal, from its start to its end: the pane's command
# (after_record) waits until the pipe is set up, which record says with a file, and writes a
# line of its own after radikon's status is taken; size_requests reads the recording once that
# line is in it, so a request missing from it is not one still on its way.
after_record() {  # after_record COMMAND: the pane command that runs COMMAND once record has run
  echo "for _ in \$(seq 200); do [ -e '$dir/recording' ] && break; sleep 0.05; done; $1;" \
    "status=\$?; echo 'end of the recording'; (exit \$status)"
}
record() {
  tmux -L "$sock" pipe-pane -t S "cat > '$dir/output'"
  touch "$dir/recording"
}
size_requests() {
  local deadline=$((SECONDS + 10))
  until grep -aq "end of the recording" "$dir/output" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the recording of the terminal did not reach its end"
    sleep 0.1
  done
  tr -d '\n' < "$dir/output" | grep -ao $'\e\\[8;[0-9]*;[0-9]*t' | tr -d $'\e' | tr '\n' ' '
}

# Too small from the start: the terminal is asked for the console's size and for its own again
# at the end; the size message, then q.
harness_start 70 20 "$(after_record "TERM=xterm-256color '$radikon'")"
record
wait_for "RADIKON needs a terminal of at least 80 x 24"
keys q
wait_exit
restored "q at start-up"
[ "$(size_requests)" = "[8;44;97t [8;20;70t " ] || fail "size requests at 70 x 20: $(size_requests)"
tmux -L "$sock" kill-server
rm -f "$dir/exit" "$dir/recording"

# Mid-run: a list box is open when the terminal shrinks. Large enough at start: no size request.
harness_start 100 46 "$(after_record "TERM=xterm-256color '$radikon'")"
record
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
[ -z "$(size_requests)" ] || fail "size requests at 100 x 46: $(size_requests)"
tmux -L "$sock" kill-server
rm -f "$dir/exit" "$dir/recording"

# Signals: Ctrl+C typed, SIGTERM and SIGHUP sent.
for how in C-c TERM HUP; do
  harness_start 100 46 "TERM=xterm-256color '$radikon'"
  running
  case $how in
    C-c) keys C-c; status=130 ;;
    TERM) kill -TERM "$(program_pid)"; status=143 ;;
    HUP) kill -HUP "$(program_pid)"; status=129 ;;
  esac
  wait_status "$status"
  restored "$how"
  tmux -L "$sock" kill-server
  rm -f "$dir/exit"
done

# Ctrl+Z in an interactive shell: the terminal is put back while radikon is stopped, and fg
# brings its screen and modes back.
harness_start 100 46 "bash --norc --noprofile -i"
keys "PS1='$ '; TERM=tmux-256color '$radikon'" Enter
running
keys C-z
wait_for "Stopped"
restored "Ctrl+Z"
keys "fg" Enter
running
move 5 20                       # the mouse still works: the pointer over Cs
wait_for "Cesium: Cs"
keys C-c
wait_for "$ "
keys 'echo "EXIT=$?" > "'"$dir/exit"'"' Enter
wait_status 130
restored "fg and Ctrl+C"
tmux -L "$sock" kill-server
rm -f "$dir/exit"

# The terminal hangs up with SIGHUP ignored: radikon must notice and end by itself.
new_server
tmux -L "$sock" -f /dev/null new-session -d -s S -x 100 -y 46 \
  "trap '' HUP; cd '$dir/root' && TERM=xterm-256color '$radikon'; echo \"EXIT=\$?\" > '$dir/exit'"
wait_for "Click on an element to list its radioisotopes."
tmux -L "$sock" kill-server
for _ in $(seq 100); do [ -s "$dir/exit" ] && break; sleep 0.1; done
status=$(cat "$dir/exit" 2>/dev/null || true)
[ "$status" = "EXIT=129" ] || { echo "FAIL: after a hang-up radikon gave '${status:-no exit}'"; exit 1; }
echo "radikon quit smoke test passed"
