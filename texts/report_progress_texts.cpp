#include "texts/report_progress_texts.h"

#include <QCoreApplication>

namespace tesmiran {
namespace {

QString Translated(const char* text) { return QCoreApplication::translate("tesmiran::ReportProgressTexts", text); }

}  // namespace

QString MakingReportNote() { return Translated("Rapor hazırlanıyor…"); }

QString PrintingReportNote() { return Translated("Rapor yazdırılıyor…"); }

QString CancelReportButton() { return Translated("Vazgeç"); }

}  // namespace tesmiran
