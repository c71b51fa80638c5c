#pragma once

// What became of something asked for that can be refused: done (with what it gave, for an Outcome<T>), or
// refused with the message that says why, ready to be shown, and the error number it names ("Hata
// numarası: 3"; 0 for a message with none). One shape for every such answer, so that an empty message
// never stands for success.
//   Outcome<>::Done()                                   Succeeded(), no message
//   Outcome<double>::Done(65.0)                         Succeeded(), Value() 65
//   Outcome<>::Refused("Uzunluk: “-5”\n\n…", 1)         !Succeeded(), Message() and ErrorNumber() 1

#include <QString>
#include <optional>
#include <utility>

namespace tesmiran {

template <typename T = void>
class Outcome {
public:
    static Outcome Done(T value) { return Outcome(std::move(value)); }
    static Outcome Refused(QString message, int errorNumber = 0) { return Outcome(std::move(message), errorNumber); }
    // The refusal of another outcome, passed on unchanged.
    template <typename Other>
    static Outcome RefusedAs(const Outcome<Other>& refused) {
        return Refused(refused.Message(), refused.ErrorNumber());
    }

    bool Succeeded() const noexcept { return value_.has_value(); }
    // Of a success only.
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    // Of a refusal: the message to show. Empty for a success.
    const QString& Message() const noexcept { return message_; }
    int ErrorNumber() const noexcept { return number_; }

private:
    explicit Outcome(T value) : value_(std::move(value)) {}
    Outcome(QString message, int number) : message_(std::move(message)), number_(number) {}

    std::optional<T> value_;
    QString message_;
    int number_ = 0;
};

template <>
class Outcome<void> {
public:
    static Outcome Done() { return Outcome(true, {}, 0); }
    static Outcome Refused(QString message, int errorNumber = 0) { return Outcome(false, std::move(message), errorNumber); }
    template <typename Other>
    static Outcome RefusedAs(const Outcome<Other>& refused) {
        return Refused(refused.Message(), refused.ErrorNumber());
    }

    bool Succeeded() const noexcept { return done_; }
    const QString& Message() const noexcept { return message_; }
    int ErrorNumber() const noexcept { return number_; }

private:
    Outcome(bool done, QString message, int number) : done_(done), message_(std::move(message)), number_(number) {}

    bool done_;
    QString message_;
    int number_;
};

}  // namespace tesmiran
