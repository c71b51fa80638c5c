#pragma once

// Which of the tree's columns are shown: a menu of the columns, each checked while it is shown (the name is
// always there and has no item), and an item that shows the first ones again (texts/project_column_keys.h).
// The choice is kept in the settings by the columns' keys, never their places, as two lists: the columns
// shown and the columns hidden; a column in neither (one that a later version adds) takes its default.
// A key the settings hold that no column has is kept as it was, for the version that wrote it.
//   settings ProjectWindow/ShownColumns = ring, ProjectWindow/HiddenColumns = note
//   -> the first columns with the ring, without the note

#include <QMenu>
#include <QObject>
#include <QPointer>

class QSettings;
class QTreeView;

namespace tesmiran {

enum class ProjectColumn;

class ColumnChoice : public QObject {
    Q_OBJECT

public:
    // Shows the columns of `tree` as `settings` keep them; both outlive this.
    ColumnChoice(QTreeView& tree, QSettings& settings, QObject* parent = nullptr);

    // The menu, "Sütunlar", owned by the caller; the tree's header opens it as its context menu too.
    QMenu* Menu() const { return menu_; }

    // Shows or hides `column` (never the name) and keeps the choice.
    void Show(ProjectColumn column, bool shown);
    // The first columns again.
    void ShowFirst();

    // What the settings keep the lists under.
    static const char* const kShownKey;
    static const char* const kHiddenKey;

private:
    void Apply();
    void Keep();

    QTreeView& tree_;
    QSettings& settings_;
    QPointer<QMenu> menu_;
};

}  // namespace tesmiran
