// The writing of a project file: the text is made here, key after key in the documented order, since a
// QJsonObject would sort its keys; the reading (project_reading.cpp) is Qt's.

#include <QString>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "project/project_file.h"
#include "project/pipe_catalogue.h"
#include "project/project_keys.h"

namespace tesmiran {
namespace {

using namespace Qt::StringLiterals;

// A number as JavaScript writes one (Number::toString): the shortest digits that read back as the same
// double, in fixed notation from 1e-6 to below 1e21, in exponent notation beyond; 0 for either zero.
//   0.1 -> "0.1"    60 -> "60"    1e-7 -> "1e-7"    123456.789 -> "123456.789"    1.5e21 -> "1.5e+21"
QByteArray NumberText(double value) {
    if (!std::isfinite(value)) return QByteArrayLiteral("null");
    if (value == 0) return QByteArrayLiteral("0");
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                                       std::chars_format::scientific);
    // "d.ddde±XX": the digits, and the exponent n of the decimal point after them as JavaScript counts it.
    const std::string scientific(buffer, written.ptr);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);
    const int n = std::atoi(scientific.c_str() + e + 1) + 1;
    const int k = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        text += digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        text += digits.substr(0, static_cast<std::size_t>(n)) + '.' + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (k > 1) text += '.' + digits.substr(1);
        text += (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
    }
    return QByteArray::fromStdString(text);
}

// A JSON string: UTF-8 as it is, with the quote, the backslash and the control characters escaped, and
// U+FEFF too, which Qt's reader drops at the start of a string where it stands as it is. Bytes that are no
// UTF-8 become U+FFFD, which reading then tells from what was held.
QByteArray StringText(const std::string& utf8) {
    // Not QString::fromStdString, which takes a U+FEFF at the start for a byte order mark and drops it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    QByteArray text = "\"";
    for (const char c : decoded.toUtf8()) {
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    text += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
                } else {
                    text += c;
                }
        }
    }
    text.replace("\xEF\xBB\xBF", "\\ufeff");
    return text + '"';
}

// One of our own words as a JSON string: none holds a character to escape.
QByteArray WordText(QLatin1StringView word) { return '"' + QByteArray(word.data(), word.size()) + '"'; }

// JSON text, indented by four blanks a level, each member or item on a line of its own; an empty object
// or array stays on one line: "segments": [].
class JsonText {
public:
    // An object or an array as a member of the object open (with its key) or as an item of the array open.
    void BeginObject(QLatin1StringView key = {}) { Begin(key, '{'); }
    void EndObject() { End('}'); }
    void BeginArray(QLatin1StringView key = {}) { Begin(key, '['); }
    void EndArray() { End(']'); }
    void Member(QLatin1StringView key, const QByteArray& value) {
        NewItem(key);
        text_ += value;
    }
    QByteArray Finished() { return text_ + '\n'; }

private:
    void NewItem(QLatin1StringView key) {
        if (empty_.empty()) return;  // the outermost value
        if (!empty_.back()) text_ += ',';
        empty_.back() = false;
        NewLine();
        if (!key.isNull()) text_ += WordText(key) + ": ";
    }
    void Begin(QLatin1StringView key, char bracket) {
        NewItem(key);
        text_ += bracket;
        empty_.push_back(true);
    }
    void End(char bracket) {
        const bool empty = empty_.back();
        empty_.pop_back();
        if (!empty) NewLine();
        text_ += bracket;
    }
    void NewLine() {
        text_ += '\n';
        text_ += QByteArray(static_cast<qsizetype>(4 * empty_.size()), ' ');
    }

    QByteArray text_;
    std::vector<bool> empty_;  // for each object or array open, whether nothing is in it yet
};

// The id of a network's series: its own, or the first of the program's where it names none.
std::string NetworkSeriesId(const Network& network) {
    return network.Series.empty() ? std::string(kShippedSeriesIds[0]) : network.Series;
}

void WriteExisting(JsonText& json, const ExistingLine& existing) {
    json.BeginObject("existing"_L1);
    if (!existing.Size.empty()) {
        json.Member("size"_L1, StringText(existing.Size));
    } else {
        json.Member("innerDiameter"_L1, NumberText(existing.InnerDiameter));
    }
    json.EndObject();
}

void WriteSeries(JsonText& json, const PipeSeries& series) {
    json.BeginObject();
    json.Member("id"_L1, StringText(series.Id));
    json.Member("name"_L1, StringText(series.Name));
    json.Member("material"_L1, StringText(series.Material));
    json.Member("roughness"_L1, NumberText(series.Roughness));
    json.Member("maxPressure"_L1, NumberText(series.MaxPressure));
    json.Member("source"_L1, StringText(series.Source));
    if (series.Revision != PipeSeries{}.Revision) json.Member("revision"_L1, QByteArray::number(series.Revision));
    if (series.BarLength != PipeSeries{}.BarLength) json.Member("barLength"_L1, NumberText(series.BarLength));
    json.BeginArray("sizes"_L1);
    for (const SeriesSize& size : series.Sizes) {
        json.BeginObject();
        json.Member("name"_L1, StringText(size.Name));
        json.Member("outside"_L1, NumberText(size.Outside));
        json.Member("inner"_L1, NumberText(size.Inner));
        if (size.MaxPressure > 0.0) json.Member("maxPressure"_L1, NumberText(size.MaxPressure));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void WriteSegment(JsonText& json, const Segment& segment, const std::string& networkSeries) {
    json.BeginObject();
    json.Member("name"_L1, StringText(segment.Name));
    json.Member("kind"_L1, WordText(kSegmentKindKeys[static_cast<std::size_t>(segment.Kind)]));
    json.Member("ring"_L1, segment.Ring ? "true" : "false");
    json.Member("straightLength"_L1, NumberText(segment.StraightLength));
    json.Member("consumption"_L1, NumberText(segment.Consumption));
    json.BeginObject("fittings"_L1);
    for (std::size_t i = 0; i < kFittingKeys.size(); ++i) {
        json.Member(kFittingKeys[i], QByteArray::number(segment.Fittings[i]));
    }
    json.EndObject();
    // Only where it is not its network's.
    if (!segment.Series.empty() && segment.Series != networkSeries) json.Member("series"_L1, StringText(segment.Series));
    if (segment.Existing) WriteExisting(json, *segment.Existing);
    json.BeginArray("segments"_L1);
    for (const Segment& child : segment.Children) WriteSegment(json, child, networkSeries);
    json.EndArray();
    json.EndObject();
}

}  // namespace

QByteArray ProjectJson(const Project& project) {
    JsonText json;
    json.BeginObject();
    json.Member("format"_L1, WordText(kProjectFormat));
    json.Member("version"_L1, QByteArray::number(kProjectFormatVersion));
    json.BeginObject("project"_L1);
    json.Member("name"_L1, StringText(project.Texts.Name));
    json.Member("line"_L1, StringText(project.Texts.Line));
    json.Member("preparedBy"_L1, StringText(project.Texts.PreparedBy));
    json.Member("notes"_L1, StringText(project.Texts.Notes));
    json.EndObject();
    json.Member("permittedLoss"_L1, NumberText(project.Sizing.PermittedLoss));
    json.BeginObject("velocityLimits"_L1);
    json.Member("main"_L1, NumberText(project.Sizing.MainVelocityLimit));
    json.Member("distribution"_L1, NumberText(project.Sizing.DistributionVelocityLimit));
    json.Member("connection"_L1, NumberText(project.Sizing.ConnectionVelocityLimit));
    json.EndObject();
    // The keys of version 2 where they are not at their defaults, so that a project that uses none of them is
    // written as version 1 wrote it, but for the version.
    const Settings defaults;
    if (project.Sizing.LossMethod != defaults.LossMethod) {
        json.Member("method"_L1, WordText(kMethodKeys[static_cast<std::size_t>(project.Sizing.LossMethod)]));
    }
    if (project.Sizing.Altitude != defaults.Altitude) json.Member("altitude"_L1, NumberText(project.Sizing.Altitude));
    if (project.Sizing.Temperature != defaults.Temperature) {
        json.Member("temperature"_L1, NumberText(project.Sizing.Temperature));
    }
    if (!project.OwnSeries.empty()) {
        json.BeginArray("pipeSeries"_L1);
        for (const PipeSeries& series : project.OwnSeries) WriteSeries(json, series);
        json.EndArray();
    }
    json.BeginArray("networks"_L1);
    for (const Network& network : project.Networks) {
        json.BeginObject();
        json.Member("name"_L1, StringText(network.Name));
        json.Member("inletPressure"_L1, NumberText(network.InletPressure));
        if (!network.Series.empty()) json.Member("series"_L1, StringText(network.Series));
        json.BeginArray("segments"_L1);
        for (const Segment& segment : network.Segments) WriteSegment(json, segment, NetworkSeriesId(network));
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Finished();
}

}  // namespace tesmiran
