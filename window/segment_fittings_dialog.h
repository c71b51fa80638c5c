#pragma once

// "Eşdeğer Uzunluk" for a segment of a project: the counts of its fittings, in the table of the fittings
// dialog (window/fittings_table.h), under the segment's name. The project's sizing turns them into the
// segment's effective length in the size it chooses; "Tamam" takes the counts, "Vazgeç" leaves them.

#include <QDialog>
#include <optional>

#include "window/fittings_table.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace tesmiran {

class SegmentFittingsDialog : public QDialog {
    Q_OBJECT

public:
    SegmentFittingsDialog(const QString& segmentName, const FittingCounts& counts, QWidget* parent = nullptr);

    FittingCounts Counts() const { return CountsOf(counts_); }

private:
    // A count above what a line is taken with cannot be taken: the line under the table says which.
    void FollowCounts();

    FittingCountBoxes counts_{};
    QLabel* tooMany_ = nullptr;
    QPushButton* take_ = nullptr;
};

// Shows the dialog modally over `parent`; the counts taken, or nullopt for "Vazgeç" (or Escape).
std::optional<FittingCounts> AskSegmentFittings(QWidget& parent, const QString& segmentName,
                                                const FittingCounts& counts);

}  // namespace tesmiran
