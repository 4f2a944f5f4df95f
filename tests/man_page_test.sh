#!/usr/bin/env bash
# Checks the manual page: groff renders it without a single warning, and
# every example in it ("$ PROGRAM ..." and what follows, up to the end of
# the display) is what the program really prints, standard error included.
# Usage: man_page_test.sh PAGE PROGRAM...
set -euo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/examples.sh"
page=$1
shift

warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warnings for $page:"$'\n'"$warnings"

# Writes example N as N.name (the program), N.args (the arguments) and N.out
# (the output), with the roff escapes the page uses turned back into plain
# characters.
awk -v dir="$work" '
  function plain(s) {
    gsub(/\\-/, "-", s); gsub(/\\&/, "", s); gsub(/\\e/, "\\", s)
    return s
  }
  $0 == ".EX" { inside = 1; example = 0; next }
  $0 == ".EE" { inside = 0; example = 0; next }
  inside && !example && /^\$ / {
    ++n; example = 1
    args = plain(substr($0, 3)); sub(/^[^ ]+ ?/, "", args)
    name = plain($2); print name > (dir "/" n ".name")
    print args > (dir "/" n ".args"); printf "" > (dir "/" n ".out")
    next
  }
  example { print plain($0) > (dir "/" n ".out") }
' "$page"

check_examples "$work" "$page" "$@" || fail "the examples of $page, above"
exit $((failures > 0))
