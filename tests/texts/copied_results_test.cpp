// What "Tümünü Kopyala" puts on the clipboard: one line of caption, value and unit per figure, then the notes.

#include <QtTest>

#include "texts/copied_results.h"

namespace tesmiran {

// Compares the output of CopiedText and CaptionName with texts written out by hand, row by row. A
// figure goes through CopiedText twice, without notes and with two, which shows that notes follow
// the figure's line and leave it unchanged. No window or clipboard takes part.
class CopiedResultsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test fills the table from the slot ending in _data, then runs the slot of the same name
    // once per row, so the two names must stay in step.
    void linesHoldCaptionValueAndUnit_data();
    void linesHoldCaptionValueAndUnit();
    void captionsLoseAccessKeyAndColon_data();
    void captionsLoseAccessKeyAndColon();
};

void CopiedResultsTest::linesHoldCaptionValueAndUnit_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("line");
    QTest::newRow("a figure") << "İç Çap" << "68,8" << "mm" << "İç Çap\t68,8\tmm\n";
    // Both tabs stay when value and unit are gone, so a pasted line still has three columns.
    QTest::newRow("no value: no unit either") << "İç Çap" << "" << "mm" << "İç Çap\t\t\n";
    QTest::newRow("no unit") << "Boru" << "2\" (DN 50)" << "" << "Boru\t2\" (DN 50)\t\n";
    // A pasted tab or line break would make another column or line of it.
    QTest::newRow("breaks become blanks") << "A\tB" << "1\r\n2" << "m\t" << "A B\t1  2\tm \n";
}

void CopiedResultsTest::linesHoldCaptionValueAndUnit() {
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, line);
    QCOMPARE(CopiedText({CopiedFigure{caption, value, unit}}, {}), line);
    QCOMPARE(CopiedText({CopiedFigure{caption, value, unit}}, {QStringLiteral("Not 1"), QStringLiteral("Not 2")}),
             line + QStringLiteral("Not 1\nNot 2\n"));
}

void CopiedResultsTest::captionsLoseAccessKeyAndColon_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("access key and colon") << "&Serbest Hava Debisi :" << "Serbest Hava Debisi";
    // The '&' goes from the middle of a word without leaving a gap: "Ç&ap" gives "Çap".
    QTest::newRow("access key inside") << "İç Ç&ap :" << "İç Çap";
    QTest::newRow("no colon") << "Boru İç Çapı (En Az)" << "Boru İç Çapı (En Az)";
    // The blank before ">=" goes with the sign.
    QTest::newRow("the sign that leads to the result") << "Seçilecek Standard Boru Ölçüsü >="
                                                        << "Seçilecek Standard Boru Ölçüsü";
}

void CopiedResultsTest::captionsLoseAccessKeyAndColon() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(CaptionName(caption), name);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::CopiedResultsTest)
#include "copied_results_test.moc"
