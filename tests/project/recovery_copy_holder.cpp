// Not a test: a program that keeps a recovery copy of the worked example, as a project window with unsaved
// changes does, until it is killed. recovery_copy_test runs it, to leave a copy as a crash would.
//   recovery_copy_holder FOLDER

#include <QCoreApplication>
#include <cstdio>

#include "project/recovery_copy.h"
#include "tests/project/worked_example.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    tesmiran::RecoveryCopy copy(QString::fromLocal8Bit(argv[1]));
    if (copy.Write(tesmiran::WorkedExampleProject(), QStringLiteral("/plant/Fabrika.tesmiran"))) return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
