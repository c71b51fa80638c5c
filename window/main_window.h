#pragma once

// The program's one window, Form1: three inputs (free air delivery, pipe length, inlet pressure), the
// button "Hesapla" and the two results, the minimum inner diameter and the standard pipe size; below them
// what the chosen pipe will do (its loss, the outlet pressure, the air velocity).

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "runtime/runtime_error.h"
#include "sizing/input_error.h"
#include "sizing/pipe_sizing.h"

class QLineEdit;

namespace Ui {
class Form1;
}

namespace tesmiran {

// An error as it is put before the user: its number and the whole plain text of the message.
struct ShownError {
    int Number = 0;
    QString Text;
};

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Where errors that end an event are shown; by default a modal critical message box. Tests put a
    // recorder here, so that nothing modal blocks them.
    using ErrorPresenter = std::function<void(QWidget& window, const ShownError& error)>;
    void SetErrorPresenter(ErrorPresenter presenter);

    // The record of the last calculation (read-only), for those who check the window against the sizing.
    const PipeSizing& Sizing() const noexcept { return sizing_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // One input of the window: the key errors name it by, its field, the text the user typed into and the
    // name a message calls it by.
    struct InputField {
        Input Key;
        QWidget* Field;
        QLineEdit* Edit;
        QString Name;
    };

    // The two events the window handles, delivered through Deliver(); neither catches anything.
    void Load();
    void Command1Click();
    void ComputePipeSize();

    // Runs an event's handler; an error that leaves it is taken over here and shown, so that no exception
    // reaches Qt's event loop and the program goes on.
    void Deliver(void (Form1::*handler)()) noexcept;
    void TakeOverError(const RuntimeError& error);

    void SetUpControls();
    void FollowPalette();
    void ShowChosenPipeNoteAsWarning(bool warning);
    void AnnounceResults(const QString& diameter, const QString& size);

    std::unique_ptr<Ui::Form1> ui_;
    // In the order SizeFromTexts reads them: flow, length, pressure.
    std::array<InputField, 3> inputs_;
    PipeSizing sizing_;
    ErrorPresenter presentError_;
    bool chosenPipeWarning_ = false;  // whether the note under the chosen pipe is a warning
};

}  // namespace tesmiran
