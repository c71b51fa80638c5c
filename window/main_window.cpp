#include "window/main_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <string>

#include "sizing/chosen_pipe_check.h"
#include "sizing/pressure_list.h"
#include "sizing/sizing_from_texts.h"
#include "ui_main_window.h"
#include "window/chosen_pipe_texts.h"
#include "window/error_message.h"
#include "window/number_texts.h"
#include "window/one_baseline.h"
#include "window/program_version.h"
#include "window/result_label.h"
#include "window/text_colours.h"
#include "window/typed_text.h"
#include "window/warning_icon.h"

namespace tesmiran {
namespace {

// The widest figures the layout keeps room for: anything larger is no pipe, or no compressed-air line, any
// more, and shows shortened, whole in its tooltip.
const QString kWidestDiameterShown = QStringLiteral("99999.9");
const QString kWidestPressureShown = QStringLiteral("9999.999 bar");
const QString kWidestVelocityShown = QStringLiteral("99999.9 m/s");

constexpr const char* kUnexpectedError =
    "Beklenmeyen bir hata oluştu; hesaplama yapılamadı. Program çalışmaya devam ediyor.";

void ShowInMessageBox(QWidget& window, const ShownError& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tesmiran"), error.Text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);  // what the user typed is shown, never read as markup
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Form1>()), presentError_(ShowInMessageBox) {
    ui_->setupUi(this);
    // The window is as large as its layout asks and no larger: a maximize button would do nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    inputs_ = {{
        {Input::FreeAirFlow, ui_->Text1, ui_->Text1, QStringLiteral("Serbest Hava Debisi")},
        {Input::PipeLength, ui_->Text2, ui_->Text2, QStringLiteral("Efektif Boru Uzunluğu")},
        {Input::InletPressure, ui_->Combo2, ui_->Combo2->lineEdit(), QStringLiteral("Giriş Basıncı")},
    }};
    SetUpControls();
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Deliver(&Form1::Command1Click); });
    Deliver(&Form1::Load);
    // Laid out now, with the pressure list in place, so that the window and the controls in its group
    // boxes (which lay out their own) have their sizes before the window is shown.
    layout()->activate();
    for (QGroupBox* group : {ui_->Frame1, ui_->ChosenPipeFrame}) group->layout()->activate();
    ui_->Text1->setFocus();
}

Form1::~Form1() = default;

void Form1::SetErrorPresenter(ErrorPresenter presenter) { presentError_ = std::move(presenter); }

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) FollowPalette();
    QWidget::changeEvent(event);
}

void Form1::SetUpControls() {
    QFont larger = ui_->Label9->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.2);  // the sign stands out from the captions around it
    ui_->Label9->setFont(larger);
    AlignOnOneBaseline({ui_->Label9, ui_->Label10, ui_->Label11});
    FollowPalette();

    ui_->Label13->setText(QLatin1String(kProgramNameAndVersion));
    ui_->Label13->setToolTip(QStringLiteral(
        "Basınçlı hava hattında basınç kaybını 0,1 bar ile sınırlayan en küçük boru iç çapını hesaplar."));

    // Typed text is never completed or changed, and Enter never adds an item to the list.
    ui_->Combo2->setCompleter(nullptr);
    for (const InputField& input : inputs_) ShowPastedBreaksAsBlanks(*input.Edit);

    // Assistive technology names each figure of the chosen pipe by what it is: "Hava hızı 5,7 m/s".
    ui_->InnerDiameterValue->SetAccessibleCaption(QStringLiteral("İç çap"));
    ui_->PressureLossValue->SetAccessibleCaption(QStringLiteral("Basınç kaybı"));
    ui_->OutletPressureValue->SetAccessibleCaption(QStringLiteral("Çıkış basıncı"));
    ui_->AirVelocityValue->SetAccessibleCaption(QStringLiteral("Hava hızı"));

    // The layout keeps room for every text a result can show, before it shows any: every size text and
    // note, and any sensible figure.
    QStringList sizeTexts;
    for (const std::string& text : PossiblePipeSizeTexts()) sizeTexts << QString::fromStdString(text);
    ui_->Label7->KeepRoomFor(sizeTexts);
    ui_->Label10->KeepRoomFor({kWidestDiameterShown});
    ui_->InnerDiameterValue->KeepRoomFor({kWidestDiameterShown + QStringLiteral(" mm")});
    ui_->PressureLossValue->KeepRoomFor({kWidestPressureShown});
    ui_->OutletPressureValue->KeepRoomFor({kWidestPressureShown});
    ui_->AirVelocityValue->KeepRoomFor({kWidestVelocityShown});
    ui_->ChosenPipeNote->KeepRoomFor(PossibleChosenPipeNotes());
}

void Form1::FollowPalette() {
    QPalette note = ui_->Label12->palette();
    note.setColor(QPalette::WindowText, NoteColour(palette()));
    ui_->Label12->setPalette(note);
    ShowChosenPipeNoteAsWarning(chosenPipeWarning_);
}

void Form1::ShowChosenPipeNoteAsWarning(bool warning) {
    chosenPipeWarning_ = warning;
    QPalette colours = ui_->ChosenPipeNote->palette();
    colours.setColor(QPalette::WindowText, warning ? WarningColour(palette()) : palette().color(QPalette::WindowText));
    ui_->ChosenPipeNote->setPalette(colours);
    ui_->ChosenPipeIcon->ShowWarning(warning);
}

void Form1::Load() {
    for (const std::string& text : PressureListTexts(DisplayDecimalSeparator(QLocale()))) {
        ui_->Combo2->addItem(QString::fromStdString(text));
    }
    // Adding the first item selects it; the field starts empty, with nothing selected.
    ui_->Combo2->setCurrentIndex(-1);
    ui_->Combo2->clearEditText();
}

void Form1::Command1Click() {
    ComputePipeSize();
    // Both texts are made before either label changes, so that a failure leaves both as they were.
    const QString diameter = DiameterText(sizing_.InnerDiameter);
    const QString size = QString::fromStdString(sizing_.PipeSizeText);
    const ChosenPipeTexts chosenPipe = TextsOfChosenPipe(CheckChosenPipe(sizing_), sizing_.PipeSizeText);
    ui_->Label10->setText(diameter);
    ui_->Label7->setText(size);
    ui_->InnerDiameterValue->setText(chosenPipe.InnerDiameter);
    ui_->PressureLossValue->setText(chosenPipe.PressureLoss);
    ui_->OutletPressureValue->setText(chosenPipe.OutletPressure);
    ui_->AirVelocityValue->setText(chosenPipe.AirVelocity);
    ui_->ChosenPipeNote->setText(chosenPipe.Note);
    ShowChosenPipeNoteAsWarning(chosenPipe.Warning);
    AnnounceResults(diameter, size);
}

void Form1::ComputePipeSize() {
    // The text field of Combo2, not the list selection: a typed pressure and a picked one are the same.
    SizeFromTexts(sizing_, inputs_[0].Edit->text().toStdString(), inputs_[1].Edit->text().toStdString(),
                  inputs_[2].Edit->text().toStdString());
}

void Form1::AnnounceResults(const QString& diameter, const QString& size) {
    // A screen reader speaks what changes about the control that has the focus, and after a press that is
    // the button: its description carries the new results, and changing it tells the screen reader.
    const QString spokenSize = size.isEmpty() ? QStringLiteral("tablodaki en büyük boru yetmez") : size;
    ui_->Command1->setAccessibleDescription(
        QStringLiteral("Sonuç: d = %1 mm, standart boru ölçüsü %2").arg(diameter, spokenSize));
}

void Form1::Deliver(void (Form1::*handler)()) noexcept {
    try {
        try {
            (this->*handler)();
        } catch (const RuntimeError& error) {
            TakeOverError(error);
        } catch (...) {
            TakeOverError(RuntimeError(ErrorNumber::Unexpected, kUnexpectedError));
        }
    } catch (...) {
        // Showing the error failed too (out of memory, most likely): all that is left is not to crash.
        qWarning("Tesmiran: an error could not be shown");
    }
}

void Form1::TakeOverError(const RuntimeError& error) {
    const auto* inputError = dynamic_cast<const InputError*>(&error);
    const auto about = std::find_if(inputs_.begin(), inputs_.end(), [inputError](const InputField& input) {
        return inputError != nullptr && input.Key == inputError->Subject();
    });
    const bool aboutAnInput = about != inputs_.end();
    const QString text = aboutAnInput ? ComposeErrorMessage(error, about->Name, about->Edit->text())
                                      : ComposeErrorMessage(error, {}, {});
    presentError_(*this, ShownError{static_cast<int>(error.Number()), text});
    if (aboutAnInput) {
        about->Field->setFocus(Qt::OtherFocusReason);
        about->Edit->selectAll();
    }
}

}  // namespace tesmiran
