#include "window/profile_view.h"

#include <QItemSelectionModel>
#include <QPainter>

#include "project/project_model.h"
#include "report/schematic_painting.h"

namespace tesmiran {

ProfileView::ProfileView(ProjectModel& model, QItemSelectionModel& selection, QWidget* parent)
    : QWidget(parent), model_(model), selection_(selection) {
    setObjectName(QStringLiteral("Profile"));
    setAccessibleName(PressureProfileTitle());
    connect(&model_.Document(), &ProjectDocument::Recomputed, this, &ProfileView::Follow);
    connect(&selection_, &QItemSelectionModel::currentChanged, this, &ProfileView::Follow);
    Follow();
}

void ProfileView::SetFollowsChosenMachine(bool chosen) {
    chosen_ = chosen;
    Follow();
}

void ProfileView::Follow() {
    const ProjectDocument& document = model_.Document();
    const Project& project = document.Contents();
    const QModelIndex current = selection_.currentIndex();
    const ProjectPlace place = current.isValid() ? model_.PlaceOf(current) : ProjectPlace{};
    profile_ = {};
    if (place.Network < project.Networks.size()) {
        const NetworkSizing& sizing = document.Sizings()[place.Network];
        std::optional<std::size_t> to = CriticalMachine(sizing);
        if (chosen_ && !place.IsNetwork()) {
            for (std::size_t i = 0; i < sizing.Segments.size(); ++i) {
                if (sizing.Segments[i].Path == place.Segment) to = i;
            }
        }
        if (to) profile_ = ProfileTo(project.Networks[place.Network], sizing, project.Sizing, *to);
    }
    const QStringList names = [&] {
        QStringList list;
        for (const ProfileStep& step : profile_.Steps) list << step.Name;
        return list;
    }();
    setAccessibleDescription(names.join(QStringLiteral(" → ")));
    update();
}

QSize ProfileView::sizeHint() const { return QSize(fontMetrics().height() * 30, fontMetrics().height() * 18); }
QSize ProfileView::minimumSizeHint() const { return QSize(fontMetrics().height() * 12, fontMetrics().height() * 10); }

void ProfileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const SchematicColours colours = ColoursFor(palette());
    painter.fillRect(rect(), colours.Background);
    const double h = fontMetrics().height();
    PaintProfile(painter, QRectF(rect()).adjusted(h / 2, h / 2, -h / 2, -h / 2), profile_, colours, font(), QLocale());
}

}  // namespace tesmiran
