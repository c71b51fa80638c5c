#!/usr/bin/env python3
"""Networks sized from pipe series by Darcy–Weisbach, with existing lines, computed apart from the program, for
tests/sizing/network_series_test.cpp.

    python3 tests/tools/reference_network_series.py

The networks have no fittings, so that a segment's effective length is its straight length and one pass gives
the sizes. Each segment's share is its budget × L / P (P the longest path from its inlet through it to an end
below it; an end segment's share is its whole budget); a new segment takes the size reference_series_sizing.py
chooses; an existing one keeps its bore and loses what it loses there; each child's budget is the budget less
that loss, and where that is nothing or less a child has nothing left. Prints, per segment in tree order: the
share, the size index (-1 for a typed bore), the loss, the outlet pressure, the velocity, whether it is over its
share, too fast, and the smallest size that would keep to its share (-1: none or not over); or "nothing left".
"""

from reference_darcy_weisbach import D, number
from reference_series_sizing import SERIES, figures, size

# An aluminium system as a project defines it, from its maker's rows (illustrative figures).
SERIES["alu-demo"] = (D("0.0015"), ["17.0", "22.0", "29.0", "37.0", "46.0", "59.0"])

LIMITS = {"main": D(6), "distribution": D(9), "connection": D(15)}


def segment(kind, length, flow, series, children=(), existing=None):
    """existing: a size index of the series, or a typed bore as a string."""
    return {"kind": kind, "length": D(length), "flow": D(flow), "series": series, "children": list(children),
            "existing": existing}


def total_flow(s):
    return s["flow"] + sum(total_flow(c) for c in s["children"])


def longest(s):
    return s["length"] + max([longest(c) for c in s["children"]], default=D(0))


def size_tree(segments, pressure, budget, rows):
    for s in segments:
        if budget is None or budget <= 0:
            rows.append(None)
            size_tree(s["children"], None, None, rows)
            continue
        share = budget if not s["children"] else budget * s["length"] / longest(s)
        flow = total_flow(s)
        roughness, bores = SERIES[s["series"]]
        limit = LIMITS[s["kind"]]
        if s["existing"] is not None:
            index = s["existing"] if isinstance(s["existing"], int) else -1
            bore = bores[index] if index >= 0 else s["existing"]
            _, loss, velocity = figures(str(flow), str(s["length"]), str(pressure), bore, roughness)
            over = loss > share
            for_share = -1
            if over:
                for i, other in enumerate(bores):
                    ok, other_loss, _ = figures(str(flow), str(s["length"]), str(pressure), other, roughness)
                    if ok and other_loss <= share:
                        for_share = i
                        break
            fast = velocity > limit
        else:
            _, index, loss, velocity = size(str(flow), str(s["length"]), str(pressure), str(share), str(limit),
                                            s["series"])
            over, fast, for_share = False, False, -1
        rows.append((share, index, loss, pressure - loss, velocity, over, fast, for_share))
        size_tree(s["children"], pressure - loss, budget - loss, rows)


NETWORKS = [
    ("copper, new", "7", [
        segment("main", "50", "0", "en1057", [
            segment("connection", "10", "1", "en1057"),
            segment("connection", "20", "2", "en1057"),
        ]),
    ]),
    ("an existing header within its share, aluminium drops", "7", [
        segment("main", "80", "0", "din2440", [
            segment("connection", "12", "2.5", "alu-demo"),
            segment("connection", "18", "4", "alu-demo"),
        ], existing=9),
    ]),
    ("an existing header over its share", "7", [
        segment("main", "130", "0", "din2440", [
            segment("connection", "12", "2.5", "alu-demo"),
            segment("connection", "18", "4", "alu-demo"),
        ], existing=8),
    ]),
    ("an existing typed bore that takes more than the whole budget", "7", [
        segment("main", "120", "0", "din2440", [
            segment("connection", "10", "3", "pe100-sdr11"),
        ], existing="33.0"),
    ]),
]


def main():
    for name, pressure, segments in NETWORKS:
        rows = []
        size_tree(segments, D(pressure), D("0.1"), rows)
        print("// %s" % name)
        for row in rows:
            if row is None:
                print("    {true},")
                continue
            share, index, loss, outlet, velocity, over, fast, for_share = row
            print("    {false, %s, %d, %s, %s, %s, %s, %s, %d}," % (
                number(share), index, number(loss), number(outlet), number(velocity),
                "true" if over else "false", "true" if fast else "false", for_share))


if __name__ == "__main__":
    main()
