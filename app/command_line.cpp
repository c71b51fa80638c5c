/*
 * Turns the arguments into one request, or into a refusal with its message. ReadCommandLine walks
 * them once, sorting them into files, flags and one export option and stepping over what belongs
 * to Qt. Only then, with the files known, does it choose the request, leaving the file rules of
 * --csv and --pdf to Export. A refusal wins over help, and help over version. Only the strings are
 * looked at here, not whether a file exists.
 */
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
// Compared with the text before "=" alone: -style=fusion passes, while -platform=offscreen is
// refused as unknown.
constexpr std::array kQtOptionsWithEqualsValue{"style", "stylesheet", "qmljsdebugger"};
constexpr std::array kQtOptionsAlone{"reverse", "testability", "widgetcount", "nograb", "dograb"};

template <std::size_t N>
bool IsOneOf(QStringView name, const std::array<const char*, N>& names) {
    // The whole name must match, case included, so "Style" or "styl" is not found.
    return std::any_of(names.begin(), names.end(), [name](const char* option) { return name == QLatin1StringView(option); });
}

// The argument goes through OnOneLine, so that the refusal stays one line whatever was typed.
CommandLine Refused(const QString& what, const QString& argument) {
    return {CommandLineRequest::Refuse,
            QStringLiteral("tesmiran: %1 “%2”; kullanım için: tesmiran --help").arg(what, OnOneLine(argument)), {}, {}};
}

// Judged by the ending alone, in either case: "A.TESMIRAN" counts, whether or not such a file
// exists.
bool IsProjectFile(const QString& path) { return path.endsWith(QLatin1StringView(".tesmiran"), Qt::CaseInsensitive); }

// The request of --csv or --pdf (`option`) from the files given with it.
CommandLine Export(const QString& option, const QStringList& files) {
    const bool csv = option == QLatin1StringView("--csv");
    const qsizetype most = 2;
    // --csv takes one or two files, --pdf exactly two.
    const qsizetype least = csv ? 1 : 2;
    // Index 2 is the first file too many: of "a b c d", c is named.
    if (files.size() > most) return Refused(QStringLiteral("beklenmeyen argüman"), files[most]);
    if (files.size() < least) return Refused(QStringLiteral("dosyası eksik seçenek"), option);
    if (files[0] == QLatin1StringView("-")) return Refused(QStringLiteral("proje dosyası olamayacak argüman"), files[0]);
    // value() gives an empty string where --csv came with one file; files[1] would be out of range
    // there.
    QString output = files.value(1);
    if (IsProjectFile(output)) return Refused(QStringLiteral("proje dosyasının üzerine yazılmaz"), output);
    if (output == QLatin1StringView("-")) {
        if (!csv) return Refused(QStringLiteral("PDF için geçersiz çıktı"), output);
        // "-" and a table left out become the same empty path, which stands for the standard
        // output.
        output.clear();
    }
    return {csv ? CommandLineRequest::ExportCsv : CommandLineRequest::ExportPdf, {}, files[0], output};
}

}  // namespace

QString OnOneLine(QString text) {
    for (QChar& c : text) {
        // Replaced one for one, so the length stays; tabs and escape characters count as well as
        // line breaks.
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    }
    return text;
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    bool help = false;
    bool version = false;
    QString exportOption;  // --csv or --pdf, when given
    QStringList files;
    bool onlyFiles = false;  // after "--"
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Tested before onlyFiles, so an empty argument is refused after "--" too.
        if (argument.isEmpty()) return Refused(QStringLiteral("boş argüman"), argument);
        // "-" is only collected here, as its place among the files decides later whether it is
        // allowed. After "--" even "--csv" is a file name.
        if (onlyFiles || argument == QLatin1StringView("-") || !argument.startsWith(QLatin1Char('-'))) {
            files << argument;
            continue;
        }
        if (argument == QLatin1StringView("--")) {
            onlyFiles = true;
            continue;
        }
        if (argument == QLatin1StringView("-h") || argument == QLatin1StringView("--help") ||
            argument == QLatin1StringView("-?")) {
            // Only noted: the loop goes on, so that an unknown option after --help is still
            // refused.
            help = true;
            continue;
        }
        if (argument == QLatin1StringView("-v") || argument == QLatin1StringView("--version")) {
            version = true;
            continue;
        }
        if (argument == QLatin1StringView("--csv") || argument == QLatin1StringView("--pdf")) {
            // One test covers both --csv with --pdf and the same option twice.
            if (!exportOption.isEmpty()) return Refused(QStringLiteral("birlikte verilemeyen seçenek"), argument);
            exportOption = argument;
            continue;
        }
        // Takes off two dashes at most: "-style" and "--style" both give "style", but "---style"
        // leaves "-style", which is refused.
        const QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // The option carries its value in the same argument, so nothing more is skipped. Above 0
        // means that there is a name before the "=".
        if (equals > 0 && IsOneOf(name.left(equals), kQtOptionsWithEqualsValue)) continue;
        if (IsOneOf(name, kQtOptionsAlone)) continue;
        if (IsOneOf(name, kQtOptionsWithValue)) {
            if (i + 1 == arguments.size()) return Refused(QStringLiteral("değeri eksik seçenek"), argument);
            // The value is passed over unread, whatever it looks like: in "-title --help" the
            // second argument is the title, not a call for help.
            ++i;
            continue;
        }
        return Refused(QStringLiteral("bilinmeyen seçenek"), argument);
    }
    // Starts as OpenWindow, which stands when neither a file nor an export option was given.
    CommandLine request;
    if (!exportOption.isEmpty()) {
        request = Export(exportOption, files);
    } else if (files.size() > 1) {
        return Refused(QStringLiteral("beklenmeyen argüman"), files[1]);
    } else if (files.size() == 1) {
        if (files[0] == QLatin1StringView("-")) return Refused(QStringLiteral("proje dosyası olamayacak argüman"), files[0]);
        request = {CommandLineRequest::OpenProject, {}, files[0], {}};
    }
    // Must come before help: "--csv --help" has no project file, so Export refuses it and that
    // refusal is returned, not the help.
    if (request.Request == CommandLineRequest::Refuse) return request;
    if (help) return {CommandLineRequest::ShowHelp, {}, {}, {}};
    if (version) return {CommandLineRequest::ShowVersion, {}, {}, {}};
    return request;
}

QString UsageText() {
    // Written by hand, so a change to the options accepted above has to be repeated here. The text
    // brings its own last line break.
    return QStringLiteral(
        "Kullanım: tesmiran [seçenek]\n"
        "          tesmiran PROJE.tesmiran\n"
        "          tesmiran --csv PROJE.tesmiran [TABLO.csv]\n"
        "          tesmiran --pdf PROJE.tesmiran RAPOR.pdf\n"
        "\n"
        "Basınçlı hava hattında basınç kaybını 0,1 bar ile sınırlayan en küçük boru iç çapını ve\n"
        "seçilecek standart boru ölçüsünü hesaplar. Serbest hava debisi, efektif boru uzunluğu ve\n"
        "giriş basıncı pencerede girilir; \"Hesapla\" düğmesi sonucu gösterir. Bir proje dosyası\n"
        "verilirse program onu proje penceresinde açar.\n"
        "\n"
        "Seçenekler:\n"
        "  -h, --help       Bu yardımı gösterir.\n"
        "  -v, --version    Programın sürümünü gösterir.\n"
        "  --csv PROJE [TABLO]\n"
        "                   Projenin sonuç tablosunu CSV olarak TABLO dosyasına yazar; TABLO\n"
        "                   verilmezse ya da \"-\" ise standart çıktıya. Pencere açmaz, grafik ekran\n"
        "                   gerekmez. Ondalık ayırıcısı virgül olan bir dilde (Türkçe) alanlar \";\"\n"
        "                   ile ayrılır ve sayılarda virgül vardır, başka dillerde \",\" ve nokta.\n"
        "  --pdf PROJE RAPOR\n"
        "                   Projenin raporunu PDF olarak RAPOR dosyasına yazar.\n"
        "  --               Bundan sonraki her argüman bir dosyadır.\n"
        "\n"
        "Qt'nin kendi seçenekleri de geçerlidir, örneğin -platform offscreen ya da -style fusion.\n"
        "\n"
        "Çıkış durumu: 0 yapıldı; 1 bir dosya okunamadı ya da yazılamadı; 2 komut satırı hatalı.\n");
}

}  // namespace tesmiran
