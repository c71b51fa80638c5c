#pragma once

// What a print that cannot begin says.

#include <QString>

namespace tesmiran {

// Where the system has no printer to print on: "Yazıcı bulunamadı: rapor yazdırılmadı. Bir yazıcı kurun ya
// da raporu PDF olarak kaydedin."
QString NoPrinterMessage();

}  // namespace tesmiran
