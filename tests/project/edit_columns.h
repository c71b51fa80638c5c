#pragma once

// The places and edits of a project (project/project_edit.h) as columns of a data-driven test, and the worked
// example as an edit leaves it.

#include <QMetaType>
#include <functional>

#include "project/project_edit.h"
#include "tests/project/worked_example.h"

Q_DECLARE_METATYPE(tesmiran::ProjectPlace)
Q_DECLARE_METATYPE(tesmiran::ProjectEdit)

namespace tesmiran {

// The worked example after `change`.
inline Project ChangedWorkedExample(const std::function<void(Project&)>& change) {
    Project project = WorkedExampleProject();
    change(project);
    return project;
}

// Its header from the compressor room, "Ana hat".
inline Segment& MainHeader(Project& project) { return project.Networks[0].Segments[0]; }

}  // namespace tesmiran
