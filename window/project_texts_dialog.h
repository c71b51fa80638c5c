#pragma once

// "Proje Bilgileri": what the project says of itself on its report and in its file: "Proje", "Hat /
// Bölüm" and "Hazırlayan", each one line of plain text (window/one_line_field.h), and "Notlar", lines of
// plain text. "Tamam" takes them, "Vazgeç" leaves them.

#include <QDialog>
#include <array>
#include <optional>

#include "sizing/network.h"

class QLineEdit;
class QPlainTextEdit;

namespace tesmiran {

class ProjectTextsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProjectTextsDialog(const ProjectTexts& texts, QWidget* parent = nullptr);

    // The texts as typed: the three lines without blanks around them, the notes as they are.
    ProjectTexts Texts() const;

private:
    std::array<QLineEdit*, 3> lines_{};  // "Proje", "Hat / Bölüm", "Hazırlayan"
    QPlainTextEdit* notes_ = nullptr;
};

// Shows the dialog modally over `parent`; the texts taken, or nullopt for "Vazgeç" (or Escape).
std::optional<ProjectTexts> AskProjectTexts(QWidget& parent, const ProjectTexts& texts);

}  // namespace tesmiran
