// What the undo stack calls a change of a line: the line as it is shown, then what changed, never a menu's
// access key taken from a name, never a page across the menu.

#include <QtTest>

#include "texts/project_fields.h"

namespace tesmiran {

class ProjectFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void aChangeIsNamedByItsLine_data();
    void aChangeIsNamedByItsLine();
};

void ProjectFieldsTest::aChangeIsNamedByItsLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    QTest::newRow("a line and a field") << "Pres 1" << FieldName(ProjectField::StraightLength) << "Pres 1 — Uzunluk";
    QTest::newRow("a consumption is a consumption") << "Pres 1" << FieldName(ProjectField::Consumption)
                                                    << "Pres 1 — Tüketim";
    QTest::newRow("no line: the settings") << "" << "Hesap Ayarları" << "Hesap Ayarları";
    // The menu's action would underline the blank after it and take Alt+blank for its key.
    QTest::newRow("an ampersand is itself") << "A & B holü" << "Sil" << "A && B holü — Sil";
    QTest::newRow("a line break is a blank") << " Ana\nhat " << "Ad" << "Ana hat — Ad";
    QTest::newRow("a long name is shortened")
        << QString(60, QLatin1Char('x')) << "Kes" << QString(40, QLatin1Char('x')) + QStringLiteral("… — Kes");
    QTest::newRow("a name of the most that stays whole")
        << QString(40, QLatin1Char('x')) << "Kes" << QString(40, QLatin1Char('x')) + QStringLiteral(" — Kes");
}

void ProjectFieldsTest::aChangeIsNamedByItsLine() {
    QFETCH(QString, line);
    QFETCH(QString, what);
    QFETCH(QString, text);
    QCOMPARE(ChangeText(line, what), text);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::ProjectFieldsTest)
#include "project_fields_test.moc"
