#!/usr/bin/env python3
"""The figures of the calculation report, computed apart from the program, for tests/window/report_test.cpp.

    python3 tests/tools/reference_report.py

prints, for each case, the inputs as the record holds them, the diameter's "#0.0" text, the standard size
and the check of the chosen pipe as the window shows it (inner diameter one decimal, loss three, outlet two,
velocity one); then the effective length of the fittings example: each fitting's added length n × L/D × dᵢ /
1000 (one decimal), all together, and Lₑ rounded up to one decimal. The sizing and the check come from
reference_sizing.py and reference_chosen_pipe.py beside this file.
"""

import decimal

from reference_chosen_pipe import check
from reference_sizing import STANDARD_SIZES, inner_diameter, one_decimal, single, size_text

D = decimal.Decimal

CASES = [
    ("10", "100", "7", "worked example"),
    ("10", "5", "7", "worked example, short line: the velocity warning"),
    ("10", "75.2", "7", "the fittings example: Le from 50 m straight and the fittings below"),
]

# The fittings example: 50 m straight; (name, count, L/D); the pipe whose bound the L/D are taken with.
STRAIGHT = D(50)
FITTINGS = [("90° Dirsek", 8, 30), ("T Parça, Branşman", 2, 60), ("Küresel Vana", 2, 3)]
FITTINGS_PIPE = '2 1/2" (DN 65)'


def fixed(value, decimals):
    return str(D(value).quantize(D(1).scaleb(-decimals), rounding=decimal.ROUND_HALF_EVEN))


def main():
    for flow, length, pressure, why in CASES:
        q, l, p = single(float(flow)), single(float(length)), single(float(pressure))
        d = inner_diameter(q, l, p)
        print(f"// {why}")
        print(f"{flow} {length} {pressure}: d {one_decimal(d)} mm, size {size_text(d)}")
        size, loss, outlet, v, too_high, for_velocity = check(q, l, p)
        bound = next(b for b, text in STANDARD_SIZES if text == size)
        warning = f", too fast: {for_velocity}" if too_high else ""
        print(f"  check {size}: {one_decimal(single(bound))} mm, {fixed(loss, 3)} bar, "
              f"{fixed(outlet, 2)} bar, {fixed(v, 1)} m/s{warning}")
    bound = D(single(next(b for b, text in STANDARD_SIZES if text == FITTINGS_PIPE)))
    print(f"// fittings with {FITTINGS_PIPE}, d {bound:.7g} mm")
    total = D(0)
    for name, count, per_diameter in FITTINGS:
        added = count * per_diameter * bound / 1000
        total += added
        print(f"  {name}: {count} x {per_diameter} -> {fixed(added, 1)} m")
    effective = (STRAIGHT + total).quantize(D("0.1"), rounding=decimal.ROUND_CEILING)
    print(f"  fittings {fixed(total, 1)} m, Le {effective} m")


if __name__ == "__main__":
    main()
