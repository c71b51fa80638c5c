#pragma once

// The program's one window, Form1: three inputs (free air delivery, pipe length, inlet pressure), the
// button "Hesapla" and the two results, the minimum inner diameter and the standard pipe size.

#include <QWidget>
#include <functional>
#include <memory>

#include "sizing/pipe_sizing.h"
#include "window/event_delivery.h"
#include "window/shown_error.h"

namespace Ui {
class Form1;
}

namespace tesmiran {

class RuntimeError;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Where errors that end an event are shown; by default a modal critical message box. Tests put a
    // recorder here, so that nothing modal blocks them.
    using ErrorPresenter = std::function<void(QWidget& window, const ShownError& error)>;
    void setErrorPresenter(ErrorPresenter presenter);

    // The record of the last calculation (read-only), for those who check the window against the sizing.
    const PipeSizing& sizing() const noexcept { return sizing_; }

private:
    // The two events the window handles, delivered through `delivery_`; neither catches anything.
    void Load();
    void Command1Click();
    void ComputePipeSize();

    void TakeOverError(const RuntimeError& error);
    void SetUpControls();

    std::unique_ptr<Ui::Form1> ui_;
    PipeSizing sizing_;
    ErrorPresenter presentError_;
    EventDelivery delivery_;
};

}  // namespace tesmiran
