#!/usr/bin/env bash
# The whole program under hostile surroundings: standard output closed, on a
# full device or on a pipe whose reader leaves early; a SIGTERM in the middle
# of a long run; a small stack; an enormous argument list. Each must end
# promptly with the right status and at most one line on standard error.
# Usage: process_faults_test.sh GOLDEN_OUTPUT GOLDEN_FILE VERSION FAULT_EXEC
#                                BUILD_KIND [EMULATOR [OPTION...]] PROGRAM
# The expected draws come from the golden file, read by GOLDEN_OUTPUT
# (tests/golden_output.cc built). FAULT_EXEC is tests/fault_exec.cc built,
# or "none" where it cannot start the program. BUILD_KIND is "plain",
# "asan" (built with AddressSanitizer) or "emulated" (a cross build, started
# through the words before PROGRAM, qemu-user; GOLDEN_OUTPUT too).
set -uo pipefail
golden_output=$1
golden_file=$2
version=$3
fault_exec=$4
build_kind=$5
shift 5
program=("$@")
emulator=("${program[@]:0:${#program[@]}-1}")
golden=("${emulator[@]}" "$golden_output" "$golden_file" "$version")

# Generous limits that only keep a hung program from hanging the suite;
# nothing is timed.
hang_limit=30
source "$(dirname "$0")/checks.sh"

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
# run_with FAULT ARGS...: the program under one of fault_exec's faults.
run_with() {
  local fault=$1
  shift
  if [[ $fault_exec == none ]]; then
    echo "fault_exec cannot start a program through an emulator" >&2
    return "$fault_unsupported"
  fi
  timeout --signal=KILL "$hang_limit" "$fault_exec" "$fault" "${program[@]}" "$@"
}
# fault_exec's status when this machine cannot put the fault in place.
fault_unsupported=77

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

# A file system that reports a lost write only at close: the program closes
# standard output itself and says so, after writing everything.
run_with close-fails -s1 > "$work/out" 2> "$work/err"
status=$?
if ((status == fault_unsupported)); then
  echo "SKIP close fails: $(cat "$work/err")"
else
  expect "close fails" 1 "$status" "$work/err" \
    "numora: write error: Input/output error"
  [[ $(tail -n 1 "$work/out") == Copyright* ]] ||
    fail "close fails: output cut short"
fi

# Standard output on a pipe that another program left in non-blocking mode,
# with a reader that waits before it reads: all 1.6 MB of the run arrive,
# and while the pipe is full the program sleeps in poll instead of retrying
# at once. A retry loop would burn the reader's whole wait in CPU time; the
# bound is a quarter of it, far above the few milliseconds of a real run.
reader_wait=2
run -s1 -r20000 -n20 > "$work/want"
TIMEFORMAT='%U %S'
{ time run_with nonblocking-stdout -s1 -r20000 -n20 2> "$work/err"; } \
  2> "$work/cpu" | { sleep "$reader_wait"; cat; } > "$work/out"
status=${PIPESTATUS[0]}
if ((status == fault_unsupported)); then
  echo "SKIP non-blocking output: $(cat "$work/err")"
else
  expect "non-blocking output" 0 "$status" "$work/err" ""
  cmp -s "$work/want" "$work/out" ||
    fail "non-blocking output: $(wc -c < "$work/out") bytes arrived," \
      "$(wc -c < "$work/want") expected"
  read -r user system < "$work/cpu"
  awk -v user="$user" -v sys="$system" -v wait="$reader_wait" \
    'BEGIN { exit !(user + sys < wait / 4) }' ||
    fail "non-blocking output: ${user} s user and ${system} s system CPU" \
      "while the reader waited ${reader_wait} s"
fi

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

# A stack of 16 KiB, as other small tools need: the output buffer and the
# tables of a round live on the heap. The draws are those of a normal stack.
# The environment's strings are copied onto that stack before the program
# starts, and with 5 KiB of them even /bin/true does not start in 16 KiB:
# the program runs with an empty environment, so that the test measures
# the program and not the shell that runs it.
if [[ $build_kind == asan ]]; then
  echo "SKIP 16 KiB stack: AddressSanitizer pads every stack frame"
elif [[ $build_kind == emulated ]]; then
  echo "SKIP 16 KiB stack: the emulator gives the program a stack of its own"
else
  for args in "-s12345 -r3 -n6 -h49 /u /s" \
      "-s1 -r2 -n32767 -l-32768 -h32767 /u /s"; do
    # shellcheck disable=SC2086 # the arguments are meant to be split
    want=$(run $args 2> /dev/null)
    # shellcheck disable=SC2086
    got=$(ulimit -s 16 && timeout --signal=KILL "$hang_limit" \
      env -i "${program[@]}" $args 2> "$work/err")
    expect "16 KiB stack, $args" 0 $? "$work/err" ""
    [[ $got == "$want" ]] || fail "16 KiB stack, $args: other draws"
  done
fi

# A limited address space (ulimit -v). AddressSanitizer reserves terabytes
# of it at start, so there these cases cannot run.
if [[ $build_kind == asan ]]; then
  echo "SKIP address-space limits: AddressSanitizer reserves the address space"
elif [[ $build_kind == emulated ]]; then
  echo "SKIP address-space limits: the emulator reserves the address space"
else
  # under_limit KIB ARGS...: the program with its address space limited,
  # and nothing else under the limit once it starts.
  under_limit() {
    # shellcheck disable=SC2016 # expanded by the inner shell
    timeout --signal=KILL "$hang_limit" \
      bash -c 'ulimit -v "$1" && exec "${@:2}"' - "$1" "${program[@]}" "${@:2}"
  }
  # The smallest limit, to 16 KiB, at which the program starts and draws
  # nothing: what the shared libraries and the runtime take on this machine.
  low=0
  high=$((1024 * 1024))
  if ! under_limit $high -s1 -r0 > /dev/null 2>&1; then
    fail "address-space limits: -r0 does not run within $high KiB"
  fi
  while ((high - low > 16)); do
    middle=$(((low + high) / 2))
    if under_limit $middle -s1 -r0 > /dev/null 2>&1; then
      high=$middle
    else
      low=$middle
    fi
  done
  # A little above that floor: a small draw from the whole 16-bit range
  # needs next to nothing more, while a run of three sorted rounds of 32767
  # numbers needs over 700 KiB (its rounds, their tally and the table of
  # number lines) and must end with one line, keeping what came before (the
  # notice that /c wrote at once).
  limit=$((high + 128))
  output=$(under_limit $limit -s1 -n3 -l-32768 -h32767 2> "$work/err")
  expect "small draw, $limit KiB" 0 $? "$work/err" ""
  [[ $output == $'\n28387\n7634\n5407\n\n'Numora* ]] ||
    fail "small draw, $limit KiB: output was '${output:0:80}'"
  under_limit $limit /c -s1 -r3 -n32767 -l-32768 -h32767 /s \
    > "$work/out" 2> "$work/err"
  expect "out of memory, $limit KiB" 1 $? "$work/err" "numora: out of memory"
  run /c -r0 | head -n 3 > "$work/notice"
  cmp -s "$work/out" "$work/notice" ||
    fail "out of memory: standard output was '$(head -c 80 "$work/out")'"
fi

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
