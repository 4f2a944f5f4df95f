#!/usr/bin/env bash
# `numora | head -3` from a POSIX shell through wine: once head has its
# lines and goes away, the program ends without a word on standard error,
# as it does on Linux, and with status 1: Windows has no SIGPIPE to end
# it (the 141 of a shell on Linux), so the program ends itself, quietly
# but not as a success. Wine reports such a pipe as "not connected", which
# no pipe between two Windows programs does.
# Usage: windows_head_test.sh EMULATOR PROGRAM...
set -uo pipefail
emulator=$1
shift
source "$(dirname "$0")/checks.sh"
for program in "$@"; do
  "$emulator" "$program" -s1 -r30000 2> "$work/err" | head -3 > "$work/out"
  status=${PIPESTATUS[0]}
  lines=$(od -c < "$work/out")
  want=$(printf '\r\nDrawing round number 1\r\n32\r\n' | od -c)
  [[ $lines == "$want" ]] || fail "$program | head -3 gave"$'\n'"$lines"
  [[ $status == 1 ]] ||
    fail "$program | head -3 ended with status $status, not 1"
  [[ ! -s $work/err ]] ||
    fail "$program | head -3 wrote to standard error:"$'\n'"$(< "$work/err")"
done
exit $((failures > 0))
