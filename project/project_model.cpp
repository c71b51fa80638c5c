#include "project/project_model.h"

#include <QDataStream>
#include <QIODevice>
#include <QLocale>
#include <QMimeData>
#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "project/pipe_catalogue.h"
#include "project/project_file.h"
#include "project/segment_clipboard.h"
#include "texts/figure_columns.h"
#include "texts/network_figures.h"
#include "texts/network_texts.h"
#include "texts/one_line_text.h"
#include "texts/project_fields.h"
#include "texts/project_window_texts.h"

namespace tesmiran {

// A row of the tree. The nodes stand for the rows, so that an index keeps pointing at its row while rows
// are put in, taken out and moved around it; what a row shows is looked up in the document by its place.
struct ProjectRow {
    ProjectRow* Parent = nullptr;
    std::vector<std::unique_ptr<ProjectRow>> Children;
    // Set again after every change of the rows (Refresh):
    int Row = 0;
    ProjectPlace Place;
    std::size_t ResultIndex = 0;  // of a segment: its result in its network's sizing
    std::vector<ProjectRow*> BySegmentResult;  // of a network: its segments' rows in the order of their results
    // The figures' texts, made when first shown after the figures changed.
    mutable std::optional<SegmentFigures> Figures;
};

namespace {

// The most of a name shown in a cell: a name, not a page.
constexpr qsizetype kMostNameLength = kMostReportTextLength;

// What a drag from a tree carries besides the segments: which tree, and where they stood in it, so that the
// tree they are dropped on moves them rather than copying them when it is the same.
constexpr char kDraggedPlacesMimeType[] = "application/x-tesmiran-dragged-places";

// Where a network's row shows its inlet pressure: beside its name, where the segments' rows show their kind
// (a network has none), not among the figures at the far end of the row, so that it is read and typed in
// the network's heading.
constexpr ProjectColumn kNetworkPressureColumn = ProjectColumn::Kind;

// The figures of a segment, first to last: the columns that the sizing fills.
constexpr ProjectColumn kFirstFigure = ProjectColumn::Pipe;
constexpr ProjectColumn kLastFigure = ProjectColumn::Note;

// Declared ahead because RowFor and RowsFor call each other down the tree.
template <typename Row>
std::vector<std::unique_ptr<ProjectRow>> RowsFor(const std::vector<Row>& rows, ProjectRow* parent);

template <typename Row>
std::unique_ptr<ProjectRow> RowFor(const Row& row, ProjectRow* parent) {
    auto node = std::make_unique<ProjectRow>();
    node->Parent = parent;
    if constexpr (std::is_same_v<Row, Network>) {
        node->Children = RowsFor(row.Segments, node.get());
    } else {
        node->Children = RowsFor(row.Children, node.get());
    }
    return node;
}

// One node for each element, in the same order; Refresh relies on that order, matching nodes and
// segments by position alone.
template <typename Row>
std::vector<std::unique_ptr<ProjectRow>> RowsFor(const std::vector<Row>& rows, ProjectRow* parent) {
    std::vector<std::unique_ptr<ProjectRow>> nodes;
    nodes.reserve(rows.size());
    for (const Row& row : rows) nodes.push_back(RowFor(row, parent));
    return nodes;
}

// Decides which columns are aligned to the right. The Number column is not among them: it holds a
// row's outline number, not a quantity.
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

QString FigureText(const SegmentFigures& figures, ProjectColumn column) { return FigureInColumn(figures, column); }

QByteArray PlacesBytes(const QUuid& tree, const std::vector<ProjectPlace>& places) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << tree << static_cast<quint32>(places.size());
    for (const ProjectPlace& place : places) {
        out << static_cast<quint64>(place.Network) << static_cast<quint32>(place.Segment.size());
        for (std::size_t index : place.Segment) out << static_cast<quint64>(index);
    }
    return bytes;
}

// The places a drag from the tree `tree` carries; none for one from elsewhere, or bytes that hold no places.
std::vector<ProjectPlace> PlacesFrom(const QByteArray& bytes, const QUuid& tree) {
    QDataStream in(bytes);
    QUuid from;
    quint32 count = 0;
    in >> from >> count;
    if (in.status() != QDataStream::Ok || from != tree) return {};
    std::vector<ProjectPlace> places;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint64 network = 0;
        quint32 levels = 0;
        in >> network >> levels;
        if (levels > static_cast<quint32>(kMostSegmentLevels)) return {};
        ProjectPlace place{static_cast<std::size_t>(network), {}};
        for (quint32 level = 0; level < levels; ++level) {
            quint64 index = 0;
            in >> index;
            place.Segment.push_back(static_cast<std::size_t>(index));
        }
        places.push_back(std::move(place));
    }
    if (in.status() != QDataStream::Ok) return {};
    return places;
}

}  // namespace

ProjectModel::ProjectModel(ProjectDocument& document, QObject* parent)
    : QAbstractItemModel(parent), document_(document), root_(std::make_unique<ProjectRow>()) {
    Rebuild();
    connect(&document_, &ProjectDocument::AboutToReset, this, [this] { beginResetModel(); });
    connect(&document_, &ProjectDocument::WasReset, this, [this] {
        Rebuild();
        endResetModel();
    });
    connect(&document_, &ProjectDocument::RowAboutToBeInserted, this, [this](const ProjectPlace& place) {
        const int row = static_cast<int>(place.IsNetwork() ? place.Network : place.Segment.back());
        beginInsertRows(IndexOfRow(ParentRowOf(place), 0), row, row);
    });
    connect(&document_, &ProjectDocument::RowInserted, this, &ProjectModel::FollowInsertion);
    connect(&document_, &ProjectDocument::RowAboutToBeRemoved, this, [this](const ProjectPlace& place) {
        const int row = static_cast<int>(place.IsNetwork() ? place.Network : place.Segment.back());
        beginRemoveRows(IndexOfRow(ParentRowOf(place), 0), row, row);
    });
    connect(&document_, &ProjectDocument::RowRemoved, this, &ProjectModel::FollowRemoval);
    connect(&document_, &ProjectDocument::RowAboutToMove, this, [this](const ProjectPlace& from, const ProjectPlace& to) {
        const int row = static_cast<int>(from.IsNetwork() ? from.Network : from.Segment.back());
        // Qt counts the place a row goes to before it goes.
        const ProjectPlace before = PlaceBeforeRemoval(from, to);
        const int destination = static_cast<int>(before.IsNetwork() ? before.Network : before.Segment.back());
        [[maybe_unused]] const bool moves = beginMoveRows(IndexOfRow(ParentRowOf(from), 0), row, row,
                                                          IndexOfRow(ParentRowOf(before), 0), destination);
        Q_ASSERT(moves);  // the document moves a row only where it can go
    });
    connect(&document_, &ProjectDocument::RowMoved, this, &ProjectModel::FollowMove);
    connect(&document_, &ProjectDocument::FiguresChanged, this, &ProjectModel::AnnounceFigures);
    connect(&document_, &ProjectDocument::FieldChanged, this, &ProjectModel::AnnounceField);
}

// Defined here, where ProjectRow is complete: the header only declares it, and destroying the
// unique_ptr to it needs the whole type.
ProjectModel::~ProjectModel() = default;

void ProjectModel::Rebuild() {
    root_->Children = RowsFor(document_.Contents().Networks, root_.get());
    Refresh();
}

void ProjectModel::Refresh() {
    // Walks the rows in tree order, so that each segment meets its result: SizeNetwork gives them in the
    // same order.
    for (std::size_t n = 0; n < root_->Children.size(); ++n) {
        ProjectRow& networkNode = *root_->Children[n];
        networkNode.Row = static_cast<int>(n);
        networkNode.Place = {n, {}};
        networkNode.BySegmentResult.clear();
        std::size_t result = 0;
        const auto walk = [&](auto& self, ProjectRow& parent) -> void {
            for (std::size_t i = 0; i < parent.Children.size(); ++i) {
                ProjectRow& node = *parent.Children[i];
                node.Row = static_cast<int>(i);
                node.Place = parent.Place;
                node.Place.Segment.push_back(i);
                node.ResultIndex = result++;
                networkNode.BySegmentResult.push_back(&node);
                node.Figures.reset();
                self(self, node);
            }
        };
        walk(walk, networkNode);
    }
}

void ProjectModel::FollowInsertion(const ProjectPlace& place) {
    ProjectRow* parent = ParentRowOf(place);
    const std::size_t row = place.IsNetwork() ? place.Network : place.Segment.back();
    std::unique_ptr<ProjectRow> node = place.IsNetwork() ? RowFor(document_.Contents().Networks[place.Network], parent)
                                                         : RowFor(*document_.SegmentAtPlace(place), parent);
    parent->Children.insert(parent->Children.begin() + static_cast<std::ptrdiff_t>(row), std::move(node));
    Refresh();
    endInsertRows();
    AnnounceNumbers(place);
}

void ProjectModel::FollowRemoval(const ProjectPlace& place) {
    ProjectRow* parent = ParentRowOf(place);
    const std::size_t row = place.IsNetwork() ? place.Network : place.Segment.back();
    parent->Children.erase(parent->Children.begin() + static_cast<std::ptrdiff_t>(row));
    Refresh();
    endRemoveRows();
    AnnounceNumbers(place);
}

void ProjectModel::FollowMove(const ProjectPlace& from, const ProjectPlace& to) {
    ProjectRow* source = ParentRowOf(from);
    const std::size_t row = from.IsNetwork() ? from.Network : from.Segment.back();
    std::unique_ptr<ProjectRow> node = std::move(source->Children[row]);
    source->Children.erase(source->Children.begin() + static_cast<std::ptrdiff_t>(row));
    // The rows stand now as the document's do once the row is taken out, where `to` is counted.
    ProjectRow* destination = ParentRowOf(to);
    node->Parent = destination;
    const std::size_t at = to.IsNetwork() ? to.Network : to.Segment.back();
    destination->Children.insert(destination->Children.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
    Refresh();
    endMoveRows();
    AnnounceNumbers(from);
    if (to.Network != from.Network || from.IsNetwork()) AnnounceNumbers(to);
}

void ProjectModel::AnnounceColumns(const ProjectRow& parent, ProjectColumn first, ProjectColumn last, const QList<int>& roles) {
    if (parent.Children.empty()) return;
    emit dataChanged(IndexOfRow(parent.Children.front().get(), static_cast<int>(first)),
                     IndexOfRow(parent.Children.back().get(), static_cast<int>(last)), roles);
}

void ProjectModel::AnnounceFigures(const std::vector<std::size_t>& networks) {
    // The network's own row, and of its segments those whose results the sizing moved (a figure of any of
    // them may move with any value of the network: the shares, the pressures): their figures, and beside
    // their names whether they warn. In runs of rows one below the other under one parent, so that a view
    // is told of a few ranges, not of every row; a row whose result stayed keeps its texts.
    const QList<int> warning{WarningRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole};
    for (std::size_t n : networks) {
        if (n >= root_->Children.size()) continue;
        const ProjectRow& network = *root_->Children[n];
        emit dataChanged(IndexOfRow(&network, 0), IndexOfRow(&network, kProjectColumnCount - 1));
        const ProjectRow* first = nullptr;
        const ProjectRow* last = nullptr;
        const auto announce = [&] {
            if (first == nullptr) return;
            const auto name = static_cast<int>(ProjectColumn::Name);
            emit dataChanged(IndexOfRow(first, name), IndexOfRow(last, name), warning);
            emit dataChanged(IndexOfRow(first, static_cast<int>(kFirstFigure)), IndexOfRow(last, static_cast<int>(kLastFigure)));
        };
        for (std::size_t result : document_.ResultsChangedIn(n)) {
            if (result >= network.BySegmentResult.size()) break;
            const ProjectRow* row = network.BySegmentResult[result];
            row->Figures.reset();
            if (last != nullptr && row->Parent == last->Parent && row->Row == last->Row + 1) {
                last = row;
            } else {
                announce();
                first = last = row;
            }
        }
        announce();
    }
}

void ProjectModel::AnnounceField(const ProjectPlace& place, ProjectField field) {
    const QModelIndex cell = IndexOf(place, field);
    if (!cell.isValid()) return;
    emit dataChanged(cell, cell);
    // The texts of a segment's figures follow its kind too (its velocity's limit), not its result alone.
    if (field == ProjectField::Kind && !place.IsNetwork()) {
        const ProjectRow* row = RowOf(cell);
        row->Figures.reset();
        emit dataChanged(IndexOfRow(row, static_cast<int>(kFirstFigure)), IndexOfRow(row, static_cast<int>(kLastFigure)));
    }
}

void ProjectModel::AnnounceNumbers(const ProjectPlace& changed) {
    // A row put in, taken out or moved changes the outline numbers of the rows of its network; a network's,
    // those of the networks after it.
    const std::size_t last = changed.IsNetwork() ? root_->Children.size() : changed.Network + 1;
    for (std::size_t n = changed.Network; n < std::min(last, root_->Children.size()); ++n) {
        const auto announce = [this](auto& self, const ProjectRow& parent) -> void {
            AnnounceColumns(parent, ProjectColumn::Number, ProjectColumn::Number);
            for (const auto& child : parent.Children) self(self, *child);
        };
        const QModelIndex number = IndexOfRow(root_->Children[n].get(), static_cast<int>(ProjectColumn::Number));
        emit dataChanged(number, number);
        announce(announce, *root_->Children[n]);
    }
}

// An invalid index stands for the root, as Qt's models have it, so callers need no special case
// for the top level. The index must come from this model, since its pointer is taken as a node.
ProjectRow* ProjectModel::RowOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<ProjectRow*>(index.internalPointer()) : root_.get();
}

// The root has no index of its own and gives the invalid one, which is also what a network's row
// must report as its parent. Uses the node's cached Row, so that must be current.
QModelIndex ProjectModel::IndexOfRow(const ProjectRow* node, int column) const {
    if (node == nullptr || node == root_.get()) return {};
    return createIndex(node->Row, column, node);
}

// Follows the path down from the network; an empty path gives the network's own row, and an index
// past the end at any level gives nullptr.
ProjectRow* ProjectModel::RowAt(const ProjectPlace& place) const {
    if (place.Network >= root_->Children.size()) return nullptr;
    ProjectRow* node = root_->Children[place.Network].get();
    for (std::size_t index : place.Segment) {
        if (index >= node->Children.size()) return nullptr;
        node = node->Children[index].get();
    }
    return node;
}

ProjectRow* ProjectModel::ParentRowOf(const ProjectPlace& place) const {
    if (place.IsNetwork()) return root_.get();
    ProjectPlace parent = place;
    parent.Segment.pop_back();
    return RowAt(parent);
}

ProjectPlace ProjectModel::PlaceOf(const QModelIndex& index) const {
    return index.isValid() ? RowOf(index)->Place : ProjectPlace{};
}

QModelIndex ProjectModel::IndexAt(const ProjectPlace& place, ProjectColumn column) const {
    return IndexOfRow(RowAt(place), static_cast<int>(column));
}

std::optional<ProjectField> ProjectModel::FieldOf(const QModelIndex& index) const {
    if (!index.isValid()) return std::nullopt;
    if (RowOf(index)->Place.IsNetwork()) {
        switch (ColumnOf(index)) {
            case ProjectColumn::Name: return ProjectField::Name;
            case kNetworkPressureColumn: return ProjectField::InletPressure;
            default: return std::nullopt;
        }
    }
    switch (ColumnOf(index)) {
        case ProjectColumn::Name: return ProjectField::Name;
        case ProjectColumn::Kind: return ProjectField::Kind;
        case ProjectColumn::Ring: return ProjectField::Ring;
        case ProjectColumn::StraightLength: return ProjectField::StraightLength;
        case ProjectColumn::Consumption: return ProjectField::Consumption;
        case ProjectColumn::Fittings: return ProjectField::Fittings;
        default: return std::nullopt;
    }
}

QModelIndex ProjectModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= kProjectColumnCount) return {};
    // Only cells of the first column have children; rowCount keeps the same rule, and parent()
    // answers with column 0 to agree with both.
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
    const bool segment = !RowOf(index)->Place.IsNetwork();
    // A segment is dragged with everything below it; anything dropped on a row goes below it.
    const Qt::ItemFlags moved = segment ? shown | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled : shown | Qt::ItemIsDropEnabled;
    const std::optional<ProjectField> field = FieldOf(index);
    if (!field) return moved;
    return moved | (field == ProjectField::Ring ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant ProjectModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ProjectRow& node = *RowOf(index);
    const ProjectColumn column = ColumnOf(index);
    if (role == Qt::TextAlignmentRole && IsNumber(column)) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    if (role == FieldRole) {
        const std::optional<ProjectField> field = FieldOf(index);
        return field ? QVariant(static_cast<int>(*field)) : QVariant();
    }
    return node.Place.IsNetwork() ? NetworkData(node, column, role) : SegmentData(node, column, role);
}

QVariant ProjectModel::NetworkData(const ProjectRow& node, ProjectColumn column, int role) const {
    const Network& network = document_.Contents().Networks[node.Place.Network];
    const QLocale locale;
    // Which of its lines have no figures, or why it has none: said on its row, as its segments say theirs.
    const auto missing = [&] {
        return MissingFiguresLine(network, document_.Sizings()[node.Place.Network], document_.Contents().Sizing);
    };
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case ProjectColumn::Name:
                    return OneLineOfPlainText(QString::fromStdString(network.Name), kMostNameLength);
                case ProjectColumn::Number: return QString::number(node.Place.Network + 1);
                case kNetworkPressureColumn:
                    return InletPressureShown(ShortestFixedText(network.InletPressure, locale));
                case ProjectColumn::Note: return missing();
                default: return {};
            }
        case Qt::EditRole:
            if (column == ProjectColumn::Name) return QString::fromStdString(network.Name);
            if (column == kNetworkPressureColumn) return ShortestFixedText(network.InletPressure, locale);
            return {};
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            if (column == kNetworkPressureColumn) return FieldName(ProjectField::InletPressure);
            const QString note = missing();
            return note.isEmpty() ? QVariant() : QVariant(note);
        }
        case WarningRole: return !missing().isEmpty();
        default: return {};
    }
}

QVariant ProjectModel::SegmentData(const ProjectRow& node, ProjectColumn column, int role) const {
    const Segment& segment = *document_.SegmentAtPlace(node.Place);
    const SegmentResult& result = document_.Sizings()[node.Place.Network].Segments[node.ResultIndex];
    const bool warns = result.Problem != SegmentProblem::None;
    const QLocale locale;
    const auto figures = [&]() -> const SegmentFigures& {
        if (!node.Figures) {
            const Project& project = document_.Contents();
            const PipeSeries* series =
                result.Problem == SegmentProblem::UnknownSeries ? nullptr : SeriesOfProjectAt(project, result.Series);
            node.Figures = FiguresOfSegment(result, segment.Kind, project.Sizing, locale, series);
        }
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

QModelIndex ProjectModel::IndexOf(const ProjectPlace& place, ProjectField field) const {
    const ProjectRow* node = RowAt(place);
    if (node == nullptr) return {};
    for (int column = 0; column < kProjectColumnCount; ++column) {
        const QModelIndex cell = IndexOfRow(node, column);
        if (FieldOf(cell) == field) return cell;
    }
    return {};
}

Outcome<std::optional<ProjectEdit>> ProjectModel::EditOf(const QModelIndex& index, const QVariant& value, int role) const {
    using Answer = Outcome<std::optional<ProjectEdit>>;
    const std::optional<ProjectField> field = FieldOf(index);
    if (!field) return Answer::Refused({});
    const bool ring = field == ProjectField::Ring;
    if (role != (ring ? Qt::CheckStateRole : Qt::EditRole)) return Answer::Refused({});
    return document_.EditOf(PlaceOf(index), *field, ring ? QVariant(value.toInt() == Qt::Checked) : value);
}

bool ProjectModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const Outcome<std::optional<ProjectEdit>> edit = EditOf(index, value, role);
    if (!edit.Succeeded()) return false;
    if (!edit.Value()) return true;  // the cell holds it already
    return document_.Change(*edit.Value()).Succeeded();
}

std::vector<ProjectPlace> ProjectModel::RowsOf(const QModelIndexList& indexes) const {
    std::set<const ProjectRow*> chosen;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.model() == this) chosen.insert(RowOf(index));
    }
    std::vector<ProjectPlace> places;
    for (const ProjectRow* node : chosen) {
        bool below = false;
        for (const ProjectRow* up = node->Parent; up != nullptr && !below; up = up->Parent) below = chosen.count(up) > 0;
        if (!below) places.push_back(node->Place);
    }
    std::sort(places.begin(), places.end(), [](const ProjectPlace& a, const ProjectPlace& b) {
        return std::tie(a.Network, a.Segment) < std::tie(b.Network, b.Segment);
    });
    return places;
}

QStringList ProjectModel::mimeTypes() const { return {QString::fromLatin1(kSegmentsMimeType)}; }

QMimeData* ProjectModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<ProjectPlace> places = RowsOf(indexes);
    std::erase_if(places, [](const ProjectPlace& place) { return place.IsNetwork(); });
    if (places.empty()) return nullptr;
    std::unique_ptr<QMimeData> data = SegmentsMimeData(*this, places);
    data->setData(QString::fromLatin1(kDraggedPlacesMimeType), PlacesBytes(identity_, places));
    return data.release();
}

Qt::DropActions ProjectModel::supportedDragActions() const { return Qt::MoveAction | Qt::CopyAction; }

Qt::DropActions ProjectModel::supportedDropActions() const { return Qt::MoveAction | Qt::CopyAction; }

std::optional<ProjectPlace> ProjectModel::DropPlace(int row, const QModelIndex& parent) const {
    // Segments go below a row, never beside the networks.
    if (!parent.isValid() || parent.model() != this) return std::nullopt;
    const ProjectRow* node = RowOf(parent);
    ProjectPlace place = node->Place;
    const std::size_t count = node->Children.size();
    place.Segment.push_back(row < 0 || static_cast<std::size_t>(row) > count ? count : static_cast<std::size_t>(row));
    return place;
}

bool ProjectModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) const {
    return data != nullptr && (action == Qt::MoveAction || action == Qt::CopyAction) &&
           data->hasFormat(QString::fromLatin1(kSegmentsMimeType)) && DropPlace(row, parent).has_value();
}

bool ProjectModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    const ProjectPlace place = *DropPlace(row, parent);
    const std::vector<ProjectPlace> dragged =
        PlacesFrom(data->data(QString::fromLatin1(kDraggedPlacesMimeType)), identity_);
    if (action == Qt::MoveAction && dragged.size() == 1) {
        const std::optional<ProjectPlace> to = PlaceAfterRemoval(dragged.front(), place);
        if (!to) return false;  // not below itself
        return document_.Change(RowRelocation{dragged.front(), *to}, MovedByDragName()).Succeeded();
    }
    if (action == Qt::MoveAction && !dragged.empty()) {
        // Several: taken out, the last first so that the places of the others hold, then put in together
        // where the drop leaves them, in one step.
        std::vector<ProjectEdit> edits;
        std::vector<Segment> moved;
        std::optional<ProjectPlace> at = place;
        for (auto from = dragged.rbegin(); from != dragged.rend() && at; ++from) {
            const Segment* segment = document_.SegmentAtPlace(*from);
            if (segment == nullptr) return false;
            moved.insert(moved.begin(), *segment);
            edits.push_back(RowRemoval{*from});
            at = PlaceAfterRemoval(*from, *at);
        }
        if (!at) return false;  // not below one of them
        for (const Segment& segment : moved) {
            edits.push_back(RowInsertion{*at, segment});
            ++at->Segment.back();
        }
        return document_.Change(std::move(edits), MovedByDragName()).Succeeded();
    }
    const Outcome<std::vector<Segment>> segments = SegmentsFromJson(data->data(QString::fromLatin1(kSegmentsMimeType)));
    if (!segments.Succeeded()) return false;
    std::vector<ProjectEdit> insertions;
    ProjectPlace at = place;
    for (const Segment& segment : segments.Value()) {
        insertions.push_back(RowInsertion{at, segment});
        ++at.Segment.back();
    }
    return document_.Change(std::move(insertions), CopiedByDragName()).Succeeded();
}

}  // namespace tesmiran
