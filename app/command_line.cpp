#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tesmiran {

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    // Qt's options are unknown to this parser; parse() reports them but still reads the rest, and Qt takes
    // them from the arguments when the application starts.
    parser.parse(arguments);
    if (parser.isSet(help)) return CommandLineRequest::ShowHelp;
    if (parser.isSet(version)) return CommandLineRequest::ShowVersion;
    return CommandLineRequest::OpenWindow;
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
