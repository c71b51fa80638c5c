// The window as it opens: its controls, where they stand, what they say and how the focus moves.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "window/main_window.h"

namespace tesmiran {

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlHasItsKindCaptionAndParent_data();
    void controlHasItsKindCaptionAndParent();
    void controlsKeepTheDesignedProportions();
    void noTwoControlsOverlapAndEachIsInsideItsParent();
    void everyCaptionAndResultFitsWithTheWidgetsOwnFont();
    void fontsAndAlignment();
    void windowHasAFixedSizeAndTitle();
    void focusStartsInText1AndTabGoesThroughTheInputsToTheButton();
    void creditLineNamesTheProgramAndVersion();
};

namespace {

// The window as designed, in twips (1/1440 inch; 15 to the pixel at 96 DPI), written out here apart from
// the form file. Children of Frame1 are placed from the frame's own corner.
struct DesignedControl {
    const char* name;
    const char* kind;
    const char* caption;
    const char* parent;
    int left, top, width, height;
};

const DesignedControl kDesign[] = {
    {"Text1", "QLineEdit", "", "Form1", 2040, 240, 735, 375},
    {"Text2", "QLineEdit", "", "Form1", 2040, 720, 735, 375},
    {"Combo2", "QComboBox", "", "Form1", 2040, 1200, 975, 315},
    {"Label1", "QLabel", "Serbest Hava Debisi :", "Form1", 240, 240, 1575, 375},
    {"Label2", "QLabel", "Efektif Boru Uzunluğu :", "Form1", 240, 720, 1695, 255},
    {"Label4", "QLabel", "Giriş Basıncı :", "Form1", 240, 1200, 1695, 255},
    {"Label5", "QLabel", "m3/dk", "Form1", 2880, 360, 615, 255},
    {"Label6", "QLabel", "m", "Form1", 2880, 840, 495, 255},
    {"Label8", "QLabel", "bar (efektif)", "Form1", 3120, 1200, 855, 255},
    {"Frame1", "QGroupBox", "Boru İç Çapı (En Az)", "Form1", 4320, 600, 1935, 700},
    {"Label9", "QLabel", "d  =", "Frame1", 120, 225, 375, 255},
    {"Label10", "QLabel", "", "Frame1", 600, 240, 735, 300},
    {"Label11", "QLabel", "mm", "Frame1", 1440, 240, 375, 255},
    {"Command1", "QPushButton", "Hesapla", "Form1", 4680, 1680, 1575, 375},
    {"Label12", "QLabel", "Basınç Kaybı <= 0.1 bar", "Form1", 4320, 240, 1935, 255},
    {"Label3", "QLabel", "Seçilecek Standard Boru Ölçüsü >=", "Form1", 240, 1800, 2535, 255},
    {"Label7", "QLabel", "", "Form1", 2880, 1800, 1575, 300},
    {"Label13", "QLabel", nullptr, "Form1", 4560, 2200, 1695, 255},  // credit line: tested on its own
    // Below them, our addition: what the chosen pipe will do. The window grows in height for it.
    {"ChosenPipeFrame", "QGroupBox", "Seçilen Boruda", "Form1", 240, 2640, 6015, 1590},
    {"InnerDiameterCaption", "QLabel", "İç çap:", "ChosenPipeFrame", 120, 330, 1440, 255},
    {"InnerDiameterValue", "QLabel", "", "ChosenPipeFrame", 1560, 300, 1380, 300},
    {"PressureLossCaption", "QLabel", "Basınç kaybı:", "ChosenPipeFrame", 3090, 330, 1380, 255},
    {"PressureLossValue", "QLabel", "", "ChosenPipeFrame", 4470, 300, 1425, 300},
    {"OutletPressureCaption", "QLabel", "Çıkış basıncı:", "ChosenPipeFrame", 120, 690, 1440, 255},
    {"OutletPressureValue", "QLabel", "", "ChosenPipeFrame", 1560, 660, 1380, 300},
    {"AirVelocityCaption", "QLabel", "Hava hızı:", "ChosenPipeFrame", 3090, 690, 1380, 255},
    {"AirVelocityValue", "QLabel", "", "ChosenPipeFrame", 4470, 660, 1425, 300},
    {"ChosenPipeIcon", "QLabel", "", "ChosenPipeFrame", 120, 1095, 240, 240},
    {"ChosenPipeNote", "QLabel", "", "ChosenPipeFrame", 450, 1050, 5445, 480},
};
constexpr int kClientWidthTwips = 6555;
constexpr int kClientHeightTwips = 4350;  // 2505 as designed, and the chosen pipe's frame below

// The caption as it reads on screen: an access key's '&' marks a letter, it is no letter itself.
QString ShownCaption(QString text) { return text.remove(QLatin1Char('&')); }

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return ShownCaption(label->text());
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) return ShownCaption(button->text());
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return {};
}

QList<QWidget*> DesignedControls(Form1& form) {
    QList<QWidget*> controls;
    for (const DesignedControl& designed : kDesign) {
        controls << form.findChild<QWidget*>(QString::fromLatin1(designed.name));
    }
    return controls;
}

}  // namespace

void Form1LayoutTest::controlHasItsKindCaptionAndParent_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parent");
    for (const DesignedControl& c : kDesign) {
        QTest::newRow(c.name) << QString::fromLatin1(c.kind)
                              << (c.caption != nullptr ? QString::fromUtf8(c.caption) : QString())
                              << QString::fromLatin1(c.parent);
    }
}

void Form1LayoutTest::controlHasItsKindCaptionAndParent() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, parent);
    Form1 form;
    const auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QVERIFY2(control->inherits(kind.toLatin1()), control->metaObject()->className());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    if (!caption.isNull()) QCOMPARE(CaptionOf(control), caption);
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        QCOMPARE(label->textFormat(), Qt::PlainText);  // "<=" is text, not markup
    }
}

void Form1LayoutTest::controlsKeepTheDesignedProportions() {
    Form1 form;
    // The layout may be scaled up as a whole for a wider font; it is never squeezed or distorted.
    const double scale = form.width() / (kClientWidthTwips / 15.0);
    QVERIFY(scale >= 1.0);
    QVERIFY(std::abs(form.height() - kClientHeightTwips / 15.0 * scale) <= 1.0);
    for (const DesignedControl& c : kDesign) {
        const QRect r = form.findChild<QWidget*>(QString::fromLatin1(c.name))->geometry();
        const double tolerance = 1.5;  // twips to pixels, then scaled: two roundings
        QVERIFY2(std::abs(r.left() - c.left / 15.0 * scale) <= tolerance, c.name);
        QVERIFY2(std::abs(r.top() - c.top / 15.0 * scale) <= tolerance, c.name);
        QVERIFY2(std::abs(r.right() + 1 - (c.left + c.width) / 15.0 * scale) <= tolerance, c.name);
        QVERIFY2(std::abs(r.bottom() + 1 - (c.top + c.height) / 15.0 * scale) <= tolerance, c.name);
    }
}

void Form1LayoutTest::noTwoControlsOverlapAndEachIsInsideItsParent() {
    Form1 form;
    const QList<QWidget*> controls = DesignedControls(form);
    for (QWidget* control : controls) {
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (QWidget* other : controls) {
            if (other == control || other->parentWidget() != control->parentWidget()) continue;
            QVERIFY2(!control->geometry().intersects(other->geometry()),
                     qPrintable(control->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }
    // Inside the frame the controls stand below its caption.
    auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    const int captionBottom = frame->fontMetrics().height();
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(child->y() >= captionBottom, qPrintable(child->objectName()));
    }
}

void Form1LayoutTest::everyCaptionAndResultFitsWithTheWidgetsOwnFont() {
    Form1 form;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        const QRect area = label->contentsRect();
        QVERIFY2(metrics.horizontalAdvance(ShownCaption(label->text())) <= area.width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= area.height(), qPrintable(label->objectName()));
    }
    auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    QVERIFY(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width());
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(QFontMetrics(button->font()).horizontalAdvance(ShownCaption(button->text())) < button->width());
    for (QWidget* input : {form.findChild<QWidget*>(QStringLiteral("Text1")),
                           form.findChild<QWidget*>(QStringLiteral("Text2")),
                           form.findChild<QWidget*>(QStringLiteral("Combo2"))}) {
        QVERIFY2(input->minimumSizeHint().height() <= input->height(), qPrintable(input->objectName()));
    }
    // Every text a result can take for a pipe shows whole.
    auto* size = form.findChild<QLabel*>(QStringLiteral("Label7"));
    for (const char* text : {"1 1/4\" (DN 32)", "1 1/2\" (DN 40)", "2 1/2\" (DN 65)", "4\" (DN 100)"}) {
        QVERIFY2(QFontMetrics(size->font()).horizontalAdvance(QString::fromLatin1(text)) <=
                     size->contentsRect().width(), text);
    }
    auto* diameter = form.findChild<QLabel*>(QStringLiteral("Label10"));
    QVERIFY(QFontMetrics(diameter->font()).horizontalAdvance(QStringLiteral("99999.9")) <=
            diameter->contentsRect().width());
}

void Form1LayoutTest::fontsAndAlignment() {
    Form1 form;
    const QFont standard = form.font();
    for (QLabel* label : form.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        const bool result = name == QStringLiteral("Label10") || name == QStringLiteral("Label7");
        QCOMPARE(label->font().bold(), result);
        QVERIFY(!label->font().italic() && !label->font().underline() && !label->font().strikeOut());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 name == QStringLiteral("Label12") ? Qt::AlignHCenter : Qt::AlignLeft);
        if (result) QCOMPARE(label->frameShape(), QFrame::Box);
    }
    auto* sign = form.findChild<QLabel*>(QStringLiteral("Label9"));
    QVERIFY(sign->font().pointSizeF() > standard.pointSizeF() * 1.1);
    auto* note = form.findChild<QLabel*>(QStringLiteral("Label12"));
    QCOMPARE(note->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
}

void Form1LayoutTest::windowHasAFixedSizeAndTitle() {
    Form1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tesmiran"));
    const QSize size = form.size();
    QCOMPARE(form.minimumSize(), size);
    QCOMPARE(form.maximumSize(), size);
    const QRect before = form.findChild<QWidget*>(QStringLiteral("Command1"))->geometry();
    form.resize(size * 2);
    QCOMPARE(form.size(), size);
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("Command1"))->geometry(), before);
}

void Form1LayoutTest::focusStartsInText1AndTabGoesThroughTheInputsToTheButton() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    const QStringList expected{QStringLiteral("Text2"), QStringLiteral("Combo2"), QStringLiteral("Command1"),
                               QStringLiteral("Text1")};
    for (const QString& next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // The editable combo box hands its focus to its own text field.
        if (qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr) focused = focused->parentWidget();
        QCOMPARE(focused->objectName(), next);
    }
}

void Form1LayoutTest::creditLineNamesTheProgramAndVersion() {
    Form1 form;
    auto* credit = form.findChild<QLabel*>(QStringLiteral("Label13"));
    QCOMPARE(credit->text(), QStringLiteral("Tesmiran " TESMIRAN_VERSION));  // the project's version
    QVERIFY(!credit->toolTip().isEmpty());
    QVERIFY(!credit->toolTip().contains(QLatin1Char('@')));  // no contact address
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1LayoutTest)
#include "form1_layout_test.moc"
