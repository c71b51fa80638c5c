#!/usr/bin/env python3
"""The results table of a project as CSV, made apart from the program, for tests/project/results_csv_test.cpp
and tests/app/program_test.cpp.

    python3 tests/tools/reference_csv.py > tests/tools/reference_csv.inc

prints, for each case, its rows in the Turkish and in the C conventions as C++ initialisers of QStringLists
(the header row first, each row without its CR LF).

The networks are sized by reference_network.py (exact decimals). The cells, written out here again from
project/results_csv.h, not from the code: "No" the network's number and the segment's outline number, then ")";
the names, a single quote before one that begins with = + - @, a tab or a CR; the kind's name; "evet" for a
ring; the consumption as the shortest decimal that reads back as the same double, the flow as the shortest that
reads back as the same single; the effective length with one decimal; the share, the inlet and the outlet with
four; the minimum diameter and the bore as "#0.0" (half away from zero from the single's exact value); the
size; the loss against the share and the velocity against the kind's limit with four and two decimals, or
more where the text would otherwise not stand below the limit (reference_chosen_pipe.shown_against); the
series' name, the existing mark, the method and the loss by Darcy–Weisbach in the same bore
(reference_darcy_weisbach.py) with four decimals; the note (the problem's, else the ring rule, the size kept where the passes alternated, and the velocity limit that
decided). Cells without a figure are empty: a segment without a size has only its flow, length, share, minimum
diameter and inlet where no size is enough, nothing where it has another problem. Python's csv module joins
the cells (RFC 4180: quotes where a cell holds the separator, a quote, CR or LF), with ';' and a decimal comma
in Turkish, ',' and a point in C.
"""

import csv
import decimal
import io

from reference_chosen_pipe import shown_against
from reference_darcy_weisbach import line
from reference_fittings import shortest_single_decimal, single
from reference_network import DEFAULT_SETTINGS, LAYOUTS, TEE_AND_VALVE, fittings, network, segment, size_network, value
from reference_sizing import STANDARD_SIZES, one_decimal

D = decimal.Decimal

HEADER = ["No", "Şebeke", "Hat", "Tür", "Halka", "Tüketim (m³/dk)", "Debi (m³/dk)", "Efektif Uzunluk (m)",
          "Kayıp Payı (bar)", "En Az İç Çap (mm)", "Boru", "İç Çap (mm)", "Basınç Kaybı (bar)",
          "Giriş Basıncı (bar)", "Çıkış Basıncı (bar)", "Hava Hızı (m/s)", "Seri", "Mevcut", "Yöntem",
          "Diğer Yöntemle Kayıp (bar)", "Not"]
# The program's first series, which a network takes where it names none, and its roughness (mm).
DEFAULT_SERIES = "Dişli çelik boru, DIN 2440 orta seri"
DEFAULT_ROUGHNESS = "0.045"
KINDS = {"Main": "Ana Hat", "Distribution": "Dağıtım Hattı", "Connection": "Bağlantı Hattı"}
LIMITS = {"Main": "Main", "Distribution": "Distribution", "Connection": "Connection"}
PROBLEM_NOTES = {
    "InvalidValue": "değeri geçersiz: negatif ya da sonlu olmayan bir uzunluk, tüketim veya giriş basıncı",
    "InvalidValueBelow": "altındaki bir hattın değeri geçersiz: debisi ve en uzun yolu bilinmiyor",
    "NoLength": "düz uzunluğu 0",
    "NoFlow": "hattan hava geçmiyor: uçtaki hatların tüketimi 0",
    "InvalidSettings": "izin verilen kayıp ya da bir hız sınırı 0'dan büyük bir sayı değil",
    "NoSizeAbove": "üstündeki hattın borusu seçilemedi",
    "NoInletPressure": "girişindeki basınç 0 bar ya da daha az",
    "InletNotAboveLoss": "şebekenin giriş basıncı izin verilen kayıptan büyük değil",
    "OutOfRange": "bir değeri hesaplanabilecek aralığın dışında",
    "NoSizeForLoss": "en büyük standart boruda da kayıp, kayıp payını aşıyor",
    "NoSizeForVelocity": "en büyük standart boruda da hava hız sınırından hızlı akıyor",
    "NoOutletPressure": "borudaki kayıp çıkışında 0 bardan büyük basınç bırakmıyor",
}
RING_NOTE = "halka: yarı debi, yarı uzunluk"
ALTERNATING_NOTE = "eşdeğer uzunluklarla iki ölçü arasında kalıyor: büyüğü seçildi"
VELOCITY_NOTE = "boru hız sınırı {} m/s için büyütüldü"  # the kind's limit, its shortest decimal


def plain(number):
    """A decimal in fixed notation without trailing zeros: 2.50 -> "2.5", 1E+2 -> "100"."""
    text = f"{number.normalize():f}"
    return "0" if number == 0 else text


def name_cell(name):
    return "'" + name if name[:1] in ("=", "+", "-", "@", "\t", "\r") else name


def places(number, count):
    return f"{number.quantize(D(1).scaleb(-count), rounding=decimal.ROUND_HALF_EVEN):f}"


def tree(segments):
    """The segments in tree order, as the sizing's rows stand."""
    for seg in segments:
        yield seg
        yield from tree(seg["Children"])


def cells(number, net, seg, row, settings, turkish):
    problem = row["Problem"]
    sized = problem == "None"
    some = sized or problem in ("NoSizeForLoss", "NoSizeForVelocity", "NoOutletPressure")
    consumption = value(seg["Consumption"])
    out = [number, name_cell(net["Name"]), name_cell(seg["Name"]), KINDS[seg["Kind"]], "evet" if seg["Ring"] else "",
           plain(D(repr(float(consumption)))) if isinstance(consumption, D) else str(consumption)]
    if some:
        out += [plain(shortest_single_decimal(single(float(row["Flow"])))), places(row["Le"], 1),
                places(row["Share"], 4), one_decimal(row["Diameter"])]
    else:
        out += [""] * 4
    if sized:
        bound, size = STANDARD_SIZES[row["Size"]]
        limit = value(settings[LIMITS[seg["Kind"]]])
        out += [size, one_decimal(single(bound)), shown_against(row["Loss"], 4, row["Share"], False),
                places(row["Inlet"], 4), places(row["Outlet"], 4), shown_against(row["Velocity"], 2, limit, False)]
    else:
        out += ["", "", "", places(row["Inlet"], 4) if some else "", "", ""]
    # The series, not an existing line, the relation, and Darcy–Weisbach's loss in the same bore (sea level,
    # 20 °C) where the segment is sized: for a ring, half the flow over half the length, as it is sized.
    other = ""
    if sized:
        halves = 2 if seg["Ring"] else 1
        _, _, loss, _, _ = line(str(row["Flow"] / halves), str(row["Le"] / halves), bound, DEFAULT_ROUGHNESS,
                                str(row["Inlet"]), "0", "20")
        other = places(loss, 4) if loss is not None else ""
    out += [DEFAULT_SERIES, "", "bağıntı", other]
    if problem != "None":
        note = PROBLEM_NOTES[problem]
    else:
        limit = settings[LIMITS[seg["Kind"]]]
        notes = (([RING_NOTE] if seg["Ring"] else []) + ([ALTERNATING_NOTE] if row["Alternating"] else []) +
                 ([VELOCITY_NOTE.format(limit.replace(".", ",") if turkish else limit)]
                  if row["Decided"] == "Velocity" else []))
        note = "; ".join(notes)
    out.append(note)
    return out


def table(networks, settings, turkish):
    text = io.StringIO()
    writer = csv.writer(text, delimiter=";" if turkish else ",", lineterminator="\r\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(HEADER)
    for n, net in enumerate(networks, start=1):
        rows, *_ = size_network(net, settings)
        for seg, row in zip(tree(net["Segments"]), rows):
            row_cells = cells(f"{n}.{row['Outline']})", net, seg, row, settings, turkish)
            if turkish:  # a decimal comma in the figures, from the consumption to the velocity (no size has a point)
                row_cells = (row_cells[:5] + [c.replace(".", ",") for c in row_cells[5:16]] + row_cells[16:19] +
                             [row_cells[19].replace(".", ",")] + row_cells[20:])
            writer.writerow(row_cells)
    return text.getvalue()


LAYOUTS["kOddNamesRing"] = [
    segment("=Halka", "Main", "240", fitted=fittings(Elbow90=8, TeeRun=6), ring=True, children=[
        segment("+Pres\nhattı", "Connection", "5", "1.5", TEE_AND_VALVE)])]
LAYOUTS["kOddNamesFast"] = [
    segment("Kısa hat", "Main", "20", fitted=fittings(Elbow90=2), children=[
        segment("@bağlantı", "Connection", "5", "10", TEE_AND_VALVE)])]
LAYOUTS["kOddNamesDraft"] = [
    segment("Ana hat", "Main", "50", fitted=fittings(Elbow90=2), children=[
        segment("Yeni makine", "Connection", "5", "0", TEE_AND_VALVE),
        segment("Boş hat", "Distribution", "0", children=[segment("Pres", "Connection", "3", "2", TEE_AND_VALVE)]),
        segment("Matkap", "Connection", "4", "0.35", TEE_AND_VALVE)]),
    segment("\tSekmeli", "Main", "30", children=[segment("Hatalı", "Connection", "6", "-1", TEE_AND_VALVE)])]

# (C++ name, why, networks, settings)
CASES = [
    ("kWorkedExample", "the worked example, its network named \"Tesisat\"",
     [network("Tesisat", "7", "kWorkedExampleSegments")], DEFAULT_SETTINGS),
    ("kOddNamesAndNotes", "names a spreadsheet would run or split, a ring, a size for the velocity, sizes that none "
     "is enough for, and segments without figures",
     [network("Batı, \"eski\"; bina", "7", "kOddNamesRing"), network("-2. kat", "7", "kOddNamesFast"),
      network("Döküm", "6", "kSeveralRootsSegments"), network("Taslak", "7", "kOddNamesDraft")], DEFAULT_SETTINGS),
]


def cpp_text(text):
    escaped = text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
    return f'QStringLiteral("{escaped}")'


def main():
    print("// Made by python3 tests/tools/reference_csv.py > tests/tools/reference_csv.inc: do not edit.")
    for name, why, networks, settings in CASES:
        for locale, turkish in (("Turkish", True), ("C", False)):
            print(f"// {why}: {locale}")
            print(f"inline const QStringList {name}{locale}{{")
            lines = table(networks, settings, turkish).split("\r\n")
            # A line break inside a quoted cell is the cell's, not the row's: rows are the split text joined again.
            rows, pending = [], None
            for line in lines[:-1]:
                pending = line if pending is None else pending + "\r\n" + line
                if pending.count('"') % 2 == 0:
                    rows.append(pending)
                    pending = None
            for row in rows:
                print(f"    {cpp_text(row)},")
            print("};")


if __name__ == "__main__":
    main()
