#!/usr/bin/env bash
# Write errors as the user sees them, one table for every way of running the
# program: the console programs and `node numora.js` alike must stop with
# status 1 and the console's one line, the C library's words for the error.
# Usage: write_errors_test.sh PROGRAM [ARG...]
#   e.g. write_errors_test.sh build/numora
#        write_errors_test.sh node build-web/numora.js
set -uo pipefail
program=("$@")

source "$(dirname "$0")/checks.sh"
# Generous: it only keeps a hung program from hanging the suite.
hang_limit=30

# Each case: its name, the shell commands that set up standard output before
# the program starts ("$0" there is a file to write), and the line expected
# on standard error. The output,
# about 20 KB, is more than the file size limit of the last case lets through.
# That case ignores SIGXFSZ, as node always does, so that the console
# program too sees the error instead of being killed.
cases=(
  "standard output read-only|exec 1< /dev/null|numora: write error: Bad file descriptor"
  "a full device|exec > /dev/full|numora: write error: No space left on device"
  "over the file size limit|ulimit -f 1; trap '' XFSZ; exec > \"\$0\"|numora: write error: File too large"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name setup want_err <<< "$case"
  # shellcheck disable=SC2016 # expanded by the inner shell
  timeout --signal=KILL "$hang_limit" \
    bash -c "$setup"'; exec "$@" -s1 -r1000' "$work/out" "${program[@]}" \
    2> "$work/err"
  status=$?
  got_err=$(cat "$work/err")
  printf '%-28s status %s  %s\n' "$name" "$status" "$got_err"
  [[ $status == 1 && $got_err == "$want_err" ]] ||
    fail "$name: expected status 1 and '$want_err'"
done

if ((failures > 0)); then
  exit 1
fi
echo "every write error reported as the console does by ${program[*]}"
