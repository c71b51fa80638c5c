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
#include <QToolTip>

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
    return needed.width() + 2 * margin() <= contentsRect().width() &&
           needed.height() + 2 * margin() <= contentsRect().height();
}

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
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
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
