#!/usr/bin/env python3
"""The results table as a spreadsheet reads it: the worked example's CSV, written by the program in a Turkish
and an English locale, imported by LibreOffice Calc without a window in the same locale, with the import's
detection of special numbers (dates, times) off, as a conversion has it, and on, as the import dialog may.

    spreadsheet_import_check.py TESMIRAN PROJECT SOFFICE

The "No" column must come in as text, the same text as in the file, and every figure (the consumption to the
velocity) as a number of the file's value; the names and the pipe's size as text. The locales are compiled
with localedef into a folder of their own (LOCPATH), so that the machine's stay as they are.
"""

import csv
import decimal
import io
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
FIGURES = (5, 6, 7, 8, 9, 11, 12, 13, 14, 15)  # Tüketim … Hava Hızı, the pipe's size (10) apart
TEXTS = (0, 1, 2, 3, 10)  # No, Şebeke, Hat, Tür, Boru


def cells(row):
    """The cells of a table row as (type, value, text), a repeated cell repeated."""
    out = []
    for cell in row.findall(f"{{{TABLE}}}table-cell"):
        kind = cell.get(f"{{{OFFICE}}}value-type", "")
        value = cell.get(f"{{{OFFICE}}}value", cell.get(f"{{{OFFICE}}}date-value", ""))
        text = "\n".join("".join(p.itertext()) for p in cell.findall(f"{{{TEXT}}}p"))
        out += [(kind, value, text)] * int(cell.get(f"{{{TABLE}}}number-columns-repeated", "1"))
    return out


def imported(soffice, work, csv_path, separator, special_numbers, environment):
    """The rows of the sheet Calc makes of the file."""
    out = os.path.join(work, "sheet")
    options = f"CSV:{ord(separator)},34,76,1,,0,false,{'true' if special_numbers else 'false'}"
    subprocess.run([soffice, f"-env:UserInstallation=file://{work}/profile", "--headless", "--infilter=" + options,
                    "--convert-to", "fods", "--outdir", out, csv_path],
                   env=environment, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    sheet = ElementTree.parse(os.path.join(out, os.path.basename(csv_path)[:-4] + ".fods"))
    return [cells(row) for row in sheet.iter(f"{{{TABLE}}}table-row")]


def check(program, project, soffice, work, locale, separator):
    locales = os.path.join(work, "locales")
    os.makedirs(locales, exist_ok=True)
    # localedef warns of the locale's sources (and says so in its status) while it makes the locale.
    subprocess.run(["localedef", "-i", locale.split(".")[0], "-f", "UTF-8", os.path.join(locales, locale)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.isdir(os.path.join(locales, locale)):
        return [f"{locale}: the locale could not be compiled (localedef, the locales package)"]
    environment = dict(os.environ, LC_ALL=locale, LANG=locale, LOCPATH=locales, HOME=work)
    csv_path = os.path.join(work, f"tablo-{locale}.csv")
    subprocess.run([program, "--csv", project, csv_path], env=environment, check=True)
    with open(csv_path, encoding="utf-8-sig", newline="") as written:
        rows = list(csv.reader(io.StringIO(written.read()), delimiter=separator))
    failures = []
    for special_numbers in (False, True):
        sheet = imported(soffice, work, csv_path, separator, special_numbers, environment)
        where = f"{locale}, special numbers {'on' if special_numbers else 'off'}"
        for number, (row, got) in enumerate(zip(rows[1:], sheet[1:]), start=2):
            for column in TEXTS:
                if got[column][:1] != ("string",) or got[column][2] != row[column]:
                    failures.append(f"{where}, row {number}, column {column + 1}: {row[column]!r} became {got[column]}")
            for column in FIGURES:
                if not row[column]:
                    continue
                expected = decimal.Decimal(row[column].replace(",", "."))
                if got[column][0] != "float" or decimal.Decimal(got[column][1]) != expected:
                    failures.append(f"{where}, row {number}, column {column + 1}: {row[column]!r} became {got[column]}")
        if len(sheet) < len(rows):
            failures.append(f"{where}: {len(sheet)} rows in the sheet for {len(rows)} in the file")
    return failures


def main():
    program, project, soffice = sys.argv[1:4]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for locale, separator in (("tr_TR.UTF-8", ";"), ("en_US.UTF-8", ",")):
            failures += check(program, project, soffice, work, locale, separator)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
