/*
 * Builds the rows of fittings in a grid and carries counts between their spin boxes and plain
 * arrays. Box, count and kFittings entry share one index, which lets a count over the limit be
 * traced back to its kind. The parent widget owns the boxes; the returned array only points to
 * them.
 */
#include "window/fittings_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

#include "texts/fitting_names.h"
#include "window/plain_caption.h"

namespace tesmiran {
namespace {

// Where the access key of each fitting's name stands, in the order of kFittings; no two share a letter.
constexpr std::array<int, kFittings.size()> kAccessKeyAt{0, 0, 4, 0, 9, 0, 0};

constexpr int kMostCountTyped = 9999;

}  // namespace

FittingCountBoxes AddFittingsTable(QGridLayout& grid, int firstRow, QWidget& parent) {
    grid.addWidget(PlainCaption(QStringLiteral("Adet"), parent), firstRow, 1, Qt::AlignRight);
    grid.addWidget(PlainCaption(QStringLiteral("L/D"), parent), firstRow, 2, Qt::AlignRight);
    FittingCountBoxes boxes{};
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        QString name = FittingName(kFittings[i].Kind);
        // The ampersand goes in front of the character at that position: 4 turns "90° Geniş" into
        // "90° &Geniş".
        name.insert(kAccessKeyAt[i], QLatin1Char('&'));
        QLabel* caption = PlainCaption(name, parent);
        auto* count = new QSpinBox(&parent);
        count->setObjectName(QStringLiteral("FittingCount%1").arg(i));
        count->setRange(0, kMostCountTyped);
        count->setAlignment(Qt::AlignRight);
        caption->setBuddy(count);
        QLabel* diameters = PlainCaption(QString::number(kFittings[i].LengthInDiameters), parent);
        diameters->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The headings occupy firstRow itself, so with firstRow 2 the first fitting stands in row
        // 3.
        const int row = firstRow + 1 + static_cast<int>(i);
        grid.addWidget(caption, row, 0);
        grid.addWidget(count, row, 1);
        grid.addWidget(diameters, row, 2);
        boxes[i] = count;
    }
    return boxes;
}

FittingCounts CountsOf(const FittingCountBoxes& boxes) {
    FittingCounts counts{};
    // The cast loses nothing, since the range of each box starts at 0.
    for (std::size_t i = 0; i < boxes.size(); ++i) counts[i] = static_cast<unsigned>(boxes[i]->value());
    return counts;
}

void ShowCounts(const FittingCountBoxes& boxes, const FittingCounts& counts) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Cut while still unsigned: 4294967295 cast first would become -1 and show as 0, whereas
        // this shows 9999.
        boxes[i]->setValue(static_cast<int>(std::min<unsigned>(counts[i], kMostCountTyped)));
    }
}

std::optional<FittingKind> CountedTooOften(const FittingCounts& counts) {
    // A count equal to the limit passes; only a larger one is reported.
    const auto tooMany =
        std::find_if(counts.begin(), counts.end(), [](unsigned count) { return count > kMostOfAFitting; });
    if (tooMany == counts.end()) return std::nullopt;
    return kFittings[static_cast<std::size_t>(tooMany - counts.begin())].Kind;
}

}  // namespace tesmiran
