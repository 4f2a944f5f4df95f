#!/usr/bin/env bash
# A short fuzz run of the command line and the draw run, from the seed
# corpus, for a bounded time, by WORKERS fuzzing processes side by side
# (libFuzzer's fork mode), which share what they find. Any finding fails the
# test and is saved next to the fuzzer as crash-... or timeout-....
#   fuzz_short_run.sh FUZZER CORPUS SECONDS WORKERS
set -euo pipefail
fuzzer=$1
corpus=$2
seconds=$3
workers=$4

# New inputs go to the scratch folder, not the tree.
source "$(dirname "$0")/checks.sh"
"$fuzzer" -fork="$workers" -max_total_time="$seconds" -timeout=10 \
  -print_final_stats=1 \
  -artifact_prefix="$(dirname "$fuzzer")/" "$work" "$corpus" 2>&1 |
  tail -n 25
