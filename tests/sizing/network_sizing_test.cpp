#include "sizing/network_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "sizing/chosen_pipe_check.h"
#include "sizing/network.h"

namespace tesmiran {
namespace {

constexpr int kNone = -1;  // no size
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ExpectedSegment {
    const char* Outline;
    SegmentProblem Problem;
    double Flow, EffectiveLength, Share;
    float MinimumDiameter;
    int Size;  // row of StandardPipeSizes, kNone for none
    SizeDecidedBy DecidedBy;
    bool AlternatingSizes;
    // The outlet is the inlet less the loss, and is the inlet of the segments directly below: 7 -
    // 0.03153 = 6.96847 leaves segment 1 and enters 1.1 and 1.2.
    double PressureLoss, InletPressure, OutletPressure, AirVelocity;
};

struct NetworkCase {
    const char* Name;
    double InletPressure;
    const std::vector<Segment>* Segments;  // one of the layouts below
    Settings Rules;
    std::vector<ExpectedSegment> Expected;  // in tree order
    int LowestPressureSegment;              // index in tree order, kNone for none
    double LowestPressure, LossToLowest;
    std::size_t Passes;
    SegmentProblem AtCompressorRoom;  // NetworkSizing::Problem
};

// From tests/tools/reference_network.py (an independent calculation in decimal); rerun it with
// `python3 tests/tools/reference_network.py` and paste its output after a change to the rule
// (`--table` prints the same as a table to read).
// the layouts of segments
const std::vector<Segment> kWorkedExampleSegments{
    {"Ana hat", SegmentKind::Main, false, 60, 0, {4, 0, 0, 2, 0, 0, 0}, {
        {"A holü", SegmentKind::Distribution, false, 40, 0, {2, 0, 0, 0, 1, 0, 0}, {
            {"Pres 1", SegmentKind::Connection, false, 8, 2.5, {0, 0, 0, 0, 1, 1, 0}, {}},
            {"Pres 2", SegmentKind::Connection, false, 12, 2.5, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
        {"B holü", SegmentKind::Distribution, false, 70, 0, {3, 0, 0, 0, 1, 0, 0}, {
            {"Boya kabini", SegmentKind::Connection, false, 6, 4, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
    }},
};
const std::vector<Segment> kWorkedExampleNoLengthSegments{
    {"Ana hat", SegmentKind::Main, false, 60, 0, {4, 0, 0, 2, 0, 0, 0}, {
        {"A holü", SegmentKind::Distribution, false, 40, 0, {2, 0, 0, 0, 1, 0, 0}, {
            {"Pres 1", SegmentKind::Connection, false, 0, 2.5, {0, 0, 0, 0, 1, 1, 0}, {}},
            {"Pres 2", SegmentKind::Connection, false, 12, 2.5, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
        {"B holü", SegmentKind::Distribution, false, 70, 0, {3, 0, 0, 0, 1, 0, 0}, {
            {"Boya kabini", SegmentKind::Connection, false, 6, 4, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
    }},
};
const std::vector<Segment> kWorkedExampleNoConsumptionSegments{
    {"Ana hat", SegmentKind::Main, false, 60, 0, {4, 0, 0, 2, 0, 0, 0}, {
        {"A holü", SegmentKind::Distribution, false, 40, 0, {2, 0, 0, 0, 1, 0, 0}, {
            {"Pres 1", SegmentKind::Connection, false, 8, 2.5, {0, 0, 0, 0, 1, 1, 0}, {}},
            {"Pres 2", SegmentKind::Connection, false, 12, 0, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
        {"B holü", SegmentKind::Distribution, false, 70, 0, {3, 0, 0, 0, 1, 0, 0}, {
            {"Boya kabini", SegmentKind::Connection, false, 6, 4, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
    }},
};
const std::vector<Segment> kWorkedExampleTooMuchAirSegments{
    {"Ana hat", SegmentKind::Main, false, 60, 0, {4, 0, 0, 2, 0, 0, 0}, {
        {"A holü", SegmentKind::Distribution, false, 40, 0, {2, 0, 0, 0, 1, 0, 0}, {
            {"Pres 1", SegmentKind::Connection, false, 8, 2.5, {0, 0, 0, 0, 1, 1, 0}, {}},
            {"Pres 2", SegmentKind::Connection, false, 12, 200, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
        {"B holü", SegmentKind::Distribution, false, 70, 0, {3, 0, 0, 0, 1, 0, 0}, {
            {"Boya kabini", SegmentKind::Connection, false, 6, 4, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
    }},
};
const std::vector<Segment> kRingMainSegments{
    {"Halka hattı", SegmentKind::Main, true, 240, 0, {8, 0, 0, 6, 0, 0, 0}, {
        {"Montaj holü", SegmentKind::Distribution, false, 30, 0, {2, 0, 0, 0, 1, 0, 0}, {
            {"Pres 1", SegmentKind::Connection, false, 5, 1.5, {0, 0, 0, 0, 1, 1, 0}, {}},
            {"Pres 2", SegmentKind::Connection, false, 5, 1.5, {0, 0, 0, 0, 1, 1, 0}, {}},
            {"Pres 3", SegmentKind::Connection, false, 5, 1.5, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
        {"Kaynak holü", SegmentKind::Distribution, false, 45, 0, {2, 0, 0, 0, 1, 0, 0}, {
            {"Kaynak 1", SegmentKind::Connection, false, 4, 3, {0, 0, 0, 0, 1, 1, 0}, {}},
            {"Kaynak 2", SegmentKind::Connection, false, 4, 3, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
    }},
};
const std::vector<Segment> kSeveralRootsSegments{
    {"Eski hat", SegmentKind::Main, false, 400, 0, {6, 0, 0, 0, 0, 0, 0}, {
        {"Döküm holü", SegmentKind::Distribution, false, 60, 0, {0, 0, 0, 0, 1, 0, 0}, {
            {"Ocak", SegmentKind::Connection, false, 10, 80, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
    }},
    {"Kısa besleme", SegmentKind::Main, false, 5, 100, {2, 0, 0, 0, 0, 0, 0}, {}},
    {"Yeni hat", SegmentKind::Main, false, 80, 0, {4, 0, 0, 0, 0, 0, 0}, {
        {"Kumlama", SegmentKind::Connection, false, 6, 3, {0, 0, 0, 0, 1, 1, 0}, {}},
    }},
};
const std::vector<Segment> kShortLinesSegments{
    {"Kısa hat", SegmentKind::Main, false, 20, 0, {2, 0, 0, 0, 0, 0, 0}, {
        {"Kompresör bağlantısı", SegmentKind::Connection, false, 5, 10, {0, 0, 0, 0, 1, 1, 0}, {}},
    }},
};
const std::vector<Segment> kManyFittingsSegments{
    {"Dolambaçlı hat", SegmentKind::Connection, false, 10, 2, {12, 0, 0, 0, 2, 0, 2}, {}},
};
const std::vector<Segment> kBendsEverywhereSegments{
    {"Ana hat", SegmentKind::Main, false, 40, 0, {12, 0, 0, 0, 0, 0, 2}, {
        {"Kat hattı", SegmentKind::Distribution, false, 20, 0, {12, 0, 0, 0, 0, 0, 0}, {
            {"Torna", SegmentKind::Connection, false, 40, 2, {12, 0, 0, 0, 0, 0, 2}, {}},
        }},
    }},
};
const std::vector<Segment> kDraftSegments{
    {"Ana hat", SegmentKind::Main, false, 50, 0, {2, 0, 0, 0, 0, 0, 0}, {
        {"Yeni makine", SegmentKind::Connection, false, 5, 0, {0, 0, 0, 0, 1, 1, 0}, {}},
        {"Boş hat", SegmentKind::Distribution, false, 0, 0, {0, 0, 0, 0, 0, 0, 0}, {
            {"Pres", SegmentKind::Connection, false, 3, 2, {0, 0, 0, 0, 1, 1, 0}, {}},
        }},
        {"Matkap", SegmentKind::Connection, false, 4, 1, {0, 0, 0, 0, 1, 1, 0}, {}},
    }},
    {"İkinci hat", SegmentKind::Main, false, 30, 0, {0, 0, 0, 0, 0, 0, 0}, {
        {"Hatalı", SegmentKind::Connection, false, 6, -1, {0, 0, 0, 0, 1, 1, 0}, {}},
        {"Taşlama", SegmentKind::Connection, false, 6, 1, {0, 0, 0, 0, 1, 1, 0}, {}},
    }},
    {"Üçüncü hat", SegmentKind::Main, false, kNaN, 0, {0, 0, 0, 0, 0, 0, 0}, {
        {"Freze", SegmentKind::Connection, false, 6, 1, {0, 0, 0, 0, 1, 1, 0}, {}},
    }},
    {"Dördüncü hat", SegmentKind::Main, false, 20, 0, {0, 0, 0, 0, 0, 0, 0}, {
        {"Dev", SegmentKind::Connection, false, 6, 1e39, {0, 0, 0, 0, 1, 1, 0}, {}},
    }},
};
const std::vector<Segment> kHeaderAndDropSegments{
    {"Ana hat", SegmentKind::Main, false, 50, 0, {0, 0, 0, 0, 0, 0, 0}, {
        {"Matkap", SegmentKind::Connection, false, 5, 0.5, {0, 0, 0, 0, 1, 1, 0}, {}},
    }},
};
const std::vector<Segment> kAlternatingSegments{
    {"Ana hat", SegmentKind::Main, false, 15, 0, {0, 0, 0, 0, 0, 1, 0}, {
        {"Kaynak hattı", SegmentKind::Distribution, false, 30, 1.5, {6, 0, 0, 0, 6, 0, 0}, {}},
    }},
};
const std::vector<Segment> kEmptySegments{
};
// the cases
// the worked example: 7 bar, 0.1 bar, the default limits
const NetworkCase kWorkedExample{"Tesisat", 7, &kWorkedExampleSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 9.0, 71.1, 0.045171537484116904,
         64.0264053f, 9, SizeDecidedBy::PressureLoss, false, 0.03152957202717154, 7.0, 6.968470427972829, 5.101905179969691},
        {"1.1", SegmentProblem::None, 5.0, 46.4, 0.052339832914979255,
         45.9659843f, 8, SizeDecidedBy::PressureLoss, false, 0.02568241467135937, 6.968470427972829, 6.942788013301469, 4.7950951126808175},
        {"1.1.1", SegmentProblem::None, 2.5, 9.8, 0.042788013301469086,
         27.1531258f, 5, SizeDecidedBy::PressureLoss, false, 0.04242059704266977, 6.942788013301469, 6.900367416258799, 9.132313280433397},
        {"1.1.2", SegmentProblem::None, 2.5, 14.3, 0.042788013301469086,
         29.284771f, 6, SizeDecidedBy::PressureLoss, false, 0.015454643151895554, 6.942788013301469, 6.927333370149573, 5.242394505067234},
        {"1.2", SegmentProblem::None, 4.0, 78.0, 0.061885207206032675,
         45.4092445f, 8, SizeDecidedBy::PressureLoss, false, 0.02857123002377214, 6.968470427972829, 6.939899197949057, 3.8360760901446542},
        {"1.2.1", SegmentProblem::None, 4.0, 8.3, 0.039899197949056324,
         31.6973095f, 6, SizeDecidedBy::PressureLoss, false, 0.021409364322610695, 6.939899197949057, 6.918489833626445, 8.390878272336481},
    },
    2, 6.900367416258799, 0.09963258374120068, 2, SegmentProblem::None,
};
// the worked example with more loss allowed and faster air: smaller sizes
const NetworkCase kWorkedExampleLooser{"Tesisat", 7, &kWorkedExampleSegments,
    {0.3, 8, 12, 20},
    {
        {"1", SegmentProblem::None, 9.0, 71.1, 0.1377906976744186,
         51.2257233f, 9, SizeDecidedBy::Velocity, false, 0.03152957202717154, 7.0, 6.968470427972829, 5.101905179969691},
        {"1.1", SegmentProblem::None, 5.0, 44.4, 0.20481249144318872,
         34.6820488f, 6, SizeDecidedBy::PressureLoss, false, 0.17234863846721965, 6.968470427972829, 6.796121789505609, 10.451052541897468},
        {"1.1.1", SegmentProblem::None, 2.5, 9.8, 0.0961217895056088,
         23.1939354f, 5, SizeDecidedBy::PressureLoss, false, 0.043336072368372516, 6.796121789505609, 6.752785717137236, 9.303825757942425},
        {"1.1.2", SegmentProblem::None, 2.5, 13.8, 0.0961217895056088,
         24.8373394f, 5, SizeDecidedBy::PressureLoss, false, 0.061024264827529165, 6.796121789505609, 6.735097524678079, 9.303825757942425},
        {"1.2", SegmentProblem::None, 4.0, 75.4, 0.24184791241518835,
         34.3406525f, 6, SizeDecidedBy::PressureLoss, false, 0.19369245441250058, 6.968470427972829, 6.774777973560328, 8.360842033517974},
        {"1.2.1", SegmentProblem::None, 4.0, 8.3, 0.07477797356032787,
         28.090023f, 6, SizeDecidedBy::PressureLoss, false, 0.02193117291686281, 6.774777973560328, 6.752846800643465, 8.5687809313304},
    },
    3, 6.735097524678079, 0.26490247532192035, 3, SegmentProblem::None,
};
// the worked example with Pres 1 at 0 m: it has no figures, and the rest is sized without it
const NetworkCase kWorkedExampleNoLength{"Tesisat", 7, &kWorkedExampleNoLengthSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 9.0, 71.1, 0.045171537484116904,
         64.0264053f, 9, SizeDecidedBy::PressureLoss, false, 0.03152957202717154, 7.0, 6.968470427972829, 5.101905179969691},
        {"1.1", SegmentProblem::None, 5.0, 46.4, 0.052339832914979255,
         45.9659843f, 8, SizeDecidedBy::PressureLoss, false, 0.02568241467135937, 6.968470427972829, 6.942788013301469, 4.7950951126808175},
        {"1.1.1", SegmentProblem::NoLength, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1.2", SegmentProblem::None, 2.5, 14.3, 0.042788013301469086,
         29.284771f, 6, SizeDecidedBy::PressureLoss, false, 0.015454643151895554, 6.942788013301469, 6.927333370149573, 5.242394505067234},
        {"1.2", SegmentProblem::None, 4.0, 78.0, 0.061885207206032675,
         45.4092445f, 8, SizeDecidedBy::PressureLoss, false, 0.02857123002377214, 6.968470427972829, 6.939899197949057, 3.8360760901446542},
        {"1.2.1", SegmentProblem::None, 4.0, 8.3, 0.039899197949056324,
         31.6973095f, 6, SizeDecidedBy::PressureLoss, false, 0.021409364322610695, 6.939899197949057, 6.918489833626445, 8.390878272336481},
    },
    5, 6.918489833626445, 0.08151016637355438, 2, SegmentProblem::None,
};
// the worked example with Pres 2 taking no air: it has no figures, and A holü carries Pres 1's alone
const NetworkCase kWorkedExampleNoConsumption{"Tesisat", 7, &kWorkedExampleNoConsumptionSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 6.5, 71.1, 0.045171537484116904,
         56.7632561f, 9, SizeDecidedBy::PressureLoss, false, 0.017268680052367858, 7.0, 6.982731319947632, 3.684709296644777},
        {"1.1", SegmentProblem::None, 2.5, 44.4, 0.06512891144813594,
         33.733593f, 6, SizeDecidedBy::PressureLoss, false, 0.04771055870188987, 6.982731319947632, 6.935020761245743, 5.216206586560998},
        {"1.1.1", SegmentProblem::None, 2.5, 10.3, 0.03502076124574228,
         28.5521374f, 6, SizeDecidedBy::PressureLoss, false, 0.011144133533306004, 6.935020761245743, 6.923876627712437, 5.247517471993607},
        {"1.1.2", SegmentProblem::NoFlow, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.2", SegmentProblem::None, 4.0, 78.0, 0.0747745417834914,
         43.7052231f, 8, SizeDecidedBy::PressureLoss, false, 0.02851287925982197, 6.982731319947632, 6.95421844068781, 3.829234479062102},
        {"1.2.1", SegmentProblem::None, 4.0, 8.3, 0.05421844068781018,
         29.7993488f, 6, SizeDecidedBy::PressureLoss, false, 0.021365280335079385, 6.95421844068781, 6.932853160352731, 8.375797885049382},
    },
    2, 6.923876627712437, 0.07612337228756373, 3, SegmentProblem::None,
};
// the worked example with 200 m³/min at Pres 2: no size is enough for the header, and nothing below it has figures
const NetworkCase kWorkedExampleTooMuchAir{"Tesisat", 7, &kWorkedExampleTooMuchAirSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::NoSizeForLoss, 206.5, 60.0, 0.04411764705882353,
         198.205917f, kNone, SizeDecidedBy::Nothing, false, 0, 7.0, 0, 0},
        {"1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1.2", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.2", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.2.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
    },
    kNone, 0, 0, 1, SegmentProblem::None,
};
// a ring main: half its flow over half its length, a smaller size than a line's (3")
const NetworkCase kRingMain{"Halka", 7, &kRingMainSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 10.5, 264.8, 0.06983122362869199,
         54.4396133f, 9, SizeDecidedBy::PressureLoss, false, 0.021661200302237223, 7.0, 6.978338799697763, 2.9761113549823195},
        {"1.1", SegmentProblem::None, 4.5, 35.1, 0.06562510428141942,
         39.947876f, 7, SizeDecidedBy::PressureLoss, false, 0.05231870703572046, 6.978338799697763, 6.926020092662042, 6.929506741500218},
        {"1.1.1", SegmentProblem::None, 1.5, 6.8, 0.026020092662042325,
         23.0889969f, 5, SizeDecidedBy::PressureLoss, false, 0.011468050377684886, 6.926020092662042, 6.914552042284358, 5.490960601371621},
        {"1.1.2", SegmentProblem::None, 1.5, 6.8, 0.026020092662042325,
         23.0889969f, 5, SizeDecidedBy::PressureLoss, false, 0.011468050377684886, 6.926020092662042, 6.914552042284358, 5.490960601371621},
        {"1.1.3", SegmentProblem::None, 1.5, 6.8, 0.026020092662042325,
         23.0889969f, 5, SizeDecidedBy::PressureLoss, false, 0.011468050377684886, 6.926020092662042, 6.914552042284358, 5.490960601371621},
        {"1.2", SegmentProblem::None, 6.0, 51.4, 0.07039535497316446,
         47.2887039f, 8, SizeDecidedBy::PressureLoss, false, 0.03980629167326662, 6.978338799697763, 6.938532508024496, 5.747008860587568},
        {"1.2.1", SegmentProblem::None, 3.0, 5.8, 0.03853250802449617,
         26.7121925f, 5, SizeDecidedBy::PressureLoss, false, 0.035198997927330375, 6.938532508024496, 6.903333510097166, 10.964641042698709},
        {"1.2.2", SegmentProblem::None, 3.0, 5.8, 0.03853250802449617,
         26.7121925f, 5, SizeDecidedBy::PressureLoss, false, 0.035198997927330375, 6.938532508024496, 6.903333510097166, 10.964641042698709},
    },
    6, 6.903333510097166, 0.09666648990283422, 3, SegmentProblem::None,
};
// three lines from the compressor room: one too long for 6", the segments below it without figures; one too fast for 6"; one sized
const NetworkCase kSeveralRoots{"Döküm", 6, &kSeveralRootsSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::NoSizeForLoss, 80.0, 400.0, 0.0851063829787234,
         184.433853f, kNone, SizeDecidedBy::Nothing, false, 0, 6.0, 0, 0},
        {"1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"2", SegmentProblem::NoSizeForVelocity, 100.0, 5.0, 0.1,
         80.7368469f, kNone, SizeDecidedBy::Nothing, false, 0, 6.0, 0, 0},
        {"3", SegmentProblem::None, 3.0, 85.1, 0.0911134903640257,
         39.6170387f, 7, SizeDecidedBy::PressureLoss, false, 0.06968052647543783, 6.0, 5.930319473524563, 5.264108927106931},
        {"3.1", SegmentProblem::None, 3.0, 8.3, 0.030319473524562164,
         31.066946f, 6, SizeDecidedBy::PressureLoss, false, 0.014714387195395556, 5.930319473524563, 5.915605086329166, 7.208170095746338},
    },
    5, 5.915605086329166, 0.08439491367083339, 2, SegmentProblem::None,
};
// short lines: the velocity decides, 6 m/s in the main, 15 m/s in the drop
const NetworkCase kShortLines{"Kısa", 7, &kShortLinesSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 10.0, 24.2, 0.07423312883435583,
         48.5883255f, 9, SizeDecidedBy::Velocity, false, 0.013041129922732674, 7.0, 6.986958870077268, 5.668783533299656},
        {"1.1", SegmentProblem::None, 10.0, 8.4, 0.08695887007726734,
         38.1103973f, 8, SizeDecidedBy::Velocity, false, 0.016716751793397936, 6.986958870077268, 6.97024211828387, 9.568027386638358},
    },
    1, 6.97024211828387, 0.02975788171613061, 2, SegmentProblem::None,
};
// 3/4" for the straight 10 m, then 1" for 21.0 m with the fittings, kept for 23.8 m: three passes
const NetworkCase kManyFittings{"Dar", 7, &kManyFittingsSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 2.0, 23.8, 0.1,
         25.1527176f, 5, SizeDecidedBy::PressureLoss, false, 0.06762075002054298, 7.0, 6.932379249979457, 7.253689339053297},
    },
    0, 6.932379249979457, 0.06762075002054298, 3, SegmentProblem::None,
};
// a pass gives the middle segment a smaller size than an earlier one, and it keeps it
const NetworkCase kBendsEverywhere{"Kıvrımlı", 7, &kBendsEverywhereSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 2.0, 56.2, 0.039273235499650595,
         36.0078697f, 7, SizeDecidedBy::PressureLoss, false, 0.018629558968263186, 7.0, 6.9813704410317365, 3.0714555628101525},
        {"1.1", SegmentProblem::None, 2.0, 33.0, 0.030900167480406387,
         33.9790802f, 6, SizeDecidedBy::PressureLoss, false, 0.023471810095200805, 6.9813704410317365, 6.957898630936536, 4.173675616950924},
        {"1.1.1", SegmentProblem::None, 2.0, 53.9, 0.057898630936536015,
         33.0809212f, 6, SizeDecidedBy::PressureLoss, false, 0.03846661823912896, 6.957898630936536, 6.919432012697407, 4.185965415919997},
    },
    2, 6.919432012697407, 0.08056798730259296, 4, SegmentProblem::None,
};
// the passes alternate between 1" and 1 1/4" for both segments: both take 1 1/4" as their smallest, which the header needs and the hall's line keeps
const NetworkCase kAlternating{"Kaynak", 7, &kAlternatingSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 1.5, 15.2, 0.023529411764705882,
         27.6114178f, 6, SizeDecidedBy::PressureLoss, false, 0.006332602178467866, 7.0, 6.9936673978215325, 3.1229793562266894},
        {"1.1", SegmentProblem::None, 1.5, 49.4, 0.09366739782153213,
         26.5184727f, 6, SizeDecidedBy::PressureLoss, true, 0.0205995929468546, 6.9936673978215325, 6.9730678048746775, 3.1254492138582526},
    },
    1, 6.9730678048746775, 0.026932195125322467, 6, SegmentProblem::None,
};
// values that leave segments without figures, and those beside them sized
const NetworkCase kDraft{"Taslak", 7, &kDraftSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::None, 3.0, 52.6, 0.09116117850953206,
         34.8865852f, 7, SizeDecidedBy::Velocity, false, 0.0369165249488248, 7.0, 6.963083475051175, 4.607183344215229},
        {"1.1", SegmentProblem::NoFlow, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.2", SegmentProblem::NoLength, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.2.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.3", SegmentProblem::None, 1.0, 5.1, 0.0630834750511752,
         15.6992397f, 3, SizeDecidedBy::PressureLoss, false, 0.05737316856795324, 6.963083475051175, 6.905710306483222, 10.530093415983954},
        {"2", SegmentProblem::InvalidValueBelow, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"2.1", SegmentProblem::InvalidValue, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"2.2", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"3", SegmentProblem::InvalidValue, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"3.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"4", SegmentProblem::OutOfRange, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"4.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
    },
    4, 6.905710306483222, 0.09428969351677804, 2, SegmentProblem::None,
};
// an inlet of 0.05 bar, below the permitted loss: no figures, where a path could lose all of it
const NetworkCase kInletBelowTheLoss{"Düşük", 0.05, &kHeaderAndDropSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::InletNotAboveLoss, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
    },
    kNone, 0, 0, 1, SegmentProblem::InletNotAboveLoss,
};
// an inlet of 0.1 bar, the permitted loss itself
const NetworkCase kInletAtTheLoss{"Sınırda", 0.1, &kHeaderAndDropSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::InletNotAboveLoss, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
    },
    kNone, 0, 0, 1, SegmentProblem::InletNotAboveLoss,
};
// an inlet of 0.12 bar with fast air allowed: the loss decides, and some pressure is left at every outlet
const NetworkCase kInletJustAboveTheLoss{"Az basınç", 0.12, &kHeaderAndDropSegments,
    {0.1, 30, 30, 30},
    {
        {"1", SegmentProblem::None, 0.5, 50.0, 0.08561643835616439,
         40.6418304f, 7, SizeDecidedBy::PressureLoss, false, 0.07439471360516392, 0.12, 0.045605286394836075, 5.429592178897344},
        {"1.1", SegmentProblem::None, 0.5, 8.4, 0.025605286394836085,
         43.9454422f, 8, SizeDecidedBy::PressureLoss, false, 0.010035046819700326, 0.045605286394836075, 0.03557023957513575, 3.614574133397323},
    },
    1, 0.03557023957513575, 0.08442976042486425, 3, SegmentProblem::None,
};
// an inlet of 0 bar
const NetworkCase kNoInletPressure{"Basınçsız", 0, &kHeaderAndDropSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::NoInletPressure, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
    },
    kNone, 0, 0, 1, SegmentProblem::NoInletPressure,
};
// an inlet that is not a number
const NetworkCase kInletNotANumber{"Bozuk", kNaN, &kHeaderAndDropSegments,
    {0.1, 6, 9, 15},
    {
        {"1", SegmentProblem::InvalidValue, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
    },
    kNone, 0, 0, 1, SegmentProblem::InvalidValue,
};
// a permitted loss of 0
const NetworkCase kNoPermittedLoss{"Kayıpsız", 7, &kHeaderAndDropSegments,
    {0, 6, 9, 15},
    {
        {"1", SegmentProblem::InvalidSettings, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
        {"1.1", SegmentProblem::NoSizeAbove, 0, 0, 0,
         0.0f, kNone, SizeDecidedBy::Nothing, false, 0, 0, 0, 0},
    },
    kNone, 0, 0, 1, SegmentProblem::InvalidSettings,
};
// a network without segments
const NetworkCase kNoSegments{"Boş", 7, &kEmptySegments,
    {0.1, 6, 9, 15},
    {
    },
    kNone, 0, 0, 1, SegmentProblem::None,
};

// Gives a row number, which reads better in a failure than an address. The pointer has to be null
// or point into StandardPipeSizes, as subtracting pointers into different arrays is undefined.
int RowOf(const StandardPipeSize* size) {
    return size != nullptr ? static_cast<int>(size - StandardPipeSizes.data()) : kNone;
}

// The figures are computed in double and need not match to the bit; 1e-12 is far below any digit shown.
void ExpectClose(double actual, double expected, const char* what) {
    // The tolerance is relative, 7e-12 for a pressure of 7. For an expected 0 it is 0 as well, so
    // a segment without figures has to hold exactly 0.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

Network InputOf(const NetworkCase& c) { return Network{c.Name, c.InletPressure, *c.Segments}; }

void ExpectFigures(const NetworkSizing& sizing, const NetworkCase& c) {
    const Network input = InputOf(c);
    ASSERT_EQ(sizing.Segments.size(), c.Expected.size());
    for (std::size_t i = 0; i < c.Expected.size(); ++i) {
        const SegmentResult& result = sizing.Segments[i];
        const ExpectedSegment& expected = c.Expected[i];
        SCOPED_TRACE(testing::Message() << "segment " << expected.Outline);
        EXPECT_EQ(OutlineNumber(result.Path), expected.Outline);
        EXPECT_EQ(result.Problem, expected.Problem);
        const Segment* segment = SegmentAt(input, result.Path);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(result.Ring, segment->Ring);
        EXPECT_DOUBLE_EQ(result.Flow, expected.Flow);
        EXPECT_DOUBLE_EQ(result.EffectiveLength, expected.EffectiveLength);
        ExpectClose(result.Share, expected.Share, "share");
        EXPECT_EQ(result.MinimumDiameter, expected.MinimumDiameter);
        EXPECT_EQ(RowOf(result.Size), expected.Size);
        EXPECT_EQ(result.InnerDiameter, result.Size != nullptr ? result.Size->UpperBound : 0.0f);
        EXPECT_EQ(result.DecidedBy, expected.DecidedBy);
        EXPECT_EQ(result.AlternatingSizes, expected.AlternatingSizes);
        ExpectClose(result.PressureLoss, expected.PressureLoss, "loss");
        ExpectClose(result.InletPressure, expected.InletPressure, "inlet");
        ExpectClose(result.OutletPressure, expected.OutletPressure, "outlet");
        ExpectClose(result.AirVelocity, expected.AirVelocity, "velocity");
    }
    if (c.LowestPressureSegment == kNone) {
        EXPECT_FALSE(sizing.LowestPressureSegment.has_value());
    } else {
        EXPECT_EQ(sizing.LowestPressureSegment, static_cast<std::size_t>(c.LowestPressureSegment));
    }
    ExpectClose(sizing.LowestPressure, c.LowestPressure, "lowest pressure");
    ExpectClose(sizing.LossToLowest, c.LossToLowest, "loss to the lowest pressure");
    EXPECT_EQ(sizing.Passes, c.Passes);
    EXPECT_EQ(sizing.Problem, c.AtCompressorRoom);
}

void ExpectSizedAsTheReference(const NetworkCase& c) {
    SCOPED_TRACE(testing::Message() << "network " << c.Name);
    ExpectFigures(SizeNetwork(InputOf(c), c.Rules), c);
}

// Loss that a segment does not use passes on to those below. The main may lose 0.04517 but loses
// 0.03153, so 0.06847 is left and 1.2 gets 0.06847 × 78.0 / 86.3 = 0.06189. An end segment gets
// all that remains: 0.06847 - 0.02857 = 0.03990 for 1.2.1.
TEST(SizeNetwork, SizesTheWorkedExample) {
    ExpectSizedAsTheReference(kWorkedExample);
    // Looser settings give smaller sizes and a larger loss to the lowest pressure.
    ExpectSizedAsTheReference(kWorkedExampleLooser);
}

TEST(SizeNetwork, SizesTheRestWhereALineHasNoFigures) {
    for (const NetworkCase* c : {&kWorkedExampleNoLength, &kWorkedExampleNoConsumption, &kWorkedExampleTooMuchAir}) {
        ExpectSizedAsTheReference(*c);
    }
}

TEST(SizeNetwork, SizesARingMainWithHalfItsFlowOverHalfItsLength) {
    ExpectSizedAsTheReference(kRingMain);
}

// By its loss the drop would get a smaller pipe than row 8. Row 7 carries 4.5 at 6.93 m/s in the
// ring main, so 10 would run at about 15.4, over the 15 of a connection; row 8 brings it to 9.57.
TEST(SizeNetwork, RaisesASizeForTheVelocityLimitOfTheSegmentsKind) {
    ExpectSizedAsTheReference(kShortLines);
}

// The length that fittings add depends on the size, and the size on the length, hence the passes.
// Keeping the larger size stops them from swinging between two answers. In Kıvrımlı, 1.1 ends with
// a minimum of 34.14, which row 6 would cover, as it does 34.68 in the looser worked example, but
// row 7 from an earlier pass stays.
TEST(SizeNetwork, RepeatsThePassesUntilTheEffectiveLengthsChangeNoSize) {
    // The second gives a segment a smaller size in a later pass, where its share allows it.
    for (const NetworkCase* c : {&kManyFittings, &kBendsEverywhere}) ExpectSizedAsTheReference(*c);
}

TEST(SizeNetwork, GivesTheLargestSizeWherePassesAlternateBetweenSizes) {
    ExpectSizedAsTheReference(kAlternating);
}

// Without a size segment 1 has no outlet pressure, so 1.1 and 1.1.1 have no inlet to start from.
// The tree of segment 3 is sized all the same, and its end gives the lowest pressure.
TEST(SizeNetwork, LeavesTheSegmentsBelowOneWithoutASizeWithoutFigures) {
    ExpectSizedAsTheReference(kSeveralRoots);
}

TEST(SizeNetwork, TurnsWhatItCannotSizeIntoProblemsAndSizesTheRest) {
    for (const NetworkCase* c : {&kDraft, &kNoInletPressure, &kInletNotANumber, &kNoPermittedLoss, &kNoSegments}) {
        ExpectSizedAsTheReference(*c);
    }
}

TEST(SizeNetwork, SizesNoNetworkWhoseInletPressureIsNotAboveThePermittedLoss) {
    for (const NetworkCase* c : {&kInletBelowTheLoss, &kInletAtTheLoss}) ExpectSizedAsTheReference(*c);
    // Just above it every outlet keeps some pressure.
    ExpectSizedAsTheReference(kInletJustAboveTheLoss);
}

const NetworkCase* const kEveryCase[] = {
    &kWorkedExample,     &kWorkedExampleLooser,   &kWorkedExampleNoLength, &kWorkedExampleNoConsumption,
    &kWorkedExampleTooMuchAir, &kRingMain,        &kSeveralRoots,          &kShortLines,
    &kManyFittings,      &kBendsEverywhere,       &kAlternating,           &kDraft,
    &kInletBelowTheLoss, &kInletAtTheLoss,        &kInletJustAboveTheLoss, &kNoInletPressure,
    &kInletNotANumber,   &kNoPermittedLoss,       &kNoSegments,
};

// The fixed point: one more pass gives the same, and no segment could take the next smaller size under its
// final share and limit, but one that says it keeps the largest of alternating sizes.
TEST(SizeNetwork, EndsAtSizesThatOneMorePassKeepsAndNoneSmallerMeets) {
    for (const NetworkCase* c : kEveryCase) {
        SCOPED_TRACE(testing::Message() << "network " << c->Name);
        const Network input = InputOf(*c);
        const NetworkSizing sizing = SizeNetwork(input, c->Rules);
        const NetworkSizing again = SizeNetworkWithOneMorePass(input, c->Rules);
        EXPECT_EQ(again.Segments, sizing.Segments);
        EXPECT_EQ(again.Passes, sizing.Passes + 1);
        for (const SegmentResult& result : sizing.Segments) {
            if (result.Problem != SegmentProblem::None || result.AlternatingSizes) continue;
            if (result.Size == &StandardPipeSizes.front()) continue;
            SCOPED_TRACE(testing::Message() << "segment " << OutlineNumber(result.Path));
            const Segment& segment = *SegmentAt(input, result.Path);
            PipeSizing line;
            line.FreeAirFlow = static_cast<float>(result.Ring ? result.Flow / 2 : result.Flow);
            line.PipeLength = static_cast<float>(result.Ring ? result.EffectiveLength / 2 : result.EffectiveLength);
            line.InletPressure = static_cast<float>(result.InletPressure);
            const float smaller = (result.Size - 1)->UpperBound;
            EXPECT_TRUE(LossInBore(line, smaller) > result.Share ||
                        VelocityInBore(line, smaller) > VelocityLimit(c->Rules, segment.Kind));
        }
    }
}

// An inlet of 6 bar stands between two of 7, so figures carried over from a neighbour would show.
TEST(SizeNetworks, SizesEachNetworkOfAProjectInItsOrder) {
    const std::vector<const NetworkCase*> cases{&kWorkedExample, &kSeveralRoots, &kRingMain};
    std::vector<Network> networks;
    for (const NetworkCase* c : cases) networks.push_back(InputOf(*c));
    // The default settings have to match the rules of the three cases, {0.1, 6, 9, 15};
    // kWorkedExampleLooser, with rules of its own, cannot join the list.
    const std::vector<NetworkSizing> sizings = SizeNetworks(networks, Settings{});
    ASSERT_EQ(sizings.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "network " << cases[i]->Name);
        ExpectFigures(sizings[i], *cases[i]);
    }
}

// The cases spell these values out, so a changed default does not reach them, but it does reach
// the SizeNetworks test above.
TEST(Settings, HaveTheDefaultLossAndVelocityLimits) {
    const Settings settings;
    EXPECT_EQ(settings.PermittedLoss, 0.1);
    EXPECT_EQ(VelocityLimit(settings, SegmentKind::Main), 6.0);
    EXPECT_EQ(VelocityLimit(settings, SegmentKind::Distribution), 9.0);
    EXPECT_EQ(VelocityLimit(settings, SegmentKind::Connection), 15.0);
}

// A path holds one index per level, counted from 0, while outline numbers count from 1: {0, 0, 1}
// is 1.1.2.
TEST(SegmentAt, FindsTheSegmentOfAPathOrNone) {
    const Network network = InputOf(kWorkedExample);
    struct Case {
        std::vector<std::size_t> Path;
        const char* Name;  // nullptr for none
        const char* Outline;
    };
    const Case cases[] = {
        {{0}, "Ana hat", "1"},
        {{0, 0, 1}, "Pres 2", "1.1.2"},
        {{0, 1, 0}, "Boya kabini", "1.2.1"},
        {{}, nullptr, ""},          // no path: the network itself is no segment
        {{1}, nullptr, "2"},        // past the last segment at the compressor room
        {{0, 1, 0, 0}, nullptr, "1.2.1.1"},  // below an end segment
    };
    for (const Case& c : cases) {
        const Segment* segment = SegmentAt(network, c.Path);
        // The number comes from the path alone, so it is checked for paths that lead nowhere too:
        // {1} gives 2 although the network has a single root.
        EXPECT_EQ(OutlineNumber(c.Path), c.Outline);
        if (c.Name == nullptr) {
            EXPECT_EQ(segment, nullptr) << c.Outline;
        } else {
            ASSERT_NE(segment, nullptr) << c.Outline;
            EXPECT_EQ(segment->Name, c.Name);
        }
    }
}

}  // namespace
}  // namespace tesmiran
