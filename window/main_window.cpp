#include "window/main_window.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include "runtime/counted_loop.h"
#include "runtime/floating_point_check.h"
#include "runtime/number_format.h"
#include "runtime/number_writing.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
#include "sizing/sizing_from_texts.h"
#include "ui_main_window.h"
#include "window/decimal_separator.h"
#include "window/error_message.h"
#include "window/layout_scale.h"

namespace tesmiran {
namespace {

// The pressure list, in bar: 3 to 16 in steps of 0.5.
constexpr float kFirstListPressure = 3.0f;
constexpr float kLastListPressure = 16.0f;
constexpr float kListPressureStep = 0.5f;

// The widest diameter the layout keeps whole: anything larger is no pipe any more.
const QString kWidestDiameterShown = QStringLiteral("99999.9");

void ShowInMessageBox(QWidget& window, const ShownError& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tesmiran"), error.text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);  // what the user typed is shown, never read as markup
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

QString CaptionWithoutColon(const QLabel& label) {
    QString caption = label.text().trimmed();
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption.trimmed();
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::Form1>()),
      presentError_(ShowInMessageBox),
      delivery_([this](const RuntimeError& error) { TakeOverError(error); }) {
    ui_->setupUi(this);
    SetUpControls();
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { delivery_.deliver([this] { Command1Click(); }); });
    delivery_.deliver([this] { Load(); });
    ui_->Text1->setFocus();
}

Form1::~Form1() = default;

void Form1::setErrorPresenter(ErrorPresenter presenter) { presentError_ = std::move(presenter); }

void Form1::SetUpControls() {
    QFont larger = ui_->Label9->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.2);  // the sign stands out from the captions around it
    ui_->Label9->setFont(larger);

    QPalette grey = ui_->Label12->palette();
    grey.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    ui_->Label12->setPalette(grey);

    ui_->Label13->setText(QStringLiteral("Tesmiran " TESMIRAN_VERSION));
    ui_->Label13->setToolTip(QStringLiteral(
        "Basınçlı hava hattında basınç kaybını 0,1 bar ile sınırlayan en küçük boru iç çapını hesaplar."));

    // Typed text is never completed or changed, and Enter never adds an item to the list.
    ui_->Combo2->setCompleter(nullptr);

    // The results have to fit as well as the captions: every size text, and any sensible diameter.
    QStringList sizeTexts;
    for (const std::string_view text : PossiblePipeSizeTexts()) {
        sizeTexts << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    ui_->Label7->setProperty("tesmiranFitTexts", sizeTexts);
    ui_->Label10->setProperty("tesmiranFitTexts", QStringList{kWidestDiameterShown});

    ScaleLayout(*this, RequiredLayoutScale(*this));
}

void Form1::Load() {
    const char separator = DisplayDecimalSeparator(QLocale());
    float counter = kFirstListPressure;
    while (CountedLoopContinues(counter, kLastListPressure, kListPressureStep)) {
        ui_->Combo2->addItem(QString::fromStdString(WriteSingle(counter, separator)));
        counter = StoreSingle(static_cast<double>(counter) + static_cast<double>(kListPressureStep));
        CheckFloatingPoint(counter);
    }
    // Adding the first item selects it; the field starts empty, with nothing selected.
    ui_->Combo2->setCurrentIndex(-1);
    ui_->Combo2->clearEditText();
}

void Form1::Command1Click() {
    ComputePipeSize();
    // Both texts are made before either label changes, so that a failure leaves both as they were.
    const QString diameter =
        QString::fromStdString(FormatOneDecimal(sizing_.InnerDiameter, DisplayDecimalSeparator(QLocale())));
    const QString size = QString::fromStdString(sizing_.PipeSizeText);
    ui_->Label10->setText(diameter);
    ui_->Label7->setText(size);
}

void Form1::ComputePipeSize() {
    // The text field of Combo2, not the list selection: a typed pressure and a picked one are the same.
    SizeFromTexts(sizing_, ui_->Text1->text().toStdString(), ui_->Text2->text().toStdString(),
                  ui_->Combo2->currentText().toStdString());
}

void Form1::TakeOverError(const RuntimeError& error) {
    struct Input {
        std::string_view subject;
        QWidget* field;
        QLineEdit* edit;
        const QLabel* caption;
    };
    const Input inputsOfTheWindow[] = {
        {inputs::FreeAirFlow, ui_->Text1, ui_->Text1, ui_->Label1},
        {inputs::PipeLength, ui_->Text2, ui_->Text2, ui_->Label2},
        {inputs::InletPressure, ui_->Combo2, ui_->Combo2->lineEdit(), ui_->Label4},
    };
    const Input* about = nullptr;
    for (const Input& input : inputsOfTheWindow) {
        if (input.subject == error.subject()) about = &input;
    }
    const QString text = about != nullptr
                             ? ComposeErrorMessage(error, CaptionWithoutColon(*about->caption), about->edit->text())
                             : ComposeErrorMessage(error, {}, {});
    presentError_(*this, ShownError{static_cast<int>(error.number()), text});
    if (about != nullptr) {
        about->field->setFocus(Qt::OtherFocusReason);
        about->edit->selectAll();
    }
}

}  // namespace tesmiran
