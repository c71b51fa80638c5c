#include "report/project_report.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <array>

#include "project/pipe_catalogue.h"
#include "report/report_contents.h"
#include "report/report_html.h"
#include "report/report_pdf.h"
#include "report/schematic_pages.h"
#include "sizing/chosen_pipe_check.h"
#include "texts/figure_columns.h"
#include "texts/network_figures.h"
#include "texts/network_texts.h"
#include "texts/one_line_text.h"
#include "texts/program_version.h"
#include "texts/project_columns.h"

namespace tesmiran {
namespace {

// A text the user typed, as the page shows it: one line of plain text.
QString Line(const std::string& typed) { return OneLineOfPlainText(QString::fromStdString(typed), kMostReportTextLength); }

// Takes plain text and escapes it here, so a caller that passes tags or text already escaped would
// see them printed as characters. Figures pass true for `number`, to stand right-aligned.
QString Cell(const QString& text, bool number = false) {
    return QStringLiteral("<td%1>%2</td>").arg(number ? QStringLiteral(" align=\"right\"") : QString(), EscapedHtml(text));
}

QString HeadCell(const QString& text) { return QStringLiteral("<td><b>%1</b></td>").arg(EscapedHtml(text)); }

// A table whose header row (<thead>) stands again at the top of every page it runs onto.
QString HeadedTable(const QStringList& heads, const QString& rows, const QString& kind) {
    // `heads` are plain texts, escaped by HeadCell, but `rows` goes in untouched and has to be
    // finished <tr> elements. `kind` becomes the table's class, which the style in WideTables
    // selects by.
    QString head;
    for (const QString& text : heads) head += HeadCell(text);
    return QStringLiteral("<table class=\"%1\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                          "style=\"border-collapse: collapse;\"><thead><tr>%2</tr></thead>%3</table>")
        .arg(kind, head, rows);
}

// The unit is the caller's, and here it is bar or m/s: 0.1 with "bar" gives "0,1 bar" where the
// default locale has a decimal comma.
QString Metres(double value, const QString& unit) {
    return ShortestFixedText(value, QLocale()) + QLatin1Char(' ') + unit;
}

// Builds the first part: header, notes, settings and the summary of the networks. `sizings` has to
// hold an entry for each network of `project`, since both are read with the same index.
QString HeadPart(const Project& project, const std::vector<NetworkSizing>& sizings, const QDateTime& madeAt) {
    const ProjectTexts& texts = project.Texts;
    QString html = ReportHeaderHtml(ProjectReportTitle(), {{QStringLiteral("Proje :"), QString::fromStdString(texts.Name)},
                                                           {QStringLiteral("Hat / Bölüm :"), QString::fromStdString(texts.Line)},
                                                           {QStringLiteral("Hazırlayan :"), QString::fromStdString(texts.PreparedBy)},
                                                           {QStringLiteral("Tarih :"), ReportMadeAt(madeAt)},
                                                           {QStringLiteral("Program :"), QLatin1String(kProgramNameAndVersion)}});
    // The notes keep their lines, each a paragraph of plain text.
    QString notes;
    // Blank lines fall away: "A\n\nB" gives two paragraphs. Each line may run to ten times the
    // length allowed to a name.
    for (const QString& line : QString::fromStdString(texts.Notes).split(QLatin1Char('\n'))) {
        const QString shown = OneLineOfPlainText(line, kMostReportTextLength * 10);
        if (!shown.isEmpty()) notes += HtmlParagraph(EscapedHtml(shown));
    }
    // The heading depends on what is left after the cleaning, so notes made of blank lines alone
    // leave no empty section.
    if (!notes.isEmpty()) html += HtmlHeading(QStringLiteral("Notlar")) + notes;

    const Settings& settings = project.Sizing;
    html += HtmlHeading(QStringLiteral("Hesap Ayarları"));
    html += HtmlTable(
        HtmlFigureRow(QStringLiteral("İzin verilen basınç kaybı (kompresör dairesinden en uzak makineye)"),
                      Metres(settings.PermittedLoss, QStringLiteral("bar"))) +
        HtmlFigureRow(QStringLiteral("Hız sınırı, ana hat"), Metres(settings.MainVelocityLimit, QStringLiteral("m/s"))) +
        HtmlFigureRow(QStringLiteral("Hız sınırı, dağıtım hattı"),
                      Metres(settings.DistributionVelocityLimit, QStringLiteral("m/s"))) +
        HtmlFigureRow(QStringLiteral("Hız sınırı, bağlantı hattı"),
                      Metres(settings.ConnectionVelocityLimit, QStringLiteral("m/s"))));

    html += HtmlHeading(QStringLiteral("Şebekeler"));
    // Returns before the table, which would otherwise be a header row with nothing under it.
    if (project.Networks.empty()) return html + HtmlParagraph(QStringLiteral("Projede şebeke yok."));
    QString rows;
    for (std::size_t n = 0; n < project.Networks.size(); ++n) {
        const Network& network = project.Networks[n];
        rows += QStringLiteral("<tr>") + Cell(QString::number(n + 1)) + Cell(Line(network.Name)) +
                Cell(Metres(network.InletPressure, QStringLiteral("bar")), true) +
                Cell(QString::number(sizings[n].Segments.size()), true) +
                Cell(LowestPressureLine(network, sizings[n], settings)) + QStringLiteral("</tr>");
    }
    return html + HeadedTable({QStringLiteral("No"), QStringLiteral("Şebeke"), QStringLiteral("Giriş basıncı"),
                               QStringLiteral("Hat sayısı"), QStringLiteral("Özet")},
                              rows, QStringLiteral("networks"));
}

// The columns of a network's table of segments, after its number and name.
constexpr std::array kSegmentColumns{
    ProjectColumn::Kind,           ProjectColumn::StraightLength, ProjectColumn::Consumption,
    ProjectColumn::Flow,           ProjectColumn::EffectiveLength, ProjectColumn::Share,
    ProjectColumn::MinimumDiameter, ProjectColumn::Pipe,          ProjectColumn::InnerDiameter,
    ProjectColumn::PressureLoss,   ProjectColumn::InletPressure,  ProjectColumn::OutletPressure,
    ProjectColumn::AirVelocity,    ProjectColumn::DecidedBy,
};

QString SegmentCell(ProjectColumn column, const Segment& segment, const SegmentFigures& figures) {
    const QLocale locale;
    switch (column) {
        case ProjectColumn::Kind:
            return segment.Ring ? SegmentKindName(segment.Kind) + QStringLiteral(" (halka)") : SegmentKindName(segment.Kind);
        case ProjectColumn::StraightLength: return ShortestFixedText(segment.StraightLength, locale);
        case ProjectColumn::Consumption: return ShortestFixedText(segment.Consumption, locale);
        default: return FigureInColumn(figures, column);
    }
}

// The point sizes of the wide tables: the segments' in 8 pt, the fittings' in 9 pt, for their many columns
// and long texts; the rest of the report is set in 10 pt.
constexpr double kSegmentTablePointSize = 8.0;
constexpr double kFittingTablePointSize = 9.0;
// How many warnings or notes stand in one block of rich text, small enough to break between pages.
constexpr qsizetype kParagraphsPerBlock = 20;

ReportBlock Text(const QString& html, bool keepWithNext = false) { return {html, std::nullopt, keepWithNext}; }

ReportBlock Table(std::vector<ReportColumn> columns, std::vector<QStringList> rows, double pointSize = 10.0) {
    return {{}, ReportTable{std::move(columns), std::move(rows), pointSize}, false};
}

// Paragraphs of rich text in blocks of a few each.
void AddParagraphs(std::vector<ReportBlock>& blocks, const QStringList& paragraphs) {
    for (qsizetype first = 0; first < paragraphs.size(); first += kParagraphsPerBlock) {
        blocks.push_back(Text(paragraphs.mid(first, kParagraphsPerBlock).join(QString())));
    }
}

std::vector<ReportBlock> NetworkPart(std::size_t number, const Network& network, const NetworkSizing& sizing,
                                     const Project& project) {
    const Settings& settings = project.Sizing;
    QString head = HtmlHeading(QStringLiteral("Şebeke %1: %2").arg(number).arg(Line(network.Name)));
    head += HtmlParagraph(QStringLiteral("Kompresör dairesinde giriş basıncı %1 (efektif).")
                              .arg(EscapedHtml(Metres(network.InletPressure, QStringLiteral("bar")))));
    // The network's series, and the method: what its sizes are picked from, and how their losses are reckoned.
    const std::vector<PipeSeries> all = SeriesOfProject(project);
    const std::string id = !network.Series.empty() ? network.Series : !all.empty() ? all.front().Id : std::string();
    for (const PipeSeries& series : all) {
        if (series.Id != id) continue;
        head += HtmlParagraph(QStringLiteral("Boru serisi: %1; hesap yöntemi: %2. Serinin kaynağı: %3")
                                  .arg(EscapedHtml(QString::fromStdString(series.Name)),
                                       EscapedHtml(MethodName(settings.LossMethod)),
                                       EscapedHtml(QString::fromStdString(series.Source))));
    }
    if (sizing.Segments.empty()) return {Text(head + HtmlParagraph(QStringLiteral("Bu şebekede hat yok.")))};

    std::vector<ReportColumn> columns{{ColumnCaption(ProjectColumn::Number)}, {QStringLiteral("Hat")}};
    for (ProjectColumn column : kSegmentColumns) {
        columns.push_back({ColumnCaption(column),
                           column != ProjectColumn::Kind && column != ProjectColumn::Pipe && column != ProjectColumn::DecidedBy,
                           column == ProjectColumn::Pipe});
    }
    std::vector<QStringList> rows, fittingRows, machineRows;
    QStringList warnings;
    QStringList notes;
    for (const SegmentResult& result : sizing.Segments) {
        const Segment& segment = *SegmentAt(network, result.Path);
        const PipeSeries* series =
            result.Problem == SegmentProblem::UnknownSeries ? nullptr : SeriesOfProjectAt(project, result.Series);
        const SegmentFigures figures = FiguresOfSegment(result, segment.Kind, settings, QLocale(), series);
        const QString outline = QStringLiteral("%1.%2").arg(number).arg(QString::fromStdString(OutlineNumber(result.Path)));
        const QString name = Line(segment.Name);
        QStringList row{outline, name};
        for (ProjectColumn column : kSegmentColumns) row << SegmentCell(column, segment, figures);
        rows.push_back(std::move(row));
        fittingRows.push_back({outline, name, FittingsSummary(segment.Fittings)});
        if (segment.Children.empty()) {
            machineRows.push_back({outline, name, figures.OutletPressure.isEmpty() ? QStringLiteral("—") : figures.OutletPressure});
        }
        if (result.Problem != SegmentProblem::None) {
            warnings << HtmlWarning(QStringLiteral("%1 %2: %3").arg(outline, name, figures.Note));
        } else if (!figures.Note.isEmpty()) {
            notes << HtmlParagraph(EscapedHtml(QStringLiteral("%1 %2: %3").arg(outline, name, figures.Note)));
        }
    }
    std::vector<ReportBlock> blocks{Text(head, true), Table(std::move(columns), std::move(rows), kSegmentTablePointSize)};
    if (sizing.RelationOutsideSteel) warnings.prepend(HtmlWarning(RelationOutsideSteelNote()));
    AddParagraphs(blocks, warnings);
    AddParagraphs(blocks, notes);
    blocks.push_back(Text(HtmlParagraph(QStringLiteral("<b>%1</b>").arg(EscapedHtml(LowestPressureLine(network, sizing, settings))))));
    blocks.push_back(Text(HtmlHeading(QStringLiteral("Makinelerdeki basınçlar")), true));
    blocks.push_back(Table({{ColumnCaption(ProjectColumn::Number)}, {QStringLiteral("Makine")},
                            {QStringLiteral("Basınç (bar, efektif)"), true}},
                           std::move(machineRows)));
    blocks.push_back(Text(HtmlHeading(QStringLiteral("Bağlantı parçaları")), true));
    blocks.push_back(Table({{ColumnCaption(ProjectColumn::Number)}, {QStringLiteral("Hat")}, {ColumnName(ProjectColumn::Fittings)}},
                           std::move(fittingRows), kFittingTablePointSize));
    return blocks;
}

// The other method, where the project takes it: its equations, constants and their sources.
QString DarcyWeisbachHtml(const Settings& settings) {
    const QLocale locale;
    QString html = HtmlParagraph(QStringLiteral(
        "<b>Darcy–Weisbach.</b> Bu projenin kayıpları bağıntıyla değil, Darcy–Weisbach yöntemiyle hesaplanır. "
        "Serbest hava ISO 1217'nin başvuru durumundadır (1 bar mutlak, 20 °C): ṁ = ρ<sub>ref</sub> · Q / 60, "
        "ρ = p / (R T), R = 287,05 J/(kg·K). Hattın mutlak basıncı efektif basınç ile yerin atmosfer basıncının "
        "toplamıdır; atmosfer basıncı standart atmosferden, p<sub>atm</sub> = 101325 · (1 − 2,25577·10⁻⁵ · h)"
        "<sup>5,25588</sup> Pa (rakım h = %1 m); hattaki hava %2 °C'dir, viskozitesi Sutherland'e göre "
        "μ = 1,458·10⁻⁶ · T<sup>1,5</sup> / (T + 110,4) Pa·s.")
            .arg(ShortestFixedText(settings.Altitude, locale), ShortestFixedText(settings.Temperature, locale)));
    html += HtmlParagraph(QStringLiteral(
        "Sürtünme katsayısı Re 2000'in altında 64/Re, 4000'in üstünde Colebrook–White'ın "
        "1/√f = −2 log<sub>10</sub>(ε/(3,7 D) + 2,51/(Re √f)) denkleminin tam çözümü, aradaki geçişte ikisi "
        "arasında Re ile doğrusal; ε borunun serisinin mutlak pürüzlülüğü. Hat boyunca akış izotermal ve "
        "sıkıştırılabilirdir: p₁² − p₂² = (ṁ/A)² · R·T · (f·L/D + 2·ln(p₁/p₂)), kayıp p₁ − p₂ için çözülür. "
        "Çözümü olmayan (kayıp basıncın hepsini alır) ya da iki ucundan birinde hızı Mach 0,3'ü (γ = 1,4) aşan bir "
        "boru bu hat için küçüktür. Boru, serisinin payı karşılayan en küçük ölçüsüdür; en az iç çap, payı "
        "karşılayan sürekli çaptır (0,01 mm'ye dek). Hız sınırları hattın giriş yoğunluğunda denetlenir."));
    return html;
}

QString MethodPart(const Settings& settings) {
    const QLocale locale;
    QString html = HtmlHeading(QStringLiteral("Yöntem"));
    html += HtmlParagraph(
        QStringLiteral("Her şebeke, kompresör dairesinden en uzak makineye dek hiçbir yolda izin verilen basınç "
                       "kaybını (%1 bar) aşmayacak biçimde boyutlandırılır; bir hattın ucundaki basınç, ondan ayrılan "
                       "hatların girişindeki basınçtır. Basınçlar efektiftir (gösterge basıncı); atmosfer basıncı "
                       "eklenmez, bu da çapı güvenli tarafta tutar.")
            .arg(ShortestFixedText(settings.PermittedLoss, locale)));
    html += HtmlParagraph(QStringLiteral(
        "<b>Debi.</b> Bir hattan geçen serbest hava, kendi tüketimi ile altındaki bütün hatların debilerinin "
        "toplamıdır. <b>Efektif uzunluk.</b> Düz uzunluk ile bağlantı parçalarının hattın borusundaki eşdeğer "
        "uzunluğu, bir ondalığa yukarı yuvarlanmış; boru seçilmeden önce düz uzunluk."));
    html += HtmlParagraph(QStringLiteral(
        "<b>Kayıp payı.</b> Kompresör dairesinden çıkan her hat, izin verilen kaybın tamamıyla başlar. Bir hattın "
        "payı, bütçesi × L / P'dir: L hattın efektif uzunluğu, P girişinden hattın üzerinden en uzak uca giden en "
        "uzun yol; uçtaki bir hat kalan bütçenin tamamını alır. Altındaki hatların bütçesi, bütçeden hattın kendi "
        "kaybı düşülmüş olandır; böylece hiçbir yol izin verilen kaybı aşmaz. Giriş basıncı izin verilen kayıptan "
        "büyük olmayan bir şebeke boyutlandırılmaz."));
    html += HtmlParagraph(QStringLiteral(
        "<b>Boru.</b> En küçük iç çap, Δp yerine hattın payıyla, hattın debisi, efektif uzunluğu ve giriş "
        "basıncıyla:"));
    html += SizingRelationHtml();
    html += HtmlParagraph(
        QStringLiteral("İç çapı bu çaptan küçük olmayan en küçük standart ölçü seçilir; hava, hat türünün hız sınırından "
                       "(ana hat %1 m/s, dağıtım hattı %2 m/s, bağlantı hattı %3 m/s) hızlı aktıkça ölçü bir büyütülür. "
                       "“Karar” sütunu boruyu kaybın mı (kayıp) hızın mı (hız) belirlediğini söyler.")
            .arg(ShortestFixedText(settings.MainVelocityLimit, locale),
                 ShortestFixedText(settings.DistributionVelocityLimit, locale),
                 ShortestFixedText(settings.ConnectionVelocityLimit, locale)));
    html += BoreRelationsHtml();
    html += HtmlParagraph(QStringLiteral(
        "<b>Halka hat.</b> Halka hat her noktasını iki uçtan besler: yarı debiyle yarı efektif uzunluk üzerinden "
        "boyutlandırılır ve denetlenir, en uzun yolda da yarı uzunluğu sayılır. <b>Geçişler.</b> Efektif uzunluk "
        "boruya bağlı olduğundan hesap, düz uzunluklardan başlayarak, bir geçiş hiçbir ölçüyü değiştirmeyene dek "
        "yinelenir: sonunda her hattın borusu, son uzunluğu, basıncı ve payıyla kayıp payını ve hız sınırını "
        "karşılayan en küçük standart ölçüdür. Bağlantı parçalarının eşdeğer uzunlukları yüzünden ölçüler iki "
        "değer arasında gidip geliyorsa, gidip gelen her hat bunların büyüğünü en küçük ölçüsü olarak alır; "
        "ölçüsü payının ve hız sınırının istediğinden büyük kalan hat, notunda bunu söyler."));
    if (settings.LossMethod == Method::DarcyWeisbach) html += DarcyWeisbachHtml(settings);
    html += PipeTableSourceHtml() + PipeTableHtml();
    html += LengthPerDiameterSourceHtml() + FittingsTableHtml();
    return html;
}

}  // namespace

QString ProjectReportTitle() { return QStringLiteral("Basınçlı Hava Tesisatı Boru Çapı Hesabı"); }

std::vector<ReportPart> ProjectReportParts(const Project& project, const std::vector<NetworkSizing>& sizings,
                                           const QDateTime& madeAt) {
    std::vector<ReportPart> parts{{{Text(HeadPart(project, sizings, madeAt))}, QPageLayout::Portrait}};
    for (std::size_t n = 0; n < project.Networks.size(); ++n) {
        parts.push_back({NetworkPart(n + 1, project.Networks[n], sizings[n], project), QPageLayout::Landscape});
        parts.push_back(SchematicPart(project.Networks[n], sizings[n], project.Sizing, SeriesOfProject(project)));
    }
    parts.push_back({{Text(MethodPart(project.Sizing))}, QPageLayout::Portrait});
    return parts;
}

OutputOutcome WriteProjectReportPdf(const Project& project, const QString& path) {
    const std::vector<ReportPart> parts =
        ProjectReportParts(project, SizeNetworks(project.Networks, project.Sizing, SeriesOfProject(project)),
                           QDateTime::currentDateTime());
    return WriteReportPdf([&parts](QPagedPaintDevice& device) { return PaintReportPages(parts, device); },
                          ProjectReportTitle(), QLatin1String(kProgramNameAndVersion), path);
}

}  // namespace tesmiran
