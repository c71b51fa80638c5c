#pragma once

// The dialog "Eşdeğer Uzunluk": the straight length of the line and the counts of its fittings, and, as
// they are typed, the effective length they make with the main window's flow and pressure and the size
// that serves it. The caller keeps one instance for the whole run, so that the dialog keeps what was
// typed into it; nothing is stored on disk.

#include <QDialog>
#include <QString>
#include <array>

#include "sizing/effective_length.h"
#include "window/fittings_table.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tesmiran {

class FittingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit FittingsDialog(QWidget* parent = nullptr);

    // Prepares the dialog for the main window's texts (flow, pressure, length) and shows it modally.
    // Returns true when the user wrote the length ("Uzunluğa Yaz"); then EffectiveLengthText() is the text
    // to put into the length field. "Vazgeç" (or Escape) returns false and leaves the dialog as it was.
    bool Ask(const QString& flow, const QString& pressure, const QString& length);

    // What Ask does before it shows the dialog: takes the flow and the pressure and, on the first call, the
    // length as the straight length; after a write, when the length field holds another length than the one
    // written (typed by hand), that one, the counts kept, with a line that says so; computes the outcome.
    void Prepare(const QString& flow, const QString& pressure, const QString& length);

    // The effective length with the locale's separator ("75,2"), as the length field is to take it.
    QString EffectiveLengthText() const;

    // The last outcome, with the straight length, the counts and each fitting's length, for a report.
    const EffectiveLength& Outcome() const noexcept { return outcome_; }

    void done(int result) override;

private:
    // What the user typed, kept from the last confirmation (or the first opening) to undo a "Vazgeç".
    struct Typed {
        QString StraightLength;
        FittingCounts Counts{};
    };

    void SetUpControls();
    void ShowOutcome() noexcept;
    Typed Current() const;
    void Restore(const Typed& typed);

    QLineEdit* straightLength_ = nullptr;
    FittingCountBoxes counts_{};
    QLabel* straightNote_ = nullptr;
    QLabel* outcomeLine_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QString flow_;
    QString pressure_;
    bool opened_ = false;
    Typed kept_;
    QString written_;  // the length last written into the length field; empty before the first write
    EffectiveLength outcome_;
};

}  // namespace tesmiran
