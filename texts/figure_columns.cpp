#include "texts/figure_columns.h"

namespace tesmiran {

QString FigureInColumn(const SegmentFigures& figures, ProjectColumn column) {
    switch (column) {
        case ProjectColumn::Flow: return figures.Flow;
        case ProjectColumn::EffectiveLength: return figures.EffectiveLength;
        case ProjectColumn::Share: return figures.Share;
        case ProjectColumn::MinimumDiameter: return figures.MinimumDiameter;
        case ProjectColumn::Pipe: return figures.Pipe;
        case ProjectColumn::InnerDiameter: return figures.InnerDiameter;
        case ProjectColumn::PressureLoss: return figures.PressureLoss;
        case ProjectColumn::InletPressure: return figures.InletPressure;
        case ProjectColumn::OutletPressure: return figures.OutletPressure;
        case ProjectColumn::AirVelocity: return figures.AirVelocity;
        case ProjectColumn::DecidedBy: return figures.DecidedBy;
        case ProjectColumn::Note: return figures.Note;
        default: return {};
    }
}

}  // namespace tesmiran
