// The reading of the command line, without starting the program: each form and what it asks for, and every
// argument it refuses with the one line that names it.

#include <QtTest>

#include "app/command_line.h"

// Lets a QVariant carry the request through the data table. The macro specialises a Qt template,
// so it stands at global scope with the type's full name.
Q_DECLARE_METATYPE(tesmiran::CommandLineRequest)

namespace tesmiran {

// QtTest runs each test slot once for every row made by the slot of the same name ending in _data.
// One pair covers the lines that are accepted, the other those that are refused.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void eachFormAsksForItsRequest_data();
    void eachFormAsksForItsRequest();
    void whatItCannotTakeIsRefusedByName_data();
    void whatItCannotTakeIsRefusedByName();
};

// Each row streams its values in the order of the columns: arguments, request, project, output. An
// empty path means that none is expected.
void CommandLineTest::eachFormAsksForItsRequest_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<CommandLineRequest>("request");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("output");
    using R = CommandLineRequest;
    const QString project = QStringLiteral("Fabrika.tesmiran");
    QTest::newRow("nothing: the window") << QStringList{} << R::OpenWindow << "" << "";
    // "offscreen" is the value of -platform and must not be taken for a project.
    QTest::newRow("a Qt option: the window") << QStringList{"-platform", "offscreen"} << R::OpenWindow << "" << "";
    QTest::newRow("a project") << QStringList{project} << R::OpenProject << project << "";
    // "fusion" goes with -style, so the path after it is the project, although it lacks the
    // .tesmiran ending.
    QTest::newRow("a project of any name, after a Qt option's value")
        << QStringList{"-style", "fusion", "/home/ayse/proje"} << R::OpenProject << "/home/ayse/proje" << "";
    QTest::newRow("a project whose name begins with a dash, after --") << QStringList{"--", "-eski"} << R::OpenProject
                                                                       << "-eski" << "";
    // An empty output path with ExportCsv stands for the standard output; the "-" of the next row
    // must come out the same way.
    QTest::newRow("--csv to the standard output") << QStringList{"--csv", project} << R::ExportCsv << project << "";
    QTest::newRow("--csv to the standard output, named -") << QStringList{"--csv", project, "-"} << R::ExportCsv
                                                           << project << "";
    QTest::newRow("--csv to a file") << QStringList{"--csv", project, "tablo.csv"} << R::ExportCsv << project
                                     << "tablo.csv";
    // The option may follow its files; what counts is the order of the files, project first and
    // output second.
    QTest::newRow("--csv after its files") << QStringList{project, "tablo.csv", "--csv"} << R::ExportCsv << project
                                           << "tablo.csv";
    QTest::newRow("--pdf") << QStringList{"--pdf", project, "rapor.pdf"} << R::ExportPdf << project << "rapor.pdf";
    QTest::newRow("--pdf with Qt's options between") << QStringList{"--pdf", "-platform", "offscreen", project, "rapor.pdf"}
                                                     << R::ExportPdf << project << "rapor.pdf";
    // A request for help or the version wins over the rest, and the project given with it is
    // dropped: both paths are expected empty.
    QTest::newRow("--help with a project") << QStringList{project, "--help"} << R::ShowHelp << "" << "";
    QTest::newRow("--version with --csv") << QStringList{"--csv", project, "--version"} << R::ShowVersion << "" << "";
    // Help wins even when --version comes first.
    QTest::newRow("--help before --version") << QStringList{"--version", "-h"} << R::ShowHelp << "" << "";
}

void CommandLineTest::eachFormAsksForItsRequest() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QFETCH(QString, project);
    QFETCH(QString, output);
    // The program's name goes in front, as in a real argument list; the rows leave it out.
    const CommandLine read = ReadCommandLine(QStringList{QStringLiteral("tesmiran")} + arguments);
    // Checked first, so that a row refused by mistake fails with the text of the refusal and not
    // just with a differing request.
    QVERIFY2(read.Refusal.isEmpty(), qPrintable(read.Refusal));
    QCOMPARE(read.Request, request);
    QCOMPARE(read.ProjectPath, project);
    QCOMPARE(read.OutputPath, output);
}

void CommandLineTest::whatItCannotTakeIsRefusedByName_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    const QString project = QStringLiteral("Fabrika.tesmiran");
    // Builds the whole expected line from the reason and the argument: "bilinmeyen seçenek" and
    // "--bogus" give tesmiran: bilinmeyen seçenek “--bogus”; kullanım için: tesmiran --help. Both
    // are put in by one call of arg, so a percent sign in an argument would not be taken for a
    // placeholder.
    const auto line = [](const char* what, const char* argument) {
        return QStringLiteral("tesmiran: %1 “%2”; kullanım için: tesmiran --help")
            .arg(QString::fromUtf8(what), QString::fromUtf8(argument));
    };
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << line("bilinmeyen seçenek", "--bogus");
    // --help wins over valid arguments only: a misspelt option beside it is still refused.
    QTest::newRow("an unknown option after --help")
        << QStringList{"--help", "--csvv"} << line("bilinmeyen seçenek", "--csvv");
    QTest::newRow("a Qt option without its value") << QStringList{"-platform"} << line("değeri eksik seçenek", "-platform");
    QTest::newRow("two projects") << QStringList{project, "stray"} << line("beklenmeyen argüman", "stray");
    // The second file is the one named, and --version does not excuse it.
    QTest::newRow("two projects, with --version") << QStringList{"--version", project, "stray"}
                                                  << line("beklenmeyen argüman", "stray");
    QTest::newRow("an empty argument") << QStringList{""} << line("boş argüman", "");
    QTest::newRow("the standard input as a project") << QStringList{"-"} << line("proje dosyası olamayacak argüman", "-");
    // With no file to name, the refusal names the option that lacks it.
    QTest::newRow("--csv without a project") << QStringList{"--csv"} << line("dosyası eksik seçenek", "--csv");
    // The project and one output are all that --csv takes, so the third file is named.
    QTest::newRow("--csv with three files") << QStringList{"--csv", project, "a.csv", "b.csv"}
                                            << line("beklenmeyen argüman", "b.csv");
    QTest::newRow("--csv from the standard input")
        << QStringList{"--csv", "-"} << line("proje dosyası olamayacak argüman", "-");
    // The output is not the project being exported, and its ending is in capitals: the ending
    // alone, in either case, is enough for the refusal.
    QTest::newRow("--csv over a project file, which it would lose")
        << QStringList{"--csv", project, "Yedek.TESMIRAN"} << line("proje dosyasının üzerine yazılmaz", "Yedek.TESMIRAN");
    // Unlike --csv, which falls back to the standard output, --pdf needs its second file.
    QTest::newRow("--pdf without its report") << QStringList{"--pdf", project} << line("dosyası eksik seçenek", "--pdf");
    QTest::newRow("--pdf to the standard output")
        << QStringList{"--pdf", project, "-"} << line("PDF için geçersiz çıktı", "-");
    QTest::newRow("--pdf over a project file") << QStringList{"--pdf", project, project}
                                               << line("proje dosyasının üzerine yazılmaz", "Fabrika.tesmiran");
    // The option named is the later one, which clashes with the one already given.
    QTest::newRow("--csv and --pdf")
        << QStringList{"--csv", project, "--pdf"} << line("birlikte verilemeyen seçenek", "--pdf");
    QTest::newRow("--csv twice") << QStringList{"--csv", "--csv", project} << line("birlikte verilemeyen seçenek", "--csv");
    // A line break in an argument would break the one line.
    QTest::newRow("a line break in an option") << QStringList{"--a\nb"} << line("bilinmeyen seçenek", "--a\uFFFDb");
}

void CommandLineTest::whatItCannotTakeIsRefusedByName() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const CommandLine read = ReadCommandLine(QStringList{QStringLiteral("tesmiran")} + arguments);
    // Both are compared, the refusal as a whole line, so a change in its wording fails here as
    // well as a wrong argument.
    QCOMPARE(read.Request, CommandLineRequest::Refuse);
    QCOMPARE(read.Refusal, refusal);
}

}  // namespace tesmiran

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tesmiran::CommandLineTest)
#include "command_line_test.moc"
