/*
 * Waits for a window's first paint event through an event filter that the window owns, then queues
 * the work for the event loop and disposes of the filter.
 */
#include "app/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tesmiran {
namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at once because deletion is deferred: another paint before it would queue
            // the moved-from work_.
            watched->removeEventFilter(this);
            // After the paint has reached the screen, not in the middle of it.
            QTimer::singleShot(0, watched, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work) { new FirstPaintWatch(window, std::move(work)); }

}  // namespace tesmiran
