#pragma once

// The program's one window, Form1: three inputs (free air delivery, pipe length, inlet pressure), the
// button "Hesapla" and the two results, the minimum inner diameter and the standard pipe size; below them
// what the chosen pipe, or any other the user picks, will do (its loss, the outlet pressure, the air
// velocity). Beside the length the fittings that make it up ("Bağlantı Parçaları…"), beside "Hesapla" the
// report of the results ("Rapor…").

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/runtime_error.h"
#include "sizing/effective_length.h"
#include "sizing/input_error.h"
#include "sizing/pipe_sizing.h"
#include "window/pipe_chooser.h"

class QAction;
class QLineEdit;

namespace Ui {
class Form1;
}

namespace tesmiran {

// An error as it is put before the user: its number and the whole plain text of the message. Number 0 is
// no error: a notice of what to do first.
struct ShownError {
    int Number = 0;
    QString Text;
};

class FittingsDialog;
class ReportDialog;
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
    // One input of the window: the sizing's input it is (none for the inner diameter of the chooser), its
    // field, the text the user typed into and the name a message calls it by.
    struct InputField {
        std::optional<Input> Key;
        QWidget* Field;
        QLineEdit* Edit;
        QString Name;
    };

    // The events the window handles, delivered through Deliver(); none catches anything.
    void Load();
    void Command1Click();
    void ComputePipeSize();
    void ShowChosenPipe();
    void ChooseSizeForVelocity();
    void OwnDiameterEntered();
    void AskFittings();
    void MakeReport();

    // What the window shows after a press: the record of the press, its texts, and the texts of the inputs
    // it was computed from.
    struct ShownResults {
        PipeSizing Sizing;
        QString Diameter;
        QString Size;
        std::array<QString, 3> FromInputs;
    };

    // The effective length the fittings dialog wrote into the length field, with the texts it was made from.
    struct WrittenFittings {
        EffectiveLength Outcome;
        std::array<QString, 3> FromInputs;  // flow, the length written, pressure
    };

    // Runs an event's handler; an error that leaves it is taken over here and shown, so that no exception
    // reaches Qt's event loop and the program goes on. An error of a handler that reads one field alone is
    // about that field (`about`); otherwise an error about an input names it.
    void Deliver(void (Form1::*handler)(), const InputField* about = nullptr) noexcept;
    void TakeOverError(const RuntimeError& error, const InputField* about);

    void SetUpControls();
    void SetUpAdditions();
    void ShowPipeFigures(const ShownPipe& pipe);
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
    InputField ownDiameter_;
    PipeSizing sizing_;
    ErrorPresenter presentError_;
    std::optional<ShownResults> shown_;  // none before the first press
    ShownPipe pipe_;                     // what "Seçilen Boruda" shows
    QString refusedDiameter_;            // the typed diameter last refused, not to be refused again unchanged
    std::optional<WrittenFittings> fittings_;
    // Made when first asked for, and kept for the run with what the user typed into them.
    FittingsDialog* fittingsDialog_ = nullptr;
    ReportDialog* reportDialog_ = nullptr;
    bool outOfDate_ = false;
    QAction* copyAll_ = nullptr;
    // The labels that show results, each with what it shows (its accessible description as designed).
    std::vector<std::pair<ResultLabel*, QString>> results_;
};

}  // namespace tesmiran
