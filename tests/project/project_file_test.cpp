// A project's file: the worked example read from its checked-in file and written back to the same bytes,
// every value of a hand-written file kept, numbers written as the shortest text that reads back, every kind of
// bad file refused with the place and what is wrong and nothing changed, names taken as typed ones and said
// so, the largest project that reads written within the limit, and writes that fail or would not read back
// leaving the file that was there as it was; a named pipe written in place.

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "project/pipe_catalogue.h"
#include "project/project_file.h"
#include "sizing/network_sizing.h"
#include "project/results_csv.h"
#include "texts/one_line_text.h"
#include "tests/project/worked_example.h"
#include "tests/written_files.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tesmiran {

class ProjectFileTest : public QObject {
    Q_OBJECT

private slots:
    void theWorkedExampleReadsAsItsProject();
    void aProjectIsWrittenAsTheSameBytesEveryTime();
    void openThenSaveGivesTheSameBytes();
    void aVersion1FileOpensUnchangedAndIsSavedAsVersion2();
    void theKeysOfVersion2ReadBackAsWritten();
    void aHandWrittenFileKeepsEveryValue();
    void numbersAreWrittenAsTheShortestTextThatReadsBack_data();
    void numbersAreWrittenAsTheShortestTextThatReadsBack();
    void aBadFileIsRefusedWithThePlaceAndWhatIsWrong_data();
    void aBadFileIsRefusedWithThePlaceAndWhatIsWrong();
    void aFileThatCannotBeReadSaysWhy_data();
    void aFileThatCannotBeReadSaysWhy();
    void aProjectThatWouldNotReadBackIsNotWritten_data();
    void aProjectThatWouldNotReadBackIsNotWritten();
    void aFailedWriteKeepsTheFileThatWasThere_data();
    void aFailedWriteKeepsTheFileThatWasThere();
    void aNamedPipeIsWrittenInPlace_data();
    void aNamedPipeIsWrittenInPlace();
    void aFileInAnotherEncodingIsToldItsEncoding_data();
    void aFileInAnotherEncodingIsToldItsEncoding();
    void namesAreTakenAsTypedOnesAre_data();
    void namesAreTakenAsTypedOnesAre();
    void aTextThatWouldNotReadBackIsNamed();
    void controlCharactersAreWrittenEscaped();
    void theLargestProjectThatReadsIsWrittenWithinTheLimit();
    void bytesBeyondTheLimitAreRefusedUnread();
};

namespace {

// The build gives the folder as a string literal, which the compiler joins to the file name. The
// tests only read this file; a test that needs to change or replace it works on a copy of its
// bytes.
const QString kFixture = QStringLiteral(TESMIRAN_PROJECT_FIXTURES "/worked_example.tesmiran");

// A file with one network, whose second segment is `segment`: networks[0].segments[1].
QByteArray WithSegment(const QByteArray& segment) {
    // This opening is one line of 132 characters, so `segment` begins in column 133. Rows that
    // expect a column inside it count from there, and any change to this text shifts them. The
    // first segment is valid and stands at index 0, so a message has to name index 1 to be right.
    return R"({"format": "tesmiran-project", "version": 1, "networks": [{"inletPressure": 7, "segments": [)"
           R"({"kind": "main", "straightLength": 10}, )" +
           segment + "]}]}";
}

// A file of `levels` segments, each below the one before, as the second segment of WithSegment.
QByteArray NestedSegments(int levels) {
    QByteArray segment = R"({"kind": "connection", "straightLength": 1, "consumption": 1})";
    // Builds from the inside out: the connection is the first level and each turn puts one more
    // main segment around it. With levels = 3 the loop turns twice and gives main, main,
    // connection. A value of 1 or less gives the connection alone.
    for (int level = 1; level < levels; ++level) {
        segment = R"({"kind": "main", "straightLength": 1, "segments": [)" + segment + "]}";
    }
    return WithSegment(segment);
}

// The place of the deepest of NestedSegments(levels), in words and in the file: the line numbered 2.1.1…1.
QString NestedPlace(int levels) {
    return QStringLiteral("1. şebeke, 2%1. hat (networks[0].segments[1]%2)")
        .arg(QStringLiteral(".1").repeated(levels - 1), QStringLiteral(".segments[0]").repeated(levels - 1));
}

// A project that reads and writes: one network of the segments given.
Project WithSegments(std::vector<Segment> segments) {
    Project project;
    // The pressure is one the reader accepts, so whatever is refused in such a project comes from
    // the segments a test passes in.
    project.Networks.push_back({"Hat", 7.0, std::move(segments)});
    return project;
}

}  // namespace

void ProjectFileTest::theWorkedExampleReadsAsItsProject() {
    const ProjectReading reading = ReadProjectFile(kFixture);
    QVERIFY2(reading.Failure.isEmpty(), qPrintable(reading.Failure));
    // Checked apart from the message, because the next line dereferences the optional, which is
    // undefined when it is empty.
    QVERIFY(reading.Read.has_value());
    QVERIFY(*reading.Read == WorkedExampleProject());
}

void ProjectFileTest::aProjectIsWrittenAsTheSameBytesEveryTime() {
    // The checked-in file was written by hand in the documented shape: the key order, the indentation, "[]".
    const QByteArray written = ProjectJson(WorkedExampleProject());
    // The comparison with the file pins the layout. The second one, on a project built anew, would
    // catch output that depends on anything but the project's values.
    QCOMPARE(written, FileBytes(kFixture));
    QCOMPARE(ProjectJson(WorkedExampleProject()), written);
}

void ProjectFileTest::openThenSaveGivesTheSameBytes() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    const ProjectReading reading = ReadProjectFile(kFixture);
    QVERIFY(reading.Read.has_value());
    // Unlike the test above, this one goes through the disk in both directions, so a byte order
    // mark or a line end changed while writing the file would show too.
    const OutputOutcome outcome = WriteProjectFile(*reading.Read, path);
    QVERIFY2(outcome.Succeeded(), qPrintable(outcome.Message()));
    QCOMPARE(FileBytes(path), FileBytes(kFixture));
}

// A file of version 1 is the same project, sized the same, and is saved as version 2 in the same shape.
void ProjectFileTest::aVersion1FileOpensUnchangedAndIsSavedAsVersion2() {
    QByteArray version1 = FileBytes(kFixture);
    version1.replace("\"version\": 2,", "\"version\": 1,");
    const ProjectReading reading = ReadProjectJson(version1, QStringLiteral("Fabrika.tesmiran"));
    QVERIFY2(reading.Failure.isEmpty(), qPrintable(reading.Failure));
    QVERIFY(*reading.Read == WorkedExampleProject());
    QCOMPARE(SizeNetworks(reading.Read->Networks, reading.Read->Sizing, SeriesOfProject(*reading.Read)),
             SizeNetworks(WorkedExampleProject().Networks, WorkedExampleProject().Sizing,
                          SeriesOfProject(WorkedExampleProject())));
    QCOMPARE(ProjectJson(*reading.Read), FileBytes(kFixture));
}

// Every key of version 2, written and read back to the same project and the same bytes.
void ProjectFileTest::theKeysOfVersion2ReadBackAsWritten() {
    Project project = WorkedExampleProject();
    project.Sizing.LossMethod = Method::DarcyWeisbach;
    project.Sizing.Altitude = 1050;
    project.Sizing.Temperature = 35;
    PipeSeries aluminium;
    aluminium.Id = "alu-x";
    aluminium.Name = "Alüminyum \"X\"";
    aluminium.Material = "alüminyum";
    aluminium.Roughness = 0.0015;
    aluminium.MaxPressure = 13;
    aluminium.Source = "üretici kataloğu, 2026";
    aluminium.Revision = 2;
    aluminium.BarLength = 4;
    aluminium.Sizes = {{"Ø25", 25, 22.2, 0}, {"Ø63", 63, 58.2, 10}};
    project.OwnSeries = {aluminium};
    Network& network = project.Networks.front();
    network.Series = "din2440-galvanised";
    network.Segments.front().Existing = ExistingLine{"2 1/2\" (DN 65)", 0};
    network.Segments.front().Children.front().Series = "alu-x";
    network.Segments.front().Children.back().Existing = ExistingLine{"", 53.1};
    const QByteArray written = ProjectJson(project);
    QVERIFY(written.contains("\"version\": 2,"));
    QVERIFY(written.contains("\"method\": \"darcyWeisbach\""));
    QVERIFY(written.contains("\"existing\": {\n"));
    const ProjectReading reading = ReadProjectJson(written, QStringLiteral("Fabrika.tesmiran"));
    QVERIFY2(reading.Failure.isEmpty(), qPrintable(reading.Failure));
    QVERIFY(*reading.Read == project);
    QCOMPARE(ProjectJson(*reading.Read), written);
}

void ProjectFileTest::aHandWrittenFileKeepsEveryValue() {
    // Every key, in another order than the program writes them, on few lines with CR LF, after a byte order
    // mark, with escapes, and numbers as a person or another program writes them. A tab in a name is a blank,
    // as where one is typed (namesAreTakenAsTypedOnesAre).
    const QByteArray file =
        "\xEF\xBB\xBF{\"networks\": [{\"segments\": [{\"segments\": [], \"fittings\": {\"gateValve\": 999, "
        "\"ballValve\": 1, \"teeBranch\": 2.0, \"teeRun\": 3, \"longRadiusElbow90\": 4, \"elbow45\": 5e0, "
        "\"elbow90\": 6}, \"consumption\": 1e-7, \"straightLength\": 123456.789, \"ring\": true, "
        "\"kind\": \"distribution\", \"name\": \"\\u00c7evre \\\"hattı\\\"\\t1\"}], \"inletPressure\": 0.1, "
        "\"name\": \"Kuzey\"}, {\"inletPressure\": 1.7976931348623157e308}],\r\n"
        " \"velocityLimits\": {\"connection\": 20, \"distribution\": 0.000001, \"main\": 5e-324},\r\n"
        " \"permittedLoss\": 0.30000000000000004,\r\n"
        " \"project\": {\"notes\": \"iki\\r\\nsatır\", \"preparedBy\": \"\", \"line\": \"Bölüm/2\", \"name\": \"Ağ\"},\r\n"
        " \"version\": 1, \"format\": \"tesmiran-project\"}\r\n";
    Project expected;
    expected.Texts = {"Ağ", "Bölüm/2", "", "iki\r\nsatır"};
    expected.Sizing = {0.30000000000000004, 5e-324, 0.000001, 20};
    expected.Networks = {
        {"Kuzey", 0.1,
         {{"Çevre \"hattı\" 1", SegmentKind::Distribution, true, 123456.789, 1e-7, {6, 5, 4, 3, 2, 1, 999}, {}}}},
        {"", 1.7976931348623157e308, {}},
    };
    const ProjectReading reading = ReadProjectJson(file, QStringLiteral("el yazısı.tesmiran"));
    QVERIFY2(reading.Failure.isEmpty(), qPrintable(reading.Failure));
    QVERIFY(*reading.Read == expected);
    // Written and read again: the same values, and then the same bytes.
    const QByteArray written = ProjectJson(*reading.Read);
    const ProjectReading again = ReadProjectJson(written, QStringLiteral("yazılan.tesmiran"));
    QVERIFY2(again.Failure.isEmpty(), qPrintable(again.Failure));
    QVERIFY(*again.Read == expected);
    QCOMPARE(ProjectJson(*again.Read), written);
    // A file that leaves out what may be left out: the defaults.
    const ProjectReading least = ReadProjectJson(
        R"({"format": "tesmiran-project", "version": 1, )"
        R"("networks": [{"inletPressure": 6, "segments": [{"kind": "main", "straightLength": 5}]}]})",
        QStringLiteral("az.tesmiran"));
    QVERIFY2(least.Failure.isEmpty(), qPrintable(least.Failure));
    Project defaults;
    defaults.Networks.push_back({"", 6.0, {{"", SegmentKind::Main, false, 5, 0, {}, {}}}});
    QVERIFY(*least.Read == defaults);
}

// The values travel as the permitted loss of an otherwise empty project. Since the reader refuses
// a loss of 0 or less, a row added here must be above 0.
void ProjectFileTest::numbersAreWrittenAsTheShortestTextThatReadsBack_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // As JavaScript's Number.prototype.toString writes them.
    QTest::newRow("a tenth") << 0.1 << "0.1";
    QTest::newRow("a whole number, without a point") << 60.0 << "60";
    QTest::newRow("a value typed as 2,5") << 2.5 << "2.5";
    QTest::newRow("a third: seventeen digits") << 1.0 / 3.0 << "0.3333333333333333";
    // The sum differs from 0.3 in its last bits and needs all 17 digits: written as 0.3 it would
    // read back as another double.
    QTest::newRow("a sum that is not 0.3") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("many digits before the point") << 123456.789 << "123456.789";
    // The lower bound of fixed notation, from both sides: 0.000001, which is 1e-6, is written out,
    // while 1e-7 takes an exponent, without a padding zero as in 1e-07.
    QTest::newRow("the smallest in fixed notation") << 0.000001 << "0.000001";
    QTest::newRow("below it: an exponent") << 1e-7 << "1e-7";
    QTest::newRow("an exponent with digits") << 1.5e-7 << "1.5e-7";
    // The upper bound in the same way: 1e20 is written out with its 20 zeros and 1e21 takes an
    // exponent, here with a plus sign.
    QTest::newRow("the largest in fixed notation") << 1e20 << "100000000000000000000";
    QTest::newRow("above it: an exponent") << 1e21 << "1e+21";
    QTest::newRow("the largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    QTest::newRow("the smallest double") << std::numeric_limits<double>::denorm_min() << "5e-324";
}

void ProjectFileTest::numbersAreWrittenAsTheShortestTextThatReadsBack() {
    QFETCH(double, value);
    QFETCH(QString, text);
    Project project;
    project.Sizing.PermittedLoss = value;
    const QByteArray written = ProjectJson(project);
    // The line is matched from its line break to the comma after the number, so extra digits fail:
    // 0.10 would not pass for 0.1.
    QVERIFY2(written.contains("\n    \"permittedLoss\": " + text.toLatin1() + ",\n"), written.constData());
    const ProjectReading reading = ReadProjectJson(written, QStringLiteral("sayı.tesmiran"));
    QVERIFY2(reading.Failure.isEmpty(), qPrintable(reading.Failure));
    // QCOMPARE allows doubles a small tolerance, so it is the text check above that pins the exact
    // digits; this one shows that the reader takes them.
    QCOMPARE(reading.Read->Sizing.PermittedLoss, value);
}

void ProjectFileTest::aBadFileIsRefusedWithThePlaceAndWhatIsWrong_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");  // the message's second line
    const QByteArray head = R"({"format": "tesmiran-project", "version": 1, )";
    const QByteArray network = R"("networks": [{"inletPressure": 7, "segments": []}]})";

    // Not JSON: where the reading stopped, in characters from 1 (Qt's reader stops one past the fault).
    QTest::newRow("a comma missing")
        << QByteArray("{\"format\": \"tesmiran-project\", \"version\": 1\n \"networks\": []}")
        << "satır 2, sütun 3: JSON olarak okunamıyor: bir nesne kapanmamış (} ya da , eksik).";
    QTest::newRow("Turkish letters count one column each")
        << QByteArray("{\"format\": \"tesmiran-project\",\n \"project\": {\"name\": \"Çiğdem\" x}}")
        << "satır 2, sütun 32: JSON olarak okunamıyor: bir nesne kapanmamış (} ya da , eksik).";
    QTest::newRow("a text not closed") << QByteArray(R"({"format": "tesmiran-project", "project": {"name": "Fabrika}})")
                                       << "satır 1, sütun 62: JSON olarak okunamıyor: bir metin kapanmamış (\" eksik).";
    QTest::newRow("a number beyond the double range")
        << head + R"("permittedLoss": 1e400, )" + network
        << "satır 1, sütun 68: JSON olarak okunamıyor: geçersiz ya da çok büyük bir sayı.";
    QTest::newRow("after a byte order mark, the same columns")
        << QByteArray("\xEF\xBB\xBF{\"format\": }")
        << "satır 1, sütun 13: JSON olarak okunamıyor: burada bir değer bekleniyor.";
    QTest::newRow("an empty file") << QByteArray() << "dosya boş.";
    QTest::newRow("blanks alone") << QByteArray(" \r\n\t") << "dosya boş.";
    QTest::newRow("too deep for Qt's reader") << NestedSegments(600)
                                              << "satır 1, sütun 26144: JSON olarak okunamıyor: çok derin iç içe.";
    QTest::newRow("more segments than a project may have")
        << head + R"("networks": [{"inletPressure": 7, "segments": [)" +
               QByteArray(R"({"kind": "main", "straightLength": 1}, )").repeated(kMostSegments) +
               R"({"kind": "main", "straightLength": 1}]}]})"
        << "1. şebeke, 100001. hat (networks[0].segments[100000]): bir projede en çok 100.000 hat olabilir.";
    QTest::newRow("more networks than a project may have")
        << head + R"("networks": [)" + QByteArray(R"({"inletPressure": 7}, )").repeated(kMostNetworks) +
               R"({"inletPressure": 7}]})"
        << "1001. şebeke (networks[1000]): bir projede en çok 1.000 şebeke olabilir.";
    // The keys of version 2: not in a file of version 1; an unknown method or series, a size not in its series,
    // a typed bore beyond 1–10000 mm, a project's series under a program's id.
    const QByteArray head2 = R"({"format": "tesmiran-project", "version": 2, )";
    const auto withExisting = [&head2](const QByteArray& existing) {
        return head2 + R"("networks": [{"inletPressure": 7, "segments": [{"kind": "main", "straightLength": 10, "existing": )" +
               existing + "}]}]}";
    };
    QTest::newRow("a key of version 2 in a file of version 1")
        << head + R"("method": "darcyWeisbach", )" + network
        << "method: biçim sürümü 2'nin anahtarı, ama dosya sürüm 1 diyor.";
    QTest::newRow("an unknown method") << head2 + R"("method": "colebrook", )" + network
                                       << "method: “colebrook” bir hesap yöntemi değil: relation ya da darcyWeisbach olmalı.";
    QTest::newRow("an altitude beyond the range") << head2 + R"("altitude": 12000, )" + network
                                                  << "altitude: -500 ile 9000 m arasında olmalı.";
    QTest::newRow("an unknown series")
        << head2 + R"("networks": [{"inletPressure": 7, "series": "alu-x", "segments": []}]})"
        << "1. şebeke (networks[0].series): “alu-x” bilinen bir boru serisi değil.";
    QTest::newRow("a size not in its series") << withExisting(R"x({"size": "2 1/4\" (DN 55)"})x")
        << "networks[0].segments[0].existing.size: “2 1/4\" (DN 55)” hattın boru serisinde (din2440) bir boru değil.";
    QTest::newRow("a typed bore below 1 mm") << withExisting(R"({"innerDiameter": 0.5})")
        << "networks[0].segments[0].existing.innerDiameter: iç çap 1 ile 10000 mm arasında olmalı.";
    QTest::newRow("both a size and a bore") << withExisting(R"x({"size": "2\" (DN 50)", "innerDiameter": 53})x")
        << "1. şebeke, 1. hat (networks[0].segments[0].existing): ya “size” (serideki boru) ya da “innerDiameter” (mm) "
           "yazılmalı, ikisi birden değil.";
    QTest::newRow("a project series under a program's id")
        << head2 + R"("pipeSeries": [{"id": "din2440", "name": "n", "material": "m", "roughness": 0.01, "maxPressure": 0,
               "source": "s", "sizes": [{"name": "a", "outside": 20, "inner": 18}]}], )" + network
        << "pipeSeries[0].id: “din2440” başka bir boru serisinin kimliği.";
    QTest::newRow("more notes than a project may have")
        << head + R"("project": {"notes": ")" + QByteArray(kMostNotesLength + 1, 'n') + "\"}, " + network
        << "projenin notları (project.notes): notlar en çok 100.000 karakter olabilir.";

    // Another program's JSON, or a newer version's.
    QTest::newRow("an array") << QByteArray("[1, 2]") << "bir Tesmiran proje dosyası değil: JSON bir nesne ({…}) değil.";
    QTest::newRow("no format") << QByteArray(R"({"version": 1, "networks": []})")
                               << "bir Tesmiran proje dosyası değil: “format” anahtarı yok.";
    QTest::newRow("another format") << QByteArray(R"({"format": "tesmiran-settings", "version": 1, "networks": []})")
                                    << "dosyanın biçimi (format): “tesmiran-project” olmalı: bir Tesmiran proje dosyası değil.";
    QTest::newRow("a newer version, with a key this one does not know")
        << QByteArray(R"({"format": "tesmiran-project", "version": 3, "compressors": [], "networks": []})")
        << "dosyanın biçim sürümü (version): dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim sürümü 3); bu sürüm en çok 2. sürümü okur.";
    QTest::newRow("version 0") << QByteArray(R"({"format": "tesmiran-project", "version": 0, "networks": []})")
                               << "dosyanın biçim sürümü (version): 1 ya da daha büyük bir tam sayı olmalı.";
    QTest::newRow("version 1.5") << QByteArray(R"({"format": "tesmiran-project", "version": 1.5, "networks": []})")
                                 << "dosyanın biçim sürümü (version): 1 ya da daha büyük bir tam sayı olmalı.";
    QTest::newRow("version as a text") << QByteArray(R"({"format": "tesmiran-project", "version": "1", "networks": []})")
                                       << "dosyanın biçim sürümü (version): bir sayı olmalı, ama bir metin yazılmış.";
    QTest::newRow("no version") << QByteArray(R"({"format": "tesmiran-project", "networks": []})")
                                << "dosyanın biçim sürümü (version): eksik: dosyanın biçim sürümü yazılmalı.";

    // A key not known, or written twice: a value would be dropped without a word.
    QTest::newRow("a mistyped key of a segment")
        << WithSegment(R"({"kind": "main", "straightLenght": 10})")
        << "1. şebeke, 2. hat (networks[0].segments[1].straightLenght): bilinmeyen bir anahtar; burada olabilecekler: name, kind, ring, "
           "straightLength, consumption, fittings, series, existing, segments.";
    QTest::newRow("a mistyped key of the project")
        << head + R"("permitedLoss": 0.2, )" + network
        << "permitedLoss: bilinmeyen bir anahtar; burada olabilecekler: format, version, project, permittedLoss, "
           "velocityLimits, method, altitude, temperature, pipeSeries, networks.";
    QTest::newRow("a fitting this version does not know")
        << WithSegment(R"({"kind": "main", "straightLength": 10, "fittings": {"elbow180": 1}})")
        << "1. şebeke, 2. hattın bağlantı parçaları (networks[0].segments[1].fittings.elbow180): bilinmeyen bir anahtar; burada olabilecekler: elbow90, "
           "elbow45, longRadiusElbow90, teeRun, teeBranch, ballValve, gateValve.";
    QTest::newRow("a key written twice")
        << WithSegment(R"({"kind": "main", "consumption": 2, "straightLength": 10, "consumption": 3})")
        << "satır 1, sütun 190: “consumption” anahtarı aynı nesnede ikinci kez yazılmış.";
    QTest::newRow("a key written twice, once with an escape")
        << head + R"("networks": [], "versio\u006e": 1})"
        << "satır 1, sütun 62: “version” anahtarı aynı nesnede ikinci kez yazılmış.";

    // Values of the wrong type or out of their range.
    QTest::newRow("a negative length") << WithSegment(R"({"kind": "main", "straightLength": -10})")
                                       << "1. şebeke, 2. hattın düz uzunluğu (networks[0].segments[1].straightLength): negatif bir uzunluk olamaz.";
    QTest::newRow("a negative consumption")
        << WithSegment(R"({"kind": "connection", "straightLength": 5, "consumption": -0.5})")
        << "1. şebeke, 2. hattın tüketimi (networks[0].segments[1].consumption): negatif bir tüketim olamaz.";
    QTest::newRow("a length as a text")
        << WithSegment(R"({"kind": "main", "straightLength": "60"})")
        << "1. şebeke, 2. hattın düz uzunluğu (networks[0].segments[1].straightLength): bir sayı olmalı, ama bir metin yazılmış.";
    QTest::newRow("a length of null") << WithSegment(R"({"kind": "main", "straightLength": null})")
                                      << "1. şebeke, 2. hattın düz uzunluğu (networks[0].segments[1].straightLength): bir sayı olmalı, ama null yazılmış.";
    QTest::newRow("no length") << WithSegment(R"({"kind": "main"})")
                               << "1. şebeke, 2. hattın düz uzunluğu (networks[0].segments[1].straightLength): eksik: her hattın düz uzunluğu (m) yazılmalı.";
    QTest::newRow("no kind") << WithSegment(R"({"straightLength": 10})")
                             << "1. şebeke, 2. hattın türü (networks[0].segments[1].kind): eksik: her hattın türü yazılmalı.";
    QTest::newRow("a kind that is none") << WithSegment(R"({"kind": "mian", "straightLength": 10})")
                                         << "1. şebeke, 2. hattın türü (networks[0].segments[1].kind): “mian” bir hat türü değil: main, distribution "
                                            "ya da connection olmalı.";
    QTest::newRow("a kind's name in Turkish") << WithSegment(R"({"kind": "Ana Hat", "straightLength": 10})")
                                              << "1. şebeke, 2. hattın türü (networks[0].segments[1].kind): “Ana Hat” bir hat türü değil: main, "
                                                 "distribution ya da connection olmalı.";
    QTest::newRow("ring as a number") << WithSegment(R"({"kind": "main", "straightLength": 10, "ring": 1})")
                                      << "1. şebeke, 2. hattın halka işareti (networks[0].segments[1].ring): true ya da false olmalı, ama bir sayı yazılmış.";
    QTest::newRow("a count that is not whole")
        << WithSegment(R"({"kind": "main", "straightLength": 10, "fittings": {"teeRun": 2.5}})")
        << "1. şebeke, 2. hattın T Parça, Düz Geçiş adedi (networks[0].segments[1].fittings.teeRun): adet, 0 ile 999 arasında bir tam sayı olmalı.";
    QTest::newRow("a count above 999")
        << WithSegment(R"({"kind": "main", "straightLength": 10, "fittings": {"elbow90": 1000}})")
        << "1. şebeke, 2. hattın 90° Dirsek adedi (networks[0].segments[1].fittings.elbow90): adet, 0 ile 999 arasında bir tam sayı olmalı.";
    QTest::newRow("a negative count")
        << WithSegment(R"({"kind": "main", "straightLength": 10, "fittings": {"ballValve": -1}})")
        << "1. şebeke, 2. hattın Küresel Vana adedi (networks[0].segments[1].fittings.ballValve): adet, 0 ile 999 arasında bir tam sayı olmalı.";
    QTest::newRow("fittings as a list")
        << WithSegment(R"({"kind": "main", "straightLength": 10, "fittings": [4, 2]})")
        << "1. şebeke, 2. hattın bağlantı parçaları (networks[0].segments[1].fittings): bir nesne ({…}) olmalı, ama bir dizi ([…]) yazılmış.";
    QTest::newRow("a segment that is not an object")
        << WithSegment("7") << "1. şebeke, 2. hat (networks[0].segments[1]): bir nesne ({…}) olmalı, ama bir sayı yazılmış.";
    QTest::newRow("segments nested one deeper than the most")
        << NestedSegments(kMostSegmentLevels + 1)
        << NestedPlace(kMostSegmentLevels + 1) + QStringLiteral(": hatlar en çok 64 kat iç içe olabilir.");
    QTest::newRow("an inlet pressure of 0") << head + R"("networks": [{"inletPressure": 0}]})"
                                            << "1. şebekenin giriş basıncı (networks[0].inletPressure): giriş basıncı 0'dan büyük olmalı.";
    QTest::newRow("no inlet pressure") << head + R"("networks": [{"name": "Hat", "segments": []}]})"
                                       << "1. şebekenin giriş basıncı (networks[0].inletPressure): eksik: her şebekenin giriş basıncı (bar) yazılmalı.";
    QTest::newRow("a negative permitted loss") << head + R"("permittedLoss": -0.1, )" + network
                                               << "izin verilen kayıp (permittedLoss): izin verilen kayıp 0'dan büyük olmalı.";
    QTest::newRow("a velocity limit of 0") << head + R"("velocityLimits": {"connection": 0}, )" + network
                                           << "bağlantı hatlarının hız sınırı (velocityLimits.connection): hız sınırı 0'dan büyük olmalı.";
    QTest::newRow("a name as a number") << head + R"("project": {"name": 5}, )" + network
                                        << "projenin adı (project.name): bir metin olmalı, ama bir sayı yazılmış.";
    QTest::newRow("no networks") << head.chopped(2) + "}"
                                 << "şebekelerin listesi (networks): eksik: şebekelerin listesi yazılmalı (boş bir liste [] olabilir).";
    QTest::newRow("networks as an object") << head + R"("networks": {}})"
                                           << "şebekelerin listesi (networks): bir dizi ([…]) olmalı, ama bir nesne ({…}) yazılmış.";
    // What a message shows of the file stays on one line and short.
    QTest::newRow("a long key with a line break")
        << head + "\"ad\\nsoyad" + QByteArray(50, 'x') + "\": 1, " + network
        << QStringLiteral("ad\uFFFDsoyad%1…: bilinmeyen bir anahtar; burada olabilecekler: format, version, project, "
                          "permittedLoss, velocityLimits, method, altitude, temperature, pipeSeries, networks.")
               .arg(QString(40 - 8, QLatin1Char('x')));
}

void ProjectFileTest::aBadFileIsRefusedWithThePlaceAndWhatIsWrong() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    // The row for an empty file writes no bytes, but the file must still exist: a missing one
    // would fail with another message.
    QVERIFY(WriteBytes(path, bytes));
    // The project open when the file is asked for, as a window holds it: a refused reading leaves it be.
    Project open = WorkedExampleProject();
    const ProjectReading reading = ReadProjectFile(path);
    // Taken over only when there is a project, as a caller would do it. A reading that gave a
    // project along with its failure would replace the open one and fail the next check.
    if (reading.Read) open = *reading.Read;
    QVERIFY(open == WorkedExampleProject());
    QVERIFY(!reading.Read.has_value());
    QCOMPARE(reading.Failure, QStringLiteral("Proje dosyası açılamadı: %1\n%2").arg(QDir::toNativeSeparators(path), why));
    // The same from the bytes, and the file as it was, with nothing beside it.
    QCOMPARE(ReadProjectJson(bytes, path).Failure, reading.Failure);
    QCOMPARE(FileBytes(path), bytes);
    // Hidden files are listed too, so a temporary or lock file left by the reading would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Fabrika.tesmiran")});
}

void ProjectFileTest::aFileThatCannotBeReadSaysWhy_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");  // the error number whose words the message ends with, else 0 and
    QTest::addColumn<QString>("why");  // the words of the program
    QTest::newRow("missing") << "missing" << ENOENT << "";
    QTest::newRow("a folder") << "folder" << 0 << "bu bir klasör, dosya değil.";
    QTest::newRow("larger than a project can be, on disk")
        << "large" << 0 << "dosya 1024 MiB'tan büyük: bir proje dosyası bu kadar büyük olmaz.";
#ifdef Q_OS_UNIX
    QTest::newRow("no right to read it") << "unreadable" << EACCES << "";
    QTest::newRow("a named pipe, which could wait for ever")
        << "pipe" << 0 << "düz bir dosya değil (bir aygıt, soket ya da adlandırılmış boru).";
#endif
}

// Each kind is set up under the same path, so the heading is the same for all of them. For
// "missing" nothing is made at all.
void ProjectFileTest::aFileThatCannotBeReadSaysWhy() {
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(QString, why);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    if (kind == QStringLiteral("folder")) QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Fabrika.tesmiran")));
    if (kind == QStringLiteral("large")) {
        QFile file(path);
        // Growing the file by resize sets its length without writing 16 MiB. It holds no JSON
        // either, so the message about the size shows that the size is judged before the contents.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kMostProjectFileBytes + 1024));
    }
#ifdef Q_OS_UNIX
    if (kind == QStringLiteral("unreadable")) {
        // Skipped before anything is written: file rights do not stop root, so the reading would
        // succeed.
        if (geteuid() == 0) QSKIP("root reads a file without read rights");
        QVERIFY(WriteBytes(path, FileBytes(kFixture)));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    // No one writes to this pipe. Opening it for reading in the usual way would wait for a writer,
    // so the reader has to find out what the path is before it opens it.
    if (kind == QStringLiteral("pipe")) QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    const ProjectReading reading = ReadProjectFile(path);
    QVERIFY(!reading.Read.has_value());
    const QString heading = QStringLiteral("Proje dosyası açılamadı: %1\n").arg(QDir::toNativeSeparators(path));
    if (error != 0) {
        QVERIFY2(SaysWhy(reading.Failure, heading, error), qPrintable(reading.Failure));
    } else {
        QCOMPARE(reading.Failure, heading + why);
    }
}

void ProjectFileTest::aProjectThatWouldNotReadBackIsNotWritten_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<QString>("why");
    const Segment header{"Ana hat", SegmentKind::Main, false, 60, 0, {}, {}};
    Segment negative = header;
    negative.StraightLength = -60;
    QTest::newRow("a negative length, which can be typed")
        << WithSegments({header, negative}) << "1. şebeke, 2. hattın düz uzunluğu (networks[0].segments[1].straightLength): negatif bir uzunluk olamaz.";
    Segment manyElbows = header;
    manyElbows.Fittings[0] = kMostOfAFitting + 1;
    QTest::newRow("a count above 999")
        << WithSegments({manyElbows})
        << "1. şebeke, 1. hattın 90° Dirsek adedi (networks[0].segments[0].fittings.elbow90): adet, 0 ile 999 arasında bir tam sayı olmalı.";
    Segment notANumber = header;
    notANumber.Consumption = std::nan("");
    QTest::newRow("a consumption that is not a number, which JSON has no number for")
        << WithSegments({notANumber}) << "1. şebeke, 1. hattın tüketimi (networks[0].segments[0].consumption): bir sayı olmalı, ama null yazılmış.";
    Project noPressure = WithSegments({header});
    noPressure.Networks[0].InletPressure = 0;
    QTest::newRow("an inlet pressure of 0") << noPressure << "1. şebekenin giriş basıncı (networks[0].inletPressure): giriş basıncı 0'dan büyük olmalı.";
    Segment nested = header;
    for (int level = 1; level <= kMostSegmentLevels; ++level) {
        nested = Segment{"Alt", SegmentKind::Main, false, 1, 0, {}, {nested}};
    }
    QTest::newRow("segments nested deeper than the most")
        << WithSegments({nested})
        << QStringLiteral("1. şebeke, 1%1. hat (networks[0].segments[0]%2): hatlar en çok 64 kat iç içe olabilir.")
               .arg(QStringLiteral(".1").repeated(kMostSegmentLevels), QStringLiteral(".segments[0]").repeated(kMostSegmentLevels));
}

void ProjectFileTest::aProjectThatWouldNotReadBackIsNotWritten() {
    QFETCH(Project, project);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    const QByteArray old = FileBytes(kFixture);
    QVERIFY(WriteBytes(path, old));
    // The project is compared by its JSON before and after the write, not by its values: in one
    // row it holds NaN, which is not equal even to itself.
    const QByteArray before = ProjectJson(project);
    const OutputOutcome outcome = WriteProjectFile(project, path);
    QCOMPARE(outcome.Result(), OutputOutcome::Status::Failed);
    QCOMPARE(outcome.Message(), QStringLiteral("Proje kaydedilemedi: %1\n%2").arg(QDir::toNativeSeparators(path), why));
    // The refusal must come before the old file is touched. The old bytes are a valid project, so
    // a user could still open them.
    QCOMPARE(FileBytes(path), old);
    QCOMPARE(ProjectJson(project), before);
}

void ProjectFileTest::aFailedWriteKeepsTheFileThatWasThere_data() {
    QTest::addColumn<bool>("table");  // the results table, else the project file
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("why");  // the error number whose words the message ends with, else 0 and
    QTest::addColumn<QString>("words");  // the program's words
    for (const bool table : {false, true}) {
        const char* what = table ? "the table" : "the project";
        QTest::addRow("%s into a missing folder", what) << table << "missing" << ENOENT << "";
#ifdef Q_OS_UNIX
        // Writes beyond 512 bytes fail as on a full disk (EFBIG instead of ENOSPC), for root too; the
        // last write of all fails, which QSaveFile alone would not tell.
        QTest::addRow("%s on a full disk", what) << table << "full" << EFBIG << "";
        QTest::addRow("%s into a folder without write rights", what) << table << "read-only" << EACCES << "";
        // A name of 250 bytes is one the system takes, but not the temporary file's of 257 beside it.
        QTest::addRow("%s over a name too long for the temporary file", what)
            << table << "long name" << 0 << "dosyanın adı çok uzun: üzerine yazmak için adı en çok 248 bayt olabilir.";
#endif
    }
}

void ProjectFileTest::aFailedWriteKeepsTheFileThatWasThere() {
    QFETCH(bool, table);
    QFETCH(QString, place);
    QFETCH(int, why);
    QFETCH(QString, words);
    QTemporaryDir folder;
    QDir dir(folder.path());
    QVERIFY(dir.mkdir(QStringLiteral("plant")));
    const QString name = place == QStringLiteral("long name") ? QStringLiteral("F").repeated(250) : QStringLiteral("Fabrika");
    const QString path = dir.filePath(place == QStringLiteral("missing") ? QStringLiteral("gone/Fabrika")
                                                                         : QStringLiteral("plant/") + name);
    const QByteArray old = "the work of weeks";
    if (place != QStringLiteral("missing")) QVERIFY(WriteBytes(path, old));
    const Project project = WorkedExampleProject();
#ifdef Q_OS_UNIX
    std::optional<FileSizeLimit> full;
    if (place == QStringLiteral("full")) full.emplace(512);
    if (place == QStringLiteral("read-only")) {
        if (geteuid() == 0) QSKIP("root writes into a folder without write rights");
        QFile::setPermissions(dir.filePath(QStringLiteral("plant")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
#endif
    const OutputOutcome outcome = table ? WriteResultsCsv(project, path, QLocale::c()) : WriteProjectFile(project, path);
#ifdef Q_OS_UNIX
    full.reset();
    QFile::setPermissions(dir.filePath(QStringLiteral("plant")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    QCOMPARE(outcome.Result(), OutputOutcome::Status::Failed);
    const QString heading = table ? QStringLiteral("Tablo kaydedilemedi") : QStringLiteral("Proje kaydedilemedi");
    const QString before = QStringLiteral("%1: %2\n").arg(heading, QDir::toNativeSeparators(path));
    if (why != 0) {
        QVERIFY2(SaysWhy(outcome.Message(), before, why), qPrintable(outcome.Message()));
    } else {
        QCOMPARE(outcome.Message(), before + words);
    }
    if (place == QStringLiteral("missing")) {
        QVERIFY(!QFile::exists(path));
    } else {
        QCOMPARE(FileBytes(path), old);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("plant"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{name});
    }
}

void ProjectFileTest::aNamedPipeIsWrittenInPlace_data() {
    QTest::addColumn<bool>("table");  // the results table, else the project file
    QTest::newRow("the project") << false;
    QTest::newRow("the table") << true;
}

// What a reader at the other end of a named pipe reads is what was written, and the pipe stays a pipe: no
// plain file takes its name, as a temporary file renamed over it would.
void ProjectFileTest::aNamedPipeIsWrittenInPlace() {
#ifdef Q_OS_UNIX
    QFETCH(bool, table);
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("boru"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Open before anything is written, without waiting for a writer, so that a pipe replaced by a plain file
    // fails the test rather than leaving the reader waiting: what came before the writer closed, or in 10 s.
    const int end = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(end >= 0);
    QByteArray read;
    std::thread reader([end, &read] {
        char buffer[4096];
        for (int waits = 0; waits < 1000;) {
            const ssize_t got = ::read(end, buffer, sizeof buffer);
            if (got > 0) {
                read.append(buffer, got);
            } else if (got == 0 && !read.isEmpty()) {
                break;  // the writer has closed
            } else {
                ++waits;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        close(end);
    });
    const Project project = WorkedExampleProject();
    const OutputOutcome outcome = table ? WriteResultsCsv(project, pipe, QLocale::c()) : WriteProjectFile(project, pipe);
    reader.join();
    QVERIFY2(outcome.Succeeded(), qPrintable(outcome.Message()));
    QCOMPARE(read, table ? QByteArray("\xEF\xBB\xBF") + ResultsCsv(project, QLocale::c(), false) : ProjectJson(project));
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("boru")});
#else
    QSKIP("Windows has no named pipe in the file system");
#endif
}

void ProjectFileTest::aFileInAnotherEncodingIsToldItsEncoding_data() {
    QTest::addColumn<QString>("codec");     // Python's name of the encoding the worked example is written in
    QTest::addColumn<QString>("encoding");  // what the refusal calls it
    QTest::newRow("UTF-16 with a byte order mark, as Windows' editors save it") << "utf-16-le-bom" << "UTF-16 LE";
    QTest::newRow("UTF-16, big-endian, with a byte order mark") << "utf-16-be-bom" << "UTF-16 BE";
    QTest::newRow("UTF-16 without a byte order mark") << "utf-16-le" << "UTF-16 LE";
    QTest::newRow("UTF-16, big-endian, without a byte order mark") << "utf-16-be" << "UTF-16 BE";
    QTest::newRow("UTF-32 with a byte order mark") << "utf-32-le-bom" << "UTF-32 LE";
    QTest::newRow("UTF-32, big-endian, without a byte order mark") << "utf-32-be" << "UTF-32 BE";
}

void ProjectFileTest::aFileInAnotherEncodingIsToldItsEncoding() {
    QFETCH(QString, codec);
    QFETCH(QString, encoding);
    const QString text = QString::fromUtf8(FileBytes(kFixture));
    QByteArray bytes;
    const bool bigEndian = codec.contains(QStringLiteral("-be"));
    if (codec.startsWith(QStringLiteral("utf-16"))) {
        if (codec.endsWith(QStringLiteral("bom"))) bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const char16_t unit : text.toStdU16String()) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
    } else {
        if (codec.endsWith(QStringLiteral("bom"))) {
            bytes = bigEndian ? QByteArray("\0\0\xFE\xFF", 4) : QByteArray("\xFF\xFE\0\0", 4);
        }
        for (const char32_t c : text.toStdU32String()) {
            QByteArray four;
            for (int shift = 0; shift < 32; shift += 8) four += static_cast<char>((c >> shift) & 0xFF);
            if (bigEndian) std::reverse(four.begin(), four.end());
            bytes += four;
        }
    }
    const ProjectReading reading = ReadProjectJson(bytes, QStringLiteral("Fabrika.tesmiran"));
    QVERIFY(!reading.Read);
    QCOMPARE(reading.Failure, QStringLiteral("Proje dosyası açılamadı: Fabrika.tesmiran\ndosya %1 olarak kodlanmış; bir "
                                             "proje dosyası UTF-8 olmalı.").arg(encoding));
}

void ProjectFileTest::namesAreTakenAsTypedOnesAre_data() {
    QTest::addColumn<QByteArray>("name");  // a segment's name in the file, as JSON
    QTest::addColumn<QString>("taken");    // the name the project gets
    QTest::newRow("a terminal's escape and bell")
        << QByteArray(R"("Pres\u001b]0;x\u0007 1")") << QStringLiteral("Pres ]0;x  1");
    QTest::newRow("a byte order mark before it, as Python's json.dump leaves") << QByteArray(R"("\ufeffPres 1")")
                                                                        << QStringLiteral("Pres 1");
    QTest::newRow("a line break and blanks at the ends") << QByteArray(R"("  Pres\r\n1 ")") << QStringLiteral("Pres  1");
    QTest::newRow("longer than a typed name may be") << '"' + QByteArray(250, 'a') + '"' << QString(200, QLatin1Char('a'));
    QTest::newRow("a name as typed") << QByteArray(R"("Pres 1")") << QStringLiteral("Pres 1");
}

// A name from a file reaches a terminal, a table and a page as a typed one does; the user is told which
// names were changed, and the project saves and opens again with them as shown, without another word.
void ProjectFileTest::namesAreTakenAsTypedOnesAre() {
    QFETCH(QByteArray, name);
    QFETCH(QString, taken);
    const ProjectReading reading = ReadProjectJson(
        WithSegment(R"({"kind": "main", "straightLength": 10, "name": )" + name + "}"), QStringLiteral("a.tesmiran"));
    QVERIFY2(reading.Read, qPrintable(reading.Failure));
    QCOMPARE(QString::fromStdString(reading.Read->Networks[0].Segments[1].Name), taken);
    if (taken == QStringLiteral("Pres 1") && name == R"("Pres 1")") {
        QCOMPARE(reading.Notice, QString());
    } else {
        QCOMPARE(reading.Notice,
                 QStringLiteral("Dosyadaki 1 ad, yazılan bir ad gibi alındı: tek satırda, denetim karakterleri yerine "
                                "boşlukla, baştaki ve sondaki boşluklar olmadan, en çok 200 karakter. Değişen: 1. "
                                "şebeke, 2. hattın adı (networks[0].segments[1].name). Dosya olduğu gibi duruyor; "
                                "proje kaydedilince adlar gösterildiği gibi yazılır."));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.tesmiran"));
    const OutputOutcome saved = WriteProjectFile(*reading.Read, path);
    QVERIFY2(saved.Succeeded(), qPrintable(saved.Message()));
    const ProjectReading again = ReadProjectFile(path);
    QVERIFY2(again.Read, qPrintable(again.Failure));
    QVERIFY(*again.Read == *reading.Read);
    QCOMPARE(again.Notice, QString());
}

// A U+FEFF before a text is written as it is held (the notes keep it); a name that holds one, which no
// reading would give back, is not written, and the message names it.
void ProjectFileTest::aTextThatWouldNotReadBackIsNamed() {
    Project project = WorkedExampleProject();
    project.Texts.Notes = "\xEF\xBB\xBFnotlar";
    const ProjectReading notes = ReadProjectJson(ProjectJson(project), QStringLiteral("a.tesmiran"));
    QVERIFY2(notes.Read, qPrintable(notes.Failure));
    QVERIFY(*notes.Read == project);
    project.Networks[0].Segments[0].Children[1].Name = "\xEF\xBB\xBF" "B holü";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.tesmiran"));
    const OutputOutcome outcome = WriteProjectFile(project, path);
    QCOMPARE(outcome.Message(),
             QStringLiteral("Proje kaydedilemedi: %1\n1. şebeke, 1.2. hattın adı (networks[0].segments[0].segments[1]."
                            "name): bu metin olduğu gibi yazılıp geri okunamıyor; proje değişmeden kaydedilemez.")
                 .arg(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
}

// A strict JSON reader refuses a control character in a string: none is written as it is.
void ProjectFileTest::controlCharactersAreWrittenEscaped() {
    Project project = WorkedExampleProject();
    project.Texts.Notes = "bir\r\niki\tüç\x1b[31m\x07\x7f\x01";
    const QByteArray written = ProjectJson(project);
    for (const char c : written) QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', qPrintable(QString::number(c)));
    QVERIFY(written.contains(R"("notes": "bir\r\niki\tüç\u001b[31m\u0007)" "\x7f" R"(\u0001")"));
    const ProjectReading reading = ReadProjectJson(written, QStringLiteral("a.tesmiran"));
    QVERIFY2(reading.Read, qPrintable(reading.Failure));
    QVERIFY(*reading.Read == project);
}

// What the writer makes of the largest project that reads stays below the most bytes a file may have, so
// that every project that opens saves and opens again: measured on the writer, from what one segment at the
// deepest level, one network and the texts take at their longest, without writing a gigabyte.
void ProjectFileTest::theLargestProjectThatReadsIsWrittenWithinTheLimit() {
    // A character of three bytes: the most a name's character takes as written (a typed name holds no control
    // character or U+FEFF, the characters written as six).
    std::string longest;
    for (int i = 0; i < kMostReportTextLength; ++i) longest += "€";
    const double longNumber = 1.2345678901234567e-6;  // "0.0000012345678901234567": the longest number written
    const Segment segment{longest, SegmentKind::Connection, true, longNumber, longNumber,
                          {999, 999, 999, 999, 999, 999, 999}, {}};
    const auto project = [&](int networks, int leaves) {
        Project largest;
        largest.Texts = {longest, longest, longest, {}};
        for (int i = 0; i < kMostNotesLength; ++i) largest.Texts.Notes += "\x01";  // written "\u0001"
        largest.Sizing = {longNumber, longNumber, longNumber, longNumber};
        // A line at every level, the leaves at the deepest.
        Segment chain = segment;
        chain.Children.assign(static_cast<std::size_t>(leaves), segment);
        for (int level = 2; level < kMostSegmentLevels; ++level) chain = Segment{longest, SegmentKind::Main, true, longNumber,
                                                                                 longNumber, segment.Fittings, {chain}};
        largest.Networks.assign(static_cast<std::size_t>(networks), Network{longest, longNumber, {}});
        largest.Networks[0].Segments = {chain};
        return ProjectJson(largest);
    };
    const QByteArray one = project(1, 1);
    const ProjectReading reading = ReadProjectJson(one, QStringLiteral("a.tesmiran"));
    QVERIFY2(reading.Read, qPrintable(reading.Failure));
    QCOMPARE(reading.Notice, QString());
    QCOMPARE(ProjectJson(*reading.Read), one);
    const qsizetype leaf = project(1, 2).size() - one.size();
    const qsizetype network = project(2, 1).size() - one.size();
    const qsizetype segments = kMostSegmentLevels;  // one at each level
    const qsizetype largest = one.size() + (kMostSegments - segments) * leaf + (kMostNetworks - 1) * network;
    QVERIFY2(largest <= kMostProjectFileBytes, qPrintable(QString::number(largest)));
    qInfo("the largest project that reads is written as %lld bytes", static_cast<long long>(largest));
}

// Bytes beyond the most a file may have are refused by their number alone: here a file's pages that hold
// nothing, mapped, which are never read.
void ProjectFileTest::bytesBeyondTheLimitAreRefusedUnread() {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("büyük.tesmiran")));
    QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(kMostProjectFileBytes + 1));
    uchar* pages = file.map(0, file.size());
    QVERIFY(pages != nullptr);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(pages), file.size());
    QCOMPARE(ReadProjectJson(bytes, QStringLiteral("büyük.tesmiran")).Failure,
             QStringLiteral("Proje dosyası açılamadı: büyük.tesmiran\ndosya 1024 MiB'tan büyük: bir proje dosyası bu "
                            "kadar büyük olmaz."));
}

}  // namespace tesmiran

// Runs with a QCoreApplication, so these tests need neither a display nor a Qt platform plugin.
QTEST_GUILESS_MAIN(tesmiran::ProjectFileTest)
#include "project_file_test.moc"
