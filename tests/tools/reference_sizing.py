#!/usr/bin/env python3
"""The sizing of a compressed-air line, computed apart from the program, for the expected values of its tests.

    python3 tests/tools/reference_sizing.py

prints, for each case below, the inputs as typed, the diameter as stored (seven digits and the bits of the
single), its "#0.0" text and the standard size. The expected diameters and sizes in
tests/sizing/inner_diameter_test.cpp and in the window's tests come from this output.

Nothing here is shared with the code under test: the steps are written out again from the rule, Python's
floats are the doubles of the calculation, a single is made with struct, and the two powers are computed
with the decimal module to 60 digits and rounded once to the nearest double (not with the C library's pow
that the program calls), so a wrong operand, order or rounding in the program shows as other bits.
"""

import decimal
import struct

# Decimal's own precision for the powers: far beyond a double's 17 digits, so that rounding once to the
# nearest double gives the correctly rounded power.
decimal.getcontext().prec = 60

PERMITTED_LOSS = 0.1  # bar, stored as a single: see single()

# The standard sizes, ascending: the largest inner diameter each serves (mm) and its text.
STANDARD_SIZES = [
    (6.2, '1/8" (DN 6)'),
    (8.8, '1/4" (DN 8)'),
    (12.5, '3/8" (DN 10)'),
    (16.0, '1/2" (DN 15)'),
    (21.6, '3/4" (DN 20)'),
    (27.2, '1" (DN 25)'),
    (35.9, '1 1/4" (DN 32)'),
    (41.8, '1 1/2" (DN 40)'),
    (53.0, '2" (DN 50)'),
    (68.8, '2 1/2" (DN 65)'),
    (80.8, '3" (DN 80)'),
    (105.3, '4" (DN 100)'),
    (130.0, '5" (DN 125)'),
    (155.4, '6" (DN 150)'),
]


def single(value):
    """The single nearest a double (as storing into a float field rounds it), as a Python float."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def single_bits(value):
    return struct.unpack("<I", struct.pack("<f", value))[0]


def power(base, exponent):
    """base ** exponent for a positive base, correctly rounded to a double."""
    if base == 0.0:
        return 0.0
    return float((decimal.Decimal(exponent) * decimal.Decimal(base).ln()).exp())


def inner_diameter(flow, length, pressure, loss=single(PERMITTED_LOSS)):
    """The stored diameter (mm, a single) for stored inputs, by the steps of the sizing; `loss` is the stored
    permitted loss."""
    if not pressure > 0.0:
        return 0.0
    r = flow / single(60.0)
    a = power(r, 1.85)
    k = power(10.0, 8.0)
    n = ((k * 1.6) * a) * length
    m = pressure * loss
    return single(power(n / m, 0.2))


def one_decimal(value, separator="."):
    """The "#0.0" text of a single: rounded half away from zero from its exact value."""
    exact = decimal.Decimal(value).quantize(decimal.Decimal("0.1"), rounding=decimal.ROUND_HALF_UP)
    return str(abs(exact) if exact == 0 else exact).replace(".", separator)


def size_text(diameter):
    if not diameter > 0.0:
        return "0"
    for bound, text in STANDARD_SIZES:
        if single(bound) >= diameter:
            return text
    return ""


# (flow, length, pressure) as typed, and the separator the "#0.0" text is wanted with.
CASES = [
    ("10", "100", "7", "."),   # the worked examples
    ("1", "50", "6", "."),
    ("0.5", "20", "8", "."),
    ("30", "300", "7", "."),
    ("20", "200", "16", "."),
    ("100", "1000", "3", "."),
    ("10", "100", "7.5", ","),  # a typed pressure between the list's items
    ("10", "100", "16", "."),
    ("1e30", "1e30", "7", "."),  # a diameter far too wide for its label
    ("10", "5", "7", ","),  # the short line of the chosen pipe's warning
]


def main():
    print("flow length pressure: diameter (7 digits) bits  #0.0  size")
    for flow, length, pressure, separator in CASES:
        d = inner_diameter(single(float(flow)), single(float(length)), single(float(pressure)))
        print(f"{flow} {length} {pressure}: {d:.7g} 0x{single_bits(d):08X}  "
              f"{one_decimal(d, separator)}  {size_text(d)}")


if __name__ == "__main__":
    main()
