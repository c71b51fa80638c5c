/*
 * Shows a project's texts in a modal form and hands back what was typed. The constructor fills
 * three one-line fields and a notes field from the given ProjectTexts, Texts reads them back, and
 * AskProjectTexts runs the form and calls Texts only once it has been accepted. The captions, the
 * values, lines_ and the grid rows share one order, which ties a field to its text.
 */
#include "window/project_texts_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "texts/one_line_text.h"
#include "window/plain_caption.h"
#include "window/one_line_field.h"

namespace tesmiran {
namespace {

constexpr int kLineCharacters = 40;  // wide enough for a project's name at a glance
constexpr int kNotesLines = 6;

}  // namespace

ProjectTextsDialog::ProjectTextsDialog(const ProjectTexts& texts, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Proje Bilgileri"));
    auto* grid = new QGridLayout;
    const std::array<std::pair<const char*, const char*>, 3> captions{
        {{"&Proje :", "ProjectName"}, {"&Hat / Bölüm :", "ProjectLine"}, {"Ha&zırlayan :", "PreparedBy"}}};
    // Parallel to `captions` and lines_: a text moved here alone would show under another caption
    // and come back from Texts as another member.
    const std::array<const std::string*, 3> values{&texts.Name, &texts.Line, &texts.PreparedBy};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        QLabel* caption = PlainCaption(QString::fromUtf8(captions[i].first), *this);
        auto* line = new QLineEdit(this);
        line->setObjectName(QString::fromLatin1(captions[i].second));
        line->setMinimumWidth(line->fontMetrics().averageCharWidth() * kLineCharacters);
        TakeAsOneLine(*line, kMostReportTextLength);
        line->setText(QString::fromStdString(*values[i]));
        // Alt with the caption's underlined letter puts the focus in its buddy; without one the
        // letter would lead nowhere.
        caption->setBuddy(line);
        grid->addWidget(caption, static_cast<int>(i), 0);
        grid->addWidget(line, static_cast<int>(i), 1);
        lines_[i] = line;
    }
    QLabel* notesCaption = PlainCaption(QStringLiteral("&Notlar :"), *this);
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("Notes"));
    notes_->setPlainText(QString::fromStdString(texts.Notes));
    notes_->setTabChangesFocus(true);  // Tab leaves the notes, as it leaves every other field
    notes_->setMinimumHeight(notes_->fontMetrics().lineSpacing() * kNotesLines);
    notesCaption->setBuddy(notes_);
    // Row 3 comes after the one-line fields in rows 0 to 2; another such field would have to push
    // the notes down.
    grid->addWidget(notesCaption, 3, 0, Qt::AlignTop);
    grid->addWidget(notes_, 3, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* take = buttons->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    take->setObjectName(QStringLiteral("TakeTexts"));
    take->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(QStringLiteral("&Vazgeç"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addWidget(buttons);
}

ProjectTexts ProjectTextsDialog::Texts() const {
    const auto line = [](const QLineEdit* field) {
        return OneLineOfPlainText(field->text(), kMostReportTextLength).toStdString();
    };
    // Filled by position, so this order has to stay that of the members of ProjectTexts.
    return {line(lines_[0]), line(lines_[1]), line(lines_[2]), notes_->toPlainText().toStdString()};
}

std::optional<ProjectTexts> AskProjectTexts(QWidget& parent, const ProjectTexts& texts) {
    ProjectTextsDialog dialog(texts, &parent);
    // Escape and the title bar's close button reject a QDialog as well, so they too end here with
    // nothing taken.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Texts();
}

}  // namespace tesmiran
