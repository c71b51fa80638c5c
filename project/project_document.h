#pragma once

// A project as it is being edited: the project, its sizing (SizeNetwork of each network under the project's
// settings), the one way it changes and the signals that say exactly what changed. Every view of it (the
// tree's model, project/project_model.h; a schematic) shows what it holds, hands what the user asks for to
// Change and follows the signals; none holds a copy of the project.
//
// Change hands an edit to the recorder, which the window sets to push it on its undo stack as a command that
// applies it here (Apply) and keeps the inverse Apply returns; without a recorder, Change applies it at once.
// The undo stack itself is the window's: QUndoStack is of Qt's GUI module, and this room holds Qt Core alone.
//
// What a typed value becomes is decided here and nowhere else (EditOf): the views only ask.
//
// The signals, for one edit, in this order: the rows' own (…AboutTo… before the project changes, the other
// after, with the project and its sizing already as they are now), then FiguresChanged, then FieldChanged,
// then Recomputed. Between a row's two signals nothing may read the document's rows.

#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "project/project_edit.h"
#include "sizing/network.h"
#include "sizing/network_sizing.h"
#include "texts/outcome.h"

namespace tesmiran {

class ProjectDocument : public QObject {
    Q_OBJECT

public:
    explicit ProjectDocument(QObject* parent = nullptr);

    const Project& Contents() const noexcept { return project_; }
    // The sizing of each network, in their order, as it stands after the last change.
    const std::vector<NetworkSizing>& Sizings() const noexcept { return sizings_; }
    // The segment at `place` (a segment's); nullptr where there is none.
    const Segment* SegmentAtPlace(const ProjectPlace& place) const;
    // The segments of `network` (indices into Sizings()[network].Segments, rising) whose results the last
    // change moved: read while FiguresChanged is sent, so that a view shows again those and no others. All of
    // them where the network's rows changed in number or the settings changed (any figure's text may then
    // differ); none for a network the last change did not size.
    //   a drop's length typed in -> the drop and those above it whose flow, loss or pressure moved
    const std::vector<std::size_t>& ResultsChangedIn(std::size_t network) const;
    // How often the project has changed: a view tells by it whether something was done.
    std::uint64_t Revision() const noexcept { return revision_; }

    // Takes `project` in place of the one held, sized.
    void Reset(Project project);

    // The edit that `value` asks of `field` of the row at `place`: for a name or a number the text as typed
    // (a QString), for a kind its index in the order of SegmentKind (an int), for the ring a bool, for the
    // fittings a FittingCounts. A name is taken as one line of plain text (OneLineOfPlainText); a number is
    // read as the window reads its inputs (ReadNumber: both decimal separators, "1.000" refused as reading two
    // ways). Done with nullopt where the row already holds the value (nothing to change). Refused, with the
    // message to show as the calculation window words its own (the field, what was typed, why, the error
    // number), for a number that is none, a negative length or consumption, an inlet pressure not above 0;
    // refused without a message for a field the row does not have, a kind that is none or a fitting's count
    // above kMostOfAFitting (no view offers them).
    //   the worked example, {0, {0}}, StraightLength, "65" -> Done(FieldEdit {0, {0}}, StraightLength, 65.0)
    //   "60,0" there -> Done(nullopt)
    //   "-1" as the consumption of {0, {0, 0, 0}} -> Refused("Tüketim: “-1”\n\nTüketim negatif olamaz: …", 1)
    Outcome<std::optional<ProjectEdit>> EditOf(const ProjectPlace& place, ProjectField field, const QVariant& value) const;

    // Applies an edit that CanApply, sizes again what it changes, sends the signals and returns the edit that
    // undoes it (ApplyEdit). What the undo stack's commands call; a view calls Change.
    ProjectEdit Apply(const ProjectEdit& edit);

    // What takes the changes a view asks for: the edits, applied in their order, as one step named `text`.
    // It applies them (through Apply) before it returns, or not at all.
    using Recorder = std::function<void(std::vector<ProjectEdit> edits, const QString& text)>;
    void SetRecorder(Recorder recorder);

    // Asks for `edits` as one step named ChangeTextOf(edits, what): through the recorder, else applied here.
    // Done once they are applied; refused (without a message) where one of them cannot be applied in its
    // turn, and where the recorder did not apply them.
    Outcome<> Change(std::vector<ProjectEdit> edits, const QString& what);
    Outcome<> Change(ProjectEdit edit, const QString& what = {});

    // The name of a change of the lines the edits act on, as the undo stack shows it (ChangeText): the
    // lines' names as they are before it, then `what`, or the field's name where `what` is empty.
    //   FieldEdit of Pres 1's StraightLength -> "Pres 1 — Uzunluk"    RowRemoval of B holü, "Sil" -> "B holü — Sil"
    //   SettingsEdit, "Hesap Ayarları" -> "Hesap Ayarları"
    QString ChangeTextOf(const std::vector<ProjectEdit>& edits, const QString& what) const;

signals:
    void AboutToReset();
    void WasReset();
    // A row put in at `place`, taken out from it; for a move, the row from `from` to `to` (RowRelocation's
    // counting; a RowMove is one too, by one place).
    void RowAboutToBeInserted(const tesmiran::ProjectPlace& place);
    void RowInserted(const tesmiran::ProjectPlace& place);
    void RowAboutToBeRemoved(const tesmiran::ProjectPlace& place);
    void RowRemoved(const tesmiran::ProjectPlace& place);
    void RowAboutToMove(const tesmiran::ProjectPlace& from, const tesmiran::ProjectPlace& to);
    void RowMoved(const tesmiran::ProjectPlace& from, const tesmiran::ProjectPlace& to);
    // The figures of these networks (their indices now) were sized again: any of their segments' may differ.
    void FiguresChanged(const std::vector<std::size_t>& networks);
    // The row at `place` holds another value of `field`.
    void FieldChanged(const tesmiran::ProjectPlace& place, tesmiran::ProjectField field);
    // The project's texts (its name, the preparer…) changed.
    void TextsChanged();
    // After every change and reset: the sizings are those of the contents now.
    void Recomputed();

private:
    void Resize(const std::vector<std::size_t>& networks);
    void NoteChangedResults(std::size_t network, const NetworkSizing& before);

    Project project_;
    std::vector<NetworkSizing> sizings_;
    // For each network the last change sized: ResultsChangedIn's answer.
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> changedResults_;
    Recorder recorder_;
    std::uint64_t revision_ = 0;
};

}  // namespace tesmiran
