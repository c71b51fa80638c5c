#!/usr/bin/env python3
"""What a press of "Hesapla" shows for typed texts, worked out apart from the program, for the stress test.

    python3 tests/tools/reference_presses.py > tests/tools/reference_presses.inc

prints C++ initialisers, one press a line: the flow, the length and the pressure as typed; then either the
diameter as the window shows it in the C locale ("#0.0") and the standard size, or the number of the error
and the input it names. tests/window/form1_stress_test.cpp draws its presses from these rows.

The rows are the worked examples, a few boundaries, and random combinations (from a fixed seed) of texts of
each input: ordinary values of a plant, either separator, zeros, negative values and values beyond the single
range. Nothing is taken from the program: the texts are read here with Python's float, the steps of the
sizing are those of reference_sizing.py (the powers with the decimal module), and the errors follow the order
of the steps. A row whose diameter lies so near the midpoint between two singles that the C library's pow
(within an ulp or so of the exact power) could round it the other way is left out.
"""

import decimal
import math
import random
import re
import struct

from reference_sizing import PERMITTED_LOSS, one_decimal, power, single, size_text

D = decimal.Decimal

INVALID_ARGUMENT = 1  # the error numbers, as the program gives them
FLOATING_POINT = 2
FLOW, LENGTH, PRESSURE = 0, 1, 2  # the input an error names

FLOWS = ["0", "-0", "0,3", "0.5", "1", "2,5", "7.5", "10", "33", "60", "100", "150", "+4", ",75", "12.",
         "1E-3", "-5", "-0,5", "1e39"]
LENGTHS = ["0", "5", "20", "50", "100", "250", "1000", "2999", "0.25", "75,5", "-100", "1e39"]
# Every item of the pressure list, as the C locale writes it, and some typed ones.
PRESSURES = [f"{3 + i / 2:g}" for i in range(27)] + ["-3", "0", "0,05", "7,25", "100", "1e39", "-1e39"]

WORKED_EXAMPLES = [("10", "100", "7"), ("1", "50", "6"), ("0.5", "20", "8"), ("30", "300", "7"),
                   ("20", "200", "16"), ("100", "1000", "3")]
RANDOM_ROWS = 600


def read(text):
    """The double a text stands for: either separator, blanks and a leading plus allowed."""
    # The program refuses a text that reads two ways ("1.000": a thousand, or one); the pools hold none.
    assert not re.fullmatch(r"[+-]?[1-9][0-9]{0,2}[.,][0-9]{3}", text.strip()), text
    return float(text.strip().replace(",", "."))


def stored(value):
    """The single nearest a double; an infinity of its sign beyond the single range, as IEEE rounds."""
    try:
        return single(value)
    except OverflowError:
        return math.copysign(math.inf, value)


def neighbours(value):
    """The singles just below and just above a positive single."""
    bits = struct.unpack("<I", struct.pack("<f", value))[0]
    return [struct.unpack("<f", struct.pack("<I", b))[0] for b in (bits - 1, bits + 1)]


def near_a_midpoint(exact, stored_value):
    """Whether the exact fifth root lies within 1e-12 (relative) of a rounding midpoint of singles."""
    for other in neighbours(stored_value):
        midpoint = (D(stored_value) + D(other)) / 2
        if abs(exact - midpoint) <= exact * D("1e-12"):
            return True
    return False


def outcome(flow_text, length_text, pressure_text):
    """("diameter", "size") as shown, ("error", number, input) for an error, or None for a row left out."""
    q, l, p = (stored(read(t)) for t in (flow_text, length_text, pressure_text))
    if not p > 0.0:
        return ("shown", "0.0", "0")
    if math.isinf(p):
        return ("error", FLOATING_POINT, PRESSURE)
    r = q / single(60.0)
    if math.isinf(r):
        return ("error", FLOATING_POINT, FLOW)
    if r < 0.0:
        return ("error", INVALID_ARGUMENT, FLOW)  # a fractional power of a negative flow
    a = power(r, 1.85)
    n = ((power(10.0, 8.0) * 1.6) * a) * l if not math.isinf(l) else math.inf
    if math.isinf(n):
        return ("error", FLOATING_POINT, LENGTH)
    x = n / (p * single(PERMITTED_LOSS))
    if x < 0.0:
        return ("error", INVALID_ARGUMENT, LENGTH)  # with a positive flow, only a negative length
    if x == 0.0:
        return ("shown", "0.0", "0")
    exact = (D(0.2) * D(x).ln()).exp()
    d = single(float(exact))
    if near_a_midpoint(exact, d):
        return None
    return ("shown", one_decimal(d), size_text(d))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def rows():
    chosen = list(WORKED_EXAMPLES)
    chosen += [("10", "100", "0"), ("-5", "100", "-3"), ("-5", "0", "7"), ("0", "-100", "7"),
               ("5", "-100", "7"), ("10", "100", "1e39"), ("10", "1e39", "0"), ("1e39", "100", "7")]
    draw = random.Random(15)
    while len(chosen) < len(WORKED_EXAMPLES) + 8 + RANDOM_ROWS:
        chosen.append((draw.choice(FLOWS), draw.choice(LENGTHS), draw.choice(PRESSURES)))
    for texts in chosen:
        result = outcome(*texts)
        if result is not None:
            yield texts, result


def main():
    print("// Generated by tests/tools/reference_presses.py; rerun it rather than editing this file:")
    print("//   python3 tests/tools/reference_presses.py > tests/tools/reference_presses.inc")
    print("// flow, length, pressure as typed; the diameter shown in the C locale and the size, or two")
    print("// empty texts; the error's number and the input it names (0 flow, 1 length, 2 pressure),")
    print("// or 0 and -1.")
    for (flow, length, pressure), result in rows():
        texts = ", ".join(c_string(t) for t in (flow, length, pressure))
        if result[0] == "shown":
            print(f"{{{texts}, {c_string(result[1])}, {c_string(result[2])}, 0, -1}},")
        else:
            print(f'{{{texts}, "", "", {result[1]}, {result[2]}}},')


if __name__ == "__main__":
    main()
