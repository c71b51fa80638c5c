/*
 * Runs a handler inside two nested try blocks: the inner one turns whatever it throws into a shown
 * message, the outer one catches what describing, presenting or the follow-up step throws in turn.
 */
#include "window/event_delivery.h"

#include <QtGlobal>

#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

void TakeOver(QWidget& parent, const RuntimeError& error, const ErrorTakeOver& takeOver,
              const MessagePresenter& present) {
    present(parent, takeOver.Describe(error));
    // Calling an empty std::function throws std::bad_function_call, so the optional step is tested
    // first.
    if (takeOver.AfterShown) takeOver.AfterShown(error);
}

}  // namespace

void DeliverEvent(QWidget& parent, const std::function<void()>& handler, const ErrorTakeOver& takeOver,
                  const MessagePresenter& present) noexcept {
    try {
        try {
            handler();
        } catch (const RuntimeError& error) {
            TakeOver(parent, error, takeOver, present);
        } catch (...) {
            TakeOver(parent, RuntimeError(ErrorNumber::Unexpected, ErrorKind::Unexpected), takeOver, present);
        }
    } catch (...) {
        qWarning("Tesmiran: an error could not be shown");
    }
}

}  // namespace tesmiran
