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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for program in "$@"; do
  "$emulator" "$program" -s1 -r30000 2> "$work/err" | head -3 > "$work/out"
  status=${PIPESTATUS[0]}
  lines=$(od -c < "$work/out")
  want=$(printf '\r\nDrawing round number 1\r\n32\r\n' | od -c)
  if [[ $lines != "$want" ]]; then
    echo "FAIL: $program | head -3 gave"$'\n'"$lines" >&2
    failures=$((failures + 1))
  fi
  if [[ $status != 1 ]]; then
    echo "FAIL: $program | head -3 ended with status $status, not 1" >&2
    failures=$((failures + 1))
  fi
  if [[ -s $work/err ]]; then
    echo "FAIL: $program | head -3 wrote to standard error:" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
