#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QWidget>

namespace tesmiran {

// Gives every widget of the class `Widget` the accessible interface `Interface` (constructed from the
// widget), in place of the one Qt would choose. Installed once, on the first call.
template <typename Widget, typename Interface>
void UseAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String(Widget::staticMetaObject.className()) && object->isWidgetType()) {
                return new Interface(static_cast<QWidget*>(object));
            }
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace tesmiran
