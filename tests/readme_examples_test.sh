#!/usr/bin/env bash
# Checks that every example in a Markdown page is what the program really
# prints: in a ``` block, a line "$ numora ARGS" and the lines after it, up
# to the next "$ " line or the end of the block, standard error included.
# Usage: readme_examples_test.sh PAGE NUMORA
set -euo pipefail
source "$(dirname "$0")/examples.sh"
page=$1
numora=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes example N as N.args (the arguments) and N.out (the output).
awk -v dir="$work" '
  /^```/ { inside = !inside; example = 0; next }
  inside && /^\$ / {
    example = 0
    if ($2 != "numora") next
    ++n; example = 1
    args = substr($0, 3); sub(/^[^ ]+ ?/, "", args)
    print args > (dir "/" n ".args"); printf "" > (dir "/" n ".out")
    next
  }
  example { print > (dir "/" n ".out") }
' "$page"

check_examples "$work" "$numora" "$page"
