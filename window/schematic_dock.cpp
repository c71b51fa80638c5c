#include "window/schematic_dock.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "project/whole_file.h"
#include "report/report_pdf.h"
#include "report/schematic_painting.h"
#include "texts/program_version.h"
#include "texts/schematic_texts.h"
#include "window/profile_view.h"
#include "window/schematic_view.h"

namespace tesmiran {
namespace {

// The largest side of a picture: a plant of a thousand lines is a tall drawing.
constexpr double kMostPictureSide = 16000;
constexpr double kMostPdfSide = 14400 - 36;  // points, inside the margins

}  // namespace

SchematicDock::SchematicDock(ProjectModel& model, QItemSelectionModel& selection, Outputs outputs, QWidget* parent)
    : QDockWidget(SchematicDockTitle(), parent), outputs_(std::move(outputs)) {
    setObjectName(QStringLiteral("SchematicDock"));
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(2, 2, 2, 2);
    // A tool bar, so that what a narrow dock has no room for stays a click away (its extension button).
    auto* bar = new QToolBar(contents);
    bar->setObjectName(QStringLiteral("SchematicBar"));
    auto* caption = new QLabel(QStringLiteral("&") + ColouringCaption() + QLatin1Char(' '), bar);
    colouring_ = new QComboBox(bar);
    colouring_->setObjectName(QStringLiteral("Colouring"));
    for (const SchematicColouring colouring :
         {SchematicColouring::OutletPressure, SchematicColouring::Velocity, SchematicColouring::BudgetUsed}) {
        colouring_->addItem(ColouringName(colouring), static_cast<int>(colouring));
    }
    caption->setBuddy(colouring_);
    auto* path = new QComboBox(bar);
    path->setObjectName(QStringLiteral("ProfilePath"));
    path->setAccessibleName(PressureProfileTitle());
    path->addItems({CriticalPathText(), ChosenMachineText()});
    bar->addWidget(caption);
    bar->addWidget(colouring_);
    bar->addWidget(path);
    const auto action = [&](const QString& text, const QString& name, const QString& tip) {
        QAction* made = bar->addAction(text);
        made->setObjectName(name);
        made->setToolTip(tip);
        return made;
    };
    QAction* fit = action(FitText(), QStringLiteral("Fit"), FitText());
    QAction* zoomIn = action(QStringLiteral("+"), QStringLiteral("ZoomIn"), ZoomInText());
    QAction* zoomOut = action(QStringLiteral("−"), QStringLiteral("ZoomOut"), ZoomOutText());
    QAction* png = action(PngShortText(), QStringLiteral("ExportPng"), ExportPngText());
    QAction* pdf = action(PdfShortText(), QStringLiteral("ExportPdf"), ExportPdfText());
    QAction* copy = action(CopyPictureText(), QStringLiteral("CopyPicture"), CopyPictureText());
    // A button's name for a screen reader is what it does, not its sign.
    for (QAction* named : {zoomIn, zoomOut, png, pdf}) {
        if (QWidget* button = bar->widgetForAction(named)) button->setAccessibleName(named->toolTip());
    }
    layout->addWidget(bar);

    auto* split = new QSplitter(Qt::Vertical, contents);
    split->setObjectName(QStringLiteral("SchematicSplit"));
    schematic_ = new SchematicView(model, selection, split);
    profile_ = new ProfileView(model, selection, split);
    split->addWidget(schematic_);
    split->addWidget(profile_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    setWidget(contents);

    connect(colouring_, &QComboBox::currentIndexChanged, this, [this](int index) {
        schematic_->SetColouring(static_cast<SchematicColouring>(colouring_->itemData(index).toInt()));
    });
    connect(path, &QComboBox::currentIndexChanged, this, [this](int index) { profile_->SetFollowsChosenMachine(index == 1); });
    connect(fit, &QAction::triggered, schematic_, &SchematicView::FitToWindow);
    connect(zoomIn, &QAction::triggered, schematic_, &SchematicView::ZoomIn);
    connect(zoomOut, &QAction::triggered, schematic_, &SchematicView::ZoomOut);
    connect(png, &QAction::triggered, this, &SchematicDock::ExportPng);
    connect(pdf, &QAction::triggered, this, &SchematicDock::ExportPdf);
    connect(copy, &QAction::triggered, this, &SchematicDock::CopyPicture);
}

QImage SchematicDock::Picture(double scale) const {
    const QSizeF size = schematic_->DrawingSize();
    scale = std::min(scale, kMostPictureSide / std::max({size.width(), size.height(), 1.0}));
    QImage image((size * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    schematic_->PaintWhole(painter, PaperColours());
    return image;
}

void SchematicDock::ExportPng() {
    const QString path = outputs_.AskPath(ExportPngText(), QStringLiteral("png"));
    if (path.isEmpty()) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Picture().save(&buffer, "PNG");
    if (const std::optional<QString> why = WriteWholeFile(path, bytes)) {
        outputs_.Tell(QStringLiteral("%1\n%2\n\n%3").arg(SchematicNotWritten(), QDir::toNativeSeparators(path), *why));
    }
}

void SchematicDock::ExportPdf() {
    const QString path = outputs_.AskPath(ExportPdfText(), QStringLiteral("pdf"));
    if (path.isEmpty()) return;
    const QSizeF size = schematic_->DrawingSize();
    // A page as large as the drawing at its size in the window, in points, with a margin; at most the 200
    // inches a side that PDF readers take, the drawing made smaller where it is larger.
    const double fit = std::min(1.0, kMostPdfSide / std::max({size.width(), size.height(), 1.0}));
    const QPageLayout page(QPageSize((size * fit).expandedTo(QSizeF(100, 100)), QPageSize::Point), QPageLayout::Portrait,
                           QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    const OutputOutcome outcome = WriteReportPdf(
        [this, size](QPagedPaintDevice& device) {
            QPainter painter;
            if (!painter.begin(&device)) return false;
            const QRectF area = device.pageLayout().paintRectPixels(device.logicalDpiX());
            const double scale = std::min(area.width() / size.width(), area.height() / size.height());
            painter.scale(scale, scale);
            schematic_->PaintWhole(painter, PaperColours());
            return painter.end();
        },
        SchematicDockTitle(), QLatin1String(kProgramNameAndVersion), path, page, SchematicNotWritten());
    if (outcome.HasFailed()) outputs_.Tell(outcome.Message());
}

void SchematicDock::CopyPicture() { QGuiApplication::clipboard()->setImage(Picture()); }

}  // namespace tesmiran
