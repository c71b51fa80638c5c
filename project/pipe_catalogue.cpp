#include "project/pipe_catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace tesmiran {
namespace {

std::optional<double> Number(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble()) return std::nullopt;
    return value.toDouble();
}

std::optional<std::string> Text(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    return value.toString().toStdString();
}

std::optional<SeriesSize> SizeFromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<std::string> name = Text(object, QLatin1StringView("name"));
    const std::optional<double> outside = Number(object, QLatin1StringView("outside"));
    const std::optional<double> inner = Number(object, QLatin1StringView("inner"));
    if (!name || !outside || !inner) return std::nullopt;
    SeriesSize size{*name, *outside, *inner, 0.0};
    if (object.contains(QLatin1StringView("maxPressure"))) {
        const std::optional<double> rating = Number(object, QLatin1StringView("maxPressure"));
        if (!rating || *rating < 0.0) return std::nullopt;
        size.MaxPressure = *rating;
    }
    return size;
}

}  // namespace

std::optional<PipeSeries> PipeSeriesFromJson(const QJsonObject& object) {
    PipeSeries series;
    const std::optional<std::string> id = Text(object, QLatin1StringView("id"));
    const std::optional<std::string> name = Text(object, QLatin1StringView("name"));
    const std::optional<std::string> material = Text(object, QLatin1StringView("material"));
    const std::optional<std::string> source = Text(object, QLatin1StringView("source"));
    const std::optional<double> roughness = Number(object, QLatin1StringView("roughness"));
    const std::optional<double> maxPressure = Number(object, QLatin1StringView("maxPressure"));
    const QJsonValue sizes = object.value(QLatin1StringView("sizes"));
    if (!id || id->empty() || !name || !material || !source || !roughness || !maxPressure || *maxPressure < 0.0 ||
        !sizes.isArray()) {
        return std::nullopt;
    }
    series.Id = *id;
    series.Name = *name;
    series.Material = *material;
    series.Source = *source;
    series.Roughness = *roughness;
    series.MaxPressure = *maxPressure;
    if (object.contains(QLatin1StringView("revision"))) {
        const QJsonValue revision = object.value(QLatin1StringView("revision"));
        if (!revision.isDouble() || revision.toDouble() != revision.toInt() || revision.toInt() < 1) return std::nullopt;
        series.Revision = revision.toInt();
    }
    if (object.contains(QLatin1StringView("barLength"))) {
        const std::optional<double> barLength = Number(object, QLatin1StringView("barLength"));
        if (!barLength || !(*barLength > 0.0)) return std::nullopt;
        series.BarLength = *barLength;
    }
    for (const QJsonValue& value : sizes.toArray()) {
        std::optional<SeriesSize> size = SizeFromJson(value);
        if (!size) return std::nullopt;
        series.Sizes.push_back(std::move(*size));
    }
    if (!IsUsableSeries(series)) return std::nullopt;
    return series;
}

const std::vector<PipeSeries>& ShippedPipeSeries() {
    static const std::vector<PipeSeries> shipped = [] {
        std::vector<PipeSeries> all;
        for (const char* id : kShippedSeriesIds) {
            QFile file(QStringLiteral(":/pipe_series/%1.json").arg(QLatin1StringView(id)));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
            std::optional<PipeSeries> series = PipeSeriesFromJson(document.object());
            if (series && series->Id == id) all.push_back(std::move(*series));
        }
        return all;
    }();
    return shipped;
}

std::vector<PipeSeries> SeriesOfProject(const Project& project) {
    std::vector<PipeSeries> all = ShippedPipeSeries();
    all.insert(all.end(), project.OwnSeries.begin(), project.OwnSeries.end());
    return all;
}

const PipeSeries* SeriesOfProjectAt(const Project& project, std::size_t index) {
    const std::vector<PipeSeries>& shipped = ShippedPipeSeries();
    if (index < shipped.size()) return &shipped[index];
    index -= shipped.size();
    return index < project.OwnSeries.size() ? &project.OwnSeries[index] : nullptr;
}

}  // namespace tesmiran
