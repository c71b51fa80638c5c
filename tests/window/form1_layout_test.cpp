// The window as it opens: its controls, how they are arranged, that every text shows whole, and how the
// focus moves. The arrangement is checked as a reader sees it (who stands left of, right of or above whom,
// which texts share a baseline), in both locales and with a large font, never by pixel positions.

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <algorithm>

#include "recorded_form.h"
#include "tests/locales.h"
#include "window/main_window.h"
#include "window/result_label.h"

namespace tesmiran {

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platformFont_ = QApplication::font(); }
    void cleanup();

    void controlHasItsKindCaptionAndParent_data();
    void controlHasItsKindCaptionAndParent();
    void inputRowsReadCaptionFieldUnitOnOneBaseline_data();
    void inputRowsReadCaptionFieldUnitOnOneBaseline();
    void resultsStandRightAndBelowTheInputs_data();
    void resultsStandRightAndBelowTheInputs();
    void chosenPipeFiguresStandInTwoColumnsOfRows_data();
    void chosenPipeFiguresStandInTwoColumnsOfRows();
    void noTwoControlsOverlapAndEachIsInsideItsParent_data();
    void noTwoControlsOverlapAndEachIsInsideItsParent();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void windowTakesTheSizeItsLayoutAsksAndOffersNoMaximize();
    void aPressNeverMovesOrResizesAnything();
    void fontsAndAlignment();
    void focusStartsInText1AndTabGoesThroughTheInputsToTheButton();
    void creditLineNamesTheProgramAndVersion();

private:
    QFont platformFont_;
};

namespace {

// The controls of the window, their kind and caption, and those of the chosen pipe below them.
struct Control {
    const char* name;
    const char* kind;
    const char* caption;  // nullptr: not checked here
    const char* parent;
};

const Control kControls[] = {
    {"Text1", "QLineEdit", "", "Form1"},
    {"Text2", "QLineEdit", "", "Form1"},
    {"Combo2", "QComboBox", "", "Form1"},
    {"Label1", "QLabel", "Serbest Hava Debisi :", "Form1"},
    {"Label2", "QLabel", "Efektif Boru Uzunluğu :", "Form1"},
    {"Label4", "QLabel", "Giriş Basıncı :", "Form1"},
    {"Label5", "QLabel", "m3/dk", "Form1"},
    {"Label6", "QLabel", "m", "Form1"},
    {"Label8", "QLabel", "bar (efektif)", "Form1"},
    {"Frame1", "QGroupBox", "Boru İç Çapı (En Az)", "Form1"},
    {"Label9", "QLabel", "d  =", "Frame1"},
    {"Label10", "QLabel", "", "Frame1"},
    {"Label11", "QLabel", "mm", "Frame1"},
    {"Command1", "QPushButton", "Hesapla", "Form1"},
    {"Label12", "QLabel", "Basınç Kaybı <= 0.1 bar", "Form1"},
    {"Label3", "QLabel", "Seçilecek Standard Boru Ölçüsü >=", "Form1"},
    {"Label7", "QLabel", "", "Form1"},
    {"Label13", "QLabel", nullptr, "Form1"},  // credit line: tested on its own
    {"ChosenPipeFrame", "QGroupBox", "Seçilen Boruda", "Form1"},
    {"InputsChangedNote", "QLabel", "", "ChosenPipeFrame"},
    {"InnerDiameterCaption", "QLabel", "İç Çap :", "ChosenPipeFrame"},
    {"InnerDiameterValue", "QLabel", "", "ChosenPipeFrame"},
    {"PressureLossCaption", "QLabel", "Basınç Kaybı :", "ChosenPipeFrame"},
    {"PressureLossValue", "QLabel", "", "ChosenPipeFrame"},
    {"OutletPressureCaption", "QLabel", "Çıkış Basıncı :", "ChosenPipeFrame"},
    {"OutletPressureValue", "QLabel", "", "ChosenPipeFrame"},
    {"AirVelocityCaption", "QLabel", "Hava Hızı :", "ChosenPipeFrame"},
    {"AirVelocityValue", "QLabel", "", "ChosenPipeFrame"},
    {"ChosenPipeIcon", "QLabel", "", "ChosenPipeFrame"},
    {"ChosenPipeNote", "QLabel", "", "ChosenPipeFrame"},
    // Beside the specified controls: the fittings, the report, the project window and the chooser of the
    // pipe checked.
    {"FittingsButton", "QPushButton", "Bağlantı Parçaları…", "Form1"},
    {"ReportButton", "QPushButton", "Rapor…", "Form1"},
    {"ProjectButton", "QPushButton", "Tesisat…", "Form1"},
    {"PipeCaption", "QLabel", "Boru :", "ChosenPipeFrame"},
    {"PipeChooser", "QComboBox", "", "ChosenPipeFrame"},
    {"OwnDiameterCaption", "QLabel", "İç Çap :", "ChosenPipeFrame"},
    {"OwnDiameter", "QLineEdit", "", "ChosenPipeFrame"},
    {"OwnDiameterUnit", "QLabel", "mm", "ChosenPipeFrame"},
    {"ChooseSizeForVelocity", "QPushButton", "Bu Boruyu Seç", "ChosenPipeFrame"},
};

// The locales and fonts the arrangement must hold in: both locales, and a large system font.
void AddSettingColumns() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("pointSize");  // 0: the platform's own font
    QTest::newRow("C locale") << QLocale::c() << 0;
    QTest::newRow("Turkish locale") << kTurkish << 0;
    QTest::newRow("C locale, 16 pt font") << QLocale::c() << 16;
    QTest::newRow("Turkish locale, 16 pt font") << kTurkish << 16;
}

void ApplySetting() {
    QFETCH(QLocale, locale);
    QFETCH(int, pointSize);
    QLocale::setDefault(locale);
    if (pointSize > 0) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
}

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

QWidget* Find(Form1& form, const char* name) { return form.findChild<QWidget*>(QString::fromLatin1(name)); }

// Where a control stands in the window's own coordinates.
QRect InWindow(Form1& form, const QWidget* control) {
    return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
}
QRect InWindow(Form1& form, const char* name) { return InWindow(form, Find(form, name)); }

// The controls of the window: its own children and those of its group boxes, not the parts a combo box
// or a group box makes for itself.
QList<QWidget*> Controls(const QWidget& parent) {
    QList<QWidget*> controls;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls << child;
        if (qobject_cast<QGroupBox*>(child) != nullptr) controls << Controls(*child);
    }
    return controls;
}

// The area of a control in which its text is drawn, without its frame: an input's own text field. The
// text field of a combo box has no frame of its own, and may be no taller than its text.
QRect TextAreaInWindow(Form1& form, QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
    const QPoint origin = control->mapTo(&form, QPoint(0, 0));
    if (auto* label = qobject_cast<QLabel*>(control)) return label->contentsRect().translated(origin);
    const int frame = qobject_cast<QLineEdit*>(control)->hasFrame() ? 3 : 0;
    return QRect(origin, control->size()).adjusted(frame, frame, -frame, -frame);
}

// The baseline of the text drawn in `area` of `image`, in the image's rows: the row on which most columns
// of ink end. Most glyphs stand on the baseline; the few that reach below it (descenders, an access key's
// underline, the curves of round letters) are outnumbered.
int Baseline(const QImage& image, const QRect& area) {
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    }
    const QRgb background = std::max_element(counts.cbegin(), counts.cend()).key();
    const auto isInk = [background](QRgb pixel) { return qAbs(qGray(pixel) - qGray(background)) > 80; };
    QMap<int, int> endings;  // row -> columns whose ink ends there
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.bottom(); y >= area.top(); --y) {
            if (isInk(image.pixel(x, y))) {
                ++endings[y];
                break;
            }
        }
    }
    if (endings.isEmpty()) return -1;
    int row = -1, most = 0;
    for (auto it = endings.cbegin(); it != endings.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            row = it.key();
        }
    }
    return row;
}

// The window shown with results.
struct ShownWindow {
    ShownWindow(const QString& flow, const QString& length, const QString& pressure) {
        window.form.show();
        window.Enter(flow, length, pressure);
        window.Press();
        QCoreApplication::sendPostedEvents();
    }

    // The baselines of the texts of `controls`, in the window's rows. Each shows "EEE" for it, a text whose
    // every column of ink ends on the baseline; where a text stands on its line depends on the font and
    // the layout, not on the text.
    QList<int> Baselines(const QList<const char*>& controls) {
        for (const char* name : controls) {
            QWidget* control = Find(window.form, name);
            const QString probe = QStringLiteral("EEE");
            if (auto* label = qobject_cast<QLabel*>(control)) label->setText(probe);
            if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(probe);
            if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setEditText(probe);
        }
        const QImage image = window.form.grab().toImage();
        QList<int> baselines;
        for (const char* name : controls) {
            baselines << Baseline(image, TextAreaInWindow(window.form, Find(window.form, name)));
        }
        return baselines;
    }

    RecordedForm window;
};

// Whether all of `baselines` are found and the same, give or take `tolerance` pixels.
bool OnOneBaseline(const QList<int>& baselines, int tolerance = 0) {
    const auto [lowest, highest] = std::minmax_element(baselines.cbegin(), baselines.cend());
    return *lowest > 0 && *highest - *lowest <= tolerance;
}

QString Described(const QList<const char*>& controls, const QList<int>& baselines) {
    QStringList parts;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        parts << QStringLiteral("%1 %2").arg(QLatin1String(controls[i])).arg(baselines[i]);
    }
    return parts.join(QStringLiteral(", "));
}

#define VERIFY_ON_ONE_BASELINE(shown, controls, tolerance)                                       \
    do {                                                                                         \
        const QList<const char*> names = controls;                                               \
        const QList<int> baselines = (shown).Baselines(names);                                   \
        QVERIFY2(OnOneBaseline(baselines, tolerance), qPrintable(Described(names, baselines))); \
    } while (false)

#define VERIFY_LEFT_OF(form, first, second) \
    QVERIFY2(InWindow(form, first).right() < InWindow(form, second).left(), first " is not left of " second)
#define VERIFY_ABOVE(form, upper, lower) \
    QVERIFY2(InWindow(form, upper).bottom() < InWindow(form, lower).top(), upper " is not above " lower)

}  // namespace

void Form1LayoutTest::cleanup() {
    QLocale::setDefault(QLocale::c());
    QApplication::setFont(platformFont_);
}

void Form1LayoutTest::controlHasItsKindCaptionAndParent_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parent");
    for (const Control& c : kControls) {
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

void Form1LayoutTest::inputRowsReadCaptionFieldUnitOnOneBaseline_data() { AddSettingColumns(); }

void Form1LayoutTest::inputRowsReadCaptionFieldUnitOnOneBaseline() {
    ApplySetting();
    ShownWindow shown(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    Form1& form = shown.window.form;
    const std::array<std::array<const char*, 3>, 3> rows{{
        {"Label1", "Text1", "Label5"}, {"Label2", "Text2", "Label6"}, {"Label4", "Combo2", "Label8"}}};
    for (const auto& [caption, field, unit] : rows) {
        QVERIFY2(InWindow(form, caption).right() < InWindow(form, field).left(), caption);
        QVERIFY2(InWindow(form, field).right() < InWindow(form, unit).left(), unit);
        VERIFY_ON_ONE_BASELINE(shown, (QList<const char*>{caption, field, unit}), 0);
    }
    // The rows in their order (flow, length, pressure); the captions, the fields and the units each in a
    // column.
    VERIFY_ABOVE(form, "Text1", "Text2");
    VERIFY_ABOVE(form, "Text2", "Combo2");
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            QCOMPARE(InWindow(form, row[column]).left(), InWindow(form, rows[0][column]).left());
        }
    }
}

void Form1LayoutTest::resultsStandRightAndBelowTheInputs_data() { AddSettingColumns(); }

void Form1LayoutTest::resultsStandRightAndBelowTheInputs() {
    ApplySetting();
    ShownWindow shown(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    Form1& form = shown.window.form;

    // The frame of the diameter at the top right, right of every input row, the note on the permitted
    // loss above it and centred over it, on the level of the first input.
    for (const char* left : {"Label5", "Label6", "Label8", "Label7"}) {
        QVERIFY2(InWindow(form, left).right() < InWindow(form, "Label12").left(), left);
        QVERIFY2(InWindow(form, left).right() < InWindow(form, "Frame1").left(), left);
    }
    VERIFY_ABOVE(form, "Label12", "Frame1");
    QVERIFY(InWindow(form, "Label12").top() < InWindow(form, "Text1").bottom());
    QVERIFY(qAbs(InWindow(form, "Label12").center().x() - InWindow(form, "Frame1").center().x()) <= 1);
    QCOMPARE(InWindow(form, "Frame1").right(), InWindow(form, "ChosenPipeFrame").right());

    // "d  =", the diameter and "mm" in a row inside the frame, below its title, on one baseline.
    VERIFY_LEFT_OF(form, "Label9", "Label10");
    VERIFY_LEFT_OF(form, "Label10", "Label11");
    VERIFY_ON_ONE_BASELINE(shown, (QList<const char*>{"Label9", "Label10", "Label11"}), 0);
    auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    for (const char* inside : {"Label9", "Label10", "Label11"}) {
        QVERIFY2(Find(form, inside)->y() >= frame->fontMetrics().height(), inside);
    }

    // The standard size below the inputs, after its caption, in the column of the units; "Hesapla" below
    // the frame and level with it, right-aligned with the frame; the credit line below the button.
    VERIFY_ABOVE(form, "Combo2", "Label3");
    VERIFY_LEFT_OF(form, "Label3", "Label7");
    QCOMPARE(InWindow(form, "Label3").left(), InWindow(form, "Label1").left());
    QCOMPARE(InWindow(form, "Label7").left(), InWindow(form, "Label5").left());
    VERIFY_ON_ONE_BASELINE(shown, (QList<const char*>{"Label3", "Label7"}), 0);
    VERIFY_ABOVE(form, "Frame1", "Command1");
    QCOMPARE(InWindow(form, "Command1").right(), InWindow(form, "Frame1").right());
    QVERIFY(qAbs(InWindow(form, "Command1").center().y() - InWindow(form, "Label7").center().y()) <= 1);
    VERIFY_ABOVE(form, "Command1", "Label13");
    QCOMPARE(InWindow(form, "Label13").left(), InWindow(form, "Command1").left());

    // "Bağlantı Parçaları…" on the length's row after its unit, "Rapor…" beside "Hesapla", "Tesisat…" under
    // "Rapor…" beside the credit line, all left of the frame's column.
    VERIFY_LEFT_OF(form, "Label6", "FittingsButton");
    QVERIFY(qAbs(InWindow(form, "FittingsButton").center().y() - InWindow(form, "Text2").center().y()) <= 1);
    VERIFY_ABOVE(form, "Text1", "FittingsButton");
    VERIFY_ABOVE(form, "FittingsButton", "Combo2");
    VERIFY_LEFT_OF(form, "Label7", "ReportButton");
    VERIFY_LEFT_OF(form, "ReportButton", "Command1");
    QVERIFY(qAbs(InWindow(form, "ReportButton").center().y() - InWindow(form, "Command1").center().y()) <= 1);
    VERIFY_ABOVE(form, "ReportButton", "ProjectButton");
    QCOMPARE(InWindow(form, "ProjectButton").right(), InWindow(form, "ReportButton").right());
    VERIFY_LEFT_OF(form, "ProjectButton", "Label13");
    for (const char* button : {"FittingsButton", "ReportButton", "ProjectButton"}) {
        QVERIFY2(InWindow(form, button).right() < InWindow(form, "Frame1").left(), button);
    }

    // The chosen pipe across the bottom, below everything else.
    for (QWidget* control : Controls(form)) {
        if (control->parentWidget() != &form || control->objectName() == QStringLiteral("ChosenPipeFrame")) continue;
        QVERIFY2(InWindow(form, control).bottom() < InWindow(form, "ChosenPipeFrame").top(),
                 qPrintable(control->objectName()));
    }
    QCOMPARE(InWindow(form, "ChosenPipeFrame").left(), InWindow(form, "Label1").left());
}

void Form1LayoutTest::chosenPipeFiguresStandInTwoColumnsOfRows_data() { AddSettingColumns(); }

void Form1LayoutTest::chosenPipeFiguresStandInTwoColumnsOfRows() {
    ApplySetting();
    ShownWindow shown(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    Form1& form = shown.window.form;
    const std::array<std::array<const char*, 4>, 2> rows{{
        {"InnerDiameterCaption", "InnerDiameterValue", "PressureLossCaption", "PressureLossValue"},
        {"OutletPressureCaption", "OutletPressureValue", "AirVelocityCaption", "AirVelocityValue"}}};
    for (const auto& row : rows) {
        for (std::size_t column = 1; column < row.size(); ++column) {
            QVERIFY2(InWindow(form, row[column - 1]).right() < InWindow(form, row[column]).left(), row[column]);
        }
        for (std::size_t column = 0; column < row.size(); ++column) {
            QCOMPARE(InWindow(form, row[column]).left(), InWindow(form, rows[0][column]).left());
        }
        VERIFY_ON_ONE_BASELINE(shown, (QList<const char*>{row.begin(), row.end()}), 0);
    }
    VERIFY_ABOVE(form, "InnerDiameterValue", "OutletPressureValue");
    // The chooser at the head of the group, then the line on changed inputs, the figures, and the note
    // after its icon; "Bu Boruyu Seç" after the velocity it is about.
    VERIFY_ABOVE(form, "PipeChooser", "InputsChangedNote");
    VERIFY_ABOVE(form, "InputsChangedNote", "InnerDiameterValue");
    VERIFY_ABOVE(form, "OutletPressureValue", "ChosenPipeNote");
    VERIFY_LEFT_OF(form, "ChosenPipeIcon", "ChosenPipeNote");
    QVERIFY(qAbs(InWindow(form, "ChosenPipeIcon").center().y() - InWindow(form, "ChosenPipeNote").center().y()) <= 1);
    VERIFY_LEFT_OF(form, "AirVelocityValue", "ChooseSizeForVelocity");
    QVERIFY(qAbs(InWindow(form, "ChooseSizeForVelocity").center().y() -
                 InWindow(form, "AirVelocityValue").center().y()) <= 1);
    QCOMPARE(InWindow(form, "PipeCaption").left(), InWindow(form, "InnerDiameterCaption").left());
    const std::array<const char*, 5> chooser{"PipeCaption", "PipeChooser", "OwnDiameterCaption", "OwnDiameter",
                                             "OwnDiameterUnit"};
    for (std::size_t i = 1; i < chooser.size(); ++i) {
        QVERIFY2(InWindow(form, chooser[i - 1]).right() < InWindow(form, chooser[i]).left(), chooser[i]);
        QVERIFY2(qAbs(InWindow(form, chooser[i]).center().y() - InWindow(form, "PipeChooser").center().y()) <= 1,
                 chooser[i]);
    }
    // The field's caption, its text and its unit on one baseline, with the field in use.
    auto* choice = form.findChild<QComboBox*>(QStringLiteral("PipeChooser"));
    choice->setCurrentIndex(choice->count() - 1);
    VERIFY_ON_ONE_BASELINE(shown, (QList<const char*>{"OwnDiameterCaption", "OwnDiameter", "OwnDiameterUnit"}), 0);
}

void Form1LayoutTest::noTwoControlsOverlapAndEachIsInsideItsParent_data() { AddSettingColumns(); }

void Form1LayoutTest::noTwoControlsOverlapAndEachIsInsideItsParent() {
    ApplySetting();
    // After a press whose pipe is too narrow for the air, so that "Bu Boruyu Seç" shows too.
    ShownWindow shown(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"));
    Form1& form = shown.window.form;
    const QList<QWidget*> controls = Controls(form);
    QCOMPARE(controls.size(), static_cast<qsizetype>(std::size(kControls)));  // none left out above
    for (QWidget* control : controls) {
        QVERIFY2(!control->isHidden() && !control->size().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (QWidget* other : controls) {
            if (other == control || other->parentWidget() != control->parentWidget()) continue;
            QVERIFY2(!control->geometry().intersects(other->geometry()),
                     qPrintable(control->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }
    // Inside a group box the controls stand below its title.
    for (auto* box : form.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        QVERIFY2(box->rect().contains(title), qPrintable(box->objectName()));
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(child->y() > title.bottom(), qPrintable(child->objectName()));
        }
    }
}

void Form1LayoutTest::everyTextShowsWhole_data() { AddSettingColumns(); }

void Form1LayoutTest::everyTextShowsWhole() {
    ApplySetting();
    RecordedForm window;
    Form1& form = window.form;
    form.show();
    for (QLabel* label : form.findChildren<QLabel*>()) {
        const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        const QRect area = label->contentsRect();
        QVERIFY2(text.width() <= area.width() && text.height() <= area.height(), qPrintable(label->objectName()));
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        QVERIFY2(button->sizeHint().width() <= button->width() && button->sizeHint().height() <= button->height(),
                 qPrintable(button->objectName()));
    }
    for (QWidget* input : {Find(form, "Text1"), Find(form, "Text2"), Find(form, "Combo2"), Find(form, "PipeChooser"),
                           Find(form, "OwnDiameter")}) {
        QVERIFY2(input->minimumSizeHint().height() <= input->height(), qPrintable(input->objectName()));
    }
    // Every item of the chooser fits its text area, and the widest diameter fits its field.
    auto* chooser = form.findChild<QComboBox*>(QStringLiteral("PipeChooser"));
    QStyleOptionComboBox option;
    option.initFrom(chooser);
    const QRect itemArea =
        chooser->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, chooser);
    for (int i = 0; i < chooser->count(); ++i) {
        QVERIFY2(chooser->fontMetrics().horizontalAdvance(chooser->itemText(i)) <= itemArea.width(),
                 qPrintable(chooser->itemText(i)));
    }
    auto* ownDiameter = form.findChild<QLineEdit*>(QStringLiteral("OwnDiameter"));
    QVERIFY(ownDiameter->fontMetrics().horizontalAdvance(QStringLiteral("99999,99")) < ownDiameter->width());
    // Every pressure of the list fits the text field of the combo box.
    QLineEdit* pressure = window.Combo()->lineEdit();
    for (int i = 0; i < window.Combo()->count(); ++i) {
        QVERIFY(pressure->fontMetrics().horizontalAdvance(window.Combo()->itemText(i)) < pressure->width());
    }
    // Every text a result can take for a pipe, and the widest sensible figures, show whole.
    auto* size = qobject_cast<ResultLabel*>(window.Label("Label7"));
    for (const char* text : {"1/8\" (DN 6)", "1 1/4\" (DN 32)", "1 1/2\" (DN 40)", "2 1/2\" (DN 65)", "6\" (DN 150)"}) {
        size->setText(QString::fromLatin1(text));
        QVERIFY2(size->TextFits(), text);
    }
    auto* diameter = qobject_cast<ResultLabel*>(window.Label("Label10"));
    for (const char* text : {"99999.9", "99999,9"}) {
        diameter->setText(QString::fromLatin1(text));
        QVERIFY2(diameter->TextFits(), text);
    }
}

void Form1LayoutTest::windowTakesTheSizeItsLayoutAsksAndOffersNoMaximize() {
    Form1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tesmiran"));
    const QSize size = form.size();  // before it is shown, as the window system first sees it
    form.show();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form.size(), size);
    QCOMPARE(size, form.sizeHint());
    QCOMPARE(form.minimumSize(), size);
    QCOMPARE(form.maximumSize(), size);
    const QRect before = Find(form, "Command1")->geometry();
    form.resize(size * 2);
    QCOMPARE(form.size(), size);
    QCOMPARE(Find(form, "Command1")->geometry(), before);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);  // only the buttons named here
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY((flags & Qt::WindowMinimizeButtonHint) && (flags & Qt::WindowCloseButtonHint));
}

void Form1LayoutTest::aPressNeverMovesOrResizesAnything() {
    RecordedForm window;
    window.form.show();
    QCoreApplication::sendPostedEvents();
    const auto geometries = [&window] {
        QList<QRect> all{window.form.geometry()};
        for (QWidget* control : Controls(window.form)) all << control->geometry();
        return all;
    };
    const QList<QRect> before = geometries();
    // Ordinary results, a warning, no pipe, none large enough, a figure too wide, an error.
    const std::array<std::array<const char*, 3>, 6> presses{{{"10", "100", "7"}, {"10", "5", "7"},
                                                             {"10", "100", "0"}, {"100", "1000", "3"},
                                                             {"1e30", "1e30", "7"}, {"abc", "1", "7"}}};
    for (const auto& [flow, length, pressure] : presses) {
        window.Enter(QString::fromLatin1(flow), QString::fromLatin1(length), QString::fromLatin1(pressure));
        window.Press();
        QCoreApplication::sendPostedEvents();  // any request for a new layout is handled now
        QCOMPARE(geometries(), before);
    }
    QCOMPARE(window.errors.size(), std::size_t{1});
    window.Enter(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"));
    window.Press();
    window.Text("Text1")->setText(QStringLiteral("20"));  // a warning and the line on changed inputs
    QCoreApplication::sendPostedEvents();
    QCOMPARE(geometries(), before);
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

void Form1LayoutTest::focusStartsInText1AndTabGoesThroughTheInputsToTheButton() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    // Before a press the report and the chooser have nothing to work on, and Tab passes them by.
    const QStringList expected{QStringLiteral("Text2"), QStringLiteral("Combo2"), QStringLiteral("Command1"),
                               QStringLiteral("ProjectButton"), QStringLiteral("FittingsButton"),
                               QStringLiteral("Text1")};
    for (const QString& next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedInput()->objectName(), next);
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
