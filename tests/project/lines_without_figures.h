#pragma once

// The worked example (tests/project/worked_example.h) with lines that get no figures, and what the project
// window's summary, the network's row and the report's first page say of it first. The figures are those
// of tests/tools/reference_network.py for the same networks (kWorkedExampleNoLength,
// kWorkedExampleNoConsumption, kWorkedExampleTooMuchAir, and an inlet as kInletBelowTheLoss's).

#include <QString>
#include <functional>
#include <vector>

#include "tests/project/worked_example.h"

namespace tesmiran {

struct LinesWithoutFigures {
    const char* Why;
    std::function<void(Network&)> Change;  // of the worked example's network
    QString Missing;                       // MissingFiguresLine: on the network's row and the report's page
    QString LowestPressure;                // what the summary says after it; empty for nothing more
};

inline const std::vector<LinesWithoutFigures>& LinesWithoutFiguresCases() {
    // Pres 1, Pres 2, Boya kabini: the drops of the worked example.
    static const std::vector<LinesWithoutFigures> cases{
        {"a drop of 0 m", [](Network& n) { n.Segments[0].Children[0].Children[0].StraightLength = 0; },
         QStringLiteral("1 hatta sonuç yok: Pres 1 (düz uzunluğu 0)"),
         QStringLiteral("hesaplanabilen makinelerde basınç en az 6,9185 bar (Boya kabini)")},
        {"an end without consumption", [](Network& n) { n.Segments[0].Children[0].Children[1].Consumption = 0; },
         QStringLiteral("1 hatta sonuç yok: Pres 2 (hattan hava geçmiyor: uçtaki hatların tüketimi 0)"),
         QStringLiteral("hesaplanabilen makinelerde basınç en az 6,9239 bar (Pres 1)")},
        {"no size enough", [](Network& n) { n.Segments[0].Children[0].Children[1].Consumption = 200; },
         QStringLiteral("6 hatta sonuç yok: Ana hat (en büyük standart boruda da kayıp, kayıp payını aşıyor), A holü "
                        "(üstündeki hattın borusu seçilemedi), Pres 1 (üstündeki hattın borusu seçilemedi) ve 3 hat "
                        "daha"),
         QStringLiteral("hiçbir makinenin basıncı hesaplanamadı.")},
        {"an inlet pressure too low", [](Network& n) { n.InletPressure = 0.05; },
         QStringLiteral("Şebekede sonuç yok: giriş basıncı 0,05 bar, izin verilen kayıptan (0,1 bar) büyük değil"),
         QString()},
    };
    return cases;
}

inline Project WithLinesWithoutFigures(const LinesWithoutFigures& lines) {
    Project project = WorkedExampleProject();
    lines.Change(project.Networks[0]);
    return project;
}

// The summary's line of the network: its name, what has no figures, then what is known of the rest.
inline QString SummaryWithLinesWithoutFigures(const LinesWithoutFigures& lines) {
    return QStringLiteral("Tesisat — ") + lines.Missing +
           (lines.LowestPressure.isEmpty() ? QString() : QStringLiteral("; ") + lines.LowestPressure);
}

}  // namespace tesmiran
