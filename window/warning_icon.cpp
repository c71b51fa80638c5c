/*
 * Keeps one flag and derives from it both the pixmap on screen and the accessible name. A change
 * of the flag redraws, then announces the new name. A change of style or font redraws from the
 * flag as it stands.
 */
#include "window/warning_icon.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QIcon>
#include <QStyle>

#include "window/accessible_interface.h"

namespace tesmiran {
namespace {

class AccessibleWarningIcon : public QAccessibleWidget {
public:
    explicit AccessibleWarningIcon(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        // The cast needs the wrapped widget to be a WarningIcon.
        return static_cast<const WarningIcon*>(widget())->ShowsWarning() ? QStringLiteral("Uyarı")
                                                                         : QString();
    }
};

}  // namespace

WarningIcon::WarningIcon(QWidget* parent) : QLabel(parent) {
    UseAccessibleInterface<WarningIcon, AccessibleWarningIcon>();
}

void WarningIcon::ShowWarning(bool shown) {
    // An unchanged state must not announce a name change.
    if (shown == shown_) return;
    shown_ = shown;
    UpdatePixmap();
    // Sent after shown_ is set, because text() reads the flag.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

QSize WarningIcon::sizeHint() const {
    const int side = fontMetrics().height();
    return {side, side};
}

QSize WarningIcon::minimumSizeHint() const { return sizeHint(); }

void WarningIcon::changeEvent(QEvent* event) {
    // Another style brings another icon, another font another size.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        // The size hint follows the font, so the layout must ask again.
        updateGeometry();
        UpdatePixmap();
    }
    QLabel::changeEvent(event);
}

void WarningIcon::UpdatePixmap() {
    if (!shown_) {
        setPixmap(QPixmap());
        return;
    }
    // With a 16-pixel line and a ratio of 2, this requests 32 by 32 device pixels.
    setPixmap(style()
                  ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                  .pixmap(sizeHint(), devicePixelRatioF()));
}

}  // namespace tesmiran
