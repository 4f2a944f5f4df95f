#!/usr/bin/env bash
# Checks that every example in a Markdown page is what the programs really
# print: in a ``` block, a line "$ PROGRAM ARGS" and the lines after it, up
# to the next "$ " line or the end of the block, standard error included,
# for each PROGRAM given by its path. Other commands are left alone.
# Usage: readme_examples_test.sh PAGE PROGRAM...
set -euo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/examples.sh"
page=$1
shift
names=$(for program in "$@"; do basename "$program"; done)

# Writes example N as N.name (the program), N.args (the arguments) and
# N.out (the output).
awk -v dir="$work" -v names="$names" '
  BEGIN { split(names, list, "\n"); for (i in list) tested[list[i]] = 1 }
  /^```/ { inside = !inside; example = 0; next }
  inside && /^\$ / {
    example = 0
    if (!($2 in tested)) next
    ++n; example = 1
    args = substr($0, 3); sub(/^[^ ]+ ?/, "", args)
    print $2 > (dir "/" n ".name")
    print args > (dir "/" n ".args"); printf "" > (dir "/" n ".out")
    next
  }
  example { print > (dir "/" n ".out") }
' "$page"

check_examples "$work" "$page" "$@"
