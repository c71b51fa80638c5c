#pragma once

// The places and edits of a project (project/project_edit.h) as columns of a data-driven test.

#include <QMetaType>

#include "project/project_edit.h"

Q_DECLARE_METATYPE(tesmiran::ProjectPlace)
Q_DECLARE_METATYPE(tesmiran::ProjectEdit)
