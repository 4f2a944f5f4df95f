#!/usr/bin/env bash
# The whole program under hostile surroundings: standard output closed, on a
# full device or on a pipe whose reader leaves early; a SIGTERM in the middle
# of a long run; an enormous argument list. Each must end promptly with the
# right status and at most one line on standard error.
# Usage: process_faults_test.sh GOLDEN_FILE VERSION [EMULATOR [OPTION...]] PROGRAM
# The expected draws come from the golden file; the words before PROGRAM
# start it on a cross build (qemu-user).
set -uo pipefail
golden=("$(dirname "$0")/golden_output.sh" "$1" "$2")
shift 2
program=("$@")

# Generous limits that only keep a hung program from hanging the suite;
# nothing is timed.
hang_limit=120
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect NAME STATUS ERR_FILE EXPECTED_ERR: the status and the whole of
# standard error of one case.
expect() {
  local name=$1 want_status=$2 got_status=$3 err_file=$4 want_err=$5
  local got_err
  got_err=$(cat "$err_file")
  [[ $got_status == "$want_status" ]] ||
    fail "$name: status $got_status, expected $want_status"
  [[ $got_err == "$want_err" ]] ||
    fail "$name: standard error was '$got_err', expected '$want_err'"
}

run() { timeout --signal=KILL "$hang_limit" "${program[@]}" "$@"; }

# Standard output closed before the start: nothing can be written, and the
# program says so once.
run -s1 >&- 2> "$work/err"
expect "stdout closed" 1 $? "$work/err" "numora: write error: Bad file descriptor"

# A full device, with a short run and with one that fills the output buffer
# many times over: one error line, and no more writes after the first.
for rounds in 1 30000; do
  run -s1 -r$rounds > /dev/full 2> "$work/err"
  expect "/dev/full, $rounds rounds" 1 $? "$work/err" \
    "numora: write error: No space left on device"
done

# A reader that stops early. With SIGPIPE in its default state the program
# dies of it, as filters do; with SIGPIPE ignored it sees EPIPE and stops
# with status 1. Either way it says nothing.
first_lines=$("${golden[@]}" -s1 -r3 | head -3)
head_out=$(env --default-signal=PIPE timeout --signal=KILL "$hang_limit" \
  "${program[@]}" -s1 -r30000 2> "$work/err" | head -3)
expect "reader leaves, SIGPIPE default" $((128 + 13)) "${PIPESTATUS[0]}" \
  "$work/err" ""
[[ $head_out == "$first_lines" ]] ||
  fail "reader leaves: head saw '$head_out'"
env --ignore-signal=PIPE timeout --signal=KILL "$hang_limit" \
  "${program[@]}" -s1 -r30000 2> "$work/err" | head -3 > /dev/null
expect "reader leaves, SIGPIPE ignored" 1 "${PIPESTATUS[0]}" "$work/err" ""

# SIGTERM in the middle of a run that would take hours: the program dies of
# the signal at once, without a handler in the way.
"${program[@]}" -r32767 -n32767 -l1 -h32767 /u > /dev/null 2> "$work/err" &
pid=$!
sleep 0.5  # let it get into the draws; the outcome does not depend on it
kill -TERM "$pid"
# Waits for the end without holding the suite for long if it never comes.
for ((tenths = 0; tenths < hang_limit * 10; ++tenths)); do
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.1
done
kill -KILL "$pid" 2> /dev/null
wait "$pid"
status=$?
expect "SIGTERM during a long run" $((128 + 15)) $status "$work/err" ""

# 100,000 arguments, all of them valid: read in one pass, the last seed
# wins and the switch holds.
args=()
for ((i = 0; i < 50000; ++i)); do args+=(-s$((i % 7 + 1)) /s); done
args[99998]=-s1
output=$(run "${args[@]}" 2> "$work/err")
expect "100,000 arguments" 0 $? "$work/err" ""
[[ $output == "$("${golden[@]}" -s1 /s)" ]] ||
  fail "100,000 arguments: output was '${output:0:80}'"

if (( failures > 0 )); then
  exit 1
fi
echo "all process faults handled by ${program[*]}"
