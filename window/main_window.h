#pragma once

// The program's one window, Form1: three inputs (free air delivery, pipe length, inlet pressure), the
// button "Hesapla" and the two results, the minimum inner diameter and the standard pipe size; below them
// what the chosen pipe will do (its loss, the outlet pressure, the air velocity).

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/runtime_error.h"
#include "sizing/input_error.h"
#include "sizing/pipe_sizing.h"
#include "window/chosen_pipe_texts.h"

class QAction;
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

class ResultLabel;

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

    // What the window shows after a press, and the texts of the inputs it was computed from.
    struct ShownResults {
        QString Diameter;
        QString Size;
        ChosenPipeTexts ChosenPipe;
        std::array<QString, 3> FromInputs;
    };

    // Runs an event's handler; an error that leaves it is taken over here and shown, so that no exception
    // reaches Qt's event loop and the program goes on.
    void Deliver(void (Form1::*handler)()) noexcept;
    void TakeOverError(const RuntimeError& error);

    void SetUpControls();
    void FollowPalette();
    void ShowResultColours();
    void AnnounceResults();

    // The results are out of date while the text of any input differs from the texts they came from.
    std::array<QString, 3> InputTexts() const;
    void FollowInputs();

    // "Tümünü Kopyala": the inputs and the results as lines of tab-separated caption, value and unit.
    void CopyAll();

    std::unique_ptr<Ui::Form1> ui_;
    // In the order SizeFromTexts reads them: flow, length, pressure.
    std::array<InputField, 3> inputs_;
    PipeSizing sizing_;
    ErrorPresenter presentError_;
    std::optional<ShownResults> shown_;  // none before the first press
    bool outOfDate_ = false;
    QAction* copyAll_ = nullptr;
    // The labels that show results, each with what it shows (its accessible description as designed).
    std::vector<std::pair<ResultLabel*, QString>> results_;
};

}  // namespace tesmiran
