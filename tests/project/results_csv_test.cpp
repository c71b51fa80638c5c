// The results table of a project as CSV: the worked example and a project of every kind of row, in the
// conventions of a locale with a decimal comma and of one with a point, against tests/tools/reference_csv.py;
// the byte order mark of a file; a project without segments.

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "project/results_csv.h"
#include "tests/locales.h"
#include "tests/project/worked_example.h"

namespace tesmiran {

class ResultsCsvTest : public QObject {
    Q_OBJECT

private slots:
    void theTableInTheConventionsOfTheLocale_data();
    void theTableInTheConventionsOfTheLocale();
    void aFileHasAByteOrderMark();
    void aProjectWithoutSegmentsHasTheHeaderAlone();
};

namespace {

// From python3 tests/tools/reference_csv.py: the rows without their CR LF.
// the worked example, its network named "Tesisat": Turkish
const QStringList kWorkedExampleTurkish{
    QStringLiteral("No;Şebeke;Hat;Tür;Halka;Tüketim (m³/dk);Debi (m³/dk);Efektif Uzunluk (m);Kayıp Payı (bar);En Az İç Çap (mm);Boru;İç Çap (mm);Basınç Kaybı (bar);Giriş Basıncı (bar);Çıkış Basıncı (bar);Hava Hızı (m/s);Not"),
    QStringLiteral("1.1;Tesisat;Ana hat;Ana Hat;;0;9;71,1;0,0452;64,0;\"2 1/2\"\" (DN 65)\";68,8;0,0315;7,0000;6,9685;5,10;"),
    QStringLiteral("1.1.1;Tesisat;A holü;Dağıtım Hattı;;0;5;46,4;0,0523;46,0;\"2\"\" (DN 50)\";53,0;0,0257;6,9685;6,9428;4,80;"),
    QStringLiteral("1.1.1.1;Tesisat;Pres 1;Bağlantı Hattı;;2,5;2,5;9,8;0,0428;27,2;\"1\"\" (DN 25)\";27,2;0,0424;6,9428;6,9004;9,13;"),
    QStringLiteral("1.1.1.2;Tesisat;Pres 2;Bağlantı Hattı;;2,5;2,5;14,3;0,0428;29,3;\"1 1/4\"\" (DN 32)\";35,9;0,0155;6,9428;6,9273;5,24;"),
    QStringLiteral("1.1.2;Tesisat;B holü;Dağıtım Hattı;;0;4;78,0;0,0619;45,4;\"2\"\" (DN 50)\";53,0;0,0286;6,9685;6,9399;3,84;"),
    QStringLiteral("1.1.2.1;Tesisat;Boya kabini;Bağlantı Hattı;;4;4;8,3;0,0399;31,7;\"1 1/4\"\" (DN 32)\";35,9;0,0214;6,9399;6,9185;8,39;"),
};
// the worked example, its network named "Tesisat": C
const QStringList kWorkedExampleC{
    QStringLiteral("No,Şebeke,Hat,Tür,Halka,Tüketim (m³/dk),Debi (m³/dk),Efektif Uzunluk (m),Kayıp Payı (bar),En Az İç Çap (mm),Boru,İç Çap (mm),Basınç Kaybı (bar),Giriş Basıncı (bar),Çıkış Basıncı (bar),Hava Hızı (m/s),Not"),
    QStringLiteral("1.1,Tesisat,Ana hat,Ana Hat,,0,9,71.1,0.0452,64.0,\"2 1/2\"\" (DN 65)\",68.8,0.0315,7.0000,6.9685,5.10,"),
    QStringLiteral("1.1.1,Tesisat,A holü,Dağıtım Hattı,,0,5,46.4,0.0523,46.0,\"2\"\" (DN 50)\",53.0,0.0257,6.9685,6.9428,4.80,"),
    QStringLiteral("1.1.1.1,Tesisat,Pres 1,Bağlantı Hattı,,2.5,2.5,9.8,0.0428,27.2,\"1\"\" (DN 25)\",27.2,0.0424,6.9428,6.9004,9.13,"),
    QStringLiteral("1.1.1.2,Tesisat,Pres 2,Bağlantı Hattı,,2.5,2.5,14.3,0.0428,29.3,\"1 1/4\"\" (DN 32)\",35.9,0.0155,6.9428,6.9273,5.24,"),
    QStringLiteral("1.1.2,Tesisat,B holü,Dağıtım Hattı,,0,4,78.0,0.0619,45.4,\"2\"\" (DN 50)\",53.0,0.0286,6.9685,6.9399,3.84,"),
    QStringLiteral("1.1.2.1,Tesisat,Boya kabini,Bağlantı Hattı,,4,4,8.3,0.0399,31.7,\"1 1/4\"\" (DN 32)\",35.9,0.0214,6.9399,6.9185,8.39,"),
};
// names a spreadsheet would run or split, a ring, a size for the velocity, sizes that none is enough for, and segments without figures: Turkish
const QStringList kOddNamesAndNotesTurkish{
    QStringLiteral("No;Şebeke;Hat;Tür;Halka;Tüketim (m³/dk);Debi (m³/dk);Efektif Uzunluk (m);Kayıp Payı (bar);En Az İç Çap (mm);Boru;İç Çap (mm);Basınç Kaybı (bar);Giriş Basıncı (bar);Çıkış Basıncı (bar);Hava Hızı (m/s);Not"),
    QStringLiteral("1.1;\"Batı, \"\"eski\"\"; bina\";'=Halka;Ana Hat;evet;0;1,5;249,8;0,0951;24,6;\"1\"\" (DN 25)\";27,2;0,0578;7,0000;6,9422;2,72;halka: yarı debi, yarı uzunluk"),
    QStringLiteral("1.1.1;\"Batı, \"\"eski\"\"; bina\";\"'+Pres\nhattı\";Bağlantı Hattı;;1,5;1,5;6,4;0,0422;20,7;\"3/4\"\" (DN 20)\";21,6;0,0341;6,9422;6,9081;8,69;"),
    QStringLiteral("2.1;'-2. kat;Kısa hat;Ana Hat;;0;10;24,2;0,0742;48,6;\"2 1/2\"\" (DN 65)\";68,8;0,0130;7,0000;6,9870;5,67;boru hız sınırı için büyütüldü"),
    QStringLiteral("2.1.1;'-2. kat;'@bağlantı;Bağlantı Hattı;;10;10;8,4;0,0870;38,1;\"2\"\" (DN 50)\";53,0;0,0167;6,9870;6,9702;9,57;boru hız sınırı için büyütüldü"),
    QStringLiteral("3.1;Döküm;Eski hat;Ana Hat;;0;80;400,0;0,0851;184,4;;;;6,0000;;;en büyük standart boruda da kayıp, kayıp payını aşıyor"),
    QStringLiteral("3.1.1;Döküm;Döküm holü;Dağıtım Hattı;;0;;;;;;;;;;;üstündeki hattın borusu seçilemedi"),
    QStringLiteral("3.1.1.1;Döküm;Ocak;Bağlantı Hattı;;80;;;;;;;;;;;üstündeki hattın borusu seçilemedi"),
    QStringLiteral("3.2;Döküm;Kısa besleme;Ana Hat;;100;100;5,0;0,1000;80,7;;;;6,0000;;;en büyük standart boruda da hava hız sınırından hızlı akıyor"),
    QStringLiteral("3.3;Döküm;Yeni hat;Ana Hat;;0;3;85,1;0,0911;39,6;\"1 1/2\"\" (DN 40)\";41,8;0,0697;6,0000;5,9303;5,26;"),
    QStringLiteral("3.3.1;Döküm;Kumlama;Bağlantı Hattı;;3;3;8,3;0,0303;31,1;\"1 1/4\"\" (DN 32)\";35,9;0,0147;5,9303;5,9156;7,21;"),
    QStringLiteral("4.1;Taslak;Ana hat;Ana Hat;;0;2,35;52,2;0,0913;31,8;\"1 1/4\"\" (DN 32)\";35,9;0,0499;7,0000;6,9501;4,89;"),
    QStringLiteral("4.1.1;Taslak;Yeni makine;Bağlantı Hattı;;0;;;;;;;;;;;hattan hava geçmiyor: uçtaki hatların tüketimi 0"),
    QStringLiteral("4.1.2;Taslak;Boş hat;Dağıtım Hattı;;0;;;;;;;;;;;düz uzunluğu 0"),
    QStringLiteral("4.1.2.1;Taslak;Pres;Bağlantı Hattı;;2;;;;;;;;;;;üstündeki hattın borusu seçilemedi"),
    QStringLiteral("4.1.3;Taslak;Matkap;Bağlantı Hattı;;0,35;0,35;4,8;0,0501;11,0;\"3/8\"\" (DN 10)\";12,5;0,0267;6,9501;6,9234;6,05;"),
    QStringLiteral("4.2;Taslak;'\tSekmeli;Ana Hat;;0;;;;;;;;;;;altındaki bir hattın değeri geçersiz: debisi ve en uzun yolu bilinmiyor"),
    QStringLiteral("4.2.1;Taslak;Hatalı;Bağlantı Hattı;;-1;;;;;;;;;;;değeri geçersiz: negatif ya da sonlu olmayan bir uzunluk, tüketim veya giriş basıncı"),
};
// names a spreadsheet would run or split, a ring, a size for the velocity, sizes that none is enough for, and segments without figures: C
const QStringList kOddNamesAndNotesC{
    QStringLiteral("No,Şebeke,Hat,Tür,Halka,Tüketim (m³/dk),Debi (m³/dk),Efektif Uzunluk (m),Kayıp Payı (bar),En Az İç Çap (mm),Boru,İç Çap (mm),Basınç Kaybı (bar),Giriş Basıncı (bar),Çıkış Basıncı (bar),Hava Hızı (m/s),Not"),
    QStringLiteral("1.1,\"Batı, \"\"eski\"\"; bina\",'=Halka,Ana Hat,evet,0,1.5,249.8,0.0951,24.6,\"1\"\" (DN 25)\",27.2,0.0578,7.0000,6.9422,2.72,\"halka: yarı debi, yarı uzunluk\""),
    QStringLiteral("1.1.1,\"Batı, \"\"eski\"\"; bina\",\"'+Pres\nhattı\",Bağlantı Hattı,,1.5,1.5,6.4,0.0422,20.7,\"3/4\"\" (DN 20)\",21.6,0.0341,6.9422,6.9081,8.69,"),
    QStringLiteral("2.1,'-2. kat,Kısa hat,Ana Hat,,0,10,24.2,0.0742,48.6,\"2 1/2\"\" (DN 65)\",68.8,0.0130,7.0000,6.9870,5.67,boru hız sınırı için büyütüldü"),
    QStringLiteral("2.1.1,'-2. kat,'@bağlantı,Bağlantı Hattı,,10,10,8.4,0.0870,38.1,\"2\"\" (DN 50)\",53.0,0.0167,6.9870,6.9702,9.57,boru hız sınırı için büyütüldü"),
    QStringLiteral("3.1,Döküm,Eski hat,Ana Hat,,0,80,400.0,0.0851,184.4,,,,6.0000,,,\"en büyük standart boruda da kayıp, kayıp payını aşıyor\""),
    QStringLiteral("3.1.1,Döküm,Döküm holü,Dağıtım Hattı,,0,,,,,,,,,,,üstündeki hattın borusu seçilemedi"),
    QStringLiteral("3.1.1.1,Döküm,Ocak,Bağlantı Hattı,,80,,,,,,,,,,,üstündeki hattın borusu seçilemedi"),
    QStringLiteral("3.2,Döküm,Kısa besleme,Ana Hat,,100,100,5.0,0.1000,80.7,,,,6.0000,,,en büyük standart boruda da hava hız sınırından hızlı akıyor"),
    QStringLiteral("3.3,Döküm,Yeni hat,Ana Hat,,0,3,85.1,0.0911,39.6,\"1 1/2\"\" (DN 40)\",41.8,0.0697,6.0000,5.9303,5.26,"),
    QStringLiteral("3.3.1,Döküm,Kumlama,Bağlantı Hattı,,3,3,8.3,0.0303,31.1,\"1 1/4\"\" (DN 32)\",35.9,0.0147,5.9303,5.9156,7.21,"),
    QStringLiteral("4.1,Taslak,Ana hat,Ana Hat,,0,2.35,52.2,0.0913,31.8,\"1 1/4\"\" (DN 32)\",35.9,0.0499,7.0000,6.9501,4.89,"),
    QStringLiteral("4.1.1,Taslak,Yeni makine,Bağlantı Hattı,,0,,,,,,,,,,,hattan hava geçmiyor: uçtaki hatların tüketimi 0"),
    QStringLiteral("4.1.2,Taslak,Boş hat,Dağıtım Hattı,,0,,,,,,,,,,,düz uzunluğu 0"),
    QStringLiteral("4.1.2.1,Taslak,Pres,Bağlantı Hattı,,2,,,,,,,,,,,üstündeki hattın borusu seçilemedi"),
    QStringLiteral("4.1.3,Taslak,Matkap,Bağlantı Hattı,,0.35,0.35,4.8,0.0501,11.0,\"3/8\"\" (DN 10)\",12.5,0.0267,6.9501,6.9234,6.05,"),
    QStringLiteral("4.2,Taslak,'\tSekmeli,Ana Hat,,0,,,,,,,,,,,altındaki bir hattın değeri geçersiz: debisi ve en uzun yolu bilinmiyor"),
    QStringLiteral("4.2.1,Taslak,Hatalı,Bağlantı Hattı,,-1,,,,,,,,,,,\"değeri geçersiz: negatif ya da sonlu olmayan bir uzunluk, tüketim veya giriş basıncı\""),
};

// The project of kOddNamesAndNotes: the layouts of tests/tools/reference_csv.py and reference_network.py.
Project OddNamesAndNotesProject() {
    Project project;
    project.Networks = {
        {"Batı, \"eski\"; bina", 7, {
            {"=Halka", SegmentKind::Main, true, 240, 0, {8, 0, 0, 6, 0, 0, 0}, {
                {"+Pres\nhattı", SegmentKind::Connection, false, 5, 1.5, kTeeAndValve, {}},
            }},
        }},
        {"-2. kat", 7, {
            {"Kısa hat", SegmentKind::Main, false, 20, 0, {2, 0, 0, 0, 0, 0, 0}, {
                {"@bağlantı", SegmentKind::Connection, false, 5, 10, kTeeAndValve, {}},
            }},
        }},
        {"Döküm", 6, {
            {"Eski hat", SegmentKind::Main, false, 400, 0, {6, 0, 0, 0, 0, 0, 0}, {
                {"Döküm holü", SegmentKind::Distribution, false, 60, 0, {0, 0, 0, 0, 1, 0, 0}, {
                    {"Ocak", SegmentKind::Connection, false, 10, 80, kTeeAndValve, {}},
                }},
            }},
            {"Kısa besleme", SegmentKind::Main, false, 5, 100, {2, 0, 0, 0, 0, 0, 0}, {}},
            {"Yeni hat", SegmentKind::Main, false, 80, 0, {4, 0, 0, 0, 0, 0, 0}, {
                {"Kumlama", SegmentKind::Connection, false, 6, 3, kTeeAndValve, {}},
            }},
        }},
        {"Taslak", 7, {
            {"Ana hat", SegmentKind::Main, false, 50, 0, {2, 0, 0, 0, 0, 0, 0}, {
                {"Yeni makine", SegmentKind::Connection, false, 5, 0, kTeeAndValve, {}},
                {"Boş hat", SegmentKind::Distribution, false, 0, 0, {}, {
                    {"Pres", SegmentKind::Connection, false, 3, 2, kTeeAndValve, {}},
                }},
                {"Matkap", SegmentKind::Connection, false, 4, 0.35, kTeeAndValve, {}},
            }},
            // A negative consumption, which a file cannot hold but the window can be typed into.
            {"\tSekmeli", SegmentKind::Main, false, 30, 0, {}, {
                {"Hatalı", SegmentKind::Connection, false, 6, -1, kTeeAndValve, {}},
            }},
        }},
    };
    return project;
}

QByteArray Table(const QStringList& rows) { return (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

}  // namespace

void ResultsCsvTest::theTableInTheConventionsOfTheLocale_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("table");
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("the worked example, Turkish") << WorkedExampleProject() << kTurkish << Table(kWorkedExampleTurkish);
    QTest::newRow("the worked example, C") << WorkedExampleProject() << QLocale::c() << Table(kWorkedExampleC);
    QTest::newRow("the worked example, German: a decimal comma, as in Turkish")
        << WorkedExampleProject() << german << Table(kWorkedExampleTurkish);
    QTest::newRow("the worked example, English: a point, as in C")
        << WorkedExampleProject() << QLocale(QLocale::English, QLocale::UnitedStates) << Table(kWorkedExampleC);
    QTest::newRow("odd names and notes, Turkish") << OddNamesAndNotesProject() << kTurkish << Table(kOddNamesAndNotesTurkish);
    QTest::newRow("odd names and notes, C") << OddNamesAndNotesProject() << QLocale::c() << Table(kOddNamesAndNotesC);
}

void ResultsCsvTest::theTableInTheConventionsOfTheLocale() {
    QFETCH(Project, project);
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, table);
    // Whatever the default locale: the table's is the one given.
    QLocale::setDefault(locale == kTurkish ? QLocale::c() : kTurkish);
    const QByteArray written = ResultsCsv(project, locale, false);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(written, table);
}

void ResultsCsvTest::aFileHasAByteOrderMark() {
    const QByteArray table = Table(kWorkedExampleTurkish);
    QCOMPARE(ResultsCsv(WorkedExampleProject(), kTurkish, true), "\xEF\xBB\xBF" + table);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.csv"));
    const OutputOutcome outcome = WriteResultsCsv(WorkedExampleProject(), path, kTurkish);
    QVERIFY2(outcome.Succeeded(), qPrintable(outcome.Message()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "\xEF\xBB\xBF" + table);
}

void ResultsCsvTest::aProjectWithoutSegmentsHasTheHeaderAlone() {
    Project project;
    project.Networks.push_back({"Boş", 7, {}});
    QCOMPARE(ResultsCsv(project, kTurkish, false), Table({kWorkedExampleTurkish.front()}));
    QCOMPARE(ResultsCsv(Project{}, QLocale::c(), false), Table({kWorkedExampleC.front()}));
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::ResultsCsvTest)
#include "results_csv_test.moc"
