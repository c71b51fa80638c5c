#include "texts/project_file_texts.h"

#include <QCoreApplication>

namespace tesmiran {
namespace {

QString Translated(const char* text) { return QCoreApplication::translate("tesmiran::ProjectFileTexts", text); }

}  // namespace

QString NameTooLongToWriteOver(int most) {
    return Translated("dosyanın adı çok uzun: üzerine yazmak için adı en çok %1 bayt olabilir.").arg(most);
}

}  // namespace tesmiran
