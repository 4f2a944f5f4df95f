#!/usr/bin/env bash
# A short fuzz run of the command line and the draw run: builds the
# libFuzzer target with clang in a tree of its own and runs it from the seed
# corpus for a bounded time. Any finding fails the test and is saved in the
# fuzz tree as crash-... or timeout-....
#   fuzz_short_run.sh SOURCE_DIR FUZZ_BUILD_DIR SECONDS
set -euo pipefail
source_dir=$1
build_dir=$2
seconds=$3

cd "$source_dir"
cmake --preset fuzz -B "$build_dir" > /dev/null
cmake --build "$build_dir" --target numora_command_line_fuzzer > /dev/null

# New inputs go to a scratch folder, not the tree.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build_dir/numora_command_line_fuzzer" -max_total_time="$seconds" \
  -timeout=10 -print_final_stats=1 -artifact_prefix="$build_dir/" \
  "$scratch" fuzz/corpus 2>&1 | tail -n 25
