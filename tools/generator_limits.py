#!/usr/bin/env python3
"""The generator's limits, computed exactly with Python's integers.

Prints, as Markdown tables for docs/fairness.md:
  - the period of each algorithm's integer sequences, from the
    multiplicative order of each multiplier;
  - how many different runs the seeds can start;
  - for typical games, how many outcomes a draw has against those runs.
Runs in well under a second; needs nothing beyond python3. Takes no
arguments. Lost output ends it as it ends the program: a line on standard
error and status 1, or status 1 alone when the reader of a pipe went away.
"""

import errno
import os
import sys
from math import comb, exp, gcd

NAME = "generator_limits.py"
USAGE = "usage: tools/generator_limits.py (no arguments)\n"
USAGE_STATUS = 2

# The three multiplicative congruential sequences: (multiplier, modulus).
MINIMAL = (16807, 2**31 - 1)
COMBINED_FIRST = (40014, 2147483563)
COMBINED_SECOND = (40692, 2147483399)

# A seed is a signed 32-bit number; reseed turns it into the state -|seed|.
SEED_MAGNITUDES = range(0, 2**31 + 1)  # |seed| for seed in -2^31 .. 2^31-1

# Typical games: (numbers per round, range size, unique).
GAMES = [
    (7, 34, False),  # the program's default
    (7, 34, True),
    (6, 45, True),
    (6, 49, True),
    (5, 50, True),
    (6, 59, True),
    (5, 69, True),
    (20, 80, True),
    (5, 90, True),
    (6, 90, True),
]


def prime_factors(n):
    """The distinct prime factors of n, by trial division (n < 2^32)."""
    factors = []
    p = 2
    while p * p <= n:
        if n % p == 0:
            factors.append(p)
            while n % p == 0:
                n //= p
        p += 1
    if n > 1:
        factors.append(n)
    return factors


def is_prime(n):
    return n > 1 and prime_factors(n) == [n]


def order(a, m):
    """The multiplicative order of a modulo the prime m: the period of
    s' = a s mod m from any state other than 0."""
    assert is_prime(m)
    k = m - 1
    for p in prime_factors(m - 1):
        while k % p == 0 and pow(a, k // p, m) == 1:
            k //= p
    return k


def factor_text(n):
    parts = []
    for p in prime_factors(n):
        e = 0
        while n % p == 0:
            n //= p
            e += 1
        parts.append(f"{p}^{e}" if e > 1 else str(p))
    return " × ".join(parts)


def grouped(n):
    return f"{n:,}"


def scientific(x):
    """A fraction or integer with 3 significant digits, e.g. 6.07e-10."""
    return f"{float(x):.3g}"


def periods():
    print("| Sequence | Multiplier | Modulus m | m − 1 | Order (period) |")
    print("|---|---|---|---|---|")
    rows = [("minimal standard", MINIMAL),
            ("combined, first", COMBINED_FIRST),
            ("combined, second", COMBINED_SECOND)]
    orders = {}
    for name, (a, m) in rows:
        orders[name] = order(a, m)
        print(f"| {name} | {a} | {m} | {factor_text(m - 1)} | "
              f"{grouped(orders[name])} |")
    p1 = orders["combined, first"]
    p2 = orders["combined, second"]
    both = p1 * p2 // gcd(p1, p2)
    print()
    print(f"- Combined state period: lcm({p1}, {p2}) = {p1} × {p2} / "
          f"{gcd(p1, p2)} = {grouped(both)} ≈ {scientific(both)}")
    return orders["minimal standard"]


def runs():
    """Distinct starting states over all 2^32 seeds, and the stuck ones."""
    m = MINIMAL[1]
    # The state -|seed| matters only modulo m. |seed| runs over 0 .. 2^31,
    # which covers every residue 0 .. m-1 once and then 0 and 1 again
    # (2^31 - 1 = m ≡ 0, 2^31 ≡ 1).
    top = SEED_MAGNITUDES[-1]
    minimal_classes = min(len(SEED_MAGNITUDES), m)
    assert top - m + 1 == 2 and top % m == 1
    minimal_live = m - 1  # all but 0, which stays 0 for ever
    m1, m2 = COMBINED_FIRST[1], COMBINED_SECOND[1]
    # The combined generator sees -|seed| modulo m1 and modulo m2; as
    # 2^31 < m1 m2, different |seed| give different pairs.
    combined_classes = len(SEED_MAGNITUDES)
    combined_stuck_first = [s for s in (0, m1) if s <= 2**31]
    combined_stuck_second = [s for s in (0, m2) if s <= 2**31]
    print("| Algorithm | Distinct starting states | Of which degenerate |")
    print("|---|---|---|")
    print(f"| shuffled (default), minimal | {grouped(minimal_classes)} "
          f"| 1: seeds 0, ±2147483647 stay at 0 (every draw is the low "
          f"limit) |")
    print(f"| combined | {grouped(combined_classes)} | 3: seed 0 (both "
          f"sequences at 0), ±{m1} (first at 0), ±{m2} (second at 0) |")
    print()
    print(f"A seed s and −s start the same run, and −2^31 starts the run of "
          f"1, so the 2^32 seeds start {grouped(minimal_live)} live runs of "
          f"the default algorithm (2^31 − 2) and one stuck run.")
    assert combined_stuck_first == [0, m1]
    assert combined_stuck_second == [0, m2]
    return minimal_live


def games(live_runs):
    print("| Game | Outcomes of one round | Counted as | Reachable "
          "fraction at most | Never reached: at least (≥), or if runs fell at "
          "random (≈) | "
          "Two rounds: reachable at most |")
    print("|---|---|---|---|---|---|")
    for k, n, unique in GAMES:
        # A unique draw counts as a set (its order only multiplies both
        # sides by k!); one with repeats as the sequence it is drawn in.
        if unique:
            outcomes = comb(n, k)
            kind = "sets (sorted, /s)"
        else:
            outcomes = n**k
            kind = "sequences in draw order"
        one = min(1, live_runs / outcomes)
        # An estimate, not a count: the share of outcomes that no run
        # reaches if the runs landed on outcomes independently at random.
        missed = exp(-live_runs / outcomes)
        missed_text = "≈ 0" if missed < 1e-12 else f"≈ {missed:.2g}"
        if one < 1:  # then a bound, exact
            missed_text = (f"≥ 1 − {scientific(one)}" if one < 1e-3
                           else f"≥ {1 - one:.3g}")
        two = min(1, live_runs / outcomes**2)
        game = f"{k} of {n}" + (" unique" if unique else " with repeats")
        one_text = ("all could be (" + f"{live_runs / outcomes:,.0f}"
                    + " runs each on average)") if one == 1 else scientific(one)
        two_text = "all could be" if two == 1 else scientific(two)
        print(f"| {game} | {grouped(outcomes)} | {kind} | {one_text} | "
              f"{missed_text} | {two_text} |")
    print()
    k, n = 20, 80
    print(f"- 20 of 80: C(80, 20) = {grouped(comb(n, k))}; "
          f"{grouped(live_runs)} / C(80, 20) = "
          f"{live_runs / comb(n, k):.4g}")
    print(f"- 7 of 34 with repeats as a sorted multiset: C(40, 7) = "
          f"{grouped(comb(40, 7))}")


def write_all():
    print("## Periods\n")
    periods()
    print("\n## Runs\n")
    live = runs()
    print("\n## Games\n")
    games(live)


def main():
    if len(sys.argv) > 1:
        sys.stderr.write(USAGE)
        return USAGE_STATUS
    try:
        write_all()
        sys.stdout.flush()
        # Some file systems report a lost write only when it is closed.
        os.close(sys.stdout.fileno())
    except OSError as error:
        # Nothing more can reach standard output: point it at the null
        # device, so that Python's own flush at exit does not fail again.
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, sys.stdout.fileno())
        if error.errno != errno.EPIPE:  # a reader that went away: no news
            sys.stderr.write(
                f"{NAME}: write error: {os.strerror(error.errno)}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
