#include "project/project_document.h"

#include <QStringList>
#include <algorithm>
#include <numeric>
#include <utility>

#include "project/pipe_catalogue.h"
#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "texts/error_message.h"
#include "texts/error_texts.h"
#include "texts/one_line_text.h"

namespace tesmiran {
namespace {

// The most a name typed into a row may hold: a name, not a page.
constexpr qsizetype kMostNameLength = kMostReportTextLength;

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A number typed into `field`, read as the window reads its inputs and refused where the project cannot hold
// it: a network's inlet pressure above 0, a length or a consumption not negative.
Outcome<double> TypedNumber(const QString& text, ProjectField field) {
    double value = 0;
    try {
        value = ReadNumber(text.toStdString()) + 0.0;  // a typed -0 is 0
        if (field == ProjectField::InletPressure && !(value > 0)) {
            throw RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NotAboveZero);
        }
    } catch (const RuntimeError& error) {
        return Outcome<double>::Refused(ComposeErrorMessage(error, FieldName(field), text), static_cast<int>(error.Number()));
    }
    if (value < 0) {
        const QString name = FieldName(field);
        const int number = static_cast<int>(ErrorNumber::InvalidArgument);
        return Outcome<double>::Refused(ComposeFieldMessage(name, text, NegativeValueDescription(name), number), number);
    }
    return Outcome<double>::Done(value);
}

// What the field holds now on the network's row, or the segment's.
FieldValue HeldValue(const Network& network, ProjectField field) {
    if (field == ProjectField::Name) return network.Name;
    return network.InletPressure;
}

FieldValue HeldValue(const Segment& segment, ProjectField field) {
    switch (field) {
        case ProjectField::Name: return segment.Name;
        case ProjectField::Kind: return segment.Kind;
        case ProjectField::Ring: return segment.Ring;
        case ProjectField::StraightLength: return segment.StraightLength;
        case ProjectField::Consumption: return segment.Consumption;
        case ProjectField::Fittings:
        case ProjectField::InletPressure: break;
    }
    return segment.Fittings;
}

// What `value` stands for in `field`, as EditOf takes it.
Outcome<FieldValue> ValueOf(ProjectField field, const QVariant& value) {
    const auto nothing = [] { return Outcome<FieldValue>::Refused({}); };
    switch (field) {
        case ProjectField::Name:
            return Outcome<FieldValue>::Done(OneLineOfPlainText(value.toString(), kMostNameLength).toStdString());
        case ProjectField::Kind: {
            bool isNumber = false;
            const int kind = value.toInt(&isNumber);
            if (!isNumber || kind < 0 || kind > static_cast<int>(SegmentKind::Connection)) return nothing();
            return Outcome<FieldValue>::Done(static_cast<SegmentKind>(kind));
        }
        case ProjectField::Ring:
            if (value.metaType() != QMetaType::fromType<bool>()) return nothing();
            return Outcome<FieldValue>::Done(value.toBool());
        case ProjectField::Fittings: {
            if (value.metaType() != QMetaType::fromType<FittingCounts>()) return nothing();
            const FittingCounts counts = value.value<FittingCounts>();
            if (std::any_of(counts.begin(), counts.end(), [](unsigned count) { return count > kMostOfAFitting; })) {
                return nothing();
            }
            return Outcome<FieldValue>::Done(counts);
        }
        case ProjectField::InletPressure:
        case ProjectField::StraightLength:
        case ProjectField::Consumption: {
            Outcome<double> number = TypedNumber(value.toString(), field);
            if (!number.Succeeded()) return Outcome<FieldValue>::RefusedAs(number);
            return Outcome<FieldValue>::Done(number.Value());
        }
    }
    return nothing();
}

// The networks whose figures `edit` changes, as they are numbered once it is applied; nullopt for all.
std::optional<std::vector<std::size_t>> NetworksSizedAgain(const ProjectEdit& edit) {
    using Networks = std::optional<std::vector<std::size_t>>;
    return std::visit(
        Overloaded{
            // A name is in no figure.
            [](const FieldEdit& field) -> Networks {
                if (field.Field == ProjectField::Name) return std::vector<std::size_t>{};
                return std::vector{field.Place.Network};
            },
            [](const RowInsertion& insertion) -> Networks { return std::vector{insertion.Place.Network}; },
            [](const RowRemoval& removal) -> Networks {
                if (removal.Place.IsNetwork()) return std::vector<std::size_t>{};
                return std::vector{removal.Place.Network};
            },
            [](const RowMove& move) -> Networks {
                if (move.Place.IsNetwork()) return std::vector<std::size_t>{};
                return std::vector{move.Place.Network};
            },
            [](const RowRelocation& relocation) -> Networks {
                if (relocation.From.Network == relocation.To.Network) return std::vector{relocation.To.Network};
                return std::vector{relocation.From.Network, relocation.To.Network};
            },
            [](const SettingsEdit&) -> Networks { return std::nullopt; },
            [](const TextsEdit&) -> Networks { return std::vector<std::size_t>{}; },
        },
        edit);
}

}  // namespace

ProjectDocument::ProjectDocument(QObject* parent) : QObject(parent) {}

const Segment* ProjectDocument::SegmentAtPlace(const ProjectPlace& place) const {
    if (place.IsNetwork() || place.Network >= project_.Networks.size()) return nullptr;
    return SegmentAt(project_.Networks[place.Network], place.Segment);
}

void ProjectDocument::Reset(Project project) {
    emit AboutToReset();
    project_ = std::move(project);
    sizings_ = SizeNetworks(project_.Networks, project_.Sizing, SeriesOfProject(project_));
    changedResults_.clear();
    ++revision_;
    emit WasReset();
    emit Recomputed();
}

Outcome<std::optional<ProjectEdit>> ProjectDocument::EditOf(const ProjectPlace& place, ProjectField field,
                                                            const QVariant& value) const {
    using Answer = Outcome<std::optional<ProjectEdit>>;
    const bool network = place.IsNetwork();
    if (place.Network >= project_.Networks.size() || (network ? !IsNetworkField(field) : !IsSegmentField(field))) {
        return Answer::Refused({});
    }
    const Segment* segment = SegmentAtPlace(place);
    if (!network && segment == nullptr) return Answer::Refused({});
    Outcome<FieldValue> taken = ValueOf(field, value);
    if (!taken.Succeeded()) return Answer::RefusedAs(taken);
    const FieldValue now = network ? HeldValue(project_.Networks[place.Network], field) : HeldValue(*segment, field);
    if (taken.Value() == now) return Answer::Done(std::nullopt);
    return Answer::Done(FieldEdit{place, field, std::move(taken).Value()});
}

const std::vector<std::size_t>& ProjectDocument::ResultsChangedIn(std::size_t network) const {
    static const std::vector<std::size_t> kNone;
    for (const auto& [n, changed] : changedResults_) {
        if (n == network) return changed;
    }
    return kNone;
}

void ProjectDocument::NoteChangedResults(std::size_t network, const NetworkSizing& before) {
    const std::vector<SegmentResult>& was = before.Segments;
    const std::vector<SegmentResult>& now = sizings_[network].Segments;
    std::vector<std::size_t> changed;
    // A segment's result holds its path: where rows came or went, those after them differ by it too.
    const bool all = was.size() != now.size() || before.Problem != sizings_[network].Problem;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (all || !(was[i] == now[i])) changed.push_back(i);
    }
    changedResults_.emplace_back(network, std::move(changed));
}

void ProjectDocument::Resize(const std::vector<std::size_t>& networks) {
    const std::vector<PipeSeries> series = SeriesOfProject(project_);
    for (std::size_t n : networks) {
        NetworkSizing before = std::exchange(sizings_[n], SizeNetwork(project_.Networks[n], project_.Sizing, series));
        NoteChangedResults(n, before);
    }
}

ProjectEdit ProjectDocument::Apply(const ProjectEdit& edit) {
    std::optional<std::vector<std::size_t>> sized = NetworksSizedAgain(edit);
    changedResults_.clear();
    ProjectEdit inverse = std::visit(
        Overloaded{
            [&](const RowInsertion& insertion) {
                emit RowAboutToBeInserted(insertion.Place);
                ProjectEdit undo = ApplyEdit(project_, edit);
                if (insertion.Place.IsNetwork()) {
                    sizings_.insert(sizings_.begin() + static_cast<std::ptrdiff_t>(insertion.Place.Network), NetworkSizing{});
                }
                Resize(*sized);
                emit RowInserted(insertion.Place);
                return undo;
            },
            [&](const RowRemoval& removal) {
                emit RowAboutToBeRemoved(removal.Place);
                ProjectEdit undo = ApplyEdit(project_, edit);
                if (removal.Place.IsNetwork()) {
                    sizings_.erase(sizings_.begin() + static_cast<std::ptrdiff_t>(removal.Place.Network));
                }
                Resize(*sized);
                emit RowRemoved(removal.Place);
                return undo;
            },
            [&](const RowMove& move) {
                ProjectPlace to = move.Place;
                std::size_t& at = to.IsNetwork() ? to.Network : to.Segment.back();
                at = move.Towards == RowMove::Direction::Up ? at - 1 : at + 1;
                emit RowAboutToMove(move.Place, to);
                ProjectEdit undo = ApplyEdit(project_, edit);
                if (move.Place.IsNetwork()) std::swap(sizings_[move.Place.Network], sizings_[to.Network]);
                Resize(*sized);
                emit RowMoved(move.Place, to);
                return undo;
            },
            [&](const RowRelocation& relocation) {
                emit RowAboutToMove(relocation.From, relocation.To);
                ProjectEdit undo = ApplyEdit(project_, edit);
                Resize(*sized);
                emit RowMoved(relocation.From, relocation.To);
                return undo;
            },
            [&](const auto&) {
                ProjectEdit undo = ApplyEdit(project_, edit);
                if (sized) {
                    Resize(*sized);
                } else {
                    // The settings: every text of a figure may change with them, though its result did not.
                    sizings_ = SizeNetworks(project_.Networks, project_.Sizing, SeriesOfProject(project_));
                    for (std::size_t n = 0; n < sizings_.size(); ++n) NoteChangedResults(n, NetworkSizing{});
                }
                return undo;
            },
        },
        edit);
    ++revision_;
    if (!sized) {
        sized.emplace(project_.Networks.size());
        std::iota(sized->begin(), sized->end(), std::size_t{0});
    }
    if (!sized->empty()) emit FiguresChanged(*sized);
    if (const auto* field = std::get_if<FieldEdit>(&edit)) emit FieldChanged(field->Place, field->Field);
    if (std::holds_alternative<TextsEdit>(edit)) emit TextsChanged();
    emit Recomputed();
    return inverse;
}

void ProjectDocument::SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

Outcome<> ProjectDocument::Change(ProjectEdit edit, const QString& what) {
    return Change(std::vector<ProjectEdit>{std::move(edit)}, what);
}

Outcome<> ProjectDocument::Change(std::vector<ProjectEdit> edits, const QString& what) {
    if (edits.empty()) return Outcome<>::Refused({});
    // Each edit must apply to the project as the ones before it leave it.
    if (edits.size() == 1) {
        if (!CanApply(project_, edits.front())) return Outcome<>::Refused({});
    } else {
        Project trial = project_;
        for (const ProjectEdit& edit : edits) {
            if (!CanApply(trial, edit)) return Outcome<>::Refused({});
            ApplyEdit(trial, edit);
        }
    }
    const QString text = ChangeTextOf(edits, what);
    const std::uint64_t before = revision_;
    if (recorder_) {
        recorder_(std::move(edits), text);
    } else {
        for (const ProjectEdit& edit : edits) Apply(edit);
    }
    return revision_ != before ? Outcome<>::Done() : Outcome<>::Refused({});
}

QString ProjectDocument::ChangeTextOf(const std::vector<ProjectEdit>& edits, const QString& what) const {
    const auto nameAt = [this](const ProjectPlace& place) -> QString {
        if (place.Network >= project_.Networks.size()) return {};
        if (place.IsNetwork()) return QString::fromStdString(project_.Networks[place.Network].Name);
        const Segment* segment = SegmentAtPlace(place);
        return segment != nullptr ? QString::fromStdString(segment->Name) : QString();
    };
    QStringList names;
    QString named = what;
    for (const ProjectEdit& edit : edits) {
        const QString name = std::visit(
            Overloaded{
                [&](const FieldEdit& field) {
                    if (named.isEmpty()) named = FieldName(field.Field);
                    return nameAt(field.Place);
                },
                [](const RowInsertion& insertion) {
                    return std::visit([](const auto& row) { return QString::fromStdString(row.Name); }, insertion.Row);
                },
                [&](const RowRemoval& removal) { return nameAt(removal.Place); },
                [&](const RowMove& move) { return nameAt(move.Place); },
                [&](const RowRelocation& relocation) { return nameAt(relocation.From); },
                [](const auto&) { return QString(); },
            },
            edit);
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    return ChangeText(names.join(QStringLiteral(", ")), named);
}

}  // namespace tesmiran
