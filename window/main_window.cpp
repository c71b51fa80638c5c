#include "window/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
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

#include "report/report_contents.h"
#include "sizing/pressure_list.h"
#include "texts/calculation_texts.h"
#include "texts/copied_results.h"
#include "texts/error_message.h"
#include "texts/error_texts.h"
#include "texts/number_texts.h"
#include "texts/program_version.h"
#include "ui_main_window.h"
#include "window/breaks_as_blanks.h"
#include "window/event_delivery.h"
#include "window/fittings_dialog.h"
#include "window/named_combo_box.h"
#include "window/one_baseline.h"
#include "window/project_window.h"
#include "window/report_dialog.h"
#include "window/result_label.h"
#include "window/text_colours.h"
#include "window/warning_icon.h"

namespace tesmiran {
namespace {

// The widest figures the layout keeps room for: anything larger is no pipe, or no compressed-air line, any
// more, and shows shortened, whole in its tooltip.
const QString kWidestDiameterShown = QStringLiteral("99999.9");
const QString kWidestPressureShown = QStringLiteral("9999.999 bar");
const QString kWidestVelocityShown = QStringLiteral("99999.9 m/s");
// The widest inner diameter the chooser's field keeps room for.
const QString kWidestDiameterTyped = QStringLiteral("99999,99");

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, colour);
    widget.setPalette(colours);
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Form1>()), presentError_(ShowInMessageBox) {
    KeepComboBoxNames();  // before any combo box is asked for its accessible interface
    ui_->setupUi(this);
    // The window is as large as its layout asks and no larger: a maximize button would do nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    inputs_ = {{
        {Input::FreeAirFlow, ui_->Text1, ui_->Text1},
        {Input::PipeLength, ui_->Text2, ui_->Text2},
        {Input::InletPressure, ui_->Combo2, ui_->Combo2->lineEdit()},
        {Input::InnerDiameter, ui_->OwnDiameter, ui_->OwnDiameter},
    }};
    SetUpControls();
    SetUpChosenPipeGroup();
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Deliver(&Form1::Command1Click); });
    for (std::size_t i = 0; i < Calculation::InputTexts().size(); ++i) {
        connect(inputs_[i].Edit, &QLineEdit::textChanged, this, &Form1::FollowInputs);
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

Form1::~Form1() {
    // Only a program that ends without closing its windows leaves it here.
    delete projectWindow_.data();
}

void Form1::SetErrorPresenter(ErrorPresenter presenter) { presentError_ = std::move(presenter); }

void Form1::SetProjectWindowSetUp(std::function<void(ProjectWindow&)> setUp) { setUpProjectWindow_ = std::move(setUp); }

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
    ui_->Label13->setToolTip(ProgramPurpose());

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
    // The notes that name a size for the velocity differ only in the size: the widest size stands for all.
    // Each size is measured once (the first of equals stands, as std::max_element takes it).
    const QFontMetrics noteFont = ui_->ChosenPipeNote->fontMetrics();
    QString widestSize;
    int widestAdvance = -1;
    for (const QString& size : sizeTexts) {
        const int advance = noteFont.horizontalAdvance(size);
        if (advance > widestAdvance) {
            widestSize = size;
            widestAdvance = advance;
        }
    }
    ui_->ChosenPipeNote->KeepRoomFor(PossibleChosenPipeNotes({widestSize}));
    ui_->InputsChangedNote->KeepRoomFor({InputsChangedNote(), FittingsForAnotherSizeNote(widestSize, widestSize)});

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

void Form1::SetUpChosenPipeGroup() {
    ui_->PipeChooser->addItems(PipeChooserItems());
    ui_->PipeChooser->setCurrentIndex(kNoItem);  // nothing to check before the first press
    QLineEdit& diameter = *ui_->OwnDiameter;
    diameter.setFixedWidth(diameter.minimumSizeHint().width() +
                           diameter.fontMetrics().horizontalAdvance(kWidestDiameterTyped));
    // The button keeps its room while hidden, so that a warning coming or going never moves anything.
    QSizePolicy keepsRoom = ui_->ChooseSizeForVelocity->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    ui_->ChooseSizeForVelocity->setSizePolicy(keepsRoom);
    ui_->ChooseSizeForVelocity->hide();

    connect(ui_->PipeChooser, &QComboBox::currentIndexChanged, this, [this] { Deliver(&Form1::ChoosePipe); });
    // The figures, and what is wrong with the diameter, follow the typing.
    connect(&diameter, &QLineEdit::textChanged, this, [this] { Deliver(&Form1::TypeDiameter); });
    connect(ui_->ChooseSizeForVelocity, &QPushButton::clicked, this,
            [this] { Deliver(&Form1::ChooseSizeForVelocity); });
    connect(ui_->FittingsButton, &QPushButton::clicked, this, [this] { Deliver(&Form1::AskFittings); });
    connect(ui_->ReportButton, &QPushButton::clicked, this, [this] { Deliver(&Form1::MakeReport); });
    connect(ui_->ProjectButton, &QPushButton::clicked, this, [this] { Deliver(&Form1::OpenProjectWindow); });
}

void Form1::FollowPalette() {
    SetTextColour(*ui_->Label12, NoteColour(palette()));
    ShowResultColours();
}

void Form1::ShowResultColours() {
    const ChosenPipeTexts& pipe = calculation_.Pipe().Texts;
    const bool warning = pipe.Warns();
    const bool lossTooHigh = !pipe.LossWarning.isEmpty();
    for (const auto& [result, description] : results_) {
        QColor colour = palette().color(QPalette::WindowText);
        if ((warning && result == ui_->ChosenPipeNote) || (lossTooHigh && result == ui_->PressureLossValue)) {
            colour = WarningColour(palette());
        }
        if (calculation_.OutOfDate()) colour = OutOfDateColour(palette());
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
    ui_->Label10->setText(calculation_.DiameterText());
    ui_->Label7->setText(calculation_.SizeText());
    {
        const QSignalBlocker once(ui_->PipeChooser);  // the pipe is shown below, once
        ui_->PipeChooser->setCurrentIndex(calculation_.ChooserItem());
    }
    ui_->PipeChooser->setEnabled(true);
    ui_->ReportButton->setEnabled(true);
    ShowPipeFigures();
    ShowStateOfResults();
    AnnounceResults();
}

void Form1::ComputePipeSize() {
    // The text field of Combo2, not the list selection: a typed pressure and a picked one are the same.
    calculation_.Press(InputTexts());
}

void Form1::ChoosePipe() {
    const int item = ui_->PipeChooser->currentIndex();
    calculation_.ChoosePipe(item);
    if (!calculation_.HasResults()) return;
    ShowPipeFigures();
    // A diameter is to be typed next.
    if (item == kOwnDiameterItem && ui_->PipeChooser->hasFocus()) ui_->OwnDiameter->setFocus(Qt::OtherFocusReason);
}

void Form1::TypeDiameter() {
    calculation_.TypeDiameter(ui_->OwnDiameter->text());
    if (calculation_.HasResults()) ShowPipeFigures();
}

void Form1::ShowPipeFigures() {
    const ShownPipe& pipe = calculation_.Pipe();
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
    ShowResultColours();
}

void Form1::ChooseSizeForVelocity() {
    const int item = calculation_.Pipe().ItemForVelocity;
    ui_->PipeChooser->setFocus(Qt::OtherFocusReason);  // the button goes once the size is chosen
    ui_->PipeChooser->setCurrentIndex(item);
}

void Form1::AskFittings() {
    if (fittingsDialog_ == nullptr) fittingsDialog_ = new FittingsDialog(this);
    const Calculation::InputTexts texts = InputTexts();
    if (!fittingsDialog_->Ask(texts[0], texts[2], texts[1])) return;
    inputs_[1].Edit->setText(fittingsDialog_->EffectiveLengthText());
    inputs_[1].Field->setFocus(Qt::OtherFocusReason);
    calculation_.FittingsWritten(fittingsDialog_->Outcome());
}

void Form1::MakeReport() {
    if (!calculation_.HasResults()) return;
    std::optional<ReportContents> report = ReportOfCalculation(calculation_);
    if (!report) {
        presentError_(*this, ShownError{0, PressBeforeReportNote(), true});
        return;
    }
    if (reportDialog_ == nullptr) reportDialog_ = new ReportDialog(this);
    reportDialog_->SetResults(std::move(*report));
    reportDialog_->exec();
}

void Form1::OpenProjectWindow() {
    if (projectWindow_ == nullptr) {
        projectWindow_ = new ProjectWindow();
        projectWindow_->setAttribute(Qt::WA_DeleteOnClose);
        if (setUpProjectWindow_) setUpProjectWindow_(*projectWindow_);
        projectWindow_->OpenLastOrNew();
    }
    projectWindow_->show();
    projectWindow_->raise();
    projectWindow_->activateWindow();
}

void Form1::AnnounceResults() {
    // A screen reader speaks what changes about the control that has the focus, and after a press that is
    // the button: its description carries the new results, and changing it tells the screen reader.
    QStringList pipe{SpokenPipe(calculation_.Pipe()), calculation_.FittingsNote()};
    pipe.removeAll(QString());
    ui_->Command1->setAccessibleDescription(
        SpokenResults(calculation_.DiameterText(), calculation_.SizeText(), pipe.join(QLatin1Char(' '))));
}

Calculation::InputTexts Form1::InputTexts() const {
    return {inputs_[0].Edit->text(), inputs_[1].Edit->text(), inputs_[2].Edit->text()};
}

void Form1::FollowInputs() {
    if (calculation_.FollowInputs(InputTexts())) ShowStateOfResults();
}

void Form1::ShowStateOfResults() {
    const bool outOfDate = calculation_.OutOfDate();
    // Out of date, the results wait for a press; current, a length the fittings worked out for another size
    // asks for them again.
    ui_->InputsChangedNote->setText(outOfDate ? InputsChangedNote() : calculation_.FittingsNote());
    for (const auto& [result, description] : results_) {
        result->setAccessibleDescription(outOfDate ? description + QStringLiteral(". ") + InputsChangedNote()
                                                   : description);
    }
    ShowResultColours();
}

void Form1::CopyAll() {
    const ShownPipe& shown = calculation_.Pipe();
    const ChosenPipeTexts& pipe = shown.Texts;
    QList<CopiedFigure> figures;
    // The inputs the results came from, every number in the locale's notation, never the texts typed since.
    const Calculation::InputTexts inputs = calculation_.InputsOfResults();
    const std::array<const QLabel*, 3> units{ui_->Label5, ui_->Label6, ui_->Label8};
    for (std::size_t i = 0; i < units.size(); ++i) {
        figures << CopiedFigure{InputName(inputs_[i].Key), inputs[i], units[i]->text()};
    }
    // A typed bore is named by its diameter, a number with its unit, like the figures below it.
    const bool typedBore = shown.Kind == CheckedPipeKind::OwnDiameter;
    figures << CopiedFigure{ui_->Frame1->title(), calculation_.DiameterText(), ui_->Label11->text()}
            << CopiedFigure{CaptionName(ui_->Label3->text()), calculation_.SizeText(), {}}
            << CopiedFigure{CaptionName(ui_->PipeCaption->text()),
                            typedBore ? pipe.InnerDiameter.Value : shown.Name,
                            typedBore ? pipe.InnerDiameter.Unit : QString()};
    for (const auto& [caption, figure] : {std::pair{ui_->InnerDiameterCaption, &pipe.InnerDiameter},
                                          std::pair{ui_->PressureLossCaption, &pipe.PressureLoss},
                                          std::pair{ui_->OutletPressureCaption, &pipe.OutletPressure},
                                          std::pair{ui_->AirVelocityCaption, &pipe.AirVelocity}}) {
        figures << CopiedFigure{CaptionName(caption->text()), figure->Value, figure->Unit};
    }
    QStringList notes;
    for (const QString& note : {pipe.LossWarning, pipe.Note, calculation_.FittingsNote()}) {
        if (!note.isEmpty()) notes << note;
    }
    if (calculation_.OutOfDate()) notes << InputsChangedNote();
    QGuiApplication::clipboard()->setText(CopiedText(figures, notes));
}

void Form1::Deliver(void (Form1::*handler)()) noexcept {
    DeliverEvent(
        *this, [this, handler] { (this->*handler)(); },
        {[this](const RuntimeError& error) { return DescribeError(error); },
         [this](const RuntimeError& error) { FocusInputOf(error); }},
        presentError_);
}

const Form1::InputField* Form1::FieldOf(Input input) const {
    const auto field = std::find_if(inputs_.begin(), inputs_.end(),
                                    [input](const InputField& candidate) { return candidate.Key == input; });
    return field != inputs_.end() ? &*field : nullptr;
}

ShownError Form1::DescribeError(const RuntimeError& error) const {
    const std::optional<Input> subject = SubjectOf(error);
    const InputField* field = subject ? FieldOf(*subject) : nullptr;
    const QString text = field != nullptr ? ComposeErrorMessage(error, InputName(field->Key), field->Edit->text())
                                          : ComposeErrorMessage(error, {}, {});
    return ShownError{static_cast<int>(error.Number()), text};
}

void Form1::FocusInputOf(const RuntimeError& error) {
    const std::optional<Input> subject = SubjectOf(error);
    const InputField* field = subject ? FieldOf(*subject) : nullptr;
    if (field == nullptr) return;
    field->Field->setFocus(Qt::OtherFocusReason);
    field->Edit->selectAll();
}

}  // namespace tesmiran
