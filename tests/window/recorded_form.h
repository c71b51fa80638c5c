#pragma once

// The window under test, with a recorder in place of the message box, and its controls by name.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <vector>

#include "window/main_window.h"

namespace tesmiran {

class RecordedForm {
public:
    RecordedForm() {
        form.SetErrorPresenter([this](QWidget&, const ShownError& error) { errors.push_back(error); });
    }

    QLineEdit* Text(const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QComboBox* Combo() { return form.findChild<QComboBox*>(QStringLiteral("Combo2")); }
    QPushButton* Button() { return form.findChild<QPushButton*>(QStringLiteral("Command1")); }
    QLabel* Label(const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }
    QString Diameter() { return Label("Label10")->text(); }
    QString Size() { return Label("Label7")->text(); }
    // Of "Seçilen Boruda": the four figures and the note under them.
    QStringList ChosenPipe() {
        QStringList shown;
        for (const char* name : {"InnerDiameterValue", "PressureLossValue", "OutletPressureValue",
                                 "AirVelocityValue", "ChosenPipeNote"}) {
            shown << Label(name)->text();
        }
        return shown;
    }

    void Enter(const QString& flow, const QString& length, const QString& pressure) {
        Text("Text1")->setText(flow);
        Text("Text2")->setText(length);
        Combo()->setEditText(pressure);
    }
    void Press() { Button()->click(); }

    Form1 form;
    std::vector<ShownError> errors;
};

// The widget that has the keyboard focus, the combo box itself where its text field has it.
inline QWidget* FocusedInput() {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr) {
        focused = focused->parentWidget();
    }
    return focused;
}

}  // namespace tesmiran
