#include "window/event_delivery.h"

#include <QtGlobal>
#include <exception>
#include <utility>

#include "runtime/runtime_error.h"

namespace tesmiran {

EventDelivery::EventDelivery(TakeOver takeOver) : takeOver_(std::move(takeOver)) {}

void EventDelivery::deliver(const std::function<void()>& handler) const noexcept {
    try {
        handler();
    } catch (const RuntimeError& error) {
        takeOver(error);
    } catch (...) {
        try {
            takeOver(RuntimeError(ErrorNumber::Unexpected,
                                  "Beklenmeyen bir hata oluştu; hesaplama yapılamadı. Program çalışmaya devam ediyor."));
        } catch (...) {
            qWarning("Tesmiran: an unexpected error could not be shown");
        }
    }
}

void EventDelivery::takeOver(const RuntimeError& error) const noexcept {
    try {
        takeOver_(error);
    } catch (...) {
        // Showing the error failed too (out of memory, most likely): all that is left is not to crash.
        qWarning("Tesmiran: error %d could not be shown: %s", static_cast<int>(error.number()), error.what());
    }
}

}  // namespace tesmiran
