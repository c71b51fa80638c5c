#!/usr/bin/env python3
"""The sizing of a network of segments, computed apart from the program, for tests/sizing/network_sizing_test.cpp.

    python3 tests/tools/reference_network.py

prints the test's cases as C++ initialisers: for each, the network (its segments with their kind, ring mark,
straight length, consumption, fittings and children), the settings, then one row per segment in tree order
(outline number, problem, flow, effective length, share, minimum diameter, size as a row of the table, what
decided it, whether it keeps the largest of alternating sizes, loss, inlet and outlet pressure, velocity), then
the end segment with the lowest pressure (its index in tree order), that pressure, the loss from the inlet to
it, the number of passes and what the network leaves the segments at the compressor room.

The rule, written out again here from the method (see sizing/network_sizing.h), not from the code: the flow
of a segment is its consumption and the flows below it; its effective length the straight length plus the
fittings in its size, rounded up to a tenth (reference_fittings.py), the straight length before it has one;
its share the budget at its inlet times its length over the longest path through it to an end (the whole
budget for an end), a ring counting half its length and sized with half its flow; its diameter the sizing's
(reference_sizing.py) with the share as the permitted loss, on the stored singles; its size the table's for
that diameter, the next while the loss in it is above the share, then the next while the air runs faster
than the limit of its kind (reference_chosen_pipe.py), then its smallest size where it has one; the outlet
the inlet less the loss (no size where that is not above 0), the budget below it the budget less the loss.
A network whose inlet pressure is not above the permitted loss is not sized. Passes, each on the sizes the
one before gave (the last size for a segment that got none; the straight lengths for the first), until one
gives every segment the size it already had; where a pass comes back to sizes a pass since the smallest
sizes last changed worked on, every segment whose size differs among the passes of that round takes the
largest size those passes gave it as its smallest (with the limit of the first that gave it), and the
passes go on. A segment sized above what its share and limit ask by its smallest says so (Alternating).

Flows, lengths, shares, budgets, pressures, losses and velocities are exact decimals (60 digits); the inputs
are the doubles the test's literals stand for; the singles the sizing stores are made with struct from the
double nearest each decimal, and the diameter by the double steps of reference_sizing.py. The program works
in double, so the test allows a relative difference of 1e-12 in the figures that are not singles or tenths.

The worked example (the first case) gives:

    segment      flow  eff. length  share   d min  size            loss    outlet  velocity
    Ana hat      9     71.1         0.0452  64.03  2 1/2" (DN 65)  0.0315  6.9685  5.10
    A holü       5     46.4         0.0523  45.97  2" (DN 50)      0.0257  6.9428  4.80
    Pres 1       2.5   9.8          0.0428  27.15  1" (DN 25)      0.0424  6.9004  9.13
    Pres 2       2.5   14.3         0.0428  29.28  1 1/4" (DN 32)  0.0155  6.9273  5.24
    B holü       4     78.0         0.0619  45.41  2" (DN 50)      0.0286  6.9399  3.84
    Boya kabini  4     8.3          0.0399  31.70  1 1/4" (DN 32)  0.0214  6.9185  8.39

    lowest pressure at a machine: 6.9004 bar (Pres 1), 0.0996 bar below the inlet; 2 passes

(python3 tests/tools/reference_network.py --table prints this table for every case.)
"""

import decimal
import math
import sys

from reference_chosen_pipe import loss_in_bore, velocity
from reference_fittings import fittings_length, rounded_up, shortest_single_decimal, single
from reference_sizing import STANDARD_SIZES, inner_diameter

D = decimal.Decimal

# The fittings in the program's order (reference_fittings.FITTINGS), by the names the program's kinds have.
FITTING_KINDS = ["Elbow90", "Elbow45", "LongRadiusElbow90", "TeeRun", "TeeBranch", "BallValve", "GateValve"]

DEFAULT_SETTINGS = {"PermittedLoss": "0.1", "Main": "6", "Distribution": "9", "Connection": "15"}


def fittings(**counts):
    assert set(counts) <= set(FITTING_KINDS), counts
    return [counts.get(kind, 0) for kind in FITTING_KINDS]


def segment(name, kind, length, consumption="0", fitted=None, children=(), ring=False):
    """A segment; numbers as the test's C++ literals write them ("nan" and "inf" for those)."""
    return {"Name": name, "Kind": kind, "Ring": ring, "StraightLength": length, "Consumption": consumption,
            "Fittings": fitted or fittings(), "Children": list(children)}


def network(name, inlet, layout):
    """A network: its name, its inlet pressure and the C++ name of its segments' layout (LAYOUTS)."""
    return {"Name": name, "InletPressure": inlet, "Layout": layout, "Segments": LAYOUTS[layout]}


def value(text):
    """The exact value of the double a literal stands for, or a float for NaN and the infinities."""
    number = float(text)
    return D(number) if math.isfinite(number) else number


def is_valid(number):
    return isinstance(number, D) and number >= 0


def stored(number):
    """The single the sizing stores a decimal as (an infinity beyond the range)."""
    return single(float(number))


# The problems in the order the method looks for them.
def size_network(net, settings):
    """(rows, lowest index or None, lowest pressure, loss to it, passes)."""
    nodes = []  # in tree order: dicts with the segment, the parent's index, the path and the children

    def walk(segments, parent, path):
        for position, seg in enumerate(segments):
            index = len(nodes)
            nodes.append({"Segment": seg, "Parent": parent, "Path": path + [position], "Children": []})
            if parent is not None:
                nodes[parent]["Children"].append(index)
            walk(seg["Children"], index, path + [position])

    walk(net["Segments"], None, [])

    # Flows and what the values rule out, from the ends up.
    for node in reversed(nodes):
        seg = node["Segment"]
        length, consumption = value(seg["StraightLength"]), value(seg["Consumption"])
        below = [nodes[c] for c in node["Children"]]
        node["Straight"] = stored(length) if isinstance(length, D) else None
        if not is_valid(length) or not is_valid(consumption):
            node["Own"] = "InvalidValue"
        elif any(child["Own"] in ("InvalidValue", "InvalidValueBelow") for child in below):
            node["Own"] = "InvalidValueBelow"
        if node.get("Own"):
            continue  # no flow: nothing here or above is sized
        node["Flow"] = consumption + sum((child["Flow"] for child in below), D(0))
        if not node["Straight"] > 0:
            node["Own"] = "NoLength"
        elif not stored(node["Flow"]) > 0:
            node["Own"] = "NoFlow"
        else:
            node["Own"] = "None"

    limits = {kind: value(settings[kind]) for kind in ("Main", "Distribution", "Connection")}
    permitted = value(settings["PermittedLoss"])
    inlet = value(net["InletPressure"])
    if not all(isinstance(v, D) and v > 0 for v in [permitted, *limits.values()]):
        at_room = "InvalidSettings"
    elif not isinstance(inlet, D):
        at_room = "InvalidValue"
    elif not stored(inlet) > 0:
        at_room = "NoInletPressure"
    elif not inlet > permitted:
        at_room = "InletNotAboveLoss"  # a path may lose all of it, or more
    else:
        at_room = "None"

    # The sizes the effective lengths are taken in (a segment that gets none in a pass keeps the last one it
    # had), and the smallest size each may take with the limit that gave it: none until the passes come back
    # to sizes they have had.
    state = [None] * len(nodes)
    floors = [None] * len(nodes)
    history = []  # (sizes, the pass's rows from them) since the smallest sizes last changed
    passes = 0
    while True:
        passes += 1
        rows = one_pass(nodes, state, floors, at_room, inlet, permitted, limits)
        history.append((state, rows))
        after = [row["Size"] if row["Size"] is not None else state[i] for i, row in enumerate(rows)]
        if after == state:
            break
        seen = [sizes for sizes, _ in history]
        if after in seen:
            cycle = history[seen.index(after):]  # the passes from `after` round to it again
            for i in range(len(nodes)):
                if len({sizes[i] for sizes, _ in cycle}) < 2:
                    continue
                largest = max(r[i]["Size"] for _, r in cycle if r[i]["Size"] is not None)
                decided = next(r[i]["Decided"] for _, r in cycle if r[i]["Size"] == largest)
                floors[i] = (largest, decided)
            history = []
        state = after
    ends = [i for i, node in enumerate(nodes) if not node["Children"] and rows[i]["Problem"] == "None"]
    if not ends:
        return rows, None, D(0), D(0), passes, at_room
    lowest = min(ends, key=lambda i: rows[i]["Outlet"])  # the first of equals
    loss, i = D(0), lowest
    while i is not None:
        loss += rows[i]["Loss"]
        i = nodes[i]["Parent"]
    return rows, lowest, rows[lowest]["Outlet"], loss, passes, at_room


def effective_length(node, size):
    if node["Straight"] is None:
        return D(0)  # an invalid length: never sized, and nothing above it is
    if size is None:
        return D(node["Straight"])
    straight = shortest_single_decimal(node["Straight"]) if node["Straight"] != 0 else D(0)
    return rounded_up(straight + fittings_length(node["Segment"]["Fittings"], size))


def first_row(diameter):
    if not diameter > 0:
        return 0
    for row, (bound, _) in enumerate(STANDARD_SIZES):
        if single(bound) >= diameter:
            return row
    return None


def bore(row):
    return D(single(STANDARD_SIZES[row][0]))


def one_pass(nodes, state, floors, at_room, inlet, permitted, limits):
    for i in reversed(range(len(nodes))):
        node = nodes[i]
        node["Le"] = effective_length(node, state[i])
        node["Sized"] = node["Le"] / 2 if node["Segment"]["Ring"] else node["Le"]
        node["Longest"] = node["Sized"] + max((nodes[c]["Longest"] for c in node["Children"]), default=D(0))
    rows = []
    for i, node in enumerate(nodes):
        row = blank(node)
        rows.append(row)
        problem = node["Own"]
        if problem == "None":
            parent = node["Parent"]
            if parent is None:
                problem = at_room
            elif rows[parent]["Size"] is None:
                problem = "NoSizeAbove"
        if problem != "None":
            row["Problem"] = problem
            continue
        p = inlet if node["Parent"] is None else rows[node["Parent"]]["Outlet"]
        budget = permitted if node["Parent"] is None else nodes[node["Parent"]]["BudgetLeft"]
        share = budget if not node["Children"] else budget * node["Sized"] / node["Longest"]
        ring = node["Segment"]["Ring"]
        q = stored(node["Flow"] / 2 if ring else node["Flow"])
        l, ps, s = stored(node["Sized"]), stored(p), stored(share)
        if not ps > 0:
            row["Problem"] = "NoInletPressure"
            continue
        if math.isinf(q) or math.isinf(l) or math.isinf(ps) or s == 0:
            row["Problem"] = "OutOfRange"
            continue
        try:
            d = inner_diameter(q, l, ps, s)
        except OverflowError:  # a diameter beyond the single range
            row["Problem"] = "OutOfRange"
            continue
        row.update(Flow=node["Flow"], Le=node["Le"], Share=share, Diameter=d, Inlet=p)
        size = first_row(d)
        while size is not None and loss_in_bore(D(q), D(l), D(ps), bore(size)) > share:
            size = size + 1 if size + 1 < len(STANDARD_SIZES) else None
        if size is None:
            row["Problem"] = "NoSizeForLoss"
            continue
        decided = "PressureLoss"
        while velocity(D(q), D(ps), bore(size)) > limits[node["Segment"]["Kind"]]:
            decided = "Velocity"
            size = size + 1 if size + 1 < len(STANDARD_SIZES) else None
            if size is None:
                break
        if size is None:
            row["Problem"] = "NoSizeForVelocity"
            continue
        if floors[i] is not None and floors[i][0] > size:
            (size, decided), row["Alternating"] = floors[i], True
        loss = loss_in_bore(D(q), D(l), D(ps), bore(size))
        if not p - loss > 0:
            row["Problem"], row["Alternating"] = "NoOutletPressure", False
            continue
        node["BudgetLeft"] = budget - loss
        row.update(Size=size, Decided=decided, Loss=loss, Outlet=p - loss, Velocity=velocity(D(q), D(ps), bore(size)))
    return rows


def blank(node):
    return {"Outline": ".".join(str(i + 1) for i in node["Path"]), "Name": node["Segment"]["Name"],
            "Problem": "None", "Flow": D(0), "Le": D(0), "Share": D(0), "Diameter": 0.0, "Size": None,
            "Decided": "Nothing", "Alternating": False, "Loss": D(0), "Inlet": D(0), "Outlet": D(0), "Velocity": D(0)}


TEE_AND_VALVE = fittings(TeeBranch=1, BallValve=1)  # a drop off a line to a machine

# The layouts of segments the cases use, by the names the test gives them.
LAYOUTS = {}

def worked_example_segments(pres_1_length="8", pres_2_consumption="2.5"):
    """The worked example's segments; the variants leave a drop without figures, as a draft has it."""
    return [
        segment("Ana hat", "Main", "60", fitted=fittings(Elbow90=4, TeeRun=2), children=[
            segment("A holü", "Distribution", "40", fitted=fittings(TeeBranch=1, Elbow90=2), children=[
                segment("Pres 1", "Connection", pres_1_length, "2.5", TEE_AND_VALVE),
                segment("Pres 2", "Connection", "12", pres_2_consumption, TEE_AND_VALVE),
            ]),
            segment("B holü", "Distribution", "70", fitted=fittings(TeeBranch=1, Elbow90=3), children=[
                segment("Boya kabini", "Connection", "6", "4", TEE_AND_VALVE),
            ]),
        ])]


LAYOUTS["kWorkedExampleSegments"] = worked_example_segments()
LAYOUTS["kWorkedExampleNoLengthSegments"] = worked_example_segments(pres_1_length="0")
LAYOUTS["kWorkedExampleNoConsumptionSegments"] = worked_example_segments(pres_2_consumption="0")
LAYOUTS["kWorkedExampleTooMuchAirSegments"] = worked_example_segments(pres_2_consumption="200")

LAYOUTS["kRingMainSegments"] = [
    segment("Halka hattı", "Main", "240", fitted=fittings(Elbow90=8, TeeRun=6), ring=True, children=[
        segment("Montaj holü", "Distribution", "30", fitted=fittings(TeeBranch=1, Elbow90=2), children=[
            segment(f"Pres {i}", "Connection", "5", "1.5", TEE_AND_VALVE) for i in (1, 2, 3)]),
        segment("Kaynak holü", "Distribution", "45", fitted=fittings(TeeBranch=1, Elbow90=2), children=[
            segment(f"Kaynak {i}", "Connection", "4", "3", TEE_AND_VALVE) for i in (1, 2)]),
    ])]

LAYOUTS["kSeveralRootsSegments"] = [
    segment("Eski hat", "Main", "400", fitted=fittings(Elbow90=6), children=[
        segment("Döküm holü", "Distribution", "60", fitted=fittings(TeeBranch=1), children=[
            segment("Ocak", "Connection", "10", "80", TEE_AND_VALVE)])]),
    segment("Kısa besleme", "Main", "5", "100", fittings(Elbow90=2)),
    segment("Yeni hat", "Main", "80", fitted=fittings(Elbow90=4), children=[
        segment("Kumlama", "Connection", "6", "3", TEE_AND_VALVE)])]

LAYOUTS["kShortLinesSegments"] = [
    segment("Kısa hat", "Main", "20", fitted=fittings(Elbow90=2), children=[
        segment("Kompresör bağlantısı", "Connection", "5", "10", TEE_AND_VALVE)])]

LAYOUTS["kManyFittingsSegments"] = [
    segment("Dolambaçlı hat", "Connection", "10", "2", fittings(Elbow90=12, TeeBranch=2, GateValve=2))]

LAYOUTS["kBendsEverywhereSegments"] = [
    segment("Ana hat", "Main", "40", fitted=fittings(Elbow90=12, GateValve=2), children=[
        segment("Kat hattı", "Distribution", "20", fitted=fittings(Elbow90=12), children=[
            segment("Torna", "Connection", "40", "2", fittings(Elbow90=12, GateValve=2))])])]

LAYOUTS["kDraftSegments"] = [
    segment("Ana hat", "Main", "50", fitted=fittings(Elbow90=2), children=[
        segment("Yeni makine", "Connection", "5", "0", TEE_AND_VALVE),
        segment("Boş hat", "Distribution", "0", children=[segment("Pres", "Connection", "3", "2", TEE_AND_VALVE)]),
        segment("Matkap", "Connection", "4", "1", TEE_AND_VALVE)]),
    segment("İkinci hat", "Main", "30", children=[
        segment("Hatalı", "Connection", "6", "-1", TEE_AND_VALVE),
        segment("Taşlama", "Connection", "6", "1", TEE_AND_VALVE)]),
    segment("Üçüncü hat", "Main", "nan", children=[segment("Freze", "Connection", "6", "1", TEE_AND_VALVE)]),
    segment("Dördüncü hat", "Main", "20", children=[segment("Dev", "Connection", "6", "1e39", TEE_AND_VALVE)])]

LAYOUTS["kHeaderAndDropSegments"] = [
    segment("Ana hat", "Main", "50", children=[segment("Matkap", "Connection", "5", "0.5", TEE_AND_VALVE)])]

# The header and the hall's line in 1" and 1 1/4": the fittings of each in one size leave the other a share
# that asks for the other size, so the passes alternate.
LAYOUTS["kAlternatingSegments"] = [
    segment("Ana hat", "Main", "15", fitted=fittings(BallValve=1), children=[
        segment("Kaynak hattı", "Distribution", "30", "1.5", fittings(Elbow90=6, TeeBranch=6))])]

LAYOUTS["kEmptySegments"] = []


# (C++ name, why, network, settings)
CASES = [
    ("kWorkedExample", "the worked example: 7 bar, 0.1 bar, the default limits",
     network("Tesisat", "7", "kWorkedExampleSegments"), DEFAULT_SETTINGS),
    ("kWorkedExampleLooser", "the worked example with more loss allowed and faster air: smaller sizes",
     network("Tesisat", "7", "kWorkedExampleSegments"),
     {"PermittedLoss": "0.3", "Main": "8", "Distribution": "12", "Connection": "20"}),
    ("kWorkedExampleNoLength", "the worked example with Pres 1 at 0 m: it has no figures, and the rest is sized "
     "without it", network("Tesisat", "7", "kWorkedExampleNoLengthSegments"), DEFAULT_SETTINGS),
    ("kWorkedExampleNoConsumption", "the worked example with Pres 2 taking no air: it has no figures, and A holü "
     "carries Pres 1's alone", network("Tesisat", "7", "kWorkedExampleNoConsumptionSegments"), DEFAULT_SETTINGS),
    ("kWorkedExampleTooMuchAir", "the worked example with 200 m³/min at Pres 2: no size is enough for the header, "
     "and nothing below it has figures", network("Tesisat", "7", "kWorkedExampleTooMuchAirSegments"),
     DEFAULT_SETTINGS),
    ("kRingMain", "a ring main: half its flow over half its length, a smaller size than a line's (3\")",
     network("Halka", "7", "kRingMainSegments"), DEFAULT_SETTINGS),
    ("kSeveralRoots", "three lines from the compressor room: one too long for 6\", the segments below it without "
     "figures; one too fast for 6\"; one sized", network("Döküm", "6", "kSeveralRootsSegments"), DEFAULT_SETTINGS),
    ("kShortLines", "short lines: the velocity decides, 6 m/s in the main, 15 m/s in the drop",
     network("Kısa", "7", "kShortLinesSegments"), DEFAULT_SETTINGS),
    ("kManyFittings", "3/4\" for the straight 10 m, then 1\" for 21.0 m with the fittings, kept for 23.8 m: three "
     "passes", network("Dar", "7", "kManyFittingsSegments"), DEFAULT_SETTINGS),
    ("kBendsEverywhere", "a pass gives the middle segment a smaller size than an earlier one, and it keeps it",
     network("Kıvrımlı", "7", "kBendsEverywhereSegments"), DEFAULT_SETTINGS),
    ("kAlternating", "the passes alternate between 1\" and 1 1/4\" for both segments: both take 1 1/4\" as "
     "their smallest, which the header needs and the hall's line keeps", network("Kaynak", "7", "kAlternatingSegments"), DEFAULT_SETTINGS),
    ("kDraft", "values that leave segments without figures, and those beside them sized",
     network("Taslak", "7", "kDraftSegments"), DEFAULT_SETTINGS),
    ("kInletBelowTheLoss", "an inlet of 0.05 bar, below the permitted loss: no figures, where a path could lose "
     "all of it", network("Düşük", "0.05", "kHeaderAndDropSegments"), DEFAULT_SETTINGS),
    ("kInletAtTheLoss", "an inlet of 0.1 bar, the permitted loss itself", network("Sınırda", "0.1",
     "kHeaderAndDropSegments"), DEFAULT_SETTINGS),
    ("kInletJustAboveTheLoss", "an inlet of 0.12 bar with fast air allowed: the loss decides, and some pressure is "
     "left at every outlet", network("Az basınç", "0.12", "kHeaderAndDropSegments"),
     {"PermittedLoss": "0.1", "Main": "30", "Distribution": "30", "Connection": "30"}),
    ("kNoInletPressure", "an inlet of 0 bar", network("Basınçsız", "0", "kHeaderAndDropSegments"), DEFAULT_SETTINGS),
    ("kInletNotANumber", "an inlet that is not a number", network("Bozuk", "nan", "kHeaderAndDropSegments"),
     DEFAULT_SETTINGS),
    ("kNoPermittedLoss", "a permitted loss of 0", network("Kayıpsız", "7", "kHeaderAndDropSegments"),
     {"PermittedLoss": "0", "Main": "6", "Distribution": "9", "Connection": "15"}),
    ("kNoSegments", "a network without segments", network("Boş", "7", "kEmptySegments"), DEFAULT_SETTINGS),
]


def cpp_number(number):
    if isinstance(number, float) and not math.isfinite(number):
        return "kNaN" if math.isnan(number) else ("-" if number < 0 else "") + "kInfinity"
    return "0" if number == 0 else repr(float(number))


def cpp_literal(text):
    number = float(text)
    if not math.isfinite(number):
        return cpp_number(number)
    return text


def cpp_segment(seg, indent):
    counts = ", ".join(map(str, seg["Fittings"]))
    head = (f'{indent}{{"{seg["Name"]}", SegmentKind::{seg["Kind"]}, {str(seg["Ring"]).lower()}, '
            f'{cpp_literal(seg["StraightLength"])}, {cpp_literal(seg["Consumption"])}, {{{counts}}}, ')
    if not seg["Children"]:
        return head + "{}},"
    lines = [head + "{"]
    lines += [cpp_segment(child, indent + "    ") for child in seg["Children"]]
    lines.append(indent + "}},")
    return "\n".join(lines)


def cpp_row(row):
    size = "kNone" if row["Size"] is None else str(row["Size"])
    diameter = "0.0" if row["Diameter"] == 0 else f"{row['Diameter']:.9g}"
    return (f'        {{"{row["Outline"]}", SegmentProblem::{row["Problem"]}, {cpp_number(row["Flow"])}, '
            f'{cpp_number(row["Le"])}, {cpp_number(row["Share"])},\n'
            f'         {diameter}f, {size}, SizeDecidedBy::{row["Decided"]}, {str(row["Alternating"]).lower()}, '
            f'{cpp_number(row["Loss"])}, {cpp_number(row["Inlet"])}, {cpp_number(row["Outlet"])}, '
            f'{cpp_number(row["Velocity"])}}},')


def print_layout(name, segments):
    print(f"const std::vector<Segment> {name}{{")
    for seg in segments:
        print(cpp_segment(seg, "    "))
    print("};")


def print_case(name, why, net, settings):
    rows, lowest, pressure, loss, passes, at_room = size_network(net, settings)
    print(f"// {why}")
    print(f'const NetworkCase {name}{{"{net["Name"]}", {cpp_literal(net["InletPressure"])}, &{net["Layout"]},')
    s = settings
    print(f'    {{{s["PermittedLoss"]}, {s["Main"]}, {s["Distribution"]}, {s["Connection"]}}},')
    print("    {")
    for row in rows:
        print(cpp_row(row))
    print("    },")
    print(f"    {'kNone' if lowest is None else lowest}, {cpp_number(pressure)}, {cpp_number(loss)}, {passes}, "
          f"SegmentProblem::{at_room},")
    print("};")


def print_table(name, why, net, settings):
    rows, lowest, pressure, loss, passes, at_room = size_network(net, settings)
    print(f"{name}: {why}" + ("" if at_room == "None" else f" [network: {at_room}]"))
    for row in rows:
        size = "-" if row["Size"] is None else STANDARD_SIZES[row["Size"]][1]
        print(f'  {row["Outline"]:8} {row["Name"]:14} {row["Problem"]:18} {float(row["Flow"]):6.4g} '
              f'{float(row["Le"]):7.1f} {float(row["Share"]):.4f} {row["Diameter"]:7.2f} {size:15} '
              f'{row["Decided"] + ("*" if row["Alternating"] else ""):13} {float(row["Loss"]):.4f} {float(row["Inlet"]):.4f} {float(row["Outlet"]):.4f} '
              f'{float(row["Velocity"]):.2f}')
    where = "none" if lowest is None else f"{rows[lowest]['Name']} ({rows[lowest]['Outline']})"
    print(f"  lowest: {float(pressure):.4f} bar at {where}, {float(loss):.4f} bar below the inlet; {passes} passes")


def main():
    if "--table" in sys.argv[1:]:
        for case in CASES:
            print_table(*case)
        return
    print("// the layouts of segments")
    for name, segments in LAYOUTS.items():
        print_layout(name, segments)
    print("// the cases")
    for case in CASES:
        print_case(*case)


if __name__ == "__main__":
    main()
