#include "app/missing_display.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tesmiran {
namespace {

struct HeldMessage {
    QString Category;
    QString Text;
    QString Formatted;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* heldMessages = nullptr;

// Whether Qt said that it could not reach the display of its window system (X11 or Wayland), rather than
// that the platform does not exist or its plugin cannot start.
bool DisplayUnreachable(const QList<HeldMessage>& held) {
    return std::any_of(held.begin(), held.end(), [](const HeldMessage& message) {
        return (message.Category == QLatin1String("qt.qpa.xcb") &&
                message.Text.startsWith(QLatin1String("could not connect to display"))) ||
               (message.Category.startsWith(QLatin1String("qt.qpa.wayland")) &&
                message.Text.contains(QLatin1String("wl_display")));
    });
}

// Qt's own reason in one line: what it said about the platform plugin, and the platforms there are, which
// its closing message lists after a general sentence about reinstalling.
QString PlatformFailure(const QList<HeldMessage>& held, const QString& fatal) {
    QStringList reasons;
    for (const HeldMessage& message : held) {
        if (message.Category.startsWith(QLatin1String("qt.qpa"))) reasons << message.Text.simplified();
    }
    const qsizetype available = fatal.indexOf(QLatin1String("Available platform plugins are:"));
    reasons << (available >= 0 ? fatal.mid(available) : fatal).simplified();
    return QStringLiteral("tesmiran: Pencere sistemi başlatılamadı: ") + reasons.join(QStringLiteral("; "));
}

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // A fatal error while the application object is made is a window system that cannot be used; the
        // process cannot go on. No clean-up: Qt is half made.
        if (DisplayUnreachable(*heldMessages)) {
            std::fputs("tesmiran: Grafik ekran bulunamadı: pencere açılamıyor "
                       "(DISPLAY ya da WAYLAND_DISPLAY ayarlı değil ya da ekrana bağlanılamadı).\n",
                       stderr);
        } else {
            std::fprintf(stderr, "%s\n", qUtf8Printable(PlatformFailure(*heldMessages, text)));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages->append({QString::fromUtf8(context.category ? context.category : ""), text,
                          qFormatLogMessage(type, context, text)});
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]) {
    QList<HeldMessage> held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(HoldOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    for (const HeldMessage& message : std::as_const(held)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message.Formatted));
    }
    return application;
}

}  // namespace tesmiran
