#!/usr/bin/env bash
# The pause of the Windows programs on wine's console, driven through a
# terminal that tmux provides: the test types keys at it and reads the
# screen back.
#
# What wine's console can show here: a plain key and an arrow key each end
# one pause; the key is not echoed; the waiting program uses no processor
# time; Ctrl+C ends the program during the pause; and the key comes from
# the console when standard input is NUL or a file full of keys. Wine's
# console passes no function keys on from a terminal; Wine 8 turns Ctrl+C
# into a console event whose handler exits with status 0, where Windows
# would give STATUS_CONTROL_C_EXIT.
#
# Wine's console takes its keys from the terminal that is wine's own
# standard input. Redirected in the POSIX shell, wine's standard input
# leaves the console with no keys at all, so the redirections here are
# made as a Windows user makes them: by the command interpreter inside the
# console (wine's cmd).
# Usage: windows_pause_test.sh EMULATOR PROGRAM...
set -uo pipefail
emulator=$1
shift

# Every wait gives up after this many tenths of a second, so that a
# program that never reacts fails the test instead of stalling it; wine
# may take a few seconds to start on a busy machine.
deadline_tenths=300
# How long a pause must show nothing new to count as waiting, in seconds.
quiet_seconds=1
# CPU ticks (1/100 s) a waiting program may use in quiet_seconds; a
# program polling the keyboard would use nearly all of its 100.
idle_ticks=10

socket=numora-pause-$$
tmux_() { tmux -L "$socket" "$@"; }
source "$(dirname "$0")/checks.sh"
# The tmux server goes with the scratch folder.
trap 'tmux_ kill-server 2> /dev/null; rm -rf "$work"' EXIT
# Keys that a pause reading standard input would take instead of the
# console's.
printf 'abc\r\n\r\n' > "$work/keys.txt"
export TERM=${TERM:-xterm}
# A failed check, with the screen it was made on.
fail_on_screen() {
  fail "$*"
  echo "--- screen:" >&2
  screen >&2
}

# A session that outlives the others, so that the server never quits
# (as tmux does with its last session) while the next one is being made.
tmux_ new-session -d -s keep 'sleep 3600'
# Runs a command line in a fresh pane, which shows its exit status at the
# end and stays for reading.
start() {
  tmux_ kill-session -t numora 2> /dev/null
  tmux_ new-session -d -s numora -x 80 -y 40 \
    "$1; echo \"EXIT=\$?\"; sleep 600"
}
screen() { tmux_ capture-pane -p -t numora; }
# Waits until the screen shows a line matching the pattern.
wait_for() {
  local tenths
  for ((tenths = 0; tenths < deadline_tenths; ++tenths)); do
    screen | grep -q -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
# The Windows program: the child of the shell in the pane.
program_pid() {
  pgrep -P "$(tmux_ display-message -p -t numora '#{pane_pid}')" | head -1
}
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2> /dev/null || echo 0
}
# A POSIX path as wine's drive Z: names it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

for program in "$@"; do
  name=$(basename "$program")
  start "'$emulator' '$program' -s1 -r4 -n1 /p"

  wait_for '^32' || {
    fail_on_screen "$name: first round never shown"; continue
  }
  pid=$(program_pid)
  before=$(cpu_ticks "$pid")
  sleep "$quiet_seconds"
  used=$(( $(cpu_ticks "$pid") - before ))
  screen | grep -q 'round number 2' &&
    fail_on_screen "$name: did not wait for a key"
  (( used <= idle_ticks )) ||
    fail_on_screen "$name: used $used CPU ticks while waiting"

  tmux_ send-keys -t numora Up
  wait_for '^21' || fail_on_screen "$name: the arrow key did not end the pause"
  sleep "$quiet_seconds"
  screen | grep -q 'round number 3' &&
    fail_on_screen "$name: the arrow key ended two pauses"

  tmux_ send-keys -t numora x
  wait_for '^20' || fail_on_screen "$name: the key x did not end the pause"
  screen | grep -q 'x' && fail_on_screen "$name: the key was shown"

  tmux_ send-keys -t numora C-c
  wait_for '^EXIT=' || fail_on_screen "$name: Ctrl+C did not end the program"
  screen | grep -q -e 'round number 4' -e 'Copyright' &&
    fail_on_screen "$name: the program went on after Ctrl+C"
  echo "$name: Ctrl+C in the pause ended it with $(screen | grep '^EXIT=')"

  # A whole run: the last key leads to the notice and status 0.
  start "'$emulator' '$program' -s1 -r2 -n1 /p"
  wait_for '^32' || {
    fail_on_screen "$name: first round never shown"; continue
  }
  tmux_ send-keys -t numora PageDown
  wait_for '^EXIT=0' ||
    fail_on_screen "$name: the run did not end after its pause"
  screen | grep -q Copyright || fail_on_screen "$name: no notice at the end"

  # Standard input redirected: the keys still come from the console, and
  # each ends one pause.
  for redirect in '< nul' "< $(windows_path "$work/keys.txt")"; do
    what="$name $redirect"
    start "cd '$(dirname "$program")' &&
           '$emulator' cmd /c '$name -s1 -r3 -n1 /p $redirect'"
    wait_for '^32' || {
      fail_on_screen "$what: first round never shown"; continue
    }
    sleep "$quiet_seconds"
    screen | grep -q 'round number 2' &&
      fail_on_screen "$what: did not wait for a key"
    tmux_ send-keys -t numora x
    wait_for '^21' || {
      fail_on_screen "$what: the key x did not end the pause"; continue
    }
    screen | grep -q 'x' && fail_on_screen "$what: the key was shown"
    sleep "$quiet_seconds"
    screen | grep -q 'round number 3' &&
      fail_on_screen "$what: did not wait for a key at the second pause"
    tmux_ send-keys -t numora Up
    wait_for '^EXIT=0' ||
      fail_on_screen "$what: the run did not end after its pauses"
    screen | grep -q Copyright || fail_on_screen "$what: no notice at the end"
  done
done
exit $((failures > 0))
