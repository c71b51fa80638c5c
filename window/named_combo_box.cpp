/*
 * Changes what assistive technology is told about a QComboBox: the name comes from the widget or
 * its caption, and the text becomes the value. KeepComboBoxNames pairs the class with QComboBox,
 * and Qt's accessibility then asks it for texts, children, state and actions. It keeps no copy of
 * the text or state; both are read from the live combo box when asked for.
 */
#include "window/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>

#include "window/accessible_interface.h"

namespace tesmiran {
namespace {

class AccessibleNamedComboBox : public QAccessibleWidget {
public:
    explicit AccessibleNamedComboBox(QWidget* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        // Objects connected to activated(int) are then reported as controlled by this combo box.
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    // The cast is unchecked; it holds because KeepComboBoxNames pairs this class with QComboBox.
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    QString Value() const { return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText(); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: {
                // The accessible name, else the caption that is its buddy, else (no caption) its text.
                const QString name = QAccessibleWidget::text(QAccessible::Name);
                return name.isEmpty() ? Value() : name;
            }
            case QAccessible::Value: return Value();
            case QAccessible::Accelerator: {
                const QString key = QAccessibleWidget::text(QAccessible::Accelerator);
                // Without an access key of its own or from its caption, the combo box gives the
                // Down key.
                return key.isEmpty() ? QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText) : key;
            }
            default: return QAccessibleWidget::text(kind);
        }
    }

    // The list, and the text field of an editable one, as Qt's own interface gives them.
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }

    // The indices must agree with childCount and indexOfChild: 0 is the list, 1 the text field,
    // which exists only while the combo box is editable; other indices give null.
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->isEditable()) return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        if (child->object() == Combo()->view()) return 0;
        if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) return 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override {
        // The text field of an editable combo box never has the focus itself, but is where the typing goes.
        return Combo()->isEditable() ? child(1) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view() != nullptr && Combo()->view()->isVisible();
        state.editable = Combo()->isEditable();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    // Both actions do the same: they open a closed list and close an open one, by the same
    // visibility test that state() uses for `expanded`. Other action names are ignored.
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (Combo()->view() != nullptr && Combo()->view()->isVisible()) {
                Combo()->hidePopup();
            } else {
                Combo()->showPopup();
            }
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

}  // namespace

void KeepComboBoxNames() { UseAccessibleInterface<QComboBox, AccessibleNamedComboBox>(); }

}  // namespace tesmiran
