// Every text of the window, of its message box and of its tooltip stays readable under a light and a
// dark palette: the window is drawn and each text is measured against the background around it.

#include <QGroupBox>
#include <QImage>
#include <QMap>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "recorded_form.h"
#include "tests/window/contrast.h"
#include "tests/window/dark_palette.h"

namespace tesmiran {

class Form1PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTextStandsOutFromItsBackground_data();
    void everyTextStandsOutFromItsBackground();
    void theNoteFollowsAChangeOfPalette();
};

namespace {

// The least contrast a text must have against its background (the usual guidance for body text).
constexpr double kLeastContrast = 4.5;

// The contrast of the text drawn in `area` of `image`: the background is the colour most of the area has,
// the text the pixel that differs from it most (a glyph's full colour; its edges are blended).
double TextContrast(const QImage& image, const QRect& area) {
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double contrast = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) contrast = std::max(contrast, Contrast(it.key(), background));
    return contrast;
}

// The texts of the window after a press: every caption, the results, the inputs' texts.
QList<QWidget*> WidgetsWithText(Form1& form) {
    QList<QWidget*> widgets;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) widgets << label;
    }
    for (const char* name : {"Text1", "Text2", "Combo2", "Command1"}) widgets << form.findChild<QWidget*>(QLatin1String(name));
    return widgets;
}

void VerifyReadable(const QImage& image, const QRect& area, const QString& what) {
    const double contrast = TextContrast(image, area);
    QVERIFY2(contrast >= kLeastContrast, qPrintable(QStringLiteral("%1: contrast %2:1").arg(what).arg(contrast, 0, 'f', 2)));
}

}  // namespace

void Form1PaletteTest::initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

void Form1PaletteTest::cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

void Form1PaletteTest::everyTextStandsOutFromItsBackground_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("outOfDate");  // whether the flow is edited after the press
    // 10, 100, 7 shows every figure; 10, 5, 7 the warning on the air velocity as well.
    QTest::newRow("light palette") << false << "100" << false;
    QTest::newRow("dark palette") << true << "100" << false;
    QTest::newRow("light palette, a warning") << false << "5" << false;
    QTest::newRow("dark palette, a warning") << true << "5" << false;
    QTest::newRow("light palette, out of date") << false << "5" << true;
    QTest::newRow("dark palette, out of date") << true << "5" << true;
}

void Form1PaletteTest::everyTextStandsOutFromItsBackground() {
    QFETCH(bool, dark);
    QFETCH(QString, length);
    QFETCH(bool, outOfDate);
    QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.Enter(QStringLiteral("10"), length, QStringLiteral("7"));
    window.Press();
    QVERIFY(window.errors.empty());
    if (outOfDate) window.Text("Text1")->setText(QStringLiteral("20"));

    const QImage image = window.form.grab().toImage();
    for (QWidget* widget : WidgetsWithText(window.form)) {
        VerifyReadable(image, QRect(widget->mapTo(&window.form, QPoint(0, 0)), widget->size()), widget->objectName());
    }
    auto* frame = window.form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    const QRect title(frame->pos(), QSize(frame->width(), frame->fontMetrics().height()));
    VerifyReadable(image, title, QStringLiteral("the title of Frame1"));

    // The message box of an error, with the window's own presenter.
    Form1 plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    bool measured = false;
    QTimer::singleShot(0, this, [&measured] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        const QImage boxImage = box->grab().toImage();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                VerifyReadable(boxImage, QRect(label->mapTo(box, QPoint(0, 0)), label->size()), QStringLiteral("message box"));
            }
        }
        measured = true;
        box->accept();
    });
    plain.findChild<QPushButton*>(QStringLiteral("Command1"))->click();  // empty inputs: an error
    QVERIFY(measured);

    // The tooltip of the credit line.
    auto* credit = window.Label("Label13");
    QToolTip::showText(credit->mapToGlobal(QPoint(2, 2)), credit->toolTip(), credit);
    QWidget* tip = nullptr;
    QTRY_VERIFY((tip = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
        }
        return static_cast<QWidget*>(nullptr);
    }()) != nullptr);
    VerifyReadable(tip->grab().toImage(), tip->rect(), QStringLiteral("tooltip"));
    QToolTip::hideText();
}

void Form1PaletteTest::theNoteFollowsAChangeOfPalette() {
    RecordedForm window;
    window.form.show();  // a window that is not shown yet takes its palette when it is
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    auto* note = window.Label("Label12");
    QCOMPARE(note->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));  // the designed grey
    QApplication::setPalette(DarkPalette());  // the desktop switches to a dark theme while the window is open
    QTRY_VERIFY(note->palette().color(QPalette::WindowText).lightness() > 160);
    const QColor light = note->palette().color(QPalette::WindowText);
    QVERIFY(light != window.form.palette().color(QPalette::WindowText));  // still quieter than the other texts
    QApplication::setPalette(QApplication::style()->standardPalette());
    QTRY_COMPARE(note->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1PaletteTest)
#include "form1_palette_test.moc"
