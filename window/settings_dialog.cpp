#include "window/settings_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "runtime/number_reading.h"
#include "texts/error_message.h"
#include "texts/network_figures.h"
#include "window/breaks_as_blanks.h"
#include "window/plain_caption.h"
#include "window/warning_icon.h"

namespace tesmiran {
namespace {

struct SettingField {
    const char* Caption;  // with its access key
    const char* Name;     // as a message names it
    const char* Unit;
    const char* ObjectName;
};

const std::array<SettingField, 4> kFields{{
    {"İzin Verilen &Basınç Kaybı :", "İzin Verilen Basınç Kaybı", "bar", "PermittedLoss"},
    {"&Ana Hatta Hız Sınırı :", "Ana Hatta Hız Sınırı", "m/s", "MainVelocityLimit"},
    {"&Dağıtım Hattında Hız Sınırı :", "Dağıtım Hattında Hız Sınırı", "m/s", "DistributionVelocityLimit"},
    {"Bağ&lantı Hattında Hız Sınırı :", "Bağlantı Hattında Hız Sınırı", "m/s", "ConnectionVelocityLimit"},
}};

std::array<double, 4> ValuesOf(const Settings& settings) {
    return {settings.PermittedLoss, settings.MainVelocityLimit, settings.DistributionVelocityLimit,
            settings.ConnectionVelocityLimit};
}

}  // namespace

SettingsDialog::SettingsDialog(const Settings& settings, std::span<const Network> networks, MessagePresenter present,
                               QWidget* parent)
    : QDialog(parent), networks_(networks.begin(), networks.end()), present_(std::move(present)), chosen_(settings) {
    setWindowTitle(QStringLiteral("Hesap Ayarları"));
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const int row = static_cast<int>(i);
        QLabel* caption = PlainCaption(QString::fromUtf8(kFields[i].Caption), *this);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(kFields[i].ObjectName));
        ShowPastedBreaksAsBlanks(*field);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(PlainCaption(QString::fromUtf8(kFields[i].Unit), *this), row, 2);
        fields_[i] = field;
    }
    lossWarning_ = new QLabel(this);
    lossWarning_->setObjectName(QStringLiteral("LossWarning"));
    lossWarning_->setTextFormat(Qt::PlainText);
    lossWarning_->setWordWrap(true);
    auto* warning = new QHBoxLayout;
    auto* icon = new WarningIcon(this);
    icon->ShowWarning(true);
    warning->addWidget(icon, 0, Qt::AlignTop);
    warning->addWidget(lossWarning_, 1);
    auto* warningRow = new QWidget(this);
    warningRow->setObjectName(QStringLiteral("LossWarningRow"));
    warningRow->setLayout(warning);
    warning->setContentsMargins(0, 0, 0, 0);
    connect(fields_[0], &QLineEdit::textChanged, this, &SettingsDialog::WarnOfTheLoss);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* take = buttons->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    take->setObjectName(QStringLiteral("TakeSettings"));
    take->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(QStringLiteral("&Vazgeç"));
    QPushButton* defaults = buttons->addButton(QStringLiteral("Va&rsayılanlar"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("DefaultSettings"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] { Show(Settings{}); });

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addWidget(warningRow);
    whole->addWidget(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);
    Show(settings);
    WarnOfTheLoss();
}

void SettingsDialog::WarnOfTheLoss() {
    QString warning;
    try {
        const double loss = ReadNumber(fields_[0]->text().toStdString());
        // A loss that is not above 0 is refused on "Tamam", with its own message.
        if (loss > 0) warning = LossNotBelowInletsWarning(networks_, loss);
    } catch (const RuntimeError&) {
        // Not a number: refused on "Tamam".
    }
    lossWarning_->setText(warning);
    lossWarning_->parentWidget()->setVisible(!warning.isEmpty());
}

void SettingsDialog::Show(const Settings& settings) {
    const std::array<double, 4> values = ValuesOf(settings);
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setText(ShortestFixedText(values[i], QLocale()));
}

void SettingsDialog::done(int result) {
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        QLineEdit& field = *fields_[i];
        try {
            values[i] = ReadNumber(field.text().toStdString());
            // The sizing takes nothing else (SegmentProblem::InvalidSettings), nor a project file.
            if (!(values[i] > 0)) throw RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NotAboveZero);
        } catch (const RuntimeError& error) {
            present_(*this, ShownError{static_cast<int>(error.Number()),
                                       ComposeErrorMessage(error, QString::fromUtf8(kFields[i].Name), field.text())});
            field.setFocus(Qt::OtherFocusReason);
            field.selectAll();
            return;
        }
    }
    chosen_ = Settings{values[0], values[1], values[2], values[3]};
    QDialog::done(result);
}

std::optional<Settings> AskSettings(QWidget& parent, const Settings& settings, std::span<const Network> networks,
                                    const MessagePresenter& present) {
    SettingsDialog dialog(settings, networks, present, &parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace tesmiran
