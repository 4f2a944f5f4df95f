#!/usr/bin/env bash
# Prints the standard output that the golden draws give for one command line
# of numora, with the version filled in; fails if the file has no such case.
# Usage: golden_output.sh GOLDEN_FILE VERSION [ARG...]
set -euo pipefail
golden=$1
version=$2
shift 2
command="\$ numora${*:+ $*}"
awk -v command="$command" -v version="$version" '
  $0 == command { inside = 1; found = 1; next }
  inside && /^\? / { exit }
  inside && /^1\|/ { line = substr($0, 3); gsub(/@VERSION@/, version, line); print line }
  END { exit found ? 0 : 1 }
' "$golden" || { echo "no golden case '$command' in $golden" >&2; exit 1; }
