// Runs one test class of the window, named as the first argument (all of them without one); the other
// arguments go to Qt Test.

#include <QApplication>
#include <QtTest>
#include <memory>
#include <vector>

#include "form1_behaviour_test.h"
#include "form1_layout_test.h"
#include "form1_stress_test.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    std::vector<std::unique_ptr<QObject>> tests;
    tests.push_back(std::make_unique<tesmiran::Form1LayoutTest>());
    tests.push_back(std::make_unique<tesmiran::Form1BehaviourTest>());
    tests.push_back(std::make_unique<tesmiran::Form1StressTest>());

    const char* chosen = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    std::vector<char*> qtArguments{argv[0]};
    for (int i = chosen != nullptr ? 2 : 1; i < argc; ++i) qtArguments.push_back(argv[i]);

    int failures = 0;
    bool ran = false;
    for (const auto& test : tests) {
        QByteArray name(test->metaObject()->className());
        name = name.mid(name.lastIndexOf(':') + 1);  // without the namespace
        if (chosen != nullptr && name != chosen) continue;
        ran = true;
        failures += QTest::qExec(test.get(), static_cast<int>(qtArguments.size()), qtArguments.data());
    }
    if (!ran) {
        qCritical("No test class named %s", chosen);
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
