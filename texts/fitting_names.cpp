/*
 * Gives a fitting's kind its Turkish display name through a switch without a default, so that a
 * compiler which checks enum switches can point at a kind left without a name.
 */
#include "texts/fitting_names.h"

namespace tesmiran {

QString FittingName(FittingKind kind) {
    switch (kind) {
        case FittingKind::Elbow90: return QStringLiteral("90° Dirsek");
        case FittingKind::Elbow45: return QStringLiteral("45° Dirsek");
        case FittingKind::LongRadiusElbow90: return QStringLiteral("90° Geniş Kavisli Dirsek");
        case FittingKind::TeeRun: return QStringLiteral("T Parça, Düz Geçiş");
        case FittingKind::TeeBranch: return QStringLiteral("T Parça, Branşman");
        case FittingKind::BallValve: return QStringLiteral("Küresel Vana");
        case FittingKind::GateValve: return QStringLiteral("Sürgülü Vana");
    }
    // A value outside the named kinds ends here.
    return {};
}

}  // namespace tesmiran
