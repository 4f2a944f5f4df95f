# Sourced by every shell test: $work, a scratch folder that goes when the
# test ends, and fail, which reports a failed check and counts it in
# $failures, so that a test can report every failure before it ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
