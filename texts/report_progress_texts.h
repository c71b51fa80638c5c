#pragma once

// What the window says while it makes the project's report off its own thread: the progress dialog's
// line for a report saved as a PDF ("Rapor hazırlanıyor…") and for one printed ("Rapor yazdırılıyor…"),
// and its button ("Vazgeç"), which cancels the report and leaves no file.

#include <QString>

namespace tesmiran {

QString MakingReportNote();
QString PrintingReportNote();
QString CancelReportButton();

}  // namespace tesmiran
