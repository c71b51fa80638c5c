#pragma once

// The dock beside the tree that holds the schematic (window/schematic_view.h) above the profile
// (window/profile_view.h), with the choice of the colours ("Renk") and of the profile's path, the zoom, and
// the schematic as a PNG, a PDF (vectors, PDF/A-1b) or a picture on the clipboard, in black on white.

#include <QDockWidget>
#include <functional>

class QComboBox;
class QItemSelectionModel;

namespace tesmiran {

class ProjectModel;
class ProfileView;
class SchematicView;

class SchematicDock : public QDockWidget {
    Q_OBJECT

public:
    // Where a picture goes and what is said when it cannot be written: the window's own.
    struct Outputs {
        // The file to write, asked with `caption`, `suffix` ("png", "pdf") added to a name without one; empty
        // when the user cancels.
        std::function<QString(const QString& caption, const QString& suffix)> AskPath;
        std::function<void(const QString& message)> Tell;
    };

    SchematicDock(ProjectModel& model, QItemSelectionModel& selection, Outputs outputs, QWidget* parent = nullptr);

    SchematicView& Schematic() const noexcept { return *schematic_; }
    ProfileView& Profile() const noexcept { return *profile_; }
    QComboBox& ColouringChoice() const noexcept { return *colouring_; }

    // The schematic as a picture in black on white, at `scale` of its drawing (less where it would be too
    // large for a picture).
    QImage Picture(double scale = 2.0) const;
    void ExportPng();
    void ExportPdf();
    void CopyPicture();

private:
    SchematicView* schematic_ = nullptr;
    ProfileView* profile_ = nullptr;
    QComboBox* colouring_ = nullptr;
    Outputs outputs_;
};

}  // namespace tesmiran
