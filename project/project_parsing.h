#pragma once

// The reading of a project file's bytes, without the file: what ReadProjectJson and ReadProjectFile give
// and what WriteProjectFile checks a project with before it writes it. Of this room only.

#include <QByteArray>
#include <QString>
#include <variant>

#include "sizing/network.h"

namespace tesmiran {

// The project `bytes` hold, or the one line that says where and what is wrong with them (project_file.h
// lists what is refused), without the file's name:
//   "networks[0].segments[1].straightLength: negatif bir uzunluk olamaz."
//   "satır 3, sütun 14: JSON olarak okunamıyor: bir nesne kapanmamış (} ya da , eksik)."
std::variant<Project, QString> ParseProject(const QByteArray& bytes);

}  // namespace tesmiran
