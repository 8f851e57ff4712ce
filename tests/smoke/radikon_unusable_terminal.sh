#!/usr/bin/env bash
# A terminal radikon cannot use: no terminal at all, TERM unset or empty, a terminal type terminfo
# does not know, and one that cannot place the cursor (dumb). Each ends radikon at once with
# status 1 and one line "radikon: <reason>" on standard error, and leaves the terminal untouched:
# not one escape byte written to it. The terminal is a pseudo-terminal from script(1).
# Usage: radikon_unusable_terminal.sh RADIKON SAMPLE_ROOT
set -euo pipefail
radikon=$(realpath "$1")
sample=$(realpath "$2")
command -v script >/dev/null || { echo "script (util-linux) is not installed"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/root"
cp -R "$sample/DATA" "$sample/Input" "$dir/root/"
failures=0

check() {  # check WHAT STATUS REASON: the run's status, its standard error and terminal output
  local what=$1 status=$2 reason=$3 lines
  lines=$(wc -l < "$dir/err")
  if [ "$status" != 1 ] || [ "$lines" != 1 ] || [ "$(cat "$dir/err")" != "radikon: $reason" ]; then
    echo "FAIL ($what): status $status, standard error:"
    cat "$dir/err"
    failures=$((failures + 1))
  fi
  if grep -q $'\e' "$dir/out"; then
    echo "FAIL ($what): escape bytes written to the terminal:"
    od -c "$dir/out" | head -n 5
    failures=$((failures + 1))
  fi
}

in_terminal() {  # in_terminal SHELL-COMMAND: runs it on a pseudo-terminal, in the data root
  local status=0
  # A radikon that starts up anyway would wait for input: 10 s are plenty to end at once.
  timeout 10 script -qec "cd '$dir/root' && $1 2>'$dir/err'" /dev/null < /dev/null > "$dir/out" ||
    status=$?
  echo "$status"
}

status=$(in_terminal "TERM=dumb '$radikon'")
check "TERM=dumb" "$status" \
  'the terminal type "dumb" cannot place the cursor; use a terminal such as xterm-256color'
status=$(in_terminal "TERM=nosuchterm '$radikon'")
check "TERM=nosuchterm" "$status" 'unknown terminal type "nosuchterm"'
for how in "env -u TERM" "env TERM="; do
  status=$(in_terminal "$how '$radikon'")
  check "$how" "$status" \
    "the terminal type is not set (TERM); set it, for example TERM=xterm-256color"
done

status=0
(cd "$dir/root" && TERM=xterm-256color "$radikon" < /dev/null > "$dir/out" 2> "$dir/err") ||
  status=$?
check "no terminal" "$status" "standard input and output must be a terminal"
[ ! -s "$dir/out" ] || { echo "FAIL (no terminal): wrote to standard output"; failures=$((failures + 1)); }

[ "$failures" = 0 ] || exit 1
echo "radikon unusable terminal test passed"
