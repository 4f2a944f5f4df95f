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

# The randomness of the drand round in tests/golden/quicknet_657413.json and
# the seed that tests/golden/published_seeds.txt gives for it, set in
# $quicknet_randomness and $quicknet_seed, for the tests that run
# numora-seed on a value a user would give it.
read_quicknet_seed() {
  local golden
  golden=$(dirname "${BASH_SOURCE[0]}")/golden
  quicknet_randomness=$(sed -n \
    's/^ *"randomness": "\([0-9a-f]\{64\}\)",\{0,1\}$/\1/p' \
    "$golden/quicknet_657413.json")
  quicknet_seed=$(sed -n \
    "s/^seed \([0-9]\{1,\}\) $quicknet_randomness\$/\1/p" \
    "$golden/published_seeds.txt")
  [[ $quicknet_randomness && $quicknet_seed ]] ||
    fail "no seed for the quicknet round in $golden"
}
