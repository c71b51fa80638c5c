// A typed text made one line of plain text that a page can set: nothing in it breaks the page, shrinks
// it, reorders it or climbs over the lines around it, and a limit never cuts a character.

#include <QtTest>

#include "texts/one_line_text.h"

namespace tesmiran {

class OneLineTextTest : public QObject {
    Q_OBJECT

private slots:
    void becomesOneLineOfPlainText_data();
    void becomesOneLineOfPlainText();
    void theLimitNeverCutsACharacter_data();
    void theLimitNeverCutsACharacter();
};

void OneLineTextTest::becomesOneLineOfPlainText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("a name") << "Kompresör Odası" << "Kompresör Odası";
    QTest::newRow("blanks at the ends") << "  Hat 3 \t" << "Hat 3";
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("x\u2028y\u2029z") << "x y z";
    // 198 paragraph separators drew the whole page at 27 %.
    QTest::newRow("a run of paragraph separators")
        << QStringLiteral("x") + QString(198, QChar(0x2029)) + QStringLiteral("y")
        << QStringLiteral("x") + QString(198, QLatin1Char(' ')) + QStringLiteral("y");
    QTest::newRow("Qt's marks of a frame") << QStringLiteral("a\uFDD0b\uFDD1c") << "a b c";
    QTest::newRow("an object replacement character") << QStringLiteral("a\uFFFCb") << "a b";
    QTest::newRow("control characters") << QStringLiteral("a\u0001b\u007fc\r\nd") << "a b c  d";
    // More than any language writes: the first four stay on their letter.
    QTest::newRow("a run of combining marks")
        << QStringLiteral("x") + QString(199, QChar(0x0301)) + QStringLiteral("y")
        << QStringLiteral("x") + QString(4, QChar(0x0301)) + QStringLiteral("y");
    QTest::newRow("Turkish letters and an accent") << QStringLiteral("İğüş e\u0301") << QStringLiteral("İğüş e\u0301");
    // Shown as the character that stands for one that cannot be shown.
    QTest::newRow("a lone half of a pair") << QStringLiteral("a\xD83D" "b") << QStringLiteral("a\uFFFDb");
    QTest::newRow("markup is text") << "<b>&amp;</b>" << "<b>&amp;</b>";
}

void OneLineTextTest::becomesOneLineOfPlainText() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QCOMPARE(OneLineOfPlainText(typed, 1000), line);
}

void OneLineTextTest::theLimitNeverCutsACharacter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("within") << QString(200, QLatin1Char('x')) << QString(200, QLatin1Char('x'));
    QTest::newRow("cut") << QString(201, QLatin1Char('x')) << QString(200, QLatin1Char('x'));
    // The 200th unit is the first half of an emoji's pair: the line ends before the emoji.
    QTest::newRow("before a pair") << QString(199, QLatin1Char('x')) + QStringLiteral("😀😀")
                                   << QString(199, QLatin1Char('x'));
    QTest::newRow("before a letter's accent")
        << QString(199, QLatin1Char('x')) + QStringLiteral("e\u0301") << QString(199, QLatin1Char('x'));
}

void OneLineTextTest::theLimitNeverCutsACharacter() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QCOMPARE(OneLineOfPlainText(typed, kMostReportTextLength), line);
    // As it is typed into a field, the same.
    QCOMPARE(TypedLineOfPlainText(typed, kMostReportTextLength), line);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::OneLineTextTest)
#include "one_line_text_test.moc"
