#pragma once

// The worked example of the sizing of a network (sizing/network_sizing.h) as a project, as
// tests/project/worked_example.tesmiran holds it.

#include <QMetaType>

#include "sizing/network.h"

namespace tesmiran {

// A drop to a machine: a tee through the branch and a ball valve (the fittings in the order of kFittings).
inline constexpr FittingCounts kTeeAndValve{0, 0, 0, 0, 1, 1, 0};

inline Project WorkedExampleProject() {
    Project project;
    project.Texts = {"Örnek Fabrika", "Basınçlı hava tesisatı", "A. Yılmaz",
                     "Kompresör dairesinde 7 bar.\nA ve B holleri, üç makine."};
    Network network{"Tesisat", 7.0, {}};
    network.Segments = {
        {"Ana hat", SegmentKind::Main, false, 60, 0, {4, 0, 0, 2, 0, 0, 0}, {
            {"A holü", SegmentKind::Distribution, false, 40, 0, {2, 0, 0, 0, 1, 0, 0}, {
                {"Pres 1", SegmentKind::Connection, false, 8, 2.5, kTeeAndValve, {}},
                {"Pres 2", SegmentKind::Connection, false, 12, 2.5, kTeeAndValve, {}},
            }},
            {"B holü", SegmentKind::Distribution, false, 70, 0, {3, 0, 0, 0, 1, 0, 0}, {
                {"Boya kabini", SegmentKind::Connection, false, 6, 4, kTeeAndValve, {}},
            }},
        }},
    };
    project.Networks.push_back(network);
    return project;
}

}  // namespace tesmiran

// A project as a column of a data-driven test.
Q_DECLARE_METATYPE(tesmiran::Project)
