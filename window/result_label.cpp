/*
 * Draws, measures, copies and names one result, so that a text too big for its label is visibly
 * shortened. TextArea takes margins and indent off the label, TextFits compares the measured text
 * with what is left, and painting and the tooltip both go by that answer. sizeHint works the other
 * way, from the texts to keep room for out to a label size, so a change to the spacing in one
 * belongs in the other too. The copy key and the context menu both end in Copy, while a
 * double-click only widens the selection that Copy then takes.
 */
#include "window/result_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "window/accessible_interface.h"
#include "window/one_baseline.h"

namespace tesmiran {
namespace {

// What assistive technology sees of a result: static text whose name is the result itself.
class AccessibleResult : public QAccessibleWidget {
public:
    explicit AccessibleResult(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        // The cast is unchecked, so this interface may be given to a ResultLabel only; the label's
        // constructor names the two classes as a pair.
        if (kind == QAccessible::Name) return static_cast<const ResultLabel*>(widget())->AccessibleName();
        return QAccessibleWidget::text(kind);
    }
};

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// What joins digits into one figure: a decimal separator, or the stroke of a fraction ("1/2").
bool JoinsDigits(QChar c) { return c == u',' || c == u'.' || c == u'/'; }

// U+2212 is the typographic minus sign, a different character from the hyphen on the keyboard.
bool IsSign(QChar c) { return c == u'-' || c == u'+' || c == u'\u2212'; }

// The whole figure around the part [start, end) of `text`: the digits with what joins them, and a sign
// before them. A part without a digit is no figure and stays as it is.
//   "60,8 mm", [3, 4) ("8") -> [0, 4) ("60,8")
std::pair<qsizetype, qsizetype> FigureAround(const QString& text, qsizetype start, qsizetype end) {
    if (std::none_of(text.begin() + start, text.begin() + end, IsDigit)) return {start, end};
    // The bounds check lets the loops below ask about places before the first and after the last
    // character. A joiner is taken only with a digit beyond it: in "60,8, 5" the figure around "8"
    // ends before the second comma.
    const auto digitAt = [&text](qsizetype i) { return i >= 0 && i < text.size() && IsDigit(text[i]); };
    while (digitAt(start - 1) || (start > 1 && JoinsDigits(text[start - 1]) && digitAt(start - 2))) --start;
    while (digitAt(end) || (end + 1 < text.size() && JoinsDigits(text[end]) && digitAt(end + 1))) ++end;
    // A sign counts only at the start of the text or after a space: "-5" is taken whole, but in
    // "5-10" the figure around "10" leaves the stroke out. Testing start == 1 first keeps
    // text[start - 2] from reading before the text.
    if (start > 0 && IsSign(text[start - 1]) && (start == 1 || text[start - 2].isSpace())) --start;
    return {start, end};
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
    UseAccessibleInterface<ResultLabel, AccessibleResult>();
}

bool ResultLabel::TextFits() const {
    const QSize needed = fontMetrics().size(0, text());  // each line of a text of several
    const QRect area = TextArea();
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The indent comes off only on the sides the text is aligned to, so centred text loses none. The
// alignment is first turned into the visual one, because in a right-to-left layout a leading text
// stands at the right.
QRect ResultLabel::TextArea() const {
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), alignment());
    const int indent = TextIndent(*this);
    if (side & Qt::AlignLeft) area.setLeft(area.left() + indent);
    if (side & Qt::AlignRight) area.setRight(area.right() - indent);
    if (side & Qt::AlignTop) area.setTop(area.top() + indent);
    if (side & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    return area;
}

void ResultLabel::KeepRoomFor(const QStringList& texts) {
    roomFor_ = texts;
    // An invalid size marks the widest text as not yet measured; sizeHint measures it when next
    // asked, and updateGeometry makes the layout ask.
    widestText_ = QSize();
    updateGeometry();
}

void ResultLabel::changeEvent(QEvent* event) {
    // The measure belongs to the old font or style. It is dropped before QLabel handles the event,
    // so that a size asked for meanwhile is already measured anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) widestText_ = QSize();
    QLabel::changeEvent(event);
}

QSize ResultLabel::sizeHint() const {
    if (roomFor_.isEmpty()) return QLabel::sizeHint();
    if (!widestText_.isValid()) {
        // Starting from 0 by 0, which is a valid size, marks the measure as done even if every
        // text is empty. Width and height grow separately: texts of 40 by 15 and 30 by 30 give 40
        // by 30.
        widestText_ = QSize(0, 0);
        for (const QString& each : roomFor_) widestText_ = widestText_.expandedTo(fontMetrics().size(0, each));
    }
    const QSize text = widestText_;
    // The frame's width is part of the contents margins; the indent is kept on both sides, so that the
    // widest text stands as far from the frame at its end as at its start.
    const QMargins frame = contentsMargins();
    const Qt::Alignment side = alignment();
    // Left and right count alike here, so the alignment needs no mirroring for a right-to-left
    // layout.
    const int across = side & (Qt::AlignLeft | Qt::AlignRight) ? 2 * TextIndent(*this) : 0;
    const int down = side & (Qt::AlignTop | Qt::AlignBottom) ? 2 * TextIndent(*this) : 0;
    // For a text 50 wide with margin 2, indent 5 and a frame of 1 on each side, the width is 50 +
    // 4 + 10 + 2 = 66. TextArea then leaves 66 - 2 - 4 - 5 = 55, so the text fits.
    return text + QSize(2 * margin() + across + frame.left() + frame.right(),
                        2 * margin() + down + frame.top() + frame.bottom());
}

// With room kept, the minimum equals the hint, so a layout that respects it does not squeeze the
// label below its widest text.
QSize ResultLabel::minimumSizeHint() const {
    return roomFor_.isEmpty() ? QLabel::minimumSizeHint() : sizeHint();
}

void ResultLabel::SetAccessibleCaption(const QString& caption) { accessibleCaption_ = caption; }

QString ResultLabel::AccessibleName() const {
    if (accessibleCaption_.isEmpty() || text().isEmpty()) return text();
    return accessibleCaption_ + QLatin1Char(' ') + text();
}

bool ResultLabel::event(QEvent* event) {
    // A tooltip set on the label itself goes first; the whole text is shown only where there is
    // none and the drawn text is shortened.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !TextFits()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    if (TextFits()) {
        QLabel::paintEvent(event);
        return;
    }
    // QFrame is called past QLabel on purpose: QLabel would draw the full text as well, under the
    // shortened one.
    QFrame::paintEvent(event);  // the border
    QPainter painter(this);
    const QRect area = TextArea();
    painter.drawText(area, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

void ResultLabel::SetUnitShownBeside(const QString& unit) { unitBeside_ = unit; }

QString ResultLabel::WholeResult() const {
    if (text().isEmpty() || unitBeside_.isEmpty()) return text();
    return text() + QLatin1Char(' ') + unitBeside_;
}

// An empty result leaves the clipboard as it was. A selected part is copied without the unit, and
// a shortened label still copies its full text.
void ResultLabel::Copy() const {
    if (text().isEmpty()) return;
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : WholeResult());
}

void ResultLabel::keyPressEvent(QKeyEvent* event) {
    // Caught before QLabel sees it, so that the key also works with nothing selected and takes the
    // unit along.
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);  // selects the word under the pointer, which stops at a separator
    // Without a selection selectionStart gives -1, which FigureAround could not use as a position.
    if (!hasSelectedText()) return;
    const qsizetype selected = selectionStart();
    // A double-click on the "8" of "60,8 mm" selects from 3 with length 1; FigureAround gives [0,
    // 4), and setSelection takes that as start 0 and length 4.
    const auto [start, end] = FigureAround(text(), selected, selected + selectedText().size());
    setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

// The caller owns the menu although the label is its parent: a menu destroyed first takes itself
// off the parent, so it is not deleted twice.
std::unique_ptr<QMenu> ResultLabel::CreateContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    QAction* copy =
        menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { Copy(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!text().isEmpty());
    QAction* selectAll = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                                         [this] { setSelection(0, static_cast<int>(text().size())); });
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!text().isEmpty());
    if (!actions().isEmpty()) {
        menu->addSeparator();
        // The menu shows these actions without owning them, so they outlive it.
        menu->addActions(actions());
    }
    return menu;
}

// The temporary pointer lives until exec returns, which keeps the menu alive while it is open.
void ResultLabel::contextMenuEvent(QContextMenuEvent* event) { CreateContextMenu()->exec(event->globalPos()); }

}  // namespace tesmiran
