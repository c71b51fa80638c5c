#include "window/result_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "window/one_baseline.h"

namespace tesmiran {
namespace {

// What assistive technology sees of a result: static text whose name is the result itself.
class AccessibleResult : public QAccessibleWidget {
public:
    explicit AccessibleResult(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const ResultLabel*>(widget())->AccessibleName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibleResultFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()) && object->isWidgetType()) {
        return new AccessibleResult(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleResultFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

bool ResultLabel::TextFits() const {
    const QSize needed = fontMetrics().size(0, text());  // each line of a text of several
    const QRect area = TextArea();
    return needed.width() <= area.width() && needed.height() <= area.height();
}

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
    updateGeometry();
}

QSize ResultLabel::sizeHint() const {
    if (roomFor_.isEmpty()) return QLabel::sizeHint();
    QSize text;
    for (const QString& each : roomFor_) text = text.expandedTo(fontMetrics().size(0, each));
    // The frame's width is part of the contents margins; the indent is kept on both sides, so that the
    // widest text stands as far from the frame at its end as at its start.
    const QMargins frame = contentsMargins();
    const Qt::Alignment side = alignment();
    const int across = side & (Qt::AlignLeft | Qt::AlignRight) ? 2 * TextIndent(*this) : 0;
    const int down = side & (Qt::AlignTop | Qt::AlignBottom) ? 2 * TextIndent(*this) : 0;
    return text + QSize(2 * margin() + across + frame.left() + frame.right(),
                        2 * margin() + down + frame.top() + frame.bottom());
}

QSize ResultLabel::minimumSizeHint() const { return roomFor_.isEmpty() ? QLabel::minimumSizeHint() : sizeHint(); }

void ResultLabel::SetAccessibleCaption(const QString& caption) { accessibleCaption_ = caption; }

QString ResultLabel::AccessibleName() const {
    if (accessibleCaption_.isEmpty() || text().isEmpty()) return text();
    return accessibleCaption_ + QLatin1Char(' ') + text();
}

bool ResultLabel::event(QEvent* event) {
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
    QFrame::paintEvent(event);  // the border
    QPainter painter(this);
    const QRect area = TextArea();
    painter.drawText(area, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

std::unique_ptr<QMenu> ResultLabel::CreateContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] {
        QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
    });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!text().isEmpty());
    QAction* selectAll = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                                         [this] { setSelection(0, static_cast<int>(text().size())); });
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!text().isEmpty());
    return menu;
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) { CreateContextMenu()->exec(event->globalPos()); }

}  // namespace tesmiran
