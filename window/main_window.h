#pragma once

// The program's one window, Form1: three inputs (free air delivery, pipe length, inlet pressure), the
// button "Hesapla" and the two results, the minimum inner diameter and the standard pipe size; below them
// what the chosen pipe, or any other the user picks, will do (its loss, the outlet pressure, the air
// velocity). Beside the length the fittings that make it up ("Bağlantı Parçaları…"), beside "Hesapla" the
// report of the results ("Rapor…"), and below that the project window of a plant's networks ("Tesisat…").
// The window wires its controls to a Calculation, which holds the rules, and shows what it says.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "sizing/input_error.h"
#include "sizing/pipe_sizing.h"
#include "texts/calculation.h"
#include "window/message_box.h"

class QAction;
class QLineEdit;

namespace Ui {
class Form1;
}

namespace tesmiran {

class FittingsDialog;
class ProjectWindow;
class ReportDialog;
class ResultLabel;
class RuntimeError;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Where errors that end an event are shown; by default a modal message box. Tests put a recorder here,
    // so that nothing modal blocks them.
    using ErrorPresenter = MessagePresenter;
    void SetErrorPresenter(ErrorPresenter presenter);

    // What a project window made here is given before it opens anything; tests put their dialogs' stand-ins
    // into it here, so that nothing modal blocks them.
    void SetProjectWindowSetUp(std::function<void(ProjectWindow&)> setUp);

    // The record of the last calculation (read-only), for those who check the window against the sizing.
    const PipeSizing& Sizing() const noexcept { return calculation_.Record(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    // One input of the window: the sizing's input it is, its field and the text field the user types into.
    struct InputField {
        Input Key;
        QWidget* Field;
        QLineEdit* Edit;
    };

    // The events the window handles, delivered through Deliver(); none catches anything.
    void Load();
    void Command1Click();
    void ComputePipeSize();
    void ChoosePipe();
    void TypeDiameter();
    void ChooseSizeForVelocity();
    void AskFittings();
    void MakeReport();
    void OpenProjectWindow();

    // Runs an event's handler; an error that leaves it is shown in the message box, naming the input it is
    // about, so that no exception reaches Qt's event loop and the program goes on.
    void Deliver(void (Form1::*handler)()) noexcept;
    ShownError DescribeError(const RuntimeError& error) const;
    void FocusInputOf(const RuntimeError& error);
    const InputField* FieldOf(Input input) const;

    void SetUpControls();
    void SetUpChosenPipeGroup();
    void ShowPipeFigures();
    void FollowPalette();
    void ShowResultColours();
    void AnnounceResults();

    Calculation::InputTexts InputTexts() const;
    // The results are out of date while the inputs differ from those they came from (the Calculation
    // decides); the window shows it.
    void FollowInputs();
    void ShowStateOfResults();

    // "Tümünü Kopyala": the inputs and the results as lines of tab-separated caption, value and unit.
    void CopyAll();

    std::unique_ptr<Ui::Form1> ui_;
    // The three inputs in the order a press reads them (flow, length, pressure), then the typed diameter.
    std::array<InputField, 4> inputs_;
    Calculation calculation_;
    ErrorPresenter presentError_;
    // Made when first asked for, and kept for the run with what the user typed into them.
    FittingsDialog* fittingsDialog_ = nullptr;
    ReportDialog* reportDialog_ = nullptr;
    // A window of its own, made only when asked for, gone when it is closed.
    QPointer<ProjectWindow> projectWindow_;
    std::function<void(ProjectWindow&)> setUpProjectWindow_;
    QAction* copyAll_ = nullptr;
    // The labels that show results, each with what it shows (its accessible description as designed).
    std::vector<std::pair<ResultLabel*, QString>> results_;
};

}  // namespace tesmiran
