#pragma once

// The profile of a path through a network (report/pressure_profile.h) beside the schematic: the pressure
// and the velocity over the distance from the inlet, for the critical path (to the machine with the lowest
// pressure) of the network of the tree's current row, or for the machine of the current row where the user
// picks that (SetFollowsChosenMachine). It follows every change of the document and of the current row.

#include <QWidget>
#include <optional>

#include "report/pressure_profile.h"

class QItemSelectionModel;

namespace tesmiran {

class ProjectModel;

class ProfileView : public QWidget {
    Q_OBJECT

public:
    ProfileView(ProjectModel& model, QItemSelectionModel& selection, QWidget* parent = nullptr);

    void SetFollowsChosenMachine(bool chosen);
    // What it draws now.
    const PressureProfile& Profile() const noexcept { return profile_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    ProjectModel& model_;
    QItemSelectionModel& selection_;
    bool chosen_ = false;
    PressureProfile profile_;
};

}  // namespace tesmiran
