// A bare Qt window for comparison: the given size, holding one control of each kind the program's window
// uses (label, line edit, editable combo box, group box, button), and nothing else.
//   bare_window WIDTH HEIGHT

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int width = arguments.size() > 2 ? arguments[1].toInt() : 437;
    const int height = arguments.size() > 2 ? arguments[2].toInt() : 167;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* label = new QLabel(QStringLiteral("Label"), &window);
    label->setGeometry(10, 10, 100, 20);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(120, 10, 60, 25);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setGeometry(120, 45, 80, 25);
    auto* group = new QGroupBox(QStringLiteral("Group"), &window);
    group->setGeometry(220, 10, 150, 60);
    auto* button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(220, 80, 100, 25);
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
