// The project window's dialogs: "Hesap Ayarları" refuses a value that is no number or not above 0 where it
// is typed, with the message of the field, and stays open; "Proje Bilgileri" takes one line of plain text
// for each of its lines and the notes as they are; "Eşdeğer Uzunluk" of a segment takes its counts, the
// table of the fittings dialog, and no count above what a line is taken with.

#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "tests/locales.h"
#include "window/project_texts_dialog.h"
#include "window/segment_fittings_dialog.h"
#include "window/settings_dialog.h"

namespace tesmiran {

class ProjectDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(kTurkish); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theSettingsAreReadAsTheWindowReadsItsInputs_data();
    void theSettingsAreReadAsTheWindowReadsItsInputs();
    void theDefaultsComeBack();
    void theMethodAndItsConditionsAreChosen_data();
    void theMethodAndItsConditionsAreChosen();
    void aLossNotBelowAnInletPressureIsWarnedOfNotRefused();
    void theProjectsTextsAreLinesOfPlainText();
    void aSegmentsFittingsAreCounted();
};

void ProjectDialogsTest::theSettingsAreReadAsTheWindowReadsItsInputs_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty where the value is taken
    // Refused rows give 0.0 here, which is not compared: for them the test expects the dialog to
    // hold the settings it was opened with.
    QTest::addColumn<double>("taken");
    QTest::newRow("a decimal comma") << "PermittedLoss" << "0,2" << "" << 0.2;
    QTest::newRow("a decimal point") << "MainVelocityLimit" << "7.5" << "" << 7.5;
    QTest::newRow("0 is no loss to share")
        << "PermittedLoss" << "0"
        << "İzin Verilen Basınç Kaybı: “0”\n\nBu değer 0'dan büyük olmalı: pozitif bir sayı yazın, örneğin 7,5.\n\n"
           "Hata numarası: 1"
        << 0.0;
    // With a Turkish thousands point the text means 1000, with a decimal point it means 1, so
    // neither reading is chosen and the value is refused.
    QTest::newRow("a number that reads two ways")
        << "ConnectionVelocityLimit" << "1.000"
        << "Bağlantı Hattında Hız Sınırı: “1.000”\n\nBin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1.\n\n"
           "Hata numarası: 3"
        << 0.0;
    QTest::newRow("no number") << "DistributionVelocityLimit" << ""
                               << "Dağıtım Hattında Hız Sınırı\n\nDeğer girilmemiş: bir sayı yazın, örneğin 7,5 ya da "
                                  "7.5.\n\nHata numarası: 3"
                               << 0.0;
}

void ProjectDialogsTest::theSettingsAreReadAsTheWindowReadsItsInputs() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, taken);
    QStringList messages;
    SettingsDialog dialog(Settings{}, {}, [&messages](QWidget&, const ShownError& shown) { messages << shown.Text; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* edit = dialog.findChild<QLineEdit*>(field);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("PermittedLoss"))->text(), QStringLiteral("0,1"));
    edit->setText(typed);
    dialog.accept();
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Settings& chosen = dialog.Chosen();
        QCOMPARE(field == QStringLiteral("PermittedLoss") ? chosen.PermittedLoss : chosen.MainVelocityLimit, taken);
        return;
    }
    QCOMPARE(messages, QStringList{message});
    QVERIFY(dialog.isVisible());  // open, on the field refused
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), typed);
    QCOMPARE(dialog.Chosen(), Settings{});
}

void ProjectDialogsTest::theDefaultsComeBack() {
    SettingsDialog dialog(Settings{0.2, 5, 8, 12}, {}, [](QWidget&, const ShownError&) {});
    dialog.findChild<QPushButton*>(QStringLiteral("DefaultSettings"))->click();
    dialog.accept();
    QCOMPARE(dialog.Chosen(), Settings{});
}

void ProjectDialogsTest::theMethodAndItsConditionsAreChosen_data() {
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<QString>("message");  // empty: taken
    QTest::newRow("a plant at 1050 m") << "1050" << "";
    QTest::newRow("below the lowest shore") << "-600" << "Rakım -500 ile 9000 m arasında olmalı.";
}

// Darcy–Weisbach with its altitude and temperature, which only it reckons with: the fields follow the method.
void ProjectDialogsTest::theMethodAndItsConditionsAreChosen() {
    QFETCH(QString, altitude);
    QFETCH(QString, message);
    QStringList messages;
    SettingsDialog dialog(Settings{}, {}, [&messages](QWidget&, const ShownError& shown) { messages << shown.Text; });
    auto* method = dialog.findChild<QComboBox*>(QStringLiteral("Method"));
    auto* height = dialog.findChild<QLineEdit*>(QStringLiteral("Altitude"));
    auto* temperature = dialog.findChild<QLineEdit*>(QStringLiteral("Temperature"));
    QCOMPARE(method->currentText(), QStringLiteral("bağıntı"));
    QVERIFY(!height->isEnabled());
    method->setCurrentIndex(1);
    QCOMPARE(method->currentText(), QStringLiteral("Darcy–Weisbach"));
    QVERIFY(height->isEnabled());
    height->setText(altitude);
    temperature->setText(QStringLiteral("35,5"));
    dialog.accept();
    if (!message.isEmpty()) {
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(dialog.Chosen(), Settings{});
        return;
    }
    QVERIFY(messages.isEmpty());
    QCOMPARE(dialog.Chosen().LossMethod, Method::DarcyWeisbach);
    QCOMPARE(dialog.Chosen().Altitude, 1050.0);
    QCOMPARE(dialog.Chosen().Temperature, 35.5);
}

void ProjectDialogsTest::aLossNotBelowAnInletPressureIsWarnedOfNotRefused() {
    const std::vector<Network> networks{{"Tesisat", 7, {}}, {"Düşük", 0.05, {}}};
    QStringList messages;
    SettingsDialog dialog(Settings{}, networks, [&messages](QWidget&, const ShownError& shown) { messages << shown.Text; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const auto* warning = dialog.findChild<QLabel*>(QStringLiteral("LossWarning"));
    auto* loss = dialog.findChild<QLineEdit*>(QStringLiteral("PermittedLoss"));
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("İzin verilen kayıp (0,1 bar) şu şebekelerin giriş basıncından küçük değil: "
                                             "Düşük (0,05 bar). Bu şebekeler boyutlandırılamaz."));
    // Below every inlet, or not yet a number: nothing to warn of (an unreadable loss is refused on "Tamam").
    for (const QString& typed : {QStringLiteral("0,04"), QStringLiteral("abc")}) {
        loss->setText(typed);
        QVERIFY2(!warning->isVisible(), qPrintable(typed));
    }
    // The loss equal to an inlet is not below it.
    loss->setText(QStringLiteral("7"));
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("İzin verilen kayıp (7 bar) şu şebekelerin giriş basıncından küçük değil: "
                                             "Tesisat (7 bar), Düşük (0,05 bar). Bu şebekeler boyutlandırılamaz."));
    dialog.accept();
    QVERIFY(messages.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Chosen().PermittedLoss, 7.0);
}

void ProjectDialogsTest::theProjectsTextsAreLinesOfPlainText() {
    ProjectTextsDialog dialog(ProjectTexts{"Fabrika", "A blok", "Ayşe", "Bir\nİki"});
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("ProjectName"))->text(), QStringLiteral("Fabrika"));
    QCOMPARE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("Notes"))->toPlainText(), QStringLiteral("Bir\nİki"));
    // Pasted: a line break, a tab, blanks around.
    dialog.findChild<QLineEdit*>(QStringLiteral("ProjectName"))->insert(QStringLiteral("\n2. fabrika "));
    // Inside the line the tab becomes one space, and the blanks at both ends go, which leaves
    // “Ayşe Öztürk”.
    dialog.findChild<QLineEdit*>(QStringLiteral("PreparedBy"))->setText(QStringLiteral("  Ayşe\tÖztürk "));
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("Notes"))->setPlainText(QStringLiteral("Üç\n\nDört"));
    // The inserted text went in at the cursor behind “Fabrika”, so its line break turns into the
    // one space before “2.”, while the notes keep their empty line.
    QCOMPARE(dialog.Texts(), (ProjectTexts{"Fabrika 2. fabrika", "A blok", "Ayşe Öztürk", "Üç\n\nDört"}));
}

void ProjectDialogsTest::aSegmentsFittingsAreCounted() {
    SegmentFittingsDialog dialog(QStringLiteral("Ana hat"), {4, 0, 0, 2, 0, 0, 0});
    auto* take = dialog.findChild<QPushButton*>(QStringLiteral("TakeCounts"));
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("FittingCount0"))->value(), 4);
    // The spin box has to accept 1000 rather than clamp it to 999, since the dialog answers with a
    // message and a disabled button.
    dialog.findChild<QSpinBox*>(QStringLiteral("FittingCount5"))->setValue(1000);
    QVERIFY(!take->isEnabled());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("TooManyLine"))->text(),
             QStringLiteral("Küresel Vana: en çok 999 adet yazılabilir."));
    dialog.findChild<QSpinBox*>(QStringLiteral("FittingCount5"))->setValue(2);
    QVERIFY(take->isEnabled());
    QCOMPARE(dialog.Counts(), (FittingCounts{4, 0, 0, 2, 0, 2, 0}));
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::ProjectDialogsTest)
#include "project_dialogs_test.moc"
