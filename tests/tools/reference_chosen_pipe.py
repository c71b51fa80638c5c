#!/usr/bin/env python3
"""The check of a pipe, computed apart from the program, for tests/sizing/chosen_pipe_check_test.cpp.

    python3 tests/tools/reference_chosen_pipe.py

prints the test's tables as C++ initialisers: for each case the three texts as typed, the chosen size, the
pressure loss in it, the outlet pressure, the air velocity, whether the velocity is too high and the size
recommended for the velocity; then the inputs for which no size is chosen; then, for a few sizings, the same
figures in every standard size and in inner diameters as typed, with whether the loss is too high. The
diameter and the chosen size come from reference_sizing.py beside this file.

The figures are the exact values of the rule for the stored inputs, worked out with the decimal module to
60 digits (pi included) and printed to 17 digits; the program computes them in double, so the test allows
a relative difference of 1e-12, far below the last digit the window shows.
"""

import decimal

from reference_sizing import PERMITTED_LOSS, STANDARD_SIZES, inner_diameter, single

D = decimal.Decimal
PI = D("3.14159265358979323846264338327950288419716939937510582097494459")
ATMOSPHERIC = D("1.01325")  # bar
RECOMMENDED_VELOCITY = D(6)  # m/s


def power(base, exponent):
    return (D(exponent) * base.ln()).exp()


def velocity(flow, pressure, diameter):
    """m/s: flow in m³/min of free air, gauge pressure in bar, inner diameter in mm."""
    line_flow = flow / 60 * ATMOSPHERIC / (pressure + ATMOSPHERIC)
    metres = diameter / 1000
    return line_flow / (PI * metres * metres / 4)


def loss_in_bore(flow, length, pressure, diameter):
    """bar: the sizing's relation solved for the loss, for decimals of flow (m³/min), length (m), gauge
    pressure (bar) and inner diameter (mm)."""
    return D("1.6e8") * power(flow / 60, 1.85) * length / (diameter ** 5 * pressure)


def chosen_row(diameter):
    if not diameter > 0.0:
        return None
    for row, (bound, _) in enumerate(STANDARD_SIZES):
        if single(bound) >= diameter:
            return row
    return None


def check_bore(flow, length, pressure, bore):
    """The figures for stored inputs in a bore (mm, a single): loss, outlet, velocity, whether the loss is too
    high, whether the velocity is, and the size recommended for the velocity."""
    q, l, p, di = D(flow), D(length), D(pressure), D(bore)
    loss = loss_in_bore(q, l, p, di)
    v = velocity(q, p, di)
    # Too narrow where the bore is below the sizing's diameter, as the choice of the size compares them; away
    # from the rounding of that diameter to single it is the loss above the permitted loss.
    loss_too_high = bore < inner_diameter(flow, length, pressure)
    assert loss_too_high == (loss > D(single(PERMITTED_LOSS))), "a case on the rounding of the diameter"
    too_high = v > RECOMMENDED_VELOCITY
    for_velocity = ""
    if too_high:
        for bound, text in STANDARD_SIZES:
            if velocity(q, p, D(single(bound))) <= RECOMMENDED_VELOCITY:
                for_velocity = text
                break
    return loss, p - loss, v, loss_too_high, too_high, for_velocity


def check(flow, length, pressure):
    """The figures for stored inputs in the chosen size, or None when no size is chosen."""
    row = chosen_row(inner_diameter(flow, length, pressure))
    if row is None:
        return None
    # the row's bound, exactly as the single holds it
    loss, outlet, v, loss_too_high, too_high, for_velocity = check_bore(
        flow, length, pressure, single(STANDARD_SIZES[row][0]))
    assert not loss_too_high
    return STANDARD_SIZES[row][1], loss, outlet, v, too_high, for_velocity


# (flow, length, pressure) as typed, and why the case is there.
CHECKED = [
    ("10", "100", "7", "worked example: 2 1/2\", no warning"),
    ("10", "5", "7", "worked example, short line: too fast, a larger size helps"),
    ("0.01", "100", "7", "each size in turn, from the smallest"),
    ("0.05", "100", "7", ""),
    ("0.1", "100", "7", ""),
    ("0.2", "100", "7", ""),
    ("0.5", "100", "7", ""),
    ("1", "100", "7", ""),
    ("2", "100", "7", ""),
    ("3", "100", "7", ""),
    ("5", "100", "7", ""),
    ("20", "100", "7", "3\", too fast: the next size is enough"),
    ("30", "100", "7", "4\", too fast"),
    ("50", "100", "7", "5\", too fast: the largest size is enough"),
    ("80", "100", "7", "6\", too fast: no size is enough"),
    ("100", "10", "7", "too fast even in the largest size, from a smaller one"),
    ("20", "200", "16", "a high pressure: the air is compressed more, so it runs slower"),
    ("3", "10", "0.05", "an inlet below the loss: the outlet is below the atmosphere's (a negative gauge pressure)"),
]
NOT_CHECKED = [
    ("10", "100", "0", "no pressure: size \"0\""),
    ("0", "100", "7", "no flow: size \"0\""),
    ("100", "1000", "3", "above the largest size"),
]

# Sizings whose figures are checked in every standard size and in typed inner diameters, and why.
EVERY_SIZE = [
    ("10", "100", "7", "worked example: 2 1/2\" chosen, the sizes below it too narrow"),
    ("100", "1000", "3", "above the largest size: every size too narrow"),
    ("0", "100", "7", "no flow: no loss, no velocity, in any size"),
]
# Inner diameters as typed (mm), for the first of EVERY_SIZE, and why.
TYPED_BORES = [
    ("60.8", "just above the sizing's 60.79788 mm: enough"),
    ("60.79", "just below it: too narrow"),
    ("62,5", "a bore between two sizes, with a comma"),
    ("25", "far too narrow: too fast, too"),
    ("200", "wider than the largest size"),
    ("0.5", "a thin tube"),
]


# Figures shown next to their limits (the loss against 0.1 bar, the velocity against 6 m/s): (flow, length,
# pressure, bore as typed or a size's text), and why. Each figure gets the decimals the window shows it with,
# and as many more as it takes to stand on the side of the limit its warning says.
AGAINST_LIMITS = [
    ("10", "100", "7", "60.8", "just above the sizing's diameter: the loss a hair below 0.1 bar"),
    ("10", "100", "7", "60.79", "just below it: a hair above, with the warning"),
    ("25", "180", "7", '4" (DN 100)', "the velocity a hair above 6 m/s, with the warning"),
    ("100", "1000", "3", "300", "the velocity a hair below 6 m/s, without one"),
    ("10", "100", "7", '2 1/2" (DN 65)', "far from both limits: the usual decimals"),
]


def shown_against(value, decimals, limit, above):
    """The figure's text with a point: `decimals` decimals or more, until the text read back stands above the
    limit with a warning (`above`), below it without one where the figure is below it."""
    for places in range(decimals, 18):
        text = value.quantize(D(1).scaleb(-places), rounding=decimal.ROUND_HALF_EVEN)
        if (text > limit) if above else (text < limit if value < limit else text <= limit):
            return f"{text:f}"
    return f"{value.quantize(D(1).scaleb(-decimals)):f}"


def bore_of(text):
    for bound, size in STANDARD_SIZES:
        if size == text:
            return single(bound)
    return single(float(text.replace(",", ".")))


def cpp_number(value):
    return "0.0" if value == 0 else f"{value:.17g}"


def cpp_text(text):
    return '"' + text.replace('"', '\\"') + '"'


def main():
    print("// flow, length, pressure, size, loss, outlet, velocity, too high, size for the velocity")
    for flow, length, pressure, why in CHECKED:
        result = check(single(float(flow)), single(float(length)), single(float(pressure)))
        size, loss, outlet, v, too_high, for_velocity = result
        if why:
            print(f"    // {why}")
        print(f'    {{"{flow}", "{length}", "{pressure}", {cpp_text(size)},')
        print(f"     {loss:.17g}, {outlet:.17g}, {v:.17g}, {str(too_high).lower()}, {cpp_text(for_velocity)}}},")
    print("// no size chosen")
    for flow, length, pressure, why in NOT_CHECKED:
        assert check(single(float(flow)), single(float(length)), single(float(pressure))) is None
        print(f'    {{"{flow}", "{length}", "{pressure}"}},  // {why}')
    print("// flow, length, pressure, bore (a size's text, or a typed diameter), loss, outlet, velocity,")
    print("// loss too high, velocity too high, size for the velocity")
    cases = [(f, l, p, text, single(bound), why if row == 0 else "")
             for f, l, p, why in EVERY_SIZE for row, (bound, text) in enumerate(STANDARD_SIZES)]
    f, l, p, _ = EVERY_SIZE[0]
    cases += [(f, l, p, typed, single(float(typed.replace(",", "."))), why) for typed, why in TYPED_BORES]
    for flow, length, pressure, bore_text, bore, why in cases:
        loss, outlet, v, loss_too_high, too_high, for_velocity = check_bore(
            single(float(flow)), single(float(length)), single(float(pressure)), bore)
        if why:
            print(f"    // {why}")
        print(f'    {{"{flow}", "{length}", "{pressure}", {cpp_text(bore_text)},')
        print(f"     {cpp_number(loss)}, {cpp_number(outlet)}, {cpp_number(v)}, {str(loss_too_high).lower()},"
              f" {str(too_high).lower()},"
              f" {cpp_text(for_velocity)}}},")
    print("// flow, length, pressure, bore: the loss and the velocity as shown next to their limits, with the")
    print("// warnings")
    for flow, length, pressure, bore_text, why in AGAINST_LIMITS:
        loss, _, v, loss_too_high, too_high, _ = check_bore(
            single(float(flow)), single(float(length)), single(float(pressure)), bore_of(bore_text))
        print(f"    // {why}")
        print(f'    {{"{flow}", "{length}", "{pressure}", {cpp_text(bore_text)}, '
              f'"{shown_against(loss, 3, D("0.1"), loss_too_high)}", {str(loss_too_high).lower()}, '
              f'"{shown_against(v, 1, RECOMMENDED_VELOCITY, too_high)}", {str(too_high).lower()}}},')


if __name__ == "__main__":
    main()
