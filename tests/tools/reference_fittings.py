#!/usr/bin/env python3
"""The effective length of a line with fittings, computed apart from the program, for
tests/sizing/effective_length_test.cpp.

    python3 tests/tools/reference_fittings.py

prints the test's table as C++ initialisers: for each case the texts of the flow, the pressure and the
straight length, the counts of the fittings, the result, the effective length and the part the fittings
add to it (texts with a point), the fittings' length before rounding, and the sizes in turn.

The lengths are worked out with the decimal module from the decimals the tables give (the bounds of the
sizes as the decimals 6.2 … 155.4, the straight length as the decimal its text stands for), so that no
binary rounding comes in before the effective length is rounded up to a tenth of a metre. Each length is
sized as a press of "Hesapla" would size its text, by reference_sizing.py beside this file.
"""

import decimal

import math
import struct

from reference_sizing import STANDARD_SIZES, inner_diameter


def single(value):
    """The single nearest a double, an infinity beyond the single range (as storing rounds it)."""
    try:
        return struct.unpack("<f", struct.pack("<f", value))[0]
    except OverflowError:
        return math.copysign(math.inf, value)

D = decimal.Decimal

# Crane, Flow of Fluids, Technical Paper 410: equivalent length in pipe diameters, L/D.
FITTINGS = [
    ("90° Dirsek", 30),
    ("45° Dirsek", 16),
    ("90° Geniş Kavisli Dirsek", 20),
    ("T Parça, Düz Geçiş", 20),
    ("T Parça, Branşman", 60),
    ("Küresel Vana", 3),
    ("Sürgülü Vana", 13),
]


def read(text):
    """What a press reads from a text (comma or point), or None for no number."""
    try:
        return float(text.strip().replace(",", "."))
    except ValueError:
        return None


def size_row(flow, length_text, pressure):
    """The row of the size a press gives for the texts, None above the largest, -1 for a diameter of 0."""
    d = inner_diameter(single(flow), single(read(length_text)), single(pressure))
    if not d > 0.0:
        return -1
    for row, (bound, _) in enumerate(STANDARD_SIZES):
        if single(bound) >= d:
            return row
    return None


def shortest_single_decimal(value):
    """The shortest decimal that a single reads back from."""
    for digits in range(1, 10):
        text = f"{value:.{digits}g}"
        if single(float(text)) == value:
            return D(text)
    raise AssertionError(value)


def fittings_length(counts, row):
    bound = D(str(STANDARD_SIZES[row][0]))  # the decimal the table gives
    return sum(n * ld * bound / 1000 for n, (_, ld) in zip(counts, FITTINGS))


def rounded_up(length):
    return (length * 10).to_integral_value(rounding=decimal.ROUND_CEILING) / 10


def solve(flow_text, pressure_text, straight_text, counts):
    """(result, length, added, fittings' length, sizes) as the solution gives them."""
    flow, pressure = read(flow_text), read(pressure_text)
    if flow is None or pressure is None or not single(flow) > 0 or not single(pressure) > 0:
        return "NoFlowOrPressure", None, None, None, []
    straight = read(straight_text)
    if straight is None or single(straight) < 0 or math.isinf(single(straight)):
        return "InvalidStraightLength", None, None, None, []
    l = shortest_single_decimal(single(straight)) if straight != 0 else D(0)
    row = size_row(flow, straight_text, pressure)
    if row == -1:
        if not any(counts):
            return "NoLength", rounded_up(l), rounded_up(l) - l, D(0), []
        row = 0  # a line of fittings alone starts from the smallest size
    sizes = [row]
    while row is not None:
        le = rounded_up(l + fittings_length(counts, row))
        new_row = size_row(flow, str(le), pressure)
        sizes.append(new_row)
        if new_row == row:
            return "Sized", le, le - l, fittings_length(counts, row), sizes
        row = new_row
    last = len(STANDARD_SIZES) - 1
    le = rounded_up(l + fittings_length(counts, last))
    return "NoSizeLargeEnough", le, le - l, fittings_length(counts, last), sizes


# flow, pressure, straight length as typed; counts in the order of FITTINGS; why.
CASES = [
    ("10", "7", "50", [8, 0, 0, 0, 2, 2, 0], "worked example: 2\", then 69.4 m -> 2 1/2\", then 75.2 m keeps it"),
    ("10", "7", "120", [8, 0, 0, 0, 2, 2, 0], "the worked example's fittings on 120 m typed by hand after a write"),
    ("10", "7", "80", [20, 0, 0, 0, 2, 2, 0], "the worked example changed in the dialog, then cancelled"),
    ("10", "7", "50", [0] * 7, "no fittings: the straight length, to one decimal"),
    ("10", "7", "50,35", [0] * 7, "no fittings, a straight length below the tenth: rounded up"),
    ("10", "7", "100", [0, 2, 0, 0, 0, 0, 0], "fittings that keep the straight length's size"),
    ("10", "7", "0", [10, 0, 0, 0, 0, 0, 0], "fittings alone, from the smallest size, two steps"),
    ("10", "7", "0", [0] * 7, "no length at all"),
    ("10", "7", "5", [20, 0, 0, 0, 10, 0, 0], "two steps: 1 1/4\", 2\", 2 1/2\""),
    ("0.1", "7", "0.1", [0, 25, 0, 0, 10, 0, 0],
     "1000 diameters of 8.8 mm on 0.1 m: 8.9 m exactly, not 9.0 (the single 8.8 is 8.80000019)"),
    ("0.05", "7", "0.3", [0] * 7, "0.3 m stays 0.3 m"),
    ("60", "7", "100", [20, 0, 0, 0, 20, 0, 10], "the fittings take the line above the largest size"),
    ("100", "3", "1000", [1, 0, 0, 0, 0, 0, 0], "the straight length alone needs more than the largest size"),
    ("0", "7", "50", [8, 0, 0, 0, 2, 2, 0], "no flow"),
    ("10", "0", "50", [8, 0, 0, 0, 2, 2, 0], "no pressure"),
    ("", "7", "50", [1, 0, 0, 0, 0, 0, 0], "an empty flow"),
    ("-5", "7", "50", [1, 0, 0, 0, 0, 0, 0], "a negative flow"),
    ("10", "7", "", [1, 0, 0, 0, 0, 0, 0], "an empty straight length"),
    ("10", "7", "-50", [1, 0, 0, 0, 0, 0, 0], "a negative straight length"),
    ("10", "7", "1e39", [1, 0, 0, 0, 0, 0, 0], "a straight length beyond the single range"),
]


def cpp_text(value):
    """A length as the program writes it: plain digits, at least one decimal."""
    if value is None:
        return "nullptr"
    if value.as_tuple().exponent > -1:
        value = value.quantize(D("0.1"))
    return '"' + format(value, "f") + '"'


def size_name(row):
    return "kNone" if row is None else str(row)


def main():
    print("// flow, pressure, straight length, counts, result, length, added, fittings' length, sizes (rows)")
    for flow, pressure, straight, counts, why in CASES:
        result, le, added, fittings, sizes = solve(flow, pressure, straight, counts)
        print(f"    // {why}")
        counts_text = ", ".join(map(str, counts))
        sizes_text = ", ".join(size_name(row) for row in sizes)
        fittings_text = "0.0" if fittings is None else f"{float(fittings)!r}"
        print(f'    {{"{flow}", "{pressure}", "{straight}", {{{counts_text}}}, EffectiveLengthResult::{result},')
        print(f"     {cpp_text(le)}, {cpp_text(added)}, {fittings_text}, {{{sizes_text}}}}},")


if __name__ == "__main__":
    main()
