#include "app/command_line.h"

#include <QChar>
#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <cstddef>

namespace tesmiran {
namespace {

// Qt's own options, which QApplication takes from the arguments when it starts (QGuiApplication, QApplication,
// the platform plugins), each with one leading dash or two: those followed by a value, those that may carry
// it as -name=value instead, and those that stand alone.
constexpr std::array kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "geometry", "title", "icon", "session", "style", "stylesheet", "display", "name", "visual", "qmljsdebugger",
};
constexpr std::array kQtOptionsWithEqualsValue{"style", "stylesheet", "qmljsdebugger"};
constexpr std::array kQtOptionsAlone{"reverse", "testability", "widgetcount", "nograb", "dograb"};

template <std::size_t N>
bool IsOneOf(QStringView name, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(), [name](const char* option) { return name == QLatin1StringView(option); });
}

// The argument as it can stand in one line: a control character (a line break inside a quoted argument)
// would break the line or hide what follows it.
QString OnOneLine(QString argument) {
    for (QChar& c : argument) {
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    }
    return argument;
}

CommandLine Refused(const QString& what, const QString& argument) {
    return {CommandLineRequest::Refuse, QStringLiteral("tesmiran: %1 “%2”; kullanım için: tesmiran --help")
                                            .arg(what, OnOneLine(argument))};
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1StringView("-h") || argument == QLatin1StringView("--help") ||
            argument == QLatin1StringView("-?")) {
            help = true;
            continue;
        }
        if (argument == QLatin1StringView("-v") || argument == QLatin1StringView("--version")) {
            version = true;
            continue;
        }
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            return Refused(QStringLiteral("beklenmeyen argüman"), argument);
        }
        const QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals > 0 && IsOneOf(name.left(equals), kQtOptionsWithEqualsValue)) continue;
        if (IsOneOf(name, kQtOptionsAlone)) continue;
        if (IsOneOf(name, kQtOptionsWithValue)) {
            if (i + 1 == arguments.size()) return Refused(QStringLiteral("değeri eksik seçenek"), argument);
            ++i;
            continue;
        }
        return Refused(QStringLiteral("bilinmeyen seçenek"), argument);
    }
    if (help) return {CommandLineRequest::ShowHelp, {}};
    if (version) return {CommandLineRequest::ShowVersion, {}};
    return {};
}

QString UsageText() {
    return QStringLiteral(
        "Kullanım: tesmiran [seçenek]\n"
        "\n"
        "Basınçlı hava hattında basınç kaybını 0,1 bar ile sınırlayan en küçük boru iç çapını ve\n"
        "seçilecek standart boru ölçüsünü hesaplar. Serbest hava debisi, efektif boru uzunluğu ve\n"
        "giriş basıncı pencerede girilir; \"Hesapla\" düğmesi sonucu gösterir.\n"
        "\n"
        "Seçenekler:\n"
        "  -h, --help       Bu yardımı gösterir.\n"
        "  -v, --version    Programın sürümünü gösterir.\n"
        "\n"
        "Qt'nin kendi seçenekleri de geçerlidir, örneğin -platform offscreen ya da -style fusion.\n");
}

}  // namespace tesmiran
