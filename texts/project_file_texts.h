#pragma once

// The words of a project file's and a written file's messages that are said of the file itself: where in a
// project file a value stands, which encoding a file that is no UTF-8 has, a name too long to be written
// over, and what the reading changed in the names of a project.

#include <QString>
#include <QStringList>

namespace tesmiran {

// Why a file could not be written over: its name leaves no room for the temporary file beside it, whose
// name is the file's and 7 characters more, within the `most` bytes a name may have.
//   "dosyanın adı çok uzun: üzerine yazmak için adı en çok 248 bayt olabilir."
QString NameTooLongToWriteOver(int most);

// The place of a value in a project file, as a refusal names it (its path in the file's JSON), in words,
// the networks and the lines numbered as the project window numbers them; empty where `place` is no such
// path (a line and a column) or says nothing more in words. A key the file should not have is placed at
// the object it stands in.
//   "networks[1].segments[0].straightLength" -> "2. şebeke, 1. hattın düz uzunluğu"
//   "networks[0].segments[1].segments[2].fittings.teeRun" -> "1. şebeke, 2.3. hattın T Parça, Düz Geçiş adedi"
//   "networks[0].inletPressure" -> "1. şebekenin giriş basıncı"     "velocityLimits.main" -> "ana hatların hız sınırı"
QString PlaceInWords(const QString& place);

// The place as a message names it: in words first, then its path in the file, for whoever opens the file in
// an editor; the path alone where there are no words.
//   "networks[1].segments[0].straightLength" -> "2. şebeke, 1. hattın düz uzunluğu (networks[1].segments[0].straightLength)"
QString PlaceForPeople(const QString& place);

// Why a project is not written: a text of it (at PlaceForPeople) would not read back as it is.
//   "bu metin olduğu gibi yazılıp geri okunamıyor; proje değişmeden kaydedilemez."
QString TextNotWrittenAsItIs();

// Why a file is no project: it is larger than `most` bytes.
//   "dosya 1024 MiB'tan büyük: bir proje dosyası bu kadar büyük olmaz."
QString TooLargeForAProject(qsizetype most);

// Why a project file is refused: it has more than `most` segments, networks or characters of notes.
//   "bir projede en çok 100.000 hat olabilir."     "bir projede en çok 1.000 şebeke olabilir."
//   "notlar en çok 100.000 karakter olabilir."
QString TooManySegments(qsizetype most);
QString TooManyNetworks(qsizetype most);
QString NotesTooLong(qsizetype most);

// Why a file is no project: it is a text in `encoding` ("UTF-16 LE", "UTF-32 BE", as editors name them),
// not UTF-8.
//   "dosya UTF-16 LE olarak kodlanmış; bir proje dosyası UTF-8 olmalı."
QString EncodingIsNotUtf8(const QString& encoding);

// What the user is told when the names of a project file (at `places`, as the file names them) were taken
// as a typed name is taken: on one line, without control characters, at most the length of a typed one. The
// file is as it was; the project is saved with the names as shown.
QString NamesTakenAsTyped(const QStringList& places, int most);

}  // namespace tesmiran
