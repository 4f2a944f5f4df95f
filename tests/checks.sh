# Sourced by the shell tests that make many checks and report every
# failure before they end: $work, a scratch folder that goes when the test
# ends, and fail, which reports a failed check and counts it in $failures.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
