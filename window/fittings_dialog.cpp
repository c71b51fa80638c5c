#include "window/fittings_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"

#include "texts/effective_length_texts.h"
#include "texts/error_texts.h"
#include "texts/number_texts.h"
#include "window/breaks_as_blanks.h"
#include "window/event_delivery.h"
#include "window/fittings_table.h"
#include "window/plain_caption.h"

namespace tesmiran {
namespace {

// The outcome line has room for two lines of this width, so that the dialog does not change its size
// while the user types; a longer line (a length of many digits) makes room for itself.
const QString kWidestUsualLine =
    QStringLiteral("Efektif uzunluk: 9999,9 m (düz 999,99 m + bağlantı parçaları 9999,99 m), 1 1/2\" (DN 40) için");

// Whether two texts of the length field read as the same length (either, or both, as no length: the same
// text).
bool SameLength(const QString& a, const QString& b) {
    try {
        return StoreSingle(ReadNumber(a.toStdString())) == StoreSingle(ReadNumber(b.toStdString()));
    } catch (const RuntimeError&) {
        return a.trimmed() == b.trimmed();
    }
}

QLabel* Caption(const QString& text, QWidget* parent) { return PlainCaption(text, *parent); }

}  // namespace

FittingsDialog::FittingsDialog(QWidget* parent) : QDialog(parent) {
    SetUpControls();
    connect(straightLength_, &QLineEdit::textChanged, this, &FittingsDialog::ShowOutcome);
    for (QSpinBox* count : counts_) connect(count, &QSpinBox::valueChanged, this, &FittingsDialog::ShowOutcome);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowOutcome();
    layout()->activate();  // the size is fixed before the dialog is first shown, not while it appears
}

void FittingsDialog::SetUpControls() {
    setWindowTitle(QStringLiteral("Eşdeğer Uzunluk"));
    auto* grid = new QGridLayout;

    auto* straightCaption = Caption(QStringLiteral("&Düz Boru Uzunluğu :"), this);
    straightLength_ = new QLineEdit(this);
    straightLength_->setObjectName(QStringLiteral("StraightLength"));
    ShowPastedBreaksAsBlanks(*straightLength_);
    straightCaption->setBuddy(straightLength_);
    grid->addWidget(straightCaption, 0, 0);
    grid->addWidget(straightLength_, 0, 1);
    grid->addWidget(Caption(QStringLiteral("m"), this), 0, 2);
    // Says where the straight length came from when it is not what the dialog was left with.
    straightNote_ = Caption(QString(), this);
    straightNote_->setObjectName(QStringLiteral("StraightLengthNote"));
    straightNote_->setWordWrap(true);
    grid->addWidget(straightNote_, 1, 0, 1, 4);

    // Each fitting in a row: its name, how many, and its length in pipe diameters.
    counts_ = AddFittingsTable(*grid, 2, *this);

    // The fields keep the width they ask for; what the outcome line needs beyond stays free at the right.
    grid->setColumnStretch(3, 1);

    outcomeLine_ = Caption(QString(), this);
    outcomeLine_->setObjectName(QStringLiteral("EffectiveLengthLine"));
    outcomeLine_->setWordWrap(true);
    outcomeLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QFontMetrics metrics(outcomeLine_->font());
    outcomeLine_->setMinimumWidth(metrics.horizontalAdvance(kWidestUsualLine));
    outcomeLine_->setMinimumHeight(2 * metrics.lineSpacing());
    outcomeLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The platform orders the buttons; Return writes the length, Escape and "Vazgeç" change nothing.
    buttons_ = new QDialogButtonBox(this);
    write_ = buttons_->addButton(QStringLiteral("&Uzunluğa Yaz"), QDialogButtonBox::AcceptRole);
    write_->setObjectName(QStringLiteral("WriteLength"));
    write_->setDefault(true);
    cancel_ = buttons_->addButton(QDialogButtonBox::Cancel);
    cancel_->setText(QStringLiteral("&Vazgeç"));
    cancel_->setObjectName(QStringLiteral("Cancel"));

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addSpacing(outcomeLine_->fontMetrics().height() / 2);
    whole->addWidget(outcomeLine_);
    whole->addWidget(buttons_);
    whole->setSizeConstraint(QLayout::SetFixedSize);  // as large as the fonts ask for, not resizable

    // Tab goes down the form and then to the buttons, as the controls stand.
    QWidget* previous = straightLength_;
    for (QSpinBox* count : counts_) {
        setTabOrder(previous, count);
        previous = count;
    }
}

bool FittingsDialog::Ask(const QString& flow, const QString& pressure, const QString& length) {
    Prepare(flow, pressure, length);
    return exec() == QDialog::Accepted;
}

void FittingsDialog::Prepare(const QString& flow, const QString& pressure, const QString& length) {
    flow_ = flow;
    pressure_ = pressure;
    straightNote_->clear();
    if (!opened_) {
        opened_ = true;
        straightLength_->setText(length);
        kept_ = Current();
    } else if (!written_.isEmpty() && !SameLength(length, written_)) {
        // The user typed another length by hand after the dialog wrote one: that is the line's straight
        // length now (the counts stay), so that a Return out of habit never adds the fittings to it twice.
        straightLength_->setText(length);
        kept_ = Current();
        straightNote_->setText(StraightLengthFromFieldNote(length));
    }
    ShowOutcome();
    straightLength_->setFocus(Qt::OtherFocusReason);
    straightLength_->selectAll();
}

QString FittingsDialog::EffectiveLengthText() const { return QString::fromStdString(outcome_.Length); }

void FittingsDialog::done(int result) {
    if (result == QDialog::Accepted) {
        kept_ = Current();
        written_ = EffectiveLengthText();
    } else {
        Restore(kept_);
    }
    QDialog::done(result);
}

FittingsDialog::Typed FittingsDialog::Current() const {
    Typed typed{straightLength_->text(), {}};
    typed.Counts = CountsOf(counts_);
    return typed;
}

void FittingsDialog::Restore(const Typed& typed) {
    straightLength_->setText(typed.StraightLength);
    ShowCounts(counts_, typed.Counts);
}

void FittingsDialog::ShowOutcome() noexcept {
    // Called by Qt for every key typed: nothing may leave it.
    DeliverEvent(
        *this,
        [this] {
            const Typed typed = Current();
            if (const std::optional<FittingKind> tooMany = CountedTooOften(typed.Counts)) {
                outcome_ = EffectiveLength{};
                outcomeLine_->setText(TooManyOfAFittingLine(*tooMany));
                write_->setEnabled(false);
                return;
            }
            outcome_ = SolveEffectiveLength(flow_.toStdString(), pressure_.toStdString(),
                                            typed.StraightLength.toStdString(), typed.Counts,
                                            DisplayDecimalSeparator(QLocale()));
            outcomeLine_->setText(EffectiveLengthLine(outcome_));
            write_->setEnabled(IsWritable(outcome_));
        },
        {[this](const RuntimeError&) {
             // No length is written from an outcome that could not be made.
             outcome_ = EffectiveLength{};
             outcomeLine_->setText(UnexpectedLengthError());
             write_->setEnabled(false);
             return ShownError{0, UnexpectedLengthError()};
         },
         {}},
        ShowInMessageBox);
}

}  // namespace tesmiran
