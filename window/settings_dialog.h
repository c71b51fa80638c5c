#pragma once

// "Hesap Ayarları": what every network of the project is sized with, the permitted loss from the
// compressor room to the farthest machine and the velocity limit of each kind of segment. Each value is
// read as the window reads its inputs (ReadNumber: both decimal separators, "1.000" asked about) and must be
// above 0; "Tamam" with a value that is not refuses it where it is typed, with the message of the field,
// and leaves the dialog open. "Varsayılanlar" puts back 0,1 bar and 6, 9 and 15 m/s. While the permitted
// loss typed is not below the inlet pressure of every network of the project, a line under the fields says
// which networks cannot then be sized (LossNotBelowInletsWarning): a warning, which refuses nothing.

#include <QDialog>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "sizing/network.h"
#include "window/message_box.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tesmiran {

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // `networks`: the project's, whose inlet pressures the permitted loss is held against.
    SettingsDialog(const Settings& settings, std::span<const Network> networks, MessagePresenter present,
                   QWidget* parent = nullptr);

    // The settings as typed, once the dialog was accepted.
    const Settings& Chosen() const noexcept { return chosen_; }

    // Accepting reads the fields first and stays open on one that is refused.
    void done(int result) override;

private:
    void Show(const Settings& settings);
    void WarnOfTheLoss();

    std::array<QLineEdit*, 4> fields_{};  // the permitted loss, then the limits in the order of SegmentKind
    std::vector<Network> networks_;
    QLabel* lossWarning_ = nullptr;
    // The method, and the line conditions Darcy–Weisbach takes: the altitude, then the temperature.
    QComboBox* method_ = nullptr;
    std::array<QLineEdit*, 2> conditions_{};
    MessagePresenter present_;
    Settings chosen_;
};

// Shows the dialog modally over `parent`; the settings taken, or nullopt for "Vazgeç" (or Escape).
std::optional<Settings> AskSettings(QWidget& parent, const Settings& settings, std::span<const Network> networks,
                                    const MessagePresenter& present);

}  // namespace tesmiran
