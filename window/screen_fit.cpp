#include "window/screen_fit.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace tesmiran {
namespace {

// Shrinks and moves `window` so that its frame lies within its screen's available area.
void KeepWithin(QWidget& window) {
    if (window.screen() == nullptr || window.isMaximized() || window.isFullScreen()) return;
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QSize margins = frame.size() - window.geometry().size();
    const QSize size = window.size().boundedTo(room.size() - margins);
    if (size != window.size()) window.resize(size);
    QRect placed(frame.topLeft(), size + margins);
    if (placed.right() > room.right()) placed.moveRight(room.right());
    if (placed.bottom() > room.bottom()) placed.moveBottom(room.bottom());
    if (placed.left() < room.left()) placed.moveLeft(room.left());
    if (placed.top() < room.top()) placed.moveTop(room.top());
    if (placed.topLeft() != frame.topLeft()) window.move(placed.topLeft());
}

// Checks the window once, after it is first shown and framed.
class FirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QPointer<QWidget> window = static_cast<QWidget*>(object);
            // After the window system has framed it; once more a moment later, for a slow one.
            for (const int delay : {0, 250}) {
                QTimer::singleShot(delay, window, [window] {
                    if (window) KeepWithin(*window);
                });
            }
            object->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(object, event);
    }
};

}  // namespace

void OpenWithinScreen(QWidget& window, QSize wanted) {
    if (window.screen() != nullptr) wanted = wanted.boundedTo(window.screen()->availableSize());
    window.resize(wanted);
    window.installEventFilter(new FirstShow(&window));
}

}  // namespace tesmiran
