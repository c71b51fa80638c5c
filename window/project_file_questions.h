#pragma once

// The project window's questions about its project's file, in message boxes: a project that another window
// has open, and a save over a file that another program changed. The window asks through stand-ins of
// these in tests (ProjectWindow::Dialogs), so that nothing modal blocks them.

#include <QString>

class QWidget;

namespace tesmiran {

enum class OpenElsewhereAnswer { ReadOnly, OpenAnyway, Cancel };
enum class ChangedOnDiskAnswer { SaveAs, SaveOver, Cancel };

// "“Fabrika.tesmiran” başka bir Tesmiran penceresinde açık.": Salt Okunur Aç (the default), Yine de Aç,
// Vazgeç (Escape).
OpenElsewhereAnswer AskAboutProjectOpenElsewhere(QWidget& parent, const QString& fileName);

// "“Fabrika.tesmiran” … başka bir programca değiştirildi.": Farklı Kaydet (the default), Üzerine Kaydet,
// Vazgeç (Escape).
ChangedOnDiskAnswer AskAboutFileChangedOnDisk(QWidget& parent, const QString& fileName);

}  // namespace tesmiran
