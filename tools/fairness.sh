#!/usr/bin/env bash
# The fairness battery behind docs/fairness.md, in one command from a fresh
# clone:
#
#   tools/fairness.sh [--dieharder-minutes N] [--periods N] [--out DIR]
#
# 1. the exact count of each number over a period, for the typical range
#    sizes, by the closed form and checked by counting every output;
# 2. the generator's limits: periods, runs, reachable outcomes of games;
# 3. the search for the period of the default algorithm (--periods times
#    2^31 - 2 draws, about 30 s each; default 8, at most 1000);
# 4. chi-square tests over 10^8 numbers of 6 of 49 unique and 7 of 34 with
#    repeats, and the plot of the 6-of-49 counts;
# 5. dieharder -a on the raw output of each of the three algorithms, all
#    three at once. A full run takes hours on a loaded machine;
#    --dieharder-minutes N stops each one after N minutes and keeps the
#    tests it finished. 0 skips dieharder.
#
# Installs dieharder and gnuplot when missing (Debian, with sudo unless
# root). Heavy steps run under nice -n 19. Results go to DIR (default
# build-fairness/results), with the run time of each step in summary.txt.
# A missing or bad option value gives the usage line and status 2 before
# any work. A step that fails ends the battery with status 1, and a last
# line "FAILED at STEP: REASON", in summary.txt and on standard error,
# names it.
set -eEuo pipefail  # -E: the ERR trap below holds in functions too
cd "$(dirname "$0")/.."

usage() {
  echo "usage: tools/fairness.sh [--dieharder-minutes N] [--periods N]" \
    "[--out DIR]" >&2
  echo "       minutes from 0 (no dieharder) to 999999, periods from 1 to" \
    "1000" >&2
  exit 2
}

dieharder_minutes=""  # empty: no limit
periods=8
out=build-fairness/results
while (( $# > 0 )); do
  # Every option takes a value; $2 is read only once it is known to exist.
  (( $# >= 2 )) || usage
  case "$1" in
    --dieharder-minutes)
      [[ $2 =~ ^[0-9]{1,6}$ ]] || usage
      dieharder_minutes=$(( 10#$2 )) ;;  # "00" is 0 too, not timeout's 0
    --periods)
      [[ $2 =~ ^[0-9]{1,4}$ ]] && (( 10#$2 >= 1 && 10#$2 <= 1000 )) ||
        usage  # numora-period's range
      periods=$(( 10#$2 )) ;;
    --out)
      # A value that looks like an option is most likely a forgotten DIR.
      [[ -n $2 && $2 != -* ]] || usage
      out=$2 ;;
    *) usage ;;
  esac
  shift 2
done

# The step under way, named by a failure: on standard error, and in the
# summary once it exists.
step="the setup"
summary=""
fail() {
  trap - ERR
  local line="FAILED at $step: $1"
  echo "$line" >&2
  [[ -z $summary ]] || echo "$line" >> "$summary"
  exit 1
}
trap 'fail "status $?"' ERR

missing=()
for package in dieharder gnuplot-nox python3 cmake ninja-build g++; do
  dpkg-query -W -f='${Status}' "$package" 2> /dev/null |
    grep -q 'ok installed' || missing+=("$package")
done
if (( ${#missing[@]} > 0 )); then
  step="the installation of ${missing[*]}"
  sudo=()
  [[ $(id -u) == 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

step="the build"
build=build-fairness
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DNUMORA_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target numora-bias numora-frequencies \
  numora-deviates numora-period
mkdir -p "$out"
summary="$out/summary.txt"
: > "$summary"
note() { echo "$*" | tee -a "$summary"; }
heavy=(nice -n 19)
started=$SECONDS
step_start=$SECONDS
begin_step() { step=$1; step_start=$SECONDS; }
step_done() { note "time for $step: $(( SECONDS - step_start )) s"; }

# 1. Exact counts, each checked by counting all 2^31 - 2 outputs.
# Games start at 1; the two largest ranges at the program's lowest limit.
begin_step "the exact counts"
for n in 34 45 49 50 59 69 80 90 65535 65536; do
  low=1
  (( n < 65535 )) || low=-32768
  "$build/numora-bias" "$n" "$low" > "$out/bias-$n.txt"
  "${heavy[@]}" "$build/numora-bias" --brute-force "$n" "$low" \
    > "$out/bias-$n-counted.txt"
  cmp -s "$out/bias-$n.txt" "$out/bias-$n-counted.txt" ||
    fail "numora-bias $n: closed form and counting DIFFER"
done
note "exact counts: closed form equals counting for all range sizes"
step_done

# 2. Limits.
begin_step "the limits"
python3 tools/generator_limits.py > "$out/limits.md"
step_done

# 3. Period of the default algorithm.
begin_step "the period search"
"${heavy[@]}" "$build/numora-period" 1 "$periods" > "$out/period.txt"
note "$(tail -n 1 "$out/period.txt")"
step_done

# 4. Chi-square over 10^8 numbers of each game, seed 1.
begin_step "the chi-square tests and the plot"
"${heavy[@]}" "$build/numora-frequencies" --counts "$out/counts-6-of-49.txt" \
  6 49 unique 16666667 1 > "$out/chi-square-6-of-49.txt"
"${heavy[@]}" "$build/numora-frequencies" 7 34 repeats 14285715 1 \
  > "$out/chi-square-7-of-34.txt"
gnuplot -e "counts='$out/counts-6-of-49.txt'; output='$out/fairness-6-of-49.png'; heading='6 of 49 unique: counts of 16,666,667 rounds (10^8 numbers), seed 1'" \
  tools/plot_frequencies.gp
cat "$out"/chi-square-*.txt | tee -a "$summary"
step_done

# 5. dieharder on the raw words of each algorithm (see tools/raw_output.h).
#
# dieharder_run ALGORITHM, in the background: the generator writes until
# dieharder stops reading, so it ends by SIGPIPE, or with status 1 and no
# message where SIGPIPE is ignored. A message from it, or a status of
# dieharder other than 0 (or the time limit's 124), is a failure: the
# function then says why on standard output and returns 1.
dieharder_run() {
  local file="$out/dieharder-$1.txt"
  local statuses
  trap - ERR  # this job reports to the battery, which names the step
  set +e      # both statuses are needed, not the first failure
  "${heavy[@]}" "$build/numora-deviates" --raw "$1" 1 2> "$file.generator" |
    "${limit[@]}" "${heavy[@]}" dieharder -g 200 -a > "$file" 2>&1
  statuses=("${PIPESTATUS[@]}")
  set -e
  if [[ -s $file.generator ||
        ( ${statuses[0]} != 141 && ${statuses[0]} != 1 ) ]]; then
    echo "numora-deviates --raw $1 ended with status ${statuses[0]}:" \
      "$(cat "$file.generator")"
    return 1
  fi
  local limited=0
  [[ ${#limit[@]} == 0 || ${statuses[1]} != 124 ]] || limited=1
  if [[ ${statuses[1]} != 0 && $limited == 0 ]]; then
    echo "dieharder for $1 ended with status ${statuses[1]}; see $file"
    return 1
  fi
}

if [[ $dieharder_minutes != 0 ]]; then
  begin_step "dieharder${dieharder_minutes:+ (at most $dieharder_minutes min each)}"
  limit=()
  [[ -z $dieharder_minutes ]] || limit=(timeout "${dieharder_minutes}m")
  dpkg-query -W dieharder > "$out/dieharder-version.txt"
  algorithms=(shuffled minimal combined)
  runs=()
  for algorithm in "${algorithms[@]}"; do
    dieharder_run "$algorithm" > "$out/dieharder-$algorithm.failure" &
    runs+=($!)
  done
  # Every run is waited for, so that none goes on after the battery.
  failures=()
  for i in "${!algorithms[@]}"; do
    wait "${runs[i]}" ||
      failures+=("$(cat "$out/dieharder-${algorithms[i]}.failure")")
  done
  if (( ${#failures[@]} > 0 )); then
    reasons=${failures[0]}
    for failure in "${failures[@]:1}"; do reasons+="; $failure"; done
    fail "$reasons"
  fi
  for algorithm in "${algorithms[@]}"; do
    file="$out/dieharder-$algorithm.txt"
    counts=$(awk '/PASSED/ { p++ } /WEAK/ { w++ } /FAILED/ { f++ }
                  END { print p + 0, w + 0, f + 0 }' "$file")
    read -r passed weak failed <<< "$counts"
    (( passed + weak + failed > 0 )) ||
      fail "dieharder $algorithm finished no test; see $file"
    note "dieharder $algorithm: $passed passed, $weak weak, $failed failed"
  done
  step_done
fi

note "total run time: $(( SECONDS - started )) s"
