#!/usr/bin/env bash
# The web build against the native one, in one run: 10^8 numbers
# (-s1 -r10000 -n10000 -h34, where start-up is small) through numora-static,
# `node numora.js` and the page's worker in chromium, as times and ratios to
# native (goal: within 2x); then start-up alone: numora-static -s1, node
# numora.js -s1, and the page's time to its first draw, opened from disk.
# Wall times on a busy machine say little: the processor times of the two
# programs beside them say more. Builds with the bench and web presets first.
#
#   bench/web_compare.sh [--no-page] [REPEAT]
#     each figure the median of REPEAT runs (3); --no-page leaves the page
#     out and times only the two programs.
set -euo pipefail
cd "$(dirname "$0")/.."
page=yes
if [[ ${1:-} == --no-page ]]; then
  page=no
  shift
fi
repeat=${1:-3}

cmake --workflow --preset bench >/dev/null
cmake --preset web >/dev/null
# The page's build installs Playwright into build-web/web-npm too, where
# the timing script runs from.
cmake --build build-web --target numora numora_web_page numora_web_test_scripts >/dev/null

native=build-bench/numora-static
runner=build-web/numora.js
args=(-s1 -r10000 -n10000 -h34)

# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
# time_once COMMAND...: "WALL CPU" of one run.
time_once() {
  /usr/bin/time -f '%e %U %S' "$@" 2>&1 > /dev/null | tail -1 |
    awk '{print $1, $2 + $3}'
}
# Times REPEAT runs of the native program and of node numora.js with ARGS,
# output to /dev/null, taking turns, so that both see the same load (node's
# times swing more with the other work on the machine than native ones).
# Sets native_wall, native_cpu, node_wall and node_cpu to the medians, in
# seconds; processor time is user plus system.
time_both() {
  local native_walls=() native_cpus=() node_walls=() node_cpus=() wall cpu
  for ((i = 0; i < repeat; ++i)); do
    read -r wall cpu < <(time_once "$native" "$@")
    native_walls+=("$wall")
    native_cpus+=("$cpu")
    read -r wall cpu < <(time_once node "$runner" "$@")
    node_walls+=("$wall")
    node_cpus+=("$cpu")
  done
  native_wall=$(median "${native_walls[@]}")
  native_cpu=$(median "${native_cpus[@]}")
  node_wall=$(median "${node_walls[@]}")
  node_cpu=$(median "${node_cpus[@]}")
}

echo "load before: $(uptime | sed 's/.*load/load/')"
time_both "${args[@]}"
native_run=$native_wall
node_run=$node_wall
native_run_cpu=$native_cpu
node_run_cpu=$node_cpu
if [[ $page == yes ]]; then
  page_times=$(node build-web/web-npm/bench/web_page_timing.mjs build-web/web/index.html "$repeat" "${args[@]}")
  page_run=$(sed -n 's/^run //p' <<< "$page_times")
  page_first=$(sed -n 's/^first-draw //p' <<< "$page_times")
fi
time_both -s1
native_start=$native_wall
node_start=$node_wall

ratio() { echo "scale=2; $1 / $2" | bc; }
printf '10^8 numbers (%s):\n' "${args[*]}"
printf '  numora-static       %7.3f s   (processor %.2f s)\n' "$native_run" "$native_run_cpu"
printf '  node numora.js      %7.3f s   %sx native (processor %.2f s, %sx)\n' \
  "$node_run" "$(ratio "$node_run" "$native_run")" \
  "$node_run_cpu" "$(ratio "$node_run_cpu" "$native_run_cpu")"
if [[ $page == yes ]]; then
  printf '  page (worker)       %7.3f s   %sx native\n' "$page_run" "$(ratio "$page_run" "$native_run")"
fi
printf 'start-up (-s1):\n'
printf '  numora-static       %7.3f s\n' "$native_start"
printf '  node numora.js      %7.3f s\n' "$node_start"
if [[ $page == yes ]]; then
  printf '  page, first draw    %7.3f s   (opened from disk)\n' "$page_first"
fi
echo "load after: $(uptime | sed 's/.*load/load/')"
