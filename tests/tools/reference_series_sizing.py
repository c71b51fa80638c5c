#!/usr/bin/env python3
"""The sizing of a line from a pipe series by Darcy–Weisbach, computed apart from the program, for
tests/sizing/series_sizing_test.cpp.

    python3 tests/tools/reference_series_sizing.py

prints, for lines (flow m³/min, effective length m, gauge pressure bar, share bar, velocity limit m/s) in a few
series, the continuous diameter whose loss is the share (by bisection in 60 digits to 1e-30 mm), the size
chosen (the smallest whose flow has a solution below Mach 0.3 and keeps to the share, then the first from there
within the limit; -1 for none) and its loss and velocity; then lines that exist, with their loss, whether it
is over the share or too fast, and the smallest size that keeps to the share. The line physics is
reference_darcy_weisbach.py's.
"""

from reference_darcy_weisbach import D, line, number

# name, roughness mm, inner diameters mm (the bores of the sizes, ascending)
SERIES = {
    "din2440": (D("0.045"), ["6.2", "8.8", "12.5", "16.0", "21.6", "27.2", "35.9", "41.8", "53.0", "68.8", "80.8",
                             "105.3", "130.0", "155.4"]),
    "en1057": (D("0.0015"), ["10", "13", "16", "20", "26", "32", "39", "50", "62.7", "72.1", "103"]),
    "pe100-sdr11": (D("0.007"), ["16.0", "20.4", "26.2", "32.6", "40.8", "51.4", "61.4", "73.6", "90.0"]),
}


def figures(flow, length, pressure, bore, roughness):
    """solved, loss, velocity at sea level and 20 °C."""
    reynolds, f, loss, velocity, mach = line(flow, length, bore, roughness, pressure, "0", "20")
    sound_limit = D("0.3") * (D("1.4") * D("287.05") * D("293.15")).sqrt()
    solved = loss is not None and velocity <= sound_limit and mach <= D("0.3")
    return solved, loss, velocity


def keeps(flow, length, pressure, bore, roughness, share):
    reynolds, f, loss, velocity, mach = line(flow, length, bore, roughness, pressure, "0", "20")
    return loss is not None and loss <= D(share)


def continuous_diameter(flow, length, pressure, share, roughness):
    low, high = D("0.001"), D(10000)
    while high - low > D("1e-30"):
        middle = (low + high) / 2
        if keeps(flow, length, pressure, middle, roughness, share):
            high = middle
        else:
            low = middle
    return high


def size(flow, length, pressure, share, limit, series):
    roughness, bores = SERIES[series]
    for_loss = None
    for index, bore in enumerate(bores):
        solved, loss, _ = figures(flow, length, pressure, bore, roughness)
        if solved and loss <= D(share):
            for_loss = index
            break
    if for_loss is None:
        return None, -1, None, None
    for index in range(for_loss, len(bores)):
        solved, loss, velocity = figures(flow, length, pressure, bores[index], roughness)
        if solved and velocity <= D(limit):
            return for_loss, index, loss, velocity
    return for_loss, -1, None, None


# series, flow, length, pressure, share, limit
SIZINGS = [
    ("din2440", "9", "71.1", "7", "0.0452", "6"),
    ("din2440", "2.5", "9.8", "6.9428", "0.0428", "15"),
    ("din2440", "10", "10", "7", "0.1", "6"),
    ("din2440", "40", "300", "6", "0.05", "9"),
    ("en1057", "1", "25", "8", "0.05", "15"),
    ("en1057", "3", "60", "7", "0.1", "9"),
    ("en1057", "0.2", "5", "6", "0.02", "15"),
    ("pe100-sdr11", "5", "120", "7", "0.08", "9"),
    ("pe100-sdr11", "12", "200", "7", "0.05", "6"),
    ("pe100-sdr11", "60", "500", "7", "0.05", "9"),
]

# series, flow, length, pressure, share, limit, inner diameter
EXISTING = [
    ("din2440", "9", "71.1", "7", "0.0452", "6", "68.8"),
    ("din2440", "9", "71.1", "7", "0.0452", "6", "53.0"),
    ("en1057", "3", "60", "7", "0.02", "9", "26"),
    ("pe100-sdr11", "5", "120", "7", "0.08", "9", "40.8"),
]


def main():
    print("// sizings: series, flow, length, pressure, share, limit, continuous diameter, size, loss, velocity")
    for series, flow, length, pressure, share, limit in SIZINGS:
        roughness, _ = SERIES[series]
        diameter = continuous_diameter(flow, length, pressure, share, roughness)
        _, chosen, loss, velocity = size(flow, length, pressure, share, limit, series)
        print('    {"%s", %s, %s, %s, %s, %s, %s, %d, %s, %s},' % (
            series, flow, length, pressure, share, limit, number(diameter), chosen,
            number(loss) if loss is not None else "0", number(velocity) if velocity is not None else "0"))
    print("// existing: series, flow, length, pressure, share, limit, bore, loss, velocity, over, fast, size for share")
    for series, flow, length, pressure, share, limit, bore in EXISTING:
        roughness, bores = SERIES[series]
        solved, loss, velocity = figures(flow, length, pressure, bore, roughness)
        over = loss > D(share)
        for_share = -1
        if over:
            for index, other in enumerate(bores):
                ok, other_loss, _ = figures(flow, length, pressure, other, roughness)
                if ok and other_loss <= D(share):
                    for_share = index
                    break
        print('    {"%s", %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %d},' % (
            series, flow, length, pressure, share, limit, bore, number(loss), number(velocity),
            "true" if over else "false", "true" if velocity > D(limit) else "false", for_share))


if __name__ == "__main__":
    main()
