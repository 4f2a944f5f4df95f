#!/usr/bin/env bash
# The fairness battery's scripts end as the developer tools do when
# something is wrong: tools/fairness.sh gives its usage line and status 2
# for a missing or bad option value before it installs, builds or runs
# anything; tools/generator_limits.py gives its usage line for any argument,
# a line and status 1 for output that cannot be written, and status 1 alone
# when the reader of its pipe has gone.
# Usage: tool_scripts_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fairness=$source_dir/tools/fairness.sh
limits=$source_dir/tools/generator_limits.py

source "$source_dir/tests/checks.sh"

# fairness.sh runs with nothing on its PATH but dirname, which it needs to
# find the sources: were an option accepted by mistake, the battery would
# fail at once instead of installing packages or building.
mkdir "$work/bin"
ln -s "$(command -v dirname)" "$work/bin/dirname"
run_fairness() {
  timeout 10 env PATH="$work/bin" "$BASH" "$fairness" "$@" < /dev/null
}

# Each case is one line of arguments, as words. Each would otherwise go on
# to install packages and build, or read a value that is not there.
while read -r -a args; do
  status=0
  run_fairness "${args[@]}" > "$work/out" 2> "$work/err" || status=$?
  [[ $status == 2 ]] || fail "fairness.sh ${args[*]}: status $status"
  [[ ! -s $work/out ]] || fail "fairness.sh ${args[*]}: wrote $(< "$work/out")"
  [[ $(head -n 1 "$work/err") == "usage: tools/fairness.sh "* ]] ||
    fail "fairness.sh ${args[*]}: said $(< "$work/err")"
done <<'EOF'
--periods
--out
--dieharder-minutes
--periods 3 --out
--dieharder-minutes abc
--dieharder-minutes -1
--dieharder-minutes 1000000
--periods 0
--periods 1001
--periods 2.5
--out --periods 3
--bogus 1
extra
EOF
# An empty DIR cannot be a line of words above.
status=0
run_fairness --out "" 2> /dev/null || status=$?
[[ $status == 2 ]] || fail "fairness.sh --out '': status $status"

# generator_limits.py: a case is the arguments, where standard output goes
# (a file, or "closed-pipe": a pipe whose reader has gone), the status and
# what standard error must say.
check_limits() {
  local where=$1 want_status=$2 want_err=$3
  shift 3
  local status=0
  if [[ $where == closed-pipe ]]; then
    # The read end is closed before the script starts, so every write
    # finds no reader, whatever the timing.
    timeout 20 python3 -c '
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
sys.exit(subprocess.call(sys.argv[1:], stdout=write_end))' \
      python3 "$limits" "$@" 2> "$work/err" || status=$?
  else
    timeout 20 python3 "$limits" "$@" > "$where" 2> "$work/err" || status=$?
  fi
  [[ $status == "$want_status" ]] ||
    fail "generator_limits.py $* > $where: status $status"
  [[ $(< "$work/err") == "$want_err" ]] ||
    fail "generator_limits.py $* > $where: said $(< "$work/err")"
}
check_limits "$work/limits.md" 0 ""
check_limits /dev/full 1 \
  "generator_limits.py: write error: No space left on device"
check_limits closed-pipe 1 ""
check_limits /dev/null 2 "usage: tools/generator_limits.py (no arguments)" \
  --games
grep -q '^## Games' "$work/limits.md" ||
  fail "generator_limits.py wrote no games table"

(( failures == 0 ))
