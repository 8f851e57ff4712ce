#!/usr/bin/env python3
"""Reference activities of decay chains, for the decay engine's tests.

How the numbers are made (so that they can be made again):

  * Decay data: tools/sample-data/icrp107/nuclides.csv (ICRP Publication 107), the columns
    nuclide, half_life, half_life_unit, daughter_1..4 and branching_1..4. The file's
    decay-constant column is not used. A daughter that is not a row of the file is stable and
    ends the chain; "SF" (spontaneous fission) ends the branch.
  * Decay constant: lambda = ln 2 / T, T the half-life as the file writes it (read as an exact
    decimal) times its unit: us 1e-6 s, ms 1e-3 s, s, m 60 s, h 3600 s, d 86400 s,
    y 365.25 d (the Julian year).
  * Each chain starts with 1 Bq of its first nuclide and nothing else. Every way down the chain
    n_1 -> n_2 -> ... -> n_k (branching fractions b) adds to the activity of n_k the Bateman sum
        A_k(t) = A_1(0) * prod(b) * prod_{i=2..k} lambda_i
                 * sum_{i=1..k} exp(-lambda_i t) / prod_{j != i} (lambda_j - lambda_i)
    evaluated with mpmath. The decay constants of a way must all differ (they do for these
    chains). The sum cancels heavily at short times, so the working precision is raised until
    it holds 50 digits beyond what the cancellation costs (log10 of the sum of the terms'
    magnitudes over the result), and the result is then computed again with 30 more digits:
    the two must agree to 45 significant digits or the script stops.
  * Written: every radioactive member whose activity is at least 1E-15 Bq, at 1e-6 s, 1 s,
    1 h, 1 d, 1 y, 1e3 y, 1e6 y and 1e10 y, with 20 significant digits. A member missing at a
    time has less activity than that.

Run from the repository's root:
    python3 tests/decay/reference/make_decay_reference.py > tests/decay/reference/decay_reference.csv
Needs python3 with mpmath (1.3 was used).
"""

import csv
import os
import sys

import mpmath

CHAINS = ["U-238", "Th-232", "Ac-225", "Mo-99", "Te-132", "Ru-94", "Dy-149"]
YEAR_S = 365.25 * 86400  # exact in binary
# The times in seconds: (seconds, years), read as exact decimals at the working precision.
TIMES = [("1e-6", "0"), ("1", "0"), ("3600", "0"), ("86400", "0"), ("0", "1"), ("0", "1e3"),
         ("0", "1e6"), ("0", "1e10")]
UNITS = {"us": "1e-6", "ms": "1e-3", "s": "1", "m": "60", "h": "3600", "d": "86400"}
SMALLEST = mpmath.mpf("1e-15")


def seconds(time):
    return mpmath.mpf(time[0]) + mpmath.mpf(time[1]) * mpmath.mpf(YEAR_S)


def read_index(path):
    rows = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            rows[row["nuclide"]] = row
    return rows


def half_life_s(row):
    value = mpmath.mpf(row["half_life"])
    unit = row["half_life_unit"]
    return value * (YEAR_S if unit == "y" else mpmath.mpf(UNITS[unit]))


def ways(rows, first):
    """Every way down from `first`: (names, branching fractions), radioactive members only."""
    found = []

    def walk(names, fractions):
        found.append((list(names), list(fractions)))
        row = rows[names[-1]]
        for d in range(1, 5):
            daughter = row["daughter_%d" % d]
            if not daughter or daughter == "SF" or daughter not in rows:
                continue
            walk(names + [daughter], fractions + [row["branching_%d" % d]])

    walk([first], [])
    return found


def bateman(lambdas, fractions, t):
    """A_k(t) for 1 Bq of the first nuclide, and the sum of the terms' magnitudes."""
    k = len(lambdas)
    front = mpmath.mpf(1)
    for b in fractions:
        front *= mpmath.mpf(b)
    for lam in lambdas[1:]:
        front *= lam
    total = mpmath.mpf(0)
    size = mpmath.mpf(0)
    for i in range(k):
        denominator = mpmath.mpf(1)
        for j in range(k):
            if j != i:
                denominator *= lambdas[j] - lambdas[i]
        term = mpmath.exp(-lambdas[i] * t) / denominator
        total += term
        size += abs(term)
    return front * total, front * size


def activities(rows, first, time, digits):
    with mpmath.workdps(digits):
        t = seconds(time)
        result = {}
        worst_loss = 0
        for names, fractions in ways(rows, first):
            lambdas = [mpmath.log(2) / half_life_s(rows[n]) for n in names]
            if len(set(lambdas)) != len(lambdas):
                sys.exit("equal decay constants on the way " + " -> ".join(names))
            value, size = bateman(lambdas, fractions, t)
            if value <= 0:
                return None, digits  # not enough digits yet
            worst_loss = max(worst_loss, int(mpmath.log10(size / value)) + 1)
            result[names[-1]] = result.get(names[-1], 0) + value
        return result, worst_loss


def settled(rows, first, time):
    digits = 60
    while True:
        result, loss = activities(rows, first, time, digits)
        if result is not None and loss + 50 <= digits:
            break
        digits = max(digits * 2, loss + 70)
    check, _ = activities(rows, first, time, digits + 30)
    with mpmath.workdps(digits + 30):
        for name, value in result.items():
            if abs(check[name] - value) > abs(check[name]) * mpmath.mpf("1e-45"):
                sys.exit("%s %s: no 45 digits at %s" % (first, name, time))
    return result


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "..")
    rows = read_index(os.path.join(root, "tools", "sample-data", "icrp107", "nuclides.csv"))
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["chain", "time_s", "member", "activity_bq"])
    for first in CHAINS:
        order = []
        for names, _ in ways(rows, first):
            if names[-1] not in order:
                order.append(names[-1])
        for time in TIMES:
            result = settled(rows, first, time)
            for name in order:
                if result[name] >= SMALLEST:
                    with mpmath.workdps(40):
                        t = mpmath.nstr(seconds(time), 20, min_fixed=1, max_fixed=0)
                    out.writerow([first, t, name,
                                  mpmath.nstr(result[name], 20, min_fixed=1, max_fixed=0)])


if __name__ == "__main__":
    main()
