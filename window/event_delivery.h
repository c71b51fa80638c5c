#pragma once

#include <functional>

namespace tesmiran {

class RuntimeError;

// Delivers an event to its handler and takes over any error that leaves it, so that no exception ever
// reaches Qt's event loop and the program goes on. Handlers themselves catch nothing.
class EventDelivery {
public:
    using TakeOver = std::function<void(const RuntimeError&)>;

    explicit EventDelivery(TakeOver takeOver);

    // Runs `handler`; a RuntimeError that leaves it goes to the take-over, and so, as an unexpected
    // error, does any other exception.
    void deliver(const std::function<void()>& handler) const noexcept;

private:
    void takeOver(const RuntimeError& error) const noexcept;

    TakeOver takeOver_;
};

}  // namespace tesmiran
