#!/usr/bin/env bash
# End-to-end speed of numora against reference commands, side by side in one
# run, each figure printed next to the goal it is held to. Installs hyperfine,
# GNU time and Google Benchmark when they are missing (Debian: apt-get),
# builds the release programs with the "bench" preset, then measures.
#
#   bench/compare.sh           everything, the largest run included (~3 min)
#   bench/compare.sh --quick   without the largest run
#
# NUMORA_BIN_DIR=dir times the programs in dir instead, say an older build.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
[[ "${1:-}" == "--quick" ]] && quick=1

apt_install() {
  echo "Installing $1 ..."
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$1"
} >&2
command -v hyperfine >/dev/null || apt_install hyperfine
[[ -x /usr/bin/time ]] || apt_install time
dpkg -s libbenchmark-dev >/dev/null 2>&1 || apt_install libbenchmark-dev

cmake --workflow --preset bench >/dev/null
NUMORA_BIN_DIR=${NUMORA_BIN_DIR:-build-bench}
static="$NUMORA_BIN_DIR/numora-static"
dynamic="$NUMORA_BIN_DIR/numora"
bench=build-bench/bench/numora_bench  # always this tree's

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT

# Median seconds of each command, one line each, in the order given.
# Options for hyperfine come first, ending with --.
medians() {
  local options=()
  while [[ "$1" != "--" ]]; do options+=("$1"); shift; done
  shift
  hyperfine --style none --export-csv "$csv" "${options[@]}" "$@" >/dev/null
  tail -n +2 "$csv" | awk -F, '{ print $4 }'
}

# ratio a b: a / b with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f ms", s * 1000 }'; }
# verdict value op limit: "ok" when value op limit holds, else "SHORT".
verdict() {
  awk -v v="$1" -v l="$3" -v op="$2" 'BEGIN {
    ok = (op == ">=") ? v >= l : v <= l
    print ok ? "ok" : "SHORT"
  }'
}
report() {  # label value unit op limit
  printf '  %-46s %9s%s  (goal %s %s%s)  %s\n' "$1" "$2" "$3" "$4" "$5" "$3" \
    "$(verdict "$2" "$4" "$5")"
}

echo "Machine: $(nproc) cores, $(uname -sr), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# Goal 1: throughput, 10^7 numbers.
run1="$static -s1 -r1000 -n10000 -h34"
bytes=$($run1 | wc -c)
shuf1="shuf -r -i 1-34 -n 10000000"
mapfile -t t < <(medians -N -w 3 -r 30 --output=null -- \
  "$run1" "$shuf1" "head -c $bytes /dev/zero")
mapfile -t p < <(medians -w 3 -r 20 -- \
  "$run1 | cat >/dev/null" "$shuf1 | cat >/dev/null")
echo "Goal 1: 10^7 numbers ($bytes bytes): numora-static $(ms "${t[0]}"), shuf $(ms "${t[1]}"), head -c $(ms "${t[2]}")"
report "shuf / numora-static, to /dev/null" "$(ratio "${t[1]}" "${t[0]}")" x ">=" 6
report "numora-static / head -c, to /dev/null" "$(ratio "${t[0]}" "${t[2]}")" x "<=" 4.5
report "shuf / numora-static, through | cat" "$(ratio "${p[1]}" "${p[0]}")" x ">=" 5
echo

# Goal 2: unique draws.
mapfile -t u < <(medians -N -w 1 -r 10 --output=null -- \
  "$static -s1 -r20 -n32767 -l1 -h32767 /u" \
  "$static -s1 -r20 -n32767 -l-32768 -h32767 /u")
echo "Goal 2: unique rounds of 32767 numbers"
report "20 rounds from 1 .. 32767" "$(awk -v s="${u[0]}" 'BEGIN{printf "%.3f", s}')" s "<=" 0.3
report "20 rounds from -32768 .. 32767" "$(awk -v s="${u[1]}" 'BEGIN{printf "%.3f", s}')" s "<=" 0.1
if (( quick == 0 )); then
  /usr/bin/time -v -o "$csv" $static -s1 -r32767 -n32767 -l1 -h32767 /u >/dev/null
  largest=$(awk -F': ' '/Elapsed/ { n = split($2, a, ":"); s = 0;
    for (i = 1; i <= n; ++i) s = s * 60 + a[i]; print s }' "$csv")
  rss=$(awk -F': ' '/Maximum resident/ { print $2 }' "$csv")
  report "largest run, -r32767 -n32767 -l1 -h32767 /u" "$largest" s "<=" 180
fi
echo

# Goal 3: sorting. What /s adds to a run of large rounds, against what qsort
# costs for such a round (the micro-benchmark, with the drawing taken off).
mapfile -t s < <(medians -N -w 2 -r 20 --output=null -- \
  "$static -s1 -r100 -n32767 -l1 -h32767" \
  "$static -s1 -r100 -n32767 -l1 -h32767 /s" \
  "$static -s1 -r100 -n32767 -l1 -h32767 /u" \
  "$static -s1 -r100 -n32767 -l1 -h32767 /u /s")
echo "Goal 3: 100 rounds of 32767 from 1 .. 32767: $(ms "${s[0]}"), /s $(ms "${s[1]}"), /u $(ms "${s[2]}"), /u /s $(ms "${s[3]}")"
"$bench" --benchmark_filter='drawOneRound(ThenQsort)?/n:32767/low:1/high:32767/unique:0/' \
  --benchmark_format=csv --benchmark_min_time=0.3 2>/dev/null >"$csv"
# CPU nanoseconds of one round: drawn only, counting sort, qsort.
mapfile -t b < <(awk -F, '/^"drawOneRound/ { print $4 }' "$csv")
qsort_ns=$(awk -v q="${b[2]}" -v p="${b[0]}" 'BEGIN { printf "%.0f", q - p }')
count_ns=$(awk -v c="${b[1]}" -v p="${b[0]}" 'BEGIN { printf "%.0f", c - p }')
added_ns=$(awk -v a="${s[1]}" -v b="${s[0]}" 'BEGIN { printf "%.0f", (a - b) * 1e9 / 100 }')
echo "  sorting a round: qsort $(ms "$qsort_ns"e-9), counting sort $(ms "$count_ns"e-9), /s in the program $(ms "$added_ns"e-9)"
report "qsort / counting sort, one round" "$(ratio "$qsort_ns" "$count_ns")" x ">=" 5
report "qsort / what /s adds to a round in the program" "$(ratio "$qsort_ns" "$added_ns")" x ">=" 5
report "/u /s against /u alone (read off the table)" "$(ratio "${s[3]}" "${s[2]}")" x "<=" 1.1
echo

# Goal 4: one flush per round.
mapfile -t f < <(medians -N -w 2 -r 10 --output=null -- \
  "$static -s1 -r32767 -n1" "$static -s1 -r1 -n32767")
echo "Goal 4: 32767 rounds of 1 number: $(ms "${f[0]}") ($(awk -v a="${f[0]}" -v b="${f[1]}" \
  'BEGIN { printf "%.2f us", (a - b) * 1e6 / 32767 }') a round, its flush included), one round of 32767: $(ms "${f[1]}")"
echo

# Goal 5: start-up. The floor is an empty program on the shared C++
# runtime: what loading that library costs before main.
floor=build-bench/bench/startup_floor
mapfile -t g < <(medians -N -w 50 -r 500 --output=null -- \
  "$static -n6 -h49 /u /s" "$dynamic -n6 -h49 /u /s" "shuf -i 1-49 -n 6" \
  "$floor")
echo "Goal 5: a 6-of-49 draw: numora-static $(ms "${g[0]}"), numora $(ms "${g[1]}"), shuf $(ms "${g[2]}"); an empty program on libstdc++.so $(ms "${g[3]}")"
report "shuf / numora-static" "$(ratio "${g[2]}" "${g[0]}")" x ">=" 1
report "shuf / numora" "$(ratio "${g[2]}" "${g[1]}")" x ">=" 1
echo "  numora / the empty program on libstdc++.so         $(ratio "${g[1]}" "${g[3]}")x"
echo

# Goal 6: memory of the largest run.
if (( quick == 0 )); then
  echo "Goal 6: peak memory"
  report "peak RSS of the largest run" "$rss" " KB" "<=" 4096
fi
