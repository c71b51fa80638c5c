#pragma once

// A project's file: a plant's networks (sizing/network.h) as UTF-8 JSON with the extension .tesmiran,
// MIME type application/x-tesmiran-project:
//
//   {"format": "tesmiran-project", "version": 1,
//    "project": {"name": "…", "line": "…", "preparedBy": "…", "notes": "…"},
//    "permittedLoss": 0.1,
//    "velocityLimits": {"main": 6, "distribution": 9, "connection": 15},
//    "networks": [{"name": "…", "inletPressure": 7, "segments": [SEGMENT, …]}]}
//   SEGMENT: {"name": "…", "kind": "main" | "distribution" | "connection", "ring": false,
//             "straightLength": 60, "consumption": 0,
//             "fittings": {"elbow90": 4, "elbow45": 0, "longRadiusElbow90": 0, "teeRun": 2, "teeBranch": 0,
//                          "ballValve": 0, "gateValve": 0},
//             "segments": [SEGMENT, …]}
//
// Lengths in m, consumptions in m³/min of free air, pressures and the loss in bar (gauge), velocities in m/s;
// a fitting's count is how many of it the segment has. Only "format", "version" and "networks", and in each
// network "inletPressure" and in each segment "kind" and "straightLength" must be there (what the sizing
// needs and has no default for); any other key may be left out and stands for its default: the texts empty,
// the permitted loss 0.1 bar, the velocity limits 6, 9 and 15 m/s, no fittings, no ring, a consumption of 0,
// no segments below.

#include <QByteArray>
#include <QString>
#include <optional>

#include "sizing/network.h"
#include "texts/output_outcome.h"

namespace tesmiran {

// The most segments, networks and characters of notes a project may have: a plant has some hundred
// segments in a few networks; 100,000 segments are written as about 60 MB.
inline constexpr qsizetype kMostSegments = 100'000;
inline constexpr qsizetype kMostNetworks = 1'000;
inline constexpr qsizetype kMostNotesLength = 100'000;
// A file larger than this is no project. It is above what the writer makes of the largest project that
// reads (kMostSegments at the deepest level, with the longest names and numbers, kMostNetworks, the most
// notes: about 940 MiB, as ProjectFileTest measures), so that every project that opens saves and opens
// again. Read whole, as Qt's reader takes it, in about a second and the file's size of memory.
inline constexpr qsizetype kMostProjectFileBytes = qsizetype{1024} * 1024 * 1024;
// How many segments may hang below one another, the one at the compressor room counted: a plant has three
// to five (a header, distribution lines, drops). A file that nests them deeper is refused, and so a project
// that does is not written.
inline constexpr int kMostSegmentLevels = 64;

// The project read from a file, or the one message that names the file, the place and what is wrong.
struct ProjectReading {
    std::optional<Project> Read;
    QString Failure;  // empty when Read holds the project
    // Where Read holds names that the file holds otherwise (taken as typed names are): what to tell the user,
    // since the project will be saved with them (NamesTakenAsTyped). Empty where every name is as in the file.
    QString Notice;
};

// Reads the project file at `path`. Refused, with Read empty and a Failure of two lines, the first naming
// the file, the second the place in it (where there is one: in words, then its path in the file) and what is
// wrong, in plain Turkish:
//   "Proje dosyası açılamadı: /home/ayse/Fabrika.tesmiran\n"
//   "1. şebeke, 2. hattın düz uzunluğu (networks[0].segments[1].straightLength): negatif bir uzunluk olamaz."
// - a file that cannot be read: missing, a folder, not a plain file, no right to read it (the system's reason);
// - one larger than kMostProjectFileBytes, or empty;
// - a text in UTF-16 or UTF-32 (by its byte order mark, or the zero bytes of its first characters), said so;
// - one that is not JSON, with the line and the column (counted from 1, in characters) where the reading
//   stopped: "satır 3, sütun 14: bir nesne kapanmamış: } eksik.";
// - JSON that is not a project: not an object, no "format" or another one than "tesmiran-project", a
//   "version" that is not a whole number from 1, or one newer than this program reads (1);
// - a key this program does not know (a mistyped one would drop its value silently), or one written twice
//   in the same object (Qt's reader keeps the last);
// - a value of the wrong type, a kind that is none of the three, a negative length or consumption, an inlet
//   pressure, permitted loss or velocity limit that is not above 0, a fitting's count that is not a whole
//   number from 0 to kMostOfAFitting (999), segments nested deeper than kMostSegmentLevels;
// - more than kMostSegments segments, kMostNetworks networks or kMostNotesLength characters of notes.
// The names (of the project, its line and preparer, its networks and lines) are taken as the window takes a
// typed name: on one line, without control characters or blanks at the ends, at most 200 characters
// (OneLineOfPlainText), and without a U+FEFF before them; where that changes one, Notice says so.
// Reading changes nothing: it only returns. Never throws but std::bad_alloc.
ProjectReading ReadProjectFile(const QString& path);

// The same from the file's bytes (for the fuzzer and the tests); `fileName` is what the message names.
ProjectReading ReadProjectJson(const QByteArray& bytes, const QString& fileName);

// The bytes a project is written as; the same project always gives the same bytes: UTF-8 without a byte
// order mark, every key in the order above (the fitting keys in the order of kFittings), four blanks of
// indentation, line feeds, one at the end. A number is the shortest text that reads back as the same double,
// in fixed notation from 1e-6 to below 1e21 and in exponent notation beyond, as JavaScript writes numbers
// (0.1 -> 0.1, 60 -> 60, 0.000001 -> 0.000001, 1e-7 -> 1e-7, 123456.789 -> 123456.789, 1e21 -> 1e+21), so
// that reading it back gives the same project, value for value. A value no JSON number holds (NaN, an
// infinity) is written as null, which reading refuses; WriteProjectFile writes no such project.
QByteArray ProjectJson(const Project& project);

// Writes `project` to `path` as ProjectJson gives it, through QSaveFile, all or nothing: a failure leaves a
// file already there as it was. A project that would not read back as itself is not written: one with a
// value that reading refuses (a negative length, a count above 999, segments nested deeper than
// kMostSegmentLevels…), or a text that would read back as another (a name that breaks the rules of a typed
// one, a text that is no UTF-8), which the message names. Done, or Failed with the message to show, in the
// shape of a refused reading:
//   "Proje kaydedilemedi: /home/ayse/Fabrika.tesmiran\nNo space left on device"
//   "Proje kaydedilemedi: /home/ayse/Fabrika.tesmiran\n"
//   "1. şebeke, 1. hattın tüketimi (networks[0].segments[0].consumption): negatif bir tüketim olamaz."
OutputOutcome WriteProjectFile(const Project& project, const QString& path);

}  // namespace tesmiran
