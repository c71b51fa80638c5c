// The project window's schematic: a dock beside the tree over the same model and selection, shown or hidden
// from the "Görünüm" menu, the choice kept in the window's settings with the colours it is drawn in.

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "texts/schematic_texts.h"
#include "window/project_tree.h"
#include "window/project_window.h"
#include "window/schematic_dock.h"
#include "window/schematic_view.h"

namespace tesmiran {
namespace {

const QString kShownKey = QStringLiteral("schematic/shown");
const QString kColouringKey = QStringLiteral("schematic/colouring");

}  // namespace

void ProjectWindow::SetUpSchematic() {
    schematic_ = new SchematicDock(
        model_, *tree_->selectionModel(),
        {[this](const QString& caption, const QString& suffix) { return AskPathToWrite(caption, suffix); },
         [this](const QString& message) { Present(message); }},
        this);
    schematic_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                            QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::RightDockWidgetArea, schematic_);
    // Two fifths of the screen's width: the tree, where the values are typed, keeps the most.
    resizeDocks({schematic_}, {screen()->availableSize().width() * 2 / 5}, Qt::Horizontal);
    QAction* shown = schematic_->toggleViewAction();
    shown->setObjectName(QStringLiteral("SchematicAction"));
    shown->setText(SchematicMenuText());
    shown->setShortcut(QKeySequence(Qt::Key_F9));
    QMenu& view = *menuBar()->addMenu(ViewMenuTitle());
    view.addAction(shown);
    schematic_->setVisible(settings_->value(kShownKey, true).toBool());
    // The action follows the dock shown or hidden by itself (the menu, its close button), not the window's
    // closing, which leaves the dock as it is.
    connect(shown, &QAction::toggled, this, [this](bool on) { settings_->setValue(kShownKey, on); });

    QComboBox& colouring = schematic_->ColouringChoice();
    colouring.setCurrentIndex(std::clamp(settings_->value(kColouringKey, 0).toInt(), 0, colouring.count() - 1));
    connect(&colouring, &QComboBox::currentIndexChanged, this, [this](int index) { settings_->setValue(kColouringKey, index); });

    // A line opened for editing from the schematic opens in the tree, where its cells are.
    connect(&schematic_->Schematic(), &SchematicView::EditRequested, this, [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        tree_->setFocus(Qt::OtherFocusReason);
        tree_->setCurrentIndex(index);
        tree_->edit(index);
    });
}

}  // namespace tesmiran
