#include "window/column_choice.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTreeView>

#include "texts/project_column_keys.h"

namespace tesmiran {

const char* const ColumnChoice::kShownKey = "ProjectWindow/ShownColumns";
const char* const ColumnChoice::kHiddenKey = "ProjectWindow/HiddenColumns";

namespace {

QStringList Keys(const QSettings& settings, const char* key) {
    return settings.value(QLatin1String(key)).toStringList();
}

}  // namespace

ColumnChoice::ColumnChoice(QTreeView& tree, QSettings& settings, QObject* parent)
    : QObject(parent), tree_(tree), settings_(settings), menu_(new QMenu(ColumnsMenuTitle(), &tree)) {
    menu_->setObjectName(QStringLiteral("ColumnsMenu"));
    for (int i = 0; i < kProjectColumnCount; ++i) {
        const auto column = static_cast<ProjectColumn>(i);
        if (column == ProjectColumn::Name) continue;
        QAction* action = menu_->addAction(ColumnMenuText(column));
        action->setObjectName(QStringLiteral("Column:") + ColumnKey(column));
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this, column](bool shown) { Show(column, shown); });
    }
    menu_->addSeparator();
    QAction* first = menu_->addAction(FirstColumnsText());
    first->setObjectName(QStringLiteral("FirstColumnsAction"));
    connect(first, &QAction::triggered, this, &ColumnChoice::ShowFirst);

    tree_.header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_.header(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(tree_.header()->mapToGlobal(at)); });

    const QStringList shown = Keys(settings_, kShownKey);
    const QStringList hidden = Keys(settings_, kHiddenKey);
    for (int i = 0; i < kProjectColumnCount; ++i) {
        const auto column = static_cast<ProjectColumn>(i);
        const QString key = ColumnKey(column);
        const bool show = column == ProjectColumn::Name || shown.contains(key) ||
                          (!hidden.contains(key) && ShownAtFirst(column));
        tree_.header()->setSectionHidden(i, !show);
    }
    Apply();
}

void ColumnChoice::Show(ProjectColumn column, bool shown) {
    if (column == ProjectColumn::Name) return;
    const int section = static_cast<int>(column);
    if (tree_.header()->isSectionHidden(section) == !shown) return;
    tree_.header()->setSectionHidden(section, !shown);
    Apply();
    Keep();
}

void ColumnChoice::ShowFirst() {
    for (int i = 1; i < kProjectColumnCount; ++i) {
        tree_.header()->setSectionHidden(i, !ShownAtFirst(static_cast<ProjectColumn>(i)));
    }
    Apply();
    Keep();
}

// The menu's checks as the header shows the columns.
void ColumnChoice::Apply() {
    for (int i = 1; i < kProjectColumnCount; ++i) {
        const auto column = static_cast<ProjectColumn>(i);
        if (auto* action = menu_->findChild<QAction*>(QStringLiteral("Column:") + ColumnKey(column))) {
            const QSignalBlocker quiet(action);
            action->setChecked(!tree_.header()->isSectionHidden(i));
        }
    }
}

void ColumnChoice::Keep() {
    QStringList shown = Keys(settings_, kShownKey);
    QStringList hidden = Keys(settings_, kHiddenKey);
    // Ours are written anew; the keys of columns this version does not have stay.
    const auto known = [](const QString& key) { return ColumnOfKey(key).has_value(); };
    shown.removeIf(known);
    hidden.removeIf(known);
    for (int i = 1; i < kProjectColumnCount; ++i) {
        const QString key = ColumnKey(static_cast<ProjectColumn>(i));
        (tree_.header()->isSectionHidden(i) ? hidden : shown) << key;
    }
    settings_.setValue(QLatin1String(kShownKey), shown);
    settings_.setValue(QLatin1String(kHiddenKey), hidden);
}

}  // namespace tesmiran
