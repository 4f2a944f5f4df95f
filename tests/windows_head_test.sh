#!/usr/bin/env bash
# `numora | head -3` from a POSIX shell through wine: once head has its
# lines and goes away, the program ends without a word on standard error,
# as it does on Linux. Wine reports such a pipe as "not connected", which
# no pipe between two Windows programs does.
# Usage: windows_head_test.sh EMULATOR PROGRAM...
set -uo pipefail
emulator=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for program in "$@"; do
  lines=$("$emulator" "$program" -s1 -r30000 2> "$work/err" | head -3 | od -c)
  want=$(printf '\r\nDrawing round number 1\r\n32\r\n' | od -c)
  if [[ $lines != "$want" ]]; then
    echo "FAIL: $program | head -3 gave"$'\n'"$lines" >&2
    failures=$((failures + 1))
  fi
  if [[ -s $work/err ]]; then
    echo "FAIL: $program | head -3 wrote to standard error:" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
