#include "window/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QStringList>
#include <algorithm>
#include <string>
#include <tuple>

#include "sizing/chosen_pipe_check.h"
#include "sizing/pressure_list.h"
#include "sizing/sizing_from_texts.h"
#include "ui_main_window.h"
#include "window/copied_results.h"
#include "window/critical_message.h"
#include "window/error_message.h"
#include "window/fittings_dialog.h"
#include "window/number_texts.h"
#include "window/one_baseline.h"
#include "window/program_version.h"
#include "window/report_contents.h"
#include "window/report_dialog.h"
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

const QString kInputsChanged =
    QStringLiteral("Girdiler değişti: sonuçları güncellemek için Hesapla'ya basın.");
const QString kPressBeforeReport =
    QStringLiteral("Girdiler değişti: raporu hazırlamak için önce Hesapla'ya basın.");
// The widest inner diameter the chooser's field keeps room for.
const QString kWidestDiameterTyped = QStringLiteral("99999,99");

constexpr const char* kUnexpectedError =
    "Beklenmeyen bir hata oluştu; hesaplama yapılamadı. Program çalışmaya devam ediyor.";

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, colour);
    widget.setPalette(colours);
}

// A number 0 is a notice, not an error.
void ShowInMessageBox(QWidget& window, const ShownError& error) {
    if (error.Number != 0) {
        ShowCriticalMessage(window, error.Text);
    } else {
        ShowInformationMessage(window, error.Text);
    }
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
    ownDiameter_ = {std::nullopt, ui_->OwnDiameter, ui_->OwnDiameter,
                    CaptionName(ui_->OwnDiameterCaption->text())};
    SetUpControls();
    SetUpAdditions();
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Deliver(&Form1::Command1Click); });
    for (const InputField& input : inputs_) {
        connect(input.Edit, &QLineEdit::textChanged, this, &Form1::FollowInputs);
    }
    Deliver(&Form1::Load);
    // Laid out now, with the pressure list in place, so that the window and the controls in its group
    // boxes (which lay out their own) have their sizes before the window is shown.
    layout()->activate();
    // The captions and units follow the fields' text, which stands where the fields' laid-out size puts it.
    for (const auto& [input, caption, unit] : {std::tuple{&inputs_[0], ui_->Label1, ui_->Label5},
                                               std::tuple{&inputs_[1], ui_->Label2, ui_->Label6},
                                               std::tuple{&inputs_[2], ui_->Label4, ui_->Label8}}) {
        AlignOnBaselineOfField(*input->Field, *input->Edit, {caption, unit});
    }
    layout()->activate();
    for (QGroupBox* group : {ui_->Frame1, ui_->ChosenPipeFrame}) group->layout()->activate();
    // A combo box that follows its contents resizes itself to them a moment after they change, past its
    // layout, which gives it back its column's width only on its next pass: it is never narrower than that.
    for (QComboBox* combo : {ui_->Combo2, ui_->PipeChooser}) combo->setMinimumWidth(combo->width());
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
    ui_->Label10->SetUnitShownBeside(ui_->Label11->text());

    ui_->Label13->setText(QLatin1String(kProgramNameAndVersion));
    ui_->Label13->setToolTip(QStringLiteral(
        "Basınçlı hava hattında basınç kaybını 0,1 bar ile sınırlayan en küçük boru iç çapını hesaplar."));

    // Typed text is never completed or changed, and Enter never adds an item to the list.
    ui_->Combo2->setCompleter(nullptr);
    for (const InputField& input : inputs_) ShowPastedBreaksAsBlanks(*input.Edit);

    // Assistive technology names each figure of the chosen pipe by its caption: "Hava Hızı 5,7 m/s".
    for (const auto& [caption, value] : {std::pair{ui_->InnerDiameterCaption, ui_->InnerDiameterValue},
                                         std::pair{ui_->PressureLossCaption, ui_->PressureLossValue},
                                         std::pair{ui_->OutletPressureCaption, ui_->OutletPressureValue},
                                         std::pair{ui_->AirVelocityCaption, ui_->AirVelocityValue}}) {
        value->SetAccessibleCaption(CaptionName(caption->text()));
    }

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
    ui_->InputsChangedNote->KeepRoomFor({kInputsChanged});

    for (ResultLabel* result : {ui_->Label10, ui_->Label7, ui_->InnerDiameterValue, ui_->PressureLossValue,
                                ui_->OutletPressureValue, ui_->AirVelocityValue, ui_->ChosenPipeNote}) {
        results_.emplace_back(result, result->accessibleDescription());
    }
    FollowPalette();

    // Anywhere in the window, and in the context menu of every result.
    copyAll_ = new QAction(QStringLiteral("Tümünü Kopyala"), this);
    copyAll_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyAll_, &QAction::triggered, this, &Form1::CopyAll);
    addAction(copyAll_);
    for (const auto& [result, description] : results_) result->addAction(copyAll_);
    ui_->InputsChangedNote->addAction(copyAll_);
}

void Form1::SetUpAdditions() {
    ui_->PipeChooser->addItems(PipeChooserItems());
    ui_->PipeChooser->setCurrentIndex(kNoItem);  // nothing to check before the first press
    ShowPastedBreaksAsBlanks(*ui_->OwnDiameter);
    QLineEdit& diameter = *ui_->OwnDiameter;
    diameter.setFixedWidth(diameter.minimumSizeHint().width() +
                           diameter.fontMetrics().horizontalAdvance(kWidestDiameterTyped));
    // The button keeps its room while hidden, so that a warning coming or going never moves anything.
    QSizePolicy keepsRoom = ui_->ChooseSizeForVelocity->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    ui_->ChooseSizeForVelocity->setSizePolicy(keepsRoom);
    ui_->ChooseSizeForVelocity->hide();

    connect(ui_->PipeChooser, &QComboBox::currentIndexChanged, this,
            [this] { Deliver(&Form1::ShowChosenPipe); });
    connect(&diameter, &QLineEdit::textChanged, this, [this] {
        refusedDiameter_.clear();
        Deliver(&Form1::ShowChosenPipe);
    });
    // Told what is wrong when the user is done with the field (Return, or leaving it), not at each key.
    connect(&diameter, &QLineEdit::editingFinished, this,
            [this] { Deliver(&Form1::OwnDiameterEntered, &ownDiameter_); });
    connect(ui_->ChooseSizeForVelocity, &QPushButton::clicked, this,
            [this] { Deliver(&Form1::ChooseSizeForVelocity); });
    connect(ui_->FittingsButton, &QPushButton::clicked, this, [this] { Deliver(&Form1::AskFittings); });
    connect(ui_->ReportButton, &QPushButton::clicked, this, [this] { Deliver(&Form1::MakeReport); });
}

void Form1::FollowPalette() {
    SetTextColour(*ui_->Label12, NoteColour(palette()));
    ShowResultColours();
}

void Form1::ShowResultColours() {
    const bool warning = pipe_.Texts.Warns();
    const bool lossTooHigh = !pipe_.Texts.LossWarning.isEmpty();
    for (const auto& [result, description] : results_) {
        QColor colour = palette().color(QPalette::WindowText);
        if ((warning && result == ui_->ChosenPipeNote) || (lossTooHigh && result == ui_->PressureLossValue)) {
            colour = WarningColour(palette());
        }
        if (outOfDate_) colour = OutOfDateColour(palette());
        SetTextColour(*result, colour);
    }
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
    // Every text is made before any label changes, so that a failure leaves them all as they were.
    ShownResults shown{sizing_, DiameterText(sizing_.InnerDiameter),
                       QString::fromStdString(sizing_.PipeSizeText), InputTexts()};
    const int chosen = ItemOfChosenSize(sizing_);
    const ShownPipe pipe = ShowPipe(sizing_, chosen, {});
    ui_->Label10->setText(shown.Diameter);
    ui_->Label7->setText(shown.Size);
    shown_ = std::move(shown);
    {
        const QSignalBlocker once(ui_->PipeChooser);  // the pipe is shown below, once
        ui_->PipeChooser->setCurrentIndex(chosen);
    }
    ui_->PipeChooser->setEnabled(true);
    ui_->ReportButton->setEnabled(true);
    ShowPipeFigures(pipe);
    FollowInputs();
    AnnounceResults();
}

void Form1::ShowChosenPipe() {
    if (!shown_) return;
    ShowPipeFigures(ShowPipe(shown_->Sizing, ui_->PipeChooser->currentIndex(), ui_->OwnDiameter->text()));
}

void Form1::ShowPipeFigures(const ShownPipe& pipe) {
    ui_->OwnDiameter->setEnabled(ui_->PipeChooser->currentIndex() == kOwnDiameterItem);
    ui_->InnerDiameterValue->setText(pipe.Texts.InnerDiameter.Text());
    ui_->PressureLossValue->setText(pipe.Texts.PressureLoss.Text());
    ui_->OutletPressureValue->setText(pipe.Texts.OutletPressure.Text());
    ui_->AirVelocityValue->setText(pipe.Texts.AirVelocity.Text());
    ui_->ChosenPipeNote->setText(pipe.Texts.NoteLines());
    ui_->ChosenPipeIcon->ShowWarning(pipe.Texts.Warns());
    ui_->ChooseSizeForVelocity->setVisible(pipe.ItemForVelocity != kNoItem);
    // A screen reader speaks the chooser's description when it changes, so the user hears the figures of
    // the pipe just picked.
    ui_->PipeChooser->setAccessibleDescription(SpokenPipe(pipe));
    pipe_ = pipe;
    ShowResultColours();
}

void Form1::ChooseSizeForVelocity() {
    const int item = pipe_.ItemForVelocity;
    ui_->PipeChooser->setFocus(Qt::OtherFocusReason);  // the button goes once the size is chosen
    ui_->PipeChooser->setCurrentIndex(item);
}

void Form1::OwnDiameterEntered() {
    if (!shown_ || ui_->PipeChooser->currentIndex() != kOwnDiameterItem) return;
    const QString typed = ui_->OwnDiameter->text();
    // Nothing typed yet is nothing to refuse; a text refused once is not refused again until it changes.
    if (typed.trimmed().isEmpty() || typed == refusedDiameter_) return;
    refusedDiameter_ = typed;
    ConfirmOwnDiameter(shown_->Sizing, typed);
    refusedDiameter_.clear();
}

void Form1::AskFittings() {
    if (fittingsDialog_ == nullptr) fittingsDialog_ = new FittingsDialog(this);
    const std::array<QString, 3> texts = InputTexts();
    if (!fittingsDialog_->Ask(texts[0], texts[2], texts[1])) return;
    inputs_[1].Edit->setText(fittingsDialog_->EffectiveLengthText());
    inputs_[1].Field->setFocus(Qt::OtherFocusReason);
    fittings_ = WrittenFittings{fittingsDialog_->Outcome(), InputTexts()};
}

void Form1::MakeReport() {
    if (!shown_) return;
    // A report of results beside inputs they no longer match would be wrong without a word.
    std::optional<ReportContents> report = outOfDate_ ? std::nullopt : ReportOfSizing(shown_->Sizing);
    if (!report) {
        presentError_(*this, ShownError{0, kPressBeforeReport});
        return;
    }
    report->CheckedPipe = ReportOfCheckedPipe(pipe_.Name, pipe_.Kind, pipe_.Texts);
    // The fittings made the length of this press only while the length is the one they wrote, for the flow
    // and the pressure they were reckoned with.
    if (fittings_ && fittings_->FromInputs == shown_->FromInputs) {
        report->Fittings = ReportOfFittings(fittings_->Outcome);
    }
    if (reportDialog_ == nullptr) reportDialog_ = new ReportDialog(this);
    reportDialog_->SetResults(std::move(*report));
    reportDialog_->exec();
}

void Form1::ComputePipeSize() {
    // The text field of Combo2, not the list selection: a typed pressure and a picked one are the same.
    SizeFromTexts(sizing_, inputs_[0].Edit->text().toStdString(), inputs_[1].Edit->text().toStdString(),
                  inputs_[2].Edit->text().toStdString());
}

void Form1::AnnounceResults() {
    // A screen reader speaks what changes about the control that has the focus, and after a press that is
    // the button: its description carries the new results, and changing it tells the screen reader.
    const QString spokenSize =
        shown_->Size.isEmpty() ? QStringLiteral("tablodaki en büyük boru yetmez") : shown_->Size;
    const QString spoken =
        QStringLiteral("Sonuç: d = %1 mm, standart boru ölçüsü %2").arg(shown_->Diameter, spokenSize);
    const QString pipe = SpokenPipe(pipe_);
    ui_->Command1->setAccessibleDescription(pipe.isEmpty() ? spoken : spoken + QStringLiteral(". ") + pipe);
}

std::array<QString, 3> Form1::InputTexts() const {
    return {inputs_[0].Edit->text(), inputs_[1].Edit->text(), inputs_[2].Edit->text()};
}

void Form1::FollowInputs() {
    const bool outOfDate = shown_ && shown_->FromInputs != InputTexts();
    if (outOfDate == outOfDate_) return;
    outOfDate_ = outOfDate;
    ui_->InputsChangedNote->setText(outOfDate ? kInputsChanged : QString());
    for (const auto& [result, description] : results_) {
        result->setAccessibleDescription(outOfDate ? description + QStringLiteral(". ") + kInputsChanged
                                                   : description);
    }
    ShowResultColours();
}

void Form1::CopyAll() {
    const ShownResults shown = shown_.value_or(ShownResults{});  // empty results before the first press
    const ChosenPipeTexts& pipe = pipe_.Texts;
    QList<CopiedFigure> figures;
    const std::array<const QLabel*, 3> units{ui_->Label5, ui_->Label6, ui_->Label8};
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        figures << CopiedFigure{inputs_[i].Name, inputs_[i].Edit->text(), units[i]->text()};
    }
    figures << CopiedFigure{ui_->Frame1->title(), shown.Diameter, ui_->Label11->text()}
            << CopiedFigure{CaptionName(ui_->Label3->text()), shown.Size, {}}
            << CopiedFigure{CaptionName(ui_->PipeCaption->text()), ui_->PipeChooser->currentText(), {}};
    for (const auto& [caption, figure] : {std::pair{ui_->InnerDiameterCaption, &pipe.InnerDiameter},
                                          std::pair{ui_->PressureLossCaption, &pipe.PressureLoss},
                                          std::pair{ui_->OutletPressureCaption, &pipe.OutletPressure},
                                          std::pair{ui_->AirVelocityCaption, &pipe.AirVelocity}}) {
        figures << CopiedFigure{CaptionName(caption->text()), figure->Value, figure->Unit};
    }
    QStringList notes;
    for (const QString& note : {pipe.LossWarning, pipe.Note}) {
        if (!note.isEmpty()) notes << note;
    }
    if (outOfDate_) notes << kInputsChanged;
    QGuiApplication::clipboard()->setText(CopiedText(figures, notes));
}

void Form1::Deliver(void (Form1::*handler)(), const InputField* about) noexcept {
    try {
        try {
            (this->*handler)();
        } catch (const RuntimeError& error) {
            TakeOverError(error, about);
        } catch (...) {
            TakeOverError(RuntimeError(ErrorNumber::Unexpected, kUnexpectedError), nullptr);
        }
    } catch (...) {
        // Showing the error failed too (out of memory, most likely): all that is left is not to crash.
        qWarning("Tesmiran: an error could not be shown");
    }
}

void Form1::TakeOverError(const RuntimeError& error, const InputField* about) {
    if (about == nullptr) {
        const auto* inputError = dynamic_cast<const InputError*>(&error);
        const auto named =
            std::find_if(inputs_.begin(), inputs_.end(), [inputError](const InputField& input) {
                return inputError != nullptr && input.Key == inputError->Subject();
            });
        if (named != inputs_.end()) about = &*named;
    }
    const QString text = about != nullptr ? ComposeErrorMessage(error, about->Name, about->Edit->text())
                                          : ComposeErrorMessage(error, {}, {});
    presentError_(*this, ShownError{static_cast<int>(error.Number()), text});
    if (about != nullptr) {
        about->Field->setFocus(Qt::OtherFocusReason);
        about->Edit->selectAll();
    }
}

}  // namespace tesmiran
