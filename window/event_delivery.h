#pragma once

// The delivery of an event of the window or of one of its dialogs to its handler. An error that leaves a
// handler is taken over here, never by the handler, and put before the user in a message box, so that no
// exception reaches Qt's event loop and the program goes on.

#include <functional>

#include "window/message_box.h"

class QWidget;

namespace tesmiran {

class RuntimeError;

// How an error that left a handler is put before the user: the message made of it, and what is done once
// it has been shown (the focus back to the input it is about).
struct ErrorTakeOver {
    std::function<ShownError(const RuntimeError& error)> Describe;
    std::function<void(const RuntimeError& error)> AfterShown;  // may be empty
};

// Runs `handler`. A RuntimeError that leaves it, and anything else (as ErrorNumber::Unexpected), is
// described by `takeOver` and shown with `present` over `parent`. Never throws: should showing the error
// fail too (out of memory, most likely), a line goes to Qt's log and the program goes on.
void DeliverEvent(QWidget& parent, const std::function<void()>& handler, const ErrorTakeOver& takeOver,
                  const MessagePresenter& present) noexcept;

}  // namespace tesmiran
