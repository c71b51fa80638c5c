/*
 * Asks for the fitting counts of one segment and gives them back only when they are accepted. The
 * constructor builds the table, fills it, and only then connects the boxes to FollowCounts, which
 * from there on decides at each change whether the counts can be taken. The boxes themselves hold
 * the counts, so AskSegmentFittings reads them after the dialog closes but before it is destroyed.
 */
#include "window/segment_fittings_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "texts/effective_length_texts.h"
#include "window/plain_caption.h"

namespace tesmiran {

SegmentFittingsDialog::SegmentFittingsDialog(const QString& segmentName, const FittingCounts& counts, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Eşdeğer Uzunluk"));
    QLabel* name = PlainCaption(segmentName, *this);
    name->setObjectName(QStringLiteral("SegmentName"));
    auto* grid = new QGridLayout;
    counts_ = AddFittingsTable(*grid, 0, *this);
    grid->setColumnStretch(3, 1);
    tooMany_ = PlainCaption(QString(), *this);
    tooMany_->setObjectName(QStringLiteral("TooManyLine"));
    tooMany_->setWordWrap(true);

    // The platform orders the buttons; Return takes the counts, Escape and "Vazgeç" leave them. The table's
    // access keys take T: "Tamam" has A.
    auto* buttons = new QDialogButtonBox(this);
    take_ = buttons->addButton(QStringLiteral("T&amam"), QDialogButtonBox::AcceptRole);
    take_->setObjectName(QStringLiteral("TakeCounts"));
    // As the default button it answers Return; while FollowCounts has it disabled, Return does not
    // accept either.
    take_->setDefault(true);
    // The standard button keeps its reject role when its text is replaced, so it still reaches
    // reject below.
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(QStringLiteral("&Vazgeç"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(name);
    whole->addLayout(grid);
    whole->addWidget(tooMany_);
    whole->addWidget(buttons);
    // The dialog keeps to the size its layout asks for, and so follows when the line under the
    // table appears or goes.
    whole->setSizeConstraint(QLayout::SetFixedSize);

    // Filled before the boxes are connected, so that FollowCounts does not judge a half-filled
    // table.
    ShowCounts(counts_, counts);
    for (QSpinBox* count : counts_) connect(count, &QSpinBox::valueChanged, this, &SegmentFittingsDialog::FollowCounts);
    // No change has been signalled yet, and the counts passed in may already be too high, so the
    // first check is made by hand.
    FollowCounts();
    counts_.front()->setFocus(Qt::OtherFocusReason);
}

void SegmentFittingsDialog::FollowCounts() {
    // A kind counted too often is named in the line and blocks the button; without one the line is
    // emptied and the button works again.
    const std::optional<FittingKind> tooMany = CountedTooOften(Counts());
    tooMany_->setText(tooMany ? TooManyOfAFittingLine(*tooMany) : QString());
    take_->setEnabled(!tooMany);
}

std::optional<FittingCounts> AskSegmentFittings(QWidget& parent, const QString& segmentName,
                                                const FittingCounts& counts) {
    SegmentFittingsDialog dialog(segmentName, counts, &parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Counts();
}

}  // namespace tesmiran
