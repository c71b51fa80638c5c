#include "app/missing_display.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tesmiran {
namespace {

QtMessageHandler previousHandler = nullptr;
QStringList* heldMessages = nullptr;

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal error while the application object is made is a window system that cannot be
        // used; the process cannot go on. No clean-up: Qt is half made.
        std::fputs("tesmiran: Grafik ekran bulunamadı: pencere açılamıyor "
                   "(DISPLAY ya da WAYLAND_DISPLAY ayarlı değil ya da ekrana bağlanılamadı).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages->append(qFormatLogMessage(type, context, text));
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]) {
    QStringList held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(HoldOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    for (const QString& message : std::as_const(held)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    return application;
}

}  // namespace tesmiran
