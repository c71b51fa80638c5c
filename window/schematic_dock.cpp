#include "window/schematic_dock.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QSplitter>
#include <QToolButton>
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

QToolButton* Button(QWidget* parent, const QString& text, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(name);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

SchematicDock::SchematicDock(ProjectModel& model, QItemSelectionModel& selection, Outputs outputs, QWidget* parent)
    : QDockWidget(SchematicDockTitle(), parent), outputs_(std::move(outputs)) {
    setObjectName(QStringLiteral("SchematicDock"));
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("&") + ColouringCaption(), contents);
    colouring_ = new QComboBox(contents);
    colouring_->setObjectName(QStringLiteral("Colouring"));
    for (const SchematicColouring colouring :
         {SchematicColouring::OutletPressure, SchematicColouring::Velocity, SchematicColouring::BudgetUsed}) {
        colouring_->addItem(ColouringName(colouring), static_cast<int>(colouring));
    }
    caption->setBuddy(colouring_);
    auto* path = new QComboBox(contents);
    path->setObjectName(QStringLiteral("ProfilePath"));
    path->setAccessibleName(PressureProfileTitle());
    path->addItems({CriticalPathText(), ChosenMachineText()});
    bar->addWidget(caption);
    bar->addWidget(colouring_);
    bar->addWidget(path);
    QToolButton* fit = Button(contents, FitText(), QStringLiteral("Fit"));
    QToolButton* zoomIn = Button(contents, QStringLiteral("+"), QStringLiteral("ZoomIn"));
    QToolButton* zoomOut = Button(contents, QStringLiteral("−"), QStringLiteral("ZoomOut"));
    zoomIn->setAccessibleName(ZoomInText());
    zoomIn->setToolTip(ZoomInText());
    zoomOut->setAccessibleName(ZoomOutText());
    zoomOut->setToolTip(ZoomOutText());
    QToolButton* png = Button(contents, QStringLiteral("PNG…"), QStringLiteral("ExportPng"));
    png->setToolTip(ExportPngText());
    png->setAccessibleName(ExportPngText());
    QToolButton* pdf = Button(contents, QStringLiteral("PDF…"), QStringLiteral("ExportPdf"));
    pdf->setToolTip(ExportPdfText());
    pdf->setAccessibleName(ExportPdfText());
    QToolButton* copy = Button(contents, CopyPictureText(), QStringLiteral("CopyPicture"));
    for (QToolButton* button : {fit, zoomIn, zoomOut, png, pdf, copy}) bar->addWidget(button);
    bar->addStretch(1);
    layout->addLayout(bar);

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
    connect(fit, &QToolButton::clicked, schematic_, &SchematicView::FitToWindow);
    connect(zoomIn, &QToolButton::clicked, schematic_, &SchematicView::ZoomIn);
    connect(zoomOut, &QToolButton::clicked, schematic_, &SchematicView::ZoomOut);
    connect(png, &QToolButton::clicked, this, &SchematicDock::ExportPng);
    connect(pdf, &QToolButton::clicked, this, &SchematicDock::ExportPdf);
    connect(copy, &QToolButton::clicked, this, &SchematicDock::CopyPicture);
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
    // A page as large as the drawing at its size in the window, in points, with a margin.
    const QPageLayout page(QPageSize(size.expandedTo(QSizeF(100, 100)), QPageSize::Point), QPageLayout::Portrait,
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
