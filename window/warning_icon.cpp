#include "window/warning_icon.h"

#include <QEvent>
#include <QIcon>
#include <QStyle>

namespace tesmiran {

WarningIcon::WarningIcon(QWidget* parent) : QLabel(parent) {}

void WarningIcon::ShowWarning(bool shown) {
    shown_ = shown;
    UpdatePixmap();
}

QSize WarningIcon::sizeHint() const {
    const int side = fontMetrics().height();
    return {side, side};
}

QSize WarningIcon::minimumSizeHint() const { return sizeHint(); }

void WarningIcon::changeEvent(QEvent* event) {
    // Another style brings another icon, another font another size.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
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
    setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                  .pixmap(sizeHint(), devicePixelRatioF()));
}

}  // namespace tesmiran
