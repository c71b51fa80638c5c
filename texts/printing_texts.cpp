#include "texts/printing_texts.h"

namespace tesmiran {

QString NoPrinterMessage() {
    return QStringLiteral("Yazıcı bulunamadı: rapor yazdırılmadı. Bir yazıcı kurun ya da raporu PDF olarak kaydedin.");
}

}  // namespace tesmiran
