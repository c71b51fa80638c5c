#include "window/settings_dialog.h"

#include <QComboBox>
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
#include "texts/network_texts.h"
#include "window/breaks_as_blanks.h"
#include "window/plain_caption.h"
#include "window/warning_icon.h"

namespace tesmiran {
namespace {

// Captions, names and units are read as UTF-8, but ObjectName as Latin-1, so it should stay plain
// ASCII.
struct SettingField {
    const char* Caption;  // with its access key
    const char* Name;     // as a message names it
    const char* Unit;
    const char* ObjectName;
};

// The order must match ValuesOf and the Settings built in done: index 1, for example, is
// MainVelocityLimit in all three. The access keys B, A, D and L here must also stay apart from T,
// V and R on the buttons.
const std::array<SettingField, 4> kFields{{
    {"İzin Verilen &Basınç Kaybı :", "İzin Verilen Basınç Kaybı", "bar", "PermittedLoss"},
    {"&Ana Hatta Hız Sınırı :", "Ana Hatta Hız Sınırı", "m/s", "MainVelocityLimit"},
    {"&Dağıtım Hattında Hız Sınırı :", "Dağıtım Hattında Hız Sınırı", "m/s", "DistributionVelocityLimit"},
    {"Bağ&lantı Hattında Hız Sınırı :", "Bağlantı Hattında Hız Sınırı", "m/s", "ConnectionVelocityLimit"},
}};

// The line conditions, with the range a project file takes them in.
struct ConditionField {
    const char* Caption;
    const char* Name;
    const char* Unit;
    const char* ObjectName;
    double Least, Most;
};

const std::array<ConditionField, 2> kConditionFields{{
    {"Ra&kım :", "Rakım", "m", "Altitude", -500.0, 9000.0},
    {"Hattaki Hava &Sıcaklığı :", "Hattaki Hava Sıcaklığı", "°C", "Temperature", -60.0, 200.0},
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
    // The method, and the conditions only Darcy–Weisbach reckons with.
    const int methodRow = static_cast<int>(kFields.size());
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("Method"));
    for (Method method : {Method::Relation, Method::DarcyWeisbach}) method_->addItem(MethodName(method));
    QLabel* methodCaption = PlainCaption(QStringLiteral("Hesap &Yöntemi :"), *this);
    methodCaption->setBuddy(method_);
    grid->addWidget(methodCaption, methodRow, 0);
    grid->addWidget(method_, methodRow, 1, 1, 2);
    for (std::size_t i = 0; i < kConditionFields.size(); ++i) {
        const int row = methodRow + 1 + static_cast<int>(i);
        QLabel* caption = PlainCaption(QString::fromUtf8(kConditionFields[i].Caption), *this);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(kConditionFields[i].ObjectName));
        ShowPastedBreaksAsBlanks(*field);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(PlainCaption(QString::fromUtf8(kConditionFields[i].Unit), *this), row, 2);
        conditions_[i] = field;
    }
    const auto enableConditions = [this] {
        for (QLineEdit* field : conditions_) field->setEnabled(method_->currentIndex() == 1);
    };
    connect(method_, &QComboBox::currentIndexChanged, this, enableConditions);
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
    enableConditions();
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
    method_->setCurrentIndex(static_cast<int>(settings.LossMethod));
    conditions_[0]->setText(ShortestFixedText(settings.Altitude, QLocale()));
    conditions_[1]->setText(ShortestFixedText(settings.Temperature, QLocale()));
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
    std::array<double, 2> conditions{};
    for (std::size_t i = 0; i < conditions_.size(); ++i) {
        QLineEdit& field = *conditions_[i];
        const ConditionField& about = kConditionFields[i];
        const QString name = QString::fromUtf8(about.Name);
        try {
            conditions[i] = ReadNumber(field.text().toStdString());
        } catch (const RuntimeError& error) {
            present_(*this, ShownError{static_cast<int>(error.Number()), ComposeErrorMessage(error, name, field.text())});
            field.setFocus(Qt::OtherFocusReason);
            field.selectAll();
            return;
        }
        if (!(conditions[i] >= about.Least && conditions[i] <= about.Most)) {
            present_(*this, ShownError{0, QStringLiteral("%1 %2 ile %3 %4 arasında olmalı.")
                                              .arg(name, ShortestFixedText(about.Least, QLocale()),
                                                   ShortestFixedText(about.Most, QLocale()), QString::fromUtf8(about.Unit))});
            field.setFocus(Qt::OtherFocusReason);
            field.selectAll();
            return;
        }
    }
    chosen_ = Settings{values[0], values[1], values[2], values[3]};
    chosen_.LossMethod = static_cast<Method>(method_->currentIndex());
    chosen_.Altitude = conditions[0];
    chosen_.Temperature = conditions[1];
    QDialog::done(result);
}

std::optional<Settings> AskSettings(QWidget& parent, const Settings& settings, std::span<const Network> networks,
                                    const MessagePresenter& present) {
    SettingsDialog dialog(settings, networks, present, &parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace tesmiran
