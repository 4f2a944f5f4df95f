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
#    2^31 - 2 draws, about 30 s each; default 8);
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
set -euo pipefail
cd "$(dirname "$0")/.."

dieharder_minutes=""  # empty: no limit
periods=8
out=build-fairness/results
while (( $# > 0 )); do
  case "$1" in
    --dieharder-minutes) dieharder_minutes="$2"; shift 2 ;;
    --periods) periods="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "usage: tools/fairness.sh [--dieharder-minutes N] [--periods N] [--out DIR]" >&2
       exit 2 ;;
  esac
done

missing=()
for package in dieharder gnuplot-nox python3 cmake ninja-build g++; do
  dpkg-query -W -f='${Status}' "$package" 2> /dev/null |
    grep -q 'ok installed' || missing+=("$package")
done
if (( ${#missing[@]} > 0 )); then
  sudo=()
  [[ $(id -u) == 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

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
step_done() { note "$1: $(( SECONDS - step_start )) s"; step_start=$SECONDS; }

# 1. Exact counts, each checked by counting all 2^31 - 2 outputs.
# Games start at 1; the two largest ranges at the program's lowest limit.
for n in 34 45 49 50 59 69 80 90 65535 65536; do
  low=1
  (( n < 65535 )) || low=-32768
  "$build/numora-bias" "$n" "$low" > "$out/bias-$n.txt"
  "${heavy[@]}" "$build/numora-bias" --brute-force "$n" "$low" \
    > "$out/bias-$n-counted.txt"
  cmp -s "$out/bias-$n.txt" "$out/bias-$n-counted.txt" ||
    { note "numora-bias $n: closed form and counting DIFFER"; exit 1; }
done
note "exact counts: closed form equals counting for all range sizes"
step_done "time for the exact counts"

# 2. Limits.
python3 tools/generator_limits.py > "$out/limits.md"
step_done "time for the limits"

# 3. Period of the default algorithm.
"${heavy[@]}" "$build/numora-period" 1 "$periods" > "$out/period.txt"
note "$(tail -n 1 "$out/period.txt")"
step_done "time for the period search"

# 4. Chi-square over 10^8 numbers of each game, seed 1.
"${heavy[@]}" "$build/numora-frequencies" --counts "$out/counts-6-of-49.txt" \
  6 49 unique 16666667 1 > "$out/chi-square-6-of-49.txt"
"${heavy[@]}" "$build/numora-frequencies" 7 34 repeats 14285715 1 \
  > "$out/chi-square-7-of-34.txt"
gnuplot -e "counts='$out/counts-6-of-49.txt'; output='$out/fairness-6-of-49.png'; heading='6 of 49 unique: counts of 16,666,667 rounds (10^8 numbers), seed 1'" \
  tools/plot_frequencies.gp
cat "$out"/chi-square-*.txt | tee -a "$summary"
step_done "time for the chi-square tests and the plot"

# 5. dieharder on the raw words of each algorithm (see tools/raw_output.h).
if [[ $dieharder_minutes != 0 ]]; then
  limit=()
  [[ -z $dieharder_minutes ]] || limit=(timeout "${dieharder_minutes}m")
  dpkg-query -W dieharder > "$out/dieharder-version.txt"
  for algorithm in shuffled minimal combined; do
    (
      "${heavy[@]}" "$build/numora-deviates" --raw "$algorithm" 1 |
        "${limit[@]}" "${heavy[@]}" dieharder -g 200 -a \
          > "$out/dieharder-$algorithm.txt" 2>&1 || true
    ) &
  done
  wait
  for algorithm in shuffled minimal combined; do
    file="$out/dieharder-$algorithm.txt"
    note "dieharder $algorithm: $(grep -c PASSED "$file") passed," \
      "$(grep -c WEAK "$file") weak, $(grep -c FAILED "$file") failed"
  done
  step_done "time for dieharder${dieharder_minutes:+ (at most $dieharder_minutes min each)}"
fi

note "total run time: $(( SECONDS - started )) s"
