#!/usr/bin/env python3
"""The program's pipe series, written from their standards' dimensions and checked on the way.

    python3 tests/tools/pipe_series_data.py

writes project/pipe_series/*.json (one file per series, each citing its source) after checking, in exact
decimal, that every inner diameter is the outside diameter less twice the wall, and that the PE walls are those
of SDR 11 (the outside diameter over 11 to within a tenth, at least 2.0 mm). The texts in Turkish are the
series' source notes as the user reads them; what could not be confirmed against a standard is said there.
"""

import json
import pathlib
from decimal import Decimal as D

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent.parent / "project" / "pipe_series"


def comma(text):
    return text.replace(".", ",")


def sizes(rows, name):
    out = []
    for outside, wall, inner, *rest in rows:
        assert D(outside) - 2 * D(wall) == D(inner), (outside, wall, inner)
        out.append({"name": name(outside, wall, *rest), "outside": float(outside), "inner": float(inner)})
    assert all(a["inner"] < b["inner"] for a, b in zip(out, out[1:]))
    return out


DIN_ROWS = [("10.2", "2.0", "6.2", "1/8", "6"), ("13.5", "2.35", "8.8", "1/4", "8"),
            ("17.2", "2.35", "12.5", "3/8", "10"), ("21.3", "2.65", "16.0", "1/2", "15"),
            ("26.9", "2.65", "21.6", "3/4", "20"), ("33.7", "3.25", "27.2", "1", "25"),
            ("42.4", "3.25", "35.9", "1 1/4", "32"), ("48.3", "3.25", "41.8", "1 1/2", "40"),
            ("60.3", "3.65", "53.0", "2", "50"), ("76.1", "3.65", "68.8", "2 1/2", "65"),
            ("88.9", "4.05", "80.8", "3", "80"), ("114.3", "4.5", "105.3", "4", "100"),
            ("139.7", "4.85", "130.0", "5", "125"), ("165.1", "4.85", "155.4", "6", "150")]
# The bores of the calculation window's table (sizing/pipe_sizing.h StandardPipeSizes), which these must be.
TABLE_BORES = ["6.2", "8.8", "12.5", "16.0", "21.6", "27.2", "35.9", "41.8", "53.0", "68.8", "80.8", "105.3",
               "130.0", "155.4"]
assert [row[2] for row in DIN_ROWS] == TABLE_BORES

DIN_NOTE = ("DIN 2440 (orta ağırlıkta dişli çelik borular; geri çekildi, yerini EN 10255 M serisi aldı). Dış çaplar ve "
            "et kalınlıkları DIN 2440'ın; iç çaplar dış çap eksi iki et kalınlığı, hesap penceresinin tablosundaki iç "
            "çaplardır. EN 10255 M'nin et kalınlıkları yuvarlanmıştır (2,3 / 2,6 / 3,2 / 3,6 / 4,0 / 5,0 mm), iç "
            "çapları bunlardan 0,3 mm'ye kadar farklıdır. En yüksek çalışma basıncı burada doğrulanamadı: verilmedi.")

STAINLESS = [("15", "1.0", "13.0"), ("18", "1.0", "16.0"), ("22", "1.2", "19.6"), ("28", "1.2", "25.6"),
             ("35", "1.5", "32.0"), ("42", "1.5", "39.0"), ("54", "1.5", "51.0"), ("76.1", "2.0", "72.1"),
             ("88.9", "2.0", "84.9"), ("108", "2.0", "104.0"), ("139.7", "2.6", "134.5"), ("168.3", "2.6", "163.1")]
COPPER = [("12", "1.0", "10"), ("15", "1.0", "13"), ("18", "1.0", "16"), ("22", "1.0", "20"), ("28", "1.0", "26"),
          ("35", "1.5", "32"), ("42", "1.5", "39"), ("54", "2.0", "50"), ("66.7", "2.0", "62.7"),
          ("76.1", "2.0", "72.1"), ("108", "2.5", "103")]
PE = [("20", "2.0", "16.0"), ("25", "2.3", "20.4"), ("32", "2.9", "26.2"), ("40", "3.7", "32.6"), ("50", "4.6", "40.8"),
      ("63", "5.8", "51.4"), ("75", "6.8", "61.4"), ("90", "8.2", "73.6"), ("110", "10.0", "90.0")]
# SDR 11: the wall is about the outside diameter over 11 (at least 2.0 mm); the tables round it to the tenth.
for outside, wall, _ in PE:
    assert abs(D(wall) - max(D("2.0"), D(outside) / 11)) < D("0.1"), outside


def series(identifier, name, material, roughness, max_pressure, source, rows, size_name):
    return {"id": identifier, "name": name, "material": material, "roughness": roughness,
            "maxPressure": max_pressure, "source": source, "revision": 1, "barLength": 6,
            "sizes": sizes(rows, size_name)}


def din_name(outside, wall, inch, dn):
    return f'{inch}" (DN {dn})'


def wall_name(outside, wall):
    return f"{comma(outside)} × {comma(wall)}"


SERIES = [
    series("din2440", "Dişli çelik boru, DIN 2440 orta seri", "çelik", 0.045, 0,
           DIN_NOTE + " Pürüzlülük 0,045 mm: yeni çelik boru için yaygın değer.", DIN_ROWS, din_name),
    series("din2440-galvanised", "Galvanizli çelik boru, DIN 2440", "galvanizli çelik", 0.15, 0,
           DIN_NOTE + " Galvanizli: ölçüler aynı; pürüzlülük 0,15 mm, galvanizli çelik boru için yaygın değer.",
           DIN_ROWS, din_name),
    series("en10312-2", "Paslanmaz çelik, EN 10312 seri 2", "paslanmaz çelik", 0.015, 0,
           "EN 10312, seri 2 (paslanmaz çelik borular). 15 mm'den 108 mm'ye kadar ölçüler standardın seri 2 "
           "ölçüleri. 139,7 × 2,6 ve 168,3 × 2,6 üreticilerin pres sistemi verilerinden alındı, standarda karşı "
           "doğrulanamadı. En yüksek çalışma basıncını sistemin üreticisi verir: burada verilmedi. Pürüzlülük "
           "0,015 mm.", STAINLESS, wall_name),
    series("en1057", "Bakır boru, EN 1057", "bakır", 0.0015, 0,
           "EN 1057 (dikişsiz yuvarlak bakır borular). Durum: R250 (yarı sert) 28 mm'ye kadar, R290 (sert) "
           "üstünde. Standardın boyut başına en yüksek çalışma basınçları burada doğrulanamadı: verilmedi; "
           "kullanmadan önce standarttan girilmelidir. Pürüzlülük 0,0015 mm, çekme bakır için yaygın değer.",
           COPPER, wall_name),
    series("pe100-sdr11", "PE100 SDR 11", "PE100", 0.007, 16,
           "EN 12201 (PE basınçlı su boruları), PE100, SDR 11: et kalınlığı dış çapın yaklaşık 11'de biri, en "
           "az 2,0 mm. Et kalınlıkları standarda karşı doğrulanamadı; 32 mm için EN 12201-2 3,0 mm (iç çap 26,0 mm) "
           "verebilir, burada 2,9 mm alındı. PN 16, 20 °C suda (MRS 10 MPa, C 1,25); basınçlı hava "
           "için anma basıncını boru sisteminin üreticisi verir ve genellikle daha düşüktür. Pürüzlülük 0,007 mm.",
           PE, lambda outside, wall: f"Ø{outside}"),
]


def main():
    DATA.mkdir(exist_ok=True)
    for one in SERIES:
        with open(DATA / (one["id"] + ".json"), "w", encoding="utf-8") as out:
            json.dump(one, out, ensure_ascii=False, indent=2)
            out.write("\n")


if __name__ == "__main__":
    main()
