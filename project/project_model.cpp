#include "project/project_model.h"

#include <QLocale>
#include <span>
#include <utility>

#include "runtime/number_reading.h"
#include "sizing/input_error.h"
#include "texts/figure_columns.h"
#include "texts/network_figures.h"
#include "texts/network_texts.h"
#include "texts/one_line_text.h"

namespace tesmiran {

// A row of the tree. The nodes stand for the rows, so that an index keeps pointing at its row while rows
// are put in, taken out and moved around it; what a row shows is looked up again after every change.
struct ProjectRow {
    ProjectRow* Parent = nullptr;
    std::vector<std::unique_ptr<ProjectRow>> Children;
    // Set again after every change (Refresh):
    int Row = 0;
    ProjectPlace Place;
    const Network* OfNetwork = nullptr;  // the row's network
    const Segment* OfSegment = nullptr;  // the row's segment; nullptr for a network's row
    const SegmentResult* Result = nullptr;
    // The figures' texts, made when first shown after a change.
    mutable std::optional<SegmentFigures> Figures;
};

namespace {

// The most a name typed into the tree may hold: a name, not a page.
constexpr qsizetype kMostNameLength = kMostReportTextLength;

template <typename Row>
std::vector<std::unique_ptr<ProjectRow>> RowsFor(const std::vector<Row>& rows, ProjectRow* parent);

std::unique_ptr<ProjectRow> RowFor(const Segment& segment, ProjectRow* parent) {
    auto node = std::make_unique<ProjectRow>();
    node->Parent = parent;
    node->Children = RowsFor(segment.Children, node.get());
    return node;
}

std::unique_ptr<ProjectRow> RowFor(const Network& network, ProjectRow* parent) {
    auto node = std::make_unique<ProjectRow>();
    node->Parent = parent;
    node->Children = RowsFor(network.Segments, node.get());
    return node;
}

template <typename Row>
std::vector<std::unique_ptr<ProjectRow>> RowsFor(const std::vector<Row>& rows, ProjectRow* parent) {
    std::vector<std::unique_ptr<ProjectRow>> nodes;
    nodes.reserve(rows.size());
    for (const Row& row : rows) nodes.push_back(RowFor(row, parent));
    return nodes;
}

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

bool IsNumber(ProjectColumn column) {
    switch (column) {
        case ProjectColumn::StraightLength:
        case ProjectColumn::Consumption:
        case ProjectColumn::Flow:
        case ProjectColumn::EffectiveLength:
        case ProjectColumn::Share:
        case ProjectColumn::MinimumDiameter:
        case ProjectColumn::InnerDiameter:
        case ProjectColumn::PressureLoss:
        case ProjectColumn::InletPressure:
        case ProjectColumn::OutletPressure:
        case ProjectColumn::AirVelocity: return true;
        default: return false;
    }
}

// A number typed into a cell of `column`, read as the window reads its inputs and refused where the project
// cannot hold it.
double TypedNumber(const QString& text, ProjectColumn column) {
    const double value = ReadNumber(text.toStdString()) + 0.0;  // a typed -0 is 0
    if (column == ProjectColumn::InletPressure && !(value > 0)) {
        throw RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NotAboveZero);
    }
    if (value < 0) {
        const Input input = column == ProjectColumn::StraightLength ? Input::PipeLength : Input::FreeAirFlow;
        throw InputError(RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NegativeBase), input);
    }
    return value;
}

QString FigureText(const SegmentFigures& figures, ProjectColumn column) { return FigureInColumn(figures, column); }

}  // namespace

ProjectModel::ProjectModel(QObject* parent) : QAbstractItemModel(parent), root_(std::make_unique<ProjectRow>()) {
    Recompute();
}

ProjectModel::~ProjectModel() = default;

void ProjectModel::Reset(Project project) {
    beginResetModel();
    project_ = std::move(project);
    root_->Children = RowsFor(project_.Networks, root_.get());
    Recompute();
    endResetModel();
    emit Recomputed();
}

void ProjectModel::SetEditHook(EditHook hook) { editHook_ = std::move(hook); }

void ProjectModel::Recompute() {
    sizings_ = SizeNetworks(project_.Networks, project_.Sizing);
    Refresh();
}

void ProjectModel::Refresh() {
    // Walks the rows in tree order beside the networks' segments, so that each segment meets its result:
    // SizeNetwork gives them in the same order.
    for (std::size_t n = 0; n < root_->Children.size(); ++n) {
        ProjectRow& networkNode = *root_->Children[n];
        networkNode.Row = static_cast<int>(n);
        networkNode.Place = {n, {}};
        networkNode.OfNetwork = &project_.Networks[n];
        networkNode.OfSegment = nullptr;
        networkNode.Result = nullptr;
        std::size_t result = 0;
        const auto walk = [&](auto& self, ProjectRow& parent, const std::vector<Segment>& segments) -> void {
            for (std::size_t i = 0; i < parent.Children.size(); ++i) {
                ProjectRow& node = *parent.Children[i];
                node.Row = static_cast<int>(i);
                node.Place = parent.Place;
                node.Place.Segment.push_back(i);
                node.OfNetwork = networkNode.OfNetwork;
                node.OfSegment = &segments[i];
                node.Result = &sizings_[n].Segments[result++];
                node.Figures.reset();
                self(self, node, segments[i].Children);
            }
        };
        walk(walk, networkNode, project_.Networks[n].Segments);
    }
}

void ProjectModel::AnnounceAllFigures() {
    // Any change may change any figure of its network (the shares, the pressures) and a change of the
    // settings every figure: every row of every parent, all columns.
    const auto announce = [this](auto& self, const ProjectRow& parent) -> void {
        if (parent.Children.empty()) return;
        emit dataChanged(IndexOfRow(parent.Children.front().get(), 0),
                         IndexOfRow(parent.Children.back().get(), kProjectColumnCount - 1));
        for (const auto& child : parent.Children) self(self, *child);
    };
    announce(announce, *root_);
    emit Recomputed();
}

ProjectRow* ProjectModel::RowOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<ProjectRow*>(index.internalPointer()) : root_.get();
}

QModelIndex ProjectModel::IndexOfRow(const ProjectRow* node, int column) const {
    if (node == nullptr || node == root_.get()) return {};
    return createIndex(node->Row, column, node);
}

ProjectRow* ProjectModel::RowAt(const ProjectPlace& place) const {
    if (place.Network >= root_->Children.size()) return nullptr;
    ProjectRow* node = root_->Children[place.Network].get();
    for (std::size_t index : place.Segment) {
        if (index >= node->Children.size()) return nullptr;
        node = node->Children[index].get();
    }
    return node;
}

ProjectPlace ProjectModel::PlaceOf(const QModelIndex& index) const {
    return index.isValid() ? RowOf(index)->Place : ProjectPlace{};
}

QModelIndex ProjectModel::IndexAt(const ProjectPlace& place, ProjectColumn column) const {
    return IndexOfRow(RowAt(place), static_cast<int>(column));
}

QModelIndex ProjectModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= kProjectColumnCount) return {};
    if (parent.isValid() && parent.column() != 0) return {};
    const ProjectRow* node = RowOf(parent);
    if (static_cast<std::size_t>(row) >= node->Children.size()) return {};
    return createIndex(row, column, node->Children[static_cast<std::size_t>(row)].get());
}

QModelIndex ProjectModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return IndexOfRow(RowOf(child)->Parent, 0);
}

int ProjectModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0) return 0;
    return static_cast<int>(RowOf(parent)->Children.size());
}

int ProjectModel::columnCount(const QModelIndex&) const { return kProjectColumnCount; }

QVariant ProjectModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kProjectColumnCount) return {};
    const auto column = static_cast<ProjectColumn>(section);
    switch (role) {
        case Qt::DisplayRole: return ColumnCaption(column);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return ColumnDescription(column);
        default: return {};
    }
}

Qt::ItemFlags ProjectModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ProjectRow& node = *RowOf(index);
    switch (ColumnOf(index)) {
        case ProjectColumn::Name: return shown | Qt::ItemIsEditable;
        case ProjectColumn::InletPressure: return node.OfSegment == nullptr ? shown | Qt::ItemIsEditable : shown;
        case ProjectColumn::Kind:
        case ProjectColumn::StraightLength:
        case ProjectColumn::Consumption:
        case ProjectColumn::Fittings: return node.OfSegment != nullptr ? shown | Qt::ItemIsEditable : shown;
        case ProjectColumn::Ring: return node.OfSegment != nullptr ? shown | Qt::ItemIsUserCheckable : shown;
        default: return shown;
    }
}

QVariant ProjectModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ProjectRow& node = *RowOf(index);
    const ProjectColumn column = ColumnOf(index);
    if (role == Qt::TextAlignmentRole && IsNumber(column)) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    return node.OfSegment != nullptr ? SegmentData(node, column, role) : NetworkData(node, column, role);
}

QVariant ProjectModel::NetworkData(const ProjectRow& node, ProjectColumn column, int role) const {
    const Network& network = *node.OfNetwork;
    const QLocale locale;
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case ProjectColumn::Name:
                    return OneLineOfPlainText(QString::fromStdString(network.Name), kMostNameLength);
                case ProjectColumn::Number: return QString::number(node.Place.Network + 1);
                case ProjectColumn::InletPressure: return ShortestFixedText(network.InletPressure, locale);
                default: return {};
            }
        case Qt::EditRole:
            if (column == ProjectColumn::Name) return QString::fromStdString(network.Name);
            if (column == ProjectColumn::InletPressure) return ShortestFixedText(network.InletPressure, locale);
            return {};
        case WarningRole: return false;
        default: return {};
    }
}

QVariant ProjectModel::SegmentData(const ProjectRow& node, ProjectColumn column, int role) const {
    const Segment& segment = *node.OfSegment;
    const SegmentResult& result = *node.Result;
    const bool warns = result.Problem != SegmentProblem::None;
    const QLocale locale;
    const auto figures = [&]() -> const SegmentFigures& {
        if (!node.Figures) node.Figures = FiguresOfSegment(result, segment.Kind, project_.Sizing, locale);
        return *node.Figures;
    };
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case ProjectColumn::Name:
                    return OneLineOfPlainText(QString::fromStdString(segment.Name), kMostNameLength);
                case ProjectColumn::Number:
                    return QStringLiteral("%1.%2").arg(node.Place.Network + 1).arg(
                        QString::fromStdString(OutlineNumber(node.Place.Segment)));
                case ProjectColumn::Kind: return SegmentKindName(segment.Kind);
                case ProjectColumn::Ring: return {};
                case ProjectColumn::StraightLength: return ShortestFixedText(segment.StraightLength, locale);
                case ProjectColumn::Consumption: return ShortestFixedText(segment.Consumption, locale);
                case ProjectColumn::Fittings: return FittingsSummary(segment.Fittings);
                default: return FigureText(figures(), column);
            }
        case Qt::EditRole:
            switch (column) {
                case ProjectColumn::Name: return QString::fromStdString(segment.Name);
                case ProjectColumn::Kind: return static_cast<int>(segment.Kind);
                case ProjectColumn::StraightLength: return ShortestFixedText(segment.StraightLength, locale);
                case ProjectColumn::Consumption: return ShortestFixedText(segment.Consumption, locale);
                case ProjectColumn::Fittings: return QVariant::fromValue(segment.Fittings);
                default: return {};
            }
        case Qt::CheckStateRole:
            if (column == ProjectColumn::Ring) return segment.Ring ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::AccessibleTextRole:
            // A check box says its state; its cell says what it is checked for.
            if (column == ProjectColumn::Ring) return segment.Ring ? RingMark(true) : QString();
            return {};
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            if (warns) return figures().Note;
            if (column == ProjectColumn::Fittings) return FittingsSummary(segment.Fittings);
            if (column == ProjectColumn::Note) return figures().Note;
            return {};
        case WarningRole: return warns;
        default: return {};
    }
}

std::optional<ProjectEdit> ProjectModel::EditOf(const QModelIndex& index, const QVariant& value, int role) const {
    if (!index.isValid()) return std::nullopt;
    const ProjectRow& node = *RowOf(index);
    const ProjectColumn column = ColumnOf(index);
    const Qt::ItemFlags taken = flags(index);
    const bool checks = role == Qt::CheckStateRole && taken.testFlag(Qt::ItemIsUserCheckable);
    const bool edits = role == Qt::EditRole && taken.testFlag(Qt::ItemIsEditable);
    if (!checks && !edits) return std::nullopt;
    CellValue cell;
    CellValue now;
    if (checks) {
        cell = value.toInt() == Qt::Checked;
        now = node.OfSegment->Ring;
    } else if (column == ProjectColumn::Name) {
        cell = OneLineOfPlainText(value.toString(), kMostNameLength).toStdString();
        now = node.OfSegment != nullptr ? node.OfSegment->Name : node.OfNetwork->Name;
    } else if (column == ProjectColumn::Kind) {
        bool isNumber = false;
        const int kind = value.toInt(&isNumber);
        if (!isNumber || kind < 0 || kind > static_cast<int>(SegmentKind::Connection)) return std::nullopt;
        cell = static_cast<SegmentKind>(kind);
        now = node.OfSegment->Kind;
    } else if (column == ProjectColumn::Fittings) {
        if (value.metaType() != QMetaType::fromType<FittingCounts>()) return std::nullopt;
        const FittingCounts counts = value.value<FittingCounts>();
        for (unsigned count : counts) {
            if (count > kMostOfAFitting) return std::nullopt;
        }
        cell = counts;
        now = node.OfSegment->Fittings;
    } else {
        cell = TypedNumber(value.toString(), column);
        now = column == ProjectColumn::InletPressure ? node.OfNetwork->InletPressure
              : column == ProjectColumn::StraightLength ? node.OfSegment->StraightLength
                                                       : node.OfSegment->Consumption;
    }
    if (cell == now) return std::nullopt;
    return CellEdit{node.Place, column, std::move(cell)};
}

bool ProjectModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    const Qt::ItemFlags taken = flags(index);
    if (!(role == Qt::EditRole && taken.testFlag(Qt::ItemIsEditable)) &&
        !(role == Qt::CheckStateRole && taken.testFlag(Qt::ItemIsUserCheckable))) {
        return false;
    }
    std::optional<ProjectEdit> edit;
    try {
        edit = EditOf(index, value, role);
    } catch (const RuntimeError&) {
        return false;
    }
    if (!edit) return true;
    if (editHook_) {
        editHook_(*edit);
    } else {
        Apply(*edit);
    }
    return true;
}

ProjectEdit ProjectModel::Apply(const ProjectEdit& edit) {
    // The parent's index and the row's for the signals of a row put in, taken out or moved.
    const auto rowOf = [](const ProjectPlace& place) {
        return static_cast<int>(place.IsNetwork() ? place.Network : place.Segment.back());
    };
    const auto parentOf = [this](ProjectPlace place) -> ProjectRow* {
        if (place.IsNetwork()) return root_.get();
        place.Segment.pop_back();
        return RowAt(place);
    };
    ProjectEdit inverse = std::visit(
        Overloaded{
            [&](const RowInsertion& insertion) {
                ProjectRow* parent = parentOf(insertion.Place);
                const int row = rowOf(insertion.Place);
                beginInsertRows(IndexOfRow(parent, 0), row, row);
                ProjectEdit undo = ApplyEdit(project_, edit);
                auto node = std::visit([parent](const auto& inserted) { return RowFor(inserted, parent); },
                                       insertion.Row);
                parent->Children.insert(parent->Children.begin() + row, std::move(node));
                Recompute();
                endInsertRows();
                return undo;
            },
            [&](const RowRemoval& removal) {
                ProjectRow* parent = parentOf(removal.Place);
                const int row = rowOf(removal.Place);
                beginRemoveRows(IndexOfRow(parent, 0), row, row);
                ProjectEdit undo = ApplyEdit(project_, edit);
                parent->Children.erase(parent->Children.begin() + row);
                Recompute();
                endRemoveRows();
                return undo;
            },
            [&](const RowMove& move) {
                ProjectRow* parent = parentOf(move.Place);
                const int row = rowOf(move.Place);
                const bool up = move.Towards == RowMove::Direction::Up;
                const QModelIndex parentIndex = IndexOfRow(parent, 0);
                // Qt counts the place a row moves to before the move: one past the row below for a move down.
                beginMoveRows(parentIndex, row, row, parentIndex, up ? row - 1 : row + 2);
                ProjectEdit undo = ApplyEdit(project_, edit);
                std::swap(parent->Children[static_cast<std::size_t>(row)],
                          parent->Children[static_cast<std::size_t>(up ? row - 1 : row + 1)]);
                Recompute();
                endMoveRows();
                return undo;
            },
            [&](const auto&) {
                ProjectEdit undo = ApplyEdit(project_, edit);
                Recompute();
                return undo;
            },
        },
        edit);
    AnnounceAllFigures();
    return inverse;
}

}  // namespace tesmiran
