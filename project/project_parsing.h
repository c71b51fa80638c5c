#pragma once

// The reading of a project file's bytes, without the file: what ReadProjectJson and ReadProjectFile give
// and what WriteProjectFile checks a project with before it writes it. Of this room only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

#include "sizing/network.h"

namespace tesmiran {

// The project `bytes` hold, or the one line that says where (in words and by its path, PlaceForPeople) and
// what is wrong with them (project_file.h lists what is refused), without the file's name:
//   "1. şebeke, 2. hattın düz uzunluğu (networks[0].segments[1].straightLength): negatif bir uzunluk olamaz."
//   "satır 3, sütun 14: JSON olarak okunamıyor: bir nesne kapanmamış (} ya da , eksik)."
// The names are taken as typed ones are (OneLineOfPlainText); where `changedNames` is given, it gets the
// places of those that this changed ("networks[0].segments[1].name"), in the file's order.
std::variant<Project, QString> ParseProject(const QByteArray& bytes, QStringList* changedNames = nullptr);

}  // namespace tesmiran
