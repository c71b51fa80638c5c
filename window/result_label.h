#pragma once

#include <QLabel>
#include <QStringList>
#include <memory>

class QMenu;

namespace tesmiran {

// A label for a result. It keeps the whole result as its text, and so as its accessible name: an empty
// result has an empty name (a plain label would take its group box's title instead, and a screen reader
// would read a caption as if it were the result). When the text is wider than the label, it shows the
// text shortened with an ellipsis, and whole as a tooltip, rather than cutting digits off silently.
// Its text is selectable with the mouse (a double-click takes a whole figure, "60,8" rather than "8") and
// copied with Ctrl+C or its context menu: the selected part, or the whole result when nothing is selected.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // Whether the text is shown whole.
    bool TextFits() const;

    // Keeps room for each of `texts` in the label's own font: the label asks the layout for the size that
    // shows the widest and tallest of them whole, whatever it shows now. A new result then never changes
    // the layout (nor the size of the window), and one that does not fit shows shortened.
    void KeepRoomFor(const QStringList& texts);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What a figure is ("Hava hızı"): assistive technology then names the label by both, "Hava hızı 5,7 m/s",
    // and an empty figure still by nothing.
    void SetAccessibleCaption(const QString& caption);
    QString AccessibleName() const;

    // The unit the window shows beside the result ("mm" beside the diameter), which a copy of the whole
    // result takes along: "60,8 mm".
    void SetUnitShownBeside(const QString& unit);
    // The whole result as it is copied: its text, and the unit beside it; empty for an empty result.
    QString WholeResult() const;
    // Puts the selected part, or the whole result when nothing is selected, on the clipboard.
    void Copy() const;

    // The context menu, with Qt's own texts ("Kopyala", "Tümünü Seç" in Turkish), then the label's own
    // actions (the window's "Tümünü Kopyala"). (A selectable plain-text label has no menu of its own in
    // Qt 6.4.)
    std::unique_ptr<QMenu> CreateContextMenu();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect TextArea() const;  // where the text is laid out

    QString accessibleCaption_;
    QString unitBeside_;
    QStringList roomFor_;
    mutable QSize widestText_;  // of roomFor_ in the current font; measured when first asked for
};

}  // namespace tesmiran
