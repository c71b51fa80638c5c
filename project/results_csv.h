#pragma once

// The results table of a project: every segment of its networks, sized with SizeNetworks under the
// project's settings, one row each, as CSV for a spreadsheet.
//
// A header row, then one row per segment in tree order, the networks one after the other. The columns:
//   No                   the network's number, then the segment's outline number, closed by a parenthesis:
//                        1.1), 1.1.1), 1.1.2), 1.2), 2.1)… A spreadsheet reads "1.1" as a date in Turkish
//                        (1 January) and as a number in English (where 1.10 and 1.1 are one); with the
//                        parenthesis it is text in both, whatever the import's detection of special numbers
//                        (a trailing point is no remedy: "1.1." is a date to a German or Turkish spreadsheet)
//   Şebeke, Hat          the network's and the segment's names
//   Tür, Halka           "Ana Hat" / "Dağıtım Hattı" / "Bağlantı Hattı"; "evet" for a ring main
//   Tüketim (m³/dk)      the segment's consumption as the project holds it: the shortest text that reads back
//                        as the same double
//   Debi (m³/dk)         the flow through it as the sizing takes it: the shortest text that reads back as the
//                        same single (the sizing stores its figures as singles)
//   Efektif Uzunluk (m)  1 decimal
//   Kayıp Payı (bar)     its share of the permitted loss, 4 decimals
//   En Az İç Çap (mm)    1 decimal, as the window shows a diameter
//   Boru, İç Çap (mm)    the standard size chosen ("2 1/2" (DN 65)") and its bore, 1 decimal
//   Basınç Kaybı (bar)   4 decimals, more where it takes them to stand below its share (FigureAgainstLimit)
//   Giriş Basıncı (bar), Çıkış Basıncı (bar)   4 decimals
//   Hava Hızı (m/s)      2 decimals, more where it takes them to stand below the limit of the segment's kind
//   Not                  why the segment has no figures, else the ring rule and why its size is larger than the
//                        loss needs (SegmentNote)
// A cell is empty where the segment has no such figure (SegmentResult).
//
// In the conventions of `locale`: where it writes numbers with a decimal comma (Turkish, and German or
// French alike) the fields are separated by ';' and the numbers have a decimal comma, as a spreadsheet there
// opens them; elsewhere ',' and a decimal point. No digit grouping. RFC 4180: a field that holds the
// separator, a quote, a CR or a LF is put in quotes, with its quotes doubled; every row ends with CR LF.
// A name that begins with = + - @, a tab or a CR, which a spreadsheet would take for a formula, gets a
// single quote before it; figures are left as they are. UTF-8, after a byte order mark where asked for one
// (a spreadsheet reads a file without one in the system's 8-bit code page).
//   the worked example (sizing/network_sizing.h) as network "Tesisat", Turkish:
//   "No;Şebeke;Hat;Tür;Halka;Tüketim (m³/dk);…\r\n1.1;Tesisat;Ana hat;Ana Hat;;0;9;71,1;0,0452;64,0;"
//   "\"2 1/2\"\" (DN 65)\";68,8;0,0315;7,0000;6,9685;5,10;\r\n…"

#include <QByteArray>
#include <QString>

#include "sizing/network.h"
#include "texts/output_outcome.h"

class QLocale;

namespace tesmiran {

// The results table of a project (its networks sized with SizeNetworks) as CSV, in the conventions of `locale`.
QByteArray ResultsCsv(const Project& project, const QLocale& locale, bool withByteOrderMark);

// Writes the table, with a byte order mark, to `path` through QSaveFile, all or nothing: a failure leaves a
// file already there as it was. Done, or Failed with the message, in the shape of the project file's:
//   "Tablo kaydedilemedi: /home/ayse/Fabrika.csv\nPermission denied"
OutputOutcome WriteResultsCsv(const Project& project, const QString& path, const QLocale& locale);

}  // namespace tesmiran
