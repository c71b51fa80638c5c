// The reading of a project file: Qt's JSON reader takes the bytes apart, and this walks what it gives,
// key by key, with the place of each value, refusing what project_file.h lists.

#include <QChar>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "project/pipe_catalogue.h"
#include "project/project_file.h"
#include "project/project_keys.h"
#include "project/project_parsing.h"
#include "texts/one_line_text.h"
#include "texts/project_file_texts.h"

namespace tesmiran {
namespace {

using namespace Qt::StringLiterals;

// What is wrong and where, thrown from deep in the walk to ParseProject, which turns it into its line.
struct Refusal {
    QString Where;  // the place ("networks[0].kind"), a line and column, or empty for the whole file
    QString What;   // a sentence, ending with a full stop
};

[[noreturn]] void Refuse(QString where, QString what) { throw Refusal{std::move(where), std::move(what)}; }

// A text from the file as a message may show it: on one line (a control character would break the
// message's lines or hide what follows it) and short (a key of a million letters is still one mistake).
QString Shown(const QString& text) {
    constexpr qsizetype kMostShown = 40;
    QString shown = text.left(kMostShown);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    }
    if (text.size() > kMostShown) shown += QChar(0x2026);  // …
    return shown;
}

QString KeyPlace(const QString& place, const QString& key) {
    return place.isEmpty() ? Shown(key) : place + QLatin1Char('.') + Shown(key);
}

QString ItemPlace(const QString& place, qsizetype index) {
    return place + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// A JSON type as the messages name it: "bir sayı olmalı, ama bir metin yazılmış."
QString TypeName(QJsonValue::Type type) {
    switch (type) {
        case QJsonValue::Null: return QStringLiteral("null");
        case QJsonValue::Bool: return QStringLiteral("true ya da false");
        case QJsonValue::Double: return QStringLiteral("bir sayı");
        case QJsonValue::String: return QStringLiteral("bir metin");
        case QJsonValue::Array: return QStringLiteral("bir dizi ([…])");
        case QJsonValue::Object: return QStringLiteral("bir nesne ({…})");
        case QJsonValue::Undefined: break;
    }
    return QStringLiteral("bir değer");
}

void ExpectType(const QJsonValue& value, QJsonValue::Type type, const QString& where) {
    if (value.type() != type) {
        Refuse(where, QStringLiteral("%1 olmalı, ama %2 yazılmış.").arg(TypeName(type), TypeName(value.type())));
    }
}

// Refuses the first key of `object` that is not among `known`, naming those that are.
void OnlyKnownKeys(const QJsonObject& object, std::initializer_list<QLatin1StringView> known, const QString& place) {
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool isKnown = false;
        for (QLatin1StringView key : known) isKnown = isKnown || it.key() == key;
        if (isKnown) continue;
        QStringList names;
        for (QLatin1StringView key : known) names << key;
        Refuse(KeyPlace(place, it.key()),
               QStringLiteral("bilinmeyen bir anahtar; burada olabilecekler: %1.").arg(names.join(QStringLiteral(", "))));
    }
}

// What a number of the file stands for, and the rule it keeps to.
struct Quantity {
    QLatin1StringView Key;
    enum { NotNegative, AboveZero } Rule;
    const char16_t* Noun;     // for the refusal: "negatif bir uzunluk olamaz.", "giriş basıncı 0'dan büyük olmalı."
    const char16_t* Missing;  // where it must be written, what to say when it is not; nullptr where it has a default
};

constexpr Quantity kStraightLength{"straightLength"_L1, Quantity::NotNegative, u"uzunluk",
                                   u"her hattın düz uzunluğu (m) yazılmalı"};
constexpr Quantity kConsumption{"consumption"_L1, Quantity::NotNegative, u"tüketim", nullptr};
constexpr Quantity kInletPressure{"inletPressure"_L1, Quantity::AboveZero, u"giriş basıncı",
                                  u"her şebekenin giriş basıncı (bar) yazılmalı"};
constexpr Quantity kPermittedLoss{"permittedLoss"_L1, Quantity::AboveZero, u"izin verilen kayıp", nullptr};
constexpr Quantity kMainLimit{"main"_L1, Quantity::AboveZero, u"hız sınırı", nullptr};
constexpr Quantity kDistributionLimit{"distribution"_L1, Quantity::AboveZero, u"hız sınırı", nullptr};
constexpr Quantity kConnectionLimit{"connection"_L1, Quantity::AboveZero, u"hız sınırı", nullptr};

[[noreturn]] void RefuseMissing(const QString& where, const char16_t* what) {
    Refuse(where, QStringLiteral("eksik: %1.").arg(QString::fromUtf16(what)));
}

// The number `quantity` names in `object`, or `fallback` where it is left out and may be.
double Number(const QJsonObject& object, const Quantity& quantity, const QString& place, double fallback = 0.0) {
    const QString where = KeyPlace(place, quantity.Key);
    const QJsonValue value = object.value(quantity.Key);
    if (value.isUndefined()) {
        if (quantity.Missing != nullptr) RefuseMissing(where, quantity.Missing);
        return fallback;
    }
    ExpectType(value, QJsonValue::Double, where);
    const double number = value.toDouble();
    // Qt's reader refuses a number beyond the double range; this holds whatever it gives.
    if (!std::isfinite(number)) Refuse(where, QStringLiteral("sonlu bir sayı olmalı."));
    const QString noun = QString::fromUtf16(quantity.Noun);
    if (quantity.Rule == Quantity::NotNegative && number < 0) {
        Refuse(where, QStringLiteral("negatif bir %1 olamaz.").arg(noun));
    }
    if (quantity.Rule == Quantity::AboveZero && !(number > 0)) {
        Refuse(where, QStringLiteral("%1 0'dan büyük olmalı.").arg(noun));
    }
    return number;
}

std::string Text(const QJsonObject& object, QLatin1StringView key, const QString& place) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return {};
    ExpectType(value, QJsonValue::String, KeyPlace(place, key));
    return value.toString().toStdString();
}

// A name as the window takes a typed one (OneLineOfPlainText): one line without control characters, no
// blanks at its ends, at most kMostReportTextLength long, so that what a file holds reaches a terminal, a
// table or a page as safely as what is typed. Without a U+FEFF either, which it drops as every reading of
// the name through QString::fromUtf8 drops one before it: the name is the one the window shows.
QString AsTypedName(const QString& name) { return OneLineOfPlainText(name, kMostReportTextLength); }

// What the walk through a file keeps count of: the names it changed (by their places), the segments read.
struct Walk {
    QStringList Changed;
    qsizetype Segments = 0;
    int Version = 1;                   // the file's
    std::vector<PipeSeries> Series;    // the program's and the project's, for the series named below them
    std::string NetworkSeries;         // the id of the series of the network being read
};


// A name of the file as AsTypedName takes it; the place of one that it changed is added to `changed`.
std::string Name(const QJsonObject& object, QLatin1StringView key, const QString& place, QStringList& changed) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return {};
    const QString where = KeyPlace(place, key);
    ExpectType(value, QJsonValue::String, where);
    const QString read = value.toString();
    const QString name = AsTypedName(read);
    if (name != read) changed << where;
    return name.toStdString();
}

// The object or array at `key`, an empty one where it is left out.
QJsonObject ObjectAt(const QJsonObject& object, QLatin1StringView key, const QString& place) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return {};
    ExpectType(value, QJsonValue::Object, KeyPlace(place, key));
    return value.toObject();
}

QJsonArray ArrayAt(const QJsonObject& object, QLatin1StringView key, const QString& place) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return {};
    ExpectType(value, QJsonValue::Array, KeyPlace(place, key));
    return value.toArray();
}

// Each item of `array`, which must be an object, with its place.
template <typename Read>
void ForEachObject(const QJsonArray& array, const QString& place, Read read) {
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString where = ItemPlace(place, i);
        ExpectType(array[i], QJsonValue::Object, where);
        read(array[i].toObject(), where);
    }
}

// Refuses a key of version 2 in a file of version 1, which no program of version 1 wrote.
void OnlyInVersion2(const QJsonObject& object, std::initializer_list<QLatin1StringView> keys, const QString& place,
                    const Walk& walk) {
    if (walk.Version >= 2) return;
    for (QLatin1StringView key : keys) {
        if (object.contains(key)) {
            Refuse(KeyPlace(place, key), QStringLiteral("biçim sürümü 2'nin anahtarı, ama dosya sürüm 1 diyor."));
        }
    }
}

const PipeSeries* SeriesWithId(const Walk& walk, const std::string& id) {
    for (const PipeSeries& series : walk.Series) {
        if (series.Id == id) return &series;
    }
    return nullptr;
}

// The id of a series at `key`, which must be one of the program's or the project's.
std::string SeriesId(const QJsonObject& object, const QString& place, const Walk& walk) {
    const QString where = KeyPlace(place, "series"_L1);
    const QJsonValue value = object.value("series"_L1);
    if (value.isUndefined()) return {};
    ExpectType(value, QJsonValue::String, where);
    const std::string id = value.toString().toStdString();
    if (SeriesWithId(walk, id) == nullptr) {
        Refuse(where, QStringLiteral("“%1” bilinen bir boru serisi değil.").arg(Shown(value.toString())));
    }
    return id;
}

constexpr double kLeastTypedBore = 1.0;       // mm
constexpr double kMostTypedBore = 10000.0;    // mm

// An existing line's size, which must be in its series, or its typed inner diameter.
ExistingLine ReadExisting(const QJsonObject& segment, const std::string& series, const QString& place,
                          const Walk& walk) {
    const QString where = KeyPlace(place, "existing"_L1);
    const QJsonObject object = ObjectAt(segment, "existing"_L1, place);
    OnlyKnownKeys(object, {"size"_L1, "innerDiameter"_L1}, where);
    if (object.contains("size"_L1) == object.contains("innerDiameter"_L1)) {
        Refuse(where, QStringLiteral("ya “size” (serideki boru) ya da “innerDiameter” (mm) yazılmalı, ikisi birden değil."));
    }
    ExistingLine existing;
    if (object.contains("size"_L1)) {
        const QString at = KeyPlace(where, "size"_L1);
        ExpectType(object.value("size"_L1), QJsonValue::String, at);
        existing.Size = object.value("size"_L1).toString().toStdString();
        const PipeSeries* own = SeriesWithId(walk, series);
        const bool found = own != nullptr && std::any_of(own->Sizes.begin(), own->Sizes.end(), [&](const SeriesSize& size) {
                               return size.Name == existing.Size;
                           });
        if (!found) {
            Refuse(at, QStringLiteral("“%1” hattın boru serisinde (%2) bir boru değil.")
                           .arg(Shown(QString::fromStdString(existing.Size)), Shown(QString::fromStdString(series))));
        }
        return existing;
    }
    const QString at = KeyPlace(where, "innerDiameter"_L1);
    ExpectType(object.value("innerDiameter"_L1), QJsonValue::Double, at);
    existing.InnerDiameter = object.value("innerDiameter"_L1).toDouble();
    if (!(existing.InnerDiameter >= kLeastTypedBore && existing.InnerDiameter <= kMostTypedBore)) {
        Refuse(at, QStringLiteral("iç çap 1 ile 10000 mm arasında olmalı."));
    }
    return existing;
}

FittingCounts Fittings(const QJsonObject& segment, const QString& place) {
    const QString where = KeyPlace(place, "fittings"_L1);
    const QJsonObject object = ObjectAt(segment, "fittings"_L1, place);
    OnlyKnownKeys(object, {kFittingKeys[0], kFittingKeys[1], kFittingKeys[2], kFittingKeys[3], kFittingKeys[4],
                           kFittingKeys[5], kFittingKeys[6]},
                  where);
    FittingCounts counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const QJsonValue value = object.value(kFittingKeys[i]);
        if (value.isUndefined()) continue;
        const QString at = KeyPlace(where, kFittingKeys[i]);
        ExpectType(value, QJsonValue::Double, at);
        const double count = value.toDouble();
        if (!(count >= 0 && count <= kMostOfAFitting && count == std::floor(count))) {
            Refuse(at, QStringLiteral("adet, 0 ile %1 arasında bir tam sayı olmalı.").arg(kMostOfAFitting));
        }
        counts[i] = static_cast<unsigned>(count);
    }
    return counts;
}

SegmentKind Kind(const QJsonObject& segment, const QString& place) {
    const QString where = KeyPlace(place, "kind"_L1);
    const QJsonValue value = segment.value("kind"_L1);
    if (value.isUndefined()) RefuseMissing(where, u"her hattın türü yazılmalı");
    ExpectType(value, QJsonValue::String, where);
    for (std::size_t i = 0; i < kSegmentKindKeys.size(); ++i) {
        if (value.toString() == kSegmentKindKeys[i]) return static_cast<SegmentKind>(i);
    }
    Refuse(where, QStringLiteral("“%1” bir hat türü değil: %2, %3 ya da %4 olmalı.")
                      .arg(Shown(value.toString()), kSegmentKindKeys[0], kSegmentKindKeys[1], kSegmentKindKeys[2]));
}

// `level` counts from 1 at the compressor room.
Segment ReadSegment(const QJsonObject& object, const QString& place, int level, Walk& walk) {
    if (level > kMostSegmentLevels) {
        Refuse(place, QStringLiteral("hatlar en çok %1 kat iç içe olabilir.").arg(kMostSegmentLevels));
    }
    OnlyKnownKeys(object,
                  {"name"_L1, "kind"_L1, "ring"_L1, kStraightLength.Key, kConsumption.Key, "fittings"_L1, "series"_L1,
                   "existing"_L1, "segments"_L1},
                  place);
    OnlyInVersion2(object, {"series"_L1, "existing"_L1}, place, walk);
    Segment segment;
    if (++walk.Segments > kMostSegments) Refuse(place, TooManySegments(kMostSegments));
    segment.Name = Name(object, "name"_L1, place, walk.Changed);
    segment.Kind = Kind(object, place);
    const QJsonValue ring = object.value("ring"_L1);
    if (!ring.isUndefined()) {
        ExpectType(ring, QJsonValue::Bool, KeyPlace(place, "ring"_L1));
        segment.Ring = ring.toBool();
    }
    segment.StraightLength = Number(object, kStraightLength, place);
    segment.Consumption = Number(object, kConsumption, place);
    segment.Fittings = Fittings(object, place);
    segment.Series = SeriesId(object, place, walk);
    if (object.contains("existing"_L1)) {
        segment.Existing =
            ReadExisting(object, segment.Series.empty() ? walk.NetworkSeries : segment.Series, place, walk);
    }
    const QString children = KeyPlace(place, "segments"_L1);
    ForEachObject(ArrayAt(object, "segments"_L1, place), children,
                  [&](const QJsonObject& child, const QString& where) {
                      segment.Children.push_back(ReadSegment(child, where, level + 1, walk));
                  });
    return segment;
}

Network ReadNetwork(const QJsonObject& object, const QString& place, Walk& walk) {
    OnlyKnownKeys(object, {"name"_L1, kInletPressure.Key, "series"_L1, "segments"_L1}, place);
    OnlyInVersion2(object, {"series"_L1}, place, walk);
    Network network;
    network.Name = Name(object, "name"_L1, place, walk.Changed);
    network.InletPressure = Number(object, kInletPressure, place);
    network.Series = SeriesId(object, place, walk);
    walk.NetworkSeries = network.Series.empty() ? std::string(kShippedSeriesIds[0]) : network.Series;
    ForEachObject(ArrayAt(object, "segments"_L1, place), KeyPlace(place, "segments"_L1),
                  [&](const QJsonObject& segment, const QString& where) {
                      network.Segments.push_back(ReadSegment(segment, where, 1, walk));
                  });
    return network;
}

// The format and the version first: a file of another program, or of a newer version of this one, is said
// to be so, not refused for a key it has and this version does not know.
int CheckFormatAndVersion(const QJsonObject& root) {
    const QString notAProject = QStringLiteral("bir Tesmiran proje dosyası değil");
    const QJsonValue format = root.value("format"_L1);
    if (format.isUndefined()) Refuse({}, QStringLiteral("%1: “format” anahtarı yok.").arg(notAProject));
    if (format.toString() != kProjectFormat) {
        Refuse(QStringLiteral("format"), QStringLiteral("“%1” olmalı: %2.").arg(kProjectFormat, notAProject));
    }
    const QString where = QStringLiteral("version");
    const QJsonValue version = root.value("version"_L1);
    if (version.isUndefined()) RefuseMissing(where, u"dosyanın biçim sürümü yazılmalı");
    ExpectType(version, QJsonValue::Double, where);
    const double number = version.toDouble();
    if (!(number >= 1 && number == std::floor(number))) {
        Refuse(where, QStringLiteral("1 ya da daha büyük bir tam sayı olmalı."));
    }
    if (number > kProjectFormatVersion) {
        Refuse(where, QStringLiteral("dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim sürümü %1); "
                                     "bu sürüm en çok %2. sürümü okur.")
                          .arg(QString::number(number, 'g', 17), QString::number(kProjectFormatVersion)));
    }
    return static_cast<int>(number);
}

// The method and its line conditions (version 2).
constexpr double kLowestAltitude = -500.0;     // m: the shore of the lowest lake
constexpr double kHighestAltitude = 9000.0;    // m
constexpr double kLowestTemperature = -60.0;   // °C
constexpr double kHighestTemperature = 200.0;  // °C

double NumberBetween(const QJsonObject& object, QLatin1StringView key, double least, double most, double fallback,
                     const char16_t* unit) {
    const QString where = Shown(key);
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return fallback;
    ExpectType(value, QJsonValue::Double, where);
    const double number = value.toDouble();
    if (!(number >= least && number <= most)) {
        Refuse(where, QStringLiteral("%1 ile %2 %3 arasında olmalı.")
                          .arg(QString::number(least), QString::number(most), QString::fromUtf16(unit)));
    }
    return number;
}

void ReadMethod(const QJsonObject& root, Settings& settings) {
    const QJsonValue method = root.value("method"_L1);
    if (!method.isUndefined()) {
        const QString where = QStringLiteral("method");
        ExpectType(method, QJsonValue::String, where);
        bool known = false;
        for (std::size_t i = 0; i < kMethodKeys.size(); ++i) {
            if (method.toString() == kMethodKeys[i]) {
                settings.LossMethod = static_cast<Method>(i);
                known = true;
            }
        }
        if (!known) {
            Refuse(where, QStringLiteral("“%1” bir hesap yöntemi değil: %2 ya da %3 olmalı.")
                              .arg(Shown(method.toString()), kMethodKeys[0], kMethodKeys[1]));
        }
    }
    settings.Altitude = NumberBetween(root, "altitude"_L1, kLowestAltitude, kHighestAltitude, settings.Altitude, u"m");
    settings.Temperature =
        NumberBetween(root, "temperature"_L1, kLowestTemperature, kHighestTemperature, settings.Temperature, u"°C");
}

// The project's own series, each with an id of its own.
void ReadOwnSeries(const QJsonObject& root, Project& project, Walk& walk) {
    const QString place = QStringLiteral("pipeSeries");
    ForEachObject(ArrayAt(root, "pipeSeries"_L1, {}), place, [&](const QJsonObject& object, const QString& where) {
        std::optional<PipeSeries> series = PipeSeriesFromJson(object);
        if (!series) {
            Refuse(where, QStringLiteral("bir boru serisi olarak okunamıyor: id, name, material, roughness, "
                                         "maxPressure, source ve artan iç çaplı, iç çapı dış çapından küçük "
                                         "boruların sizes listesi yazılmalı."));
        }
        if (SeriesWithId(walk, series->Id) != nullptr) {
            Refuse(KeyPlace(where, "id"_L1), QStringLiteral("“%1” başka bir boru serisinin kimliği.")
                                                 .arg(Shown(QString::fromStdString(series->Id))));
        }
        walk.Series.push_back(*series);
        project.OwnSeries.push_back(std::move(*series));
    });
}

Project ReadProject(const QJsonObject& root, Walk& walk) {
    walk.Version = CheckFormatAndVersion(root);
    OnlyKnownKeys(root,
                  {"format"_L1, "version"_L1, "project"_L1, kPermittedLoss.Key, "velocityLimits"_L1, "method"_L1,
                   "altitude"_L1, "temperature"_L1, "pipeSeries"_L1, "networks"_L1},
                  {});
    OnlyInVersion2(root, {"method"_L1, "altitude"_L1, "temperature"_L1, "pipeSeries"_L1}, {}, walk);
    Project project;
    walk.Series = ShippedPipeSeries();
    ReadMethod(root, project.Sizing);
    ReadOwnSeries(root, project, walk);
    const QString texts = QStringLiteral("project");
    const QJsonObject about = ObjectAt(root, "project"_L1, {});
    OnlyKnownKeys(about, {"name"_L1, "line"_L1, "preparedBy"_L1, "notes"_L1}, texts);
    project.Texts.Name = Name(about, "name"_L1, texts, walk.Changed);
    project.Texts.Line = Name(about, "line"_L1, texts, walk.Changed);
    project.Texts.PreparedBy = Name(about, "preparedBy"_L1, texts, walk.Changed);
    project.Texts.Notes = Text(about, "notes"_L1, texts);
    if (QString::fromStdString(project.Texts.Notes).size() > kMostNotesLength) {
        Refuse(KeyPlace(texts, "notes"_L1), NotesTooLong(kMostNotesLength));
    }

    const Settings defaults;
    project.Sizing.PermittedLoss = Number(root, kPermittedLoss, {}, defaults.PermittedLoss);
    const QString limits = QStringLiteral("velocityLimits");
    const QJsonObject velocities = ObjectAt(root, "velocityLimits"_L1, {});
    OnlyKnownKeys(velocities, {kMainLimit.Key, kDistributionLimit.Key, kConnectionLimit.Key}, limits);
    project.Sizing.MainVelocityLimit = Number(velocities, kMainLimit, limits, defaults.MainVelocityLimit);
    project.Sizing.DistributionVelocityLimit =
        Number(velocities, kDistributionLimit, limits, defaults.DistributionVelocityLimit);
    project.Sizing.ConnectionVelocityLimit =
        Number(velocities, kConnectionLimit, limits, defaults.ConnectionVelocityLimit);

    const QString networks = QStringLiteral("networks");
    if (!root.contains(networks)) RefuseMissing(networks, u"şebekelerin listesi yazılmalı (boş bir liste [] olabilir)");
    const QJsonArray list = ArrayAt(root, "networks"_L1, {});
    if (list.size() > kMostNetworks) Refuse(ItemPlace(networks, kMostNetworks), TooManyNetworks(kMostNetworks));
    ForEachObject(list, networks,
                  [&](const QJsonObject& network, const QString& where) {
                      project.Networks.push_back(ReadNetwork(network, where, walk));
                  });
    return project;
}

// The line and the column (from 1, in characters, as an editor counts them) of the byte at `offset`.
QString LineAndColumn(const QByteArray& bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    qsizetype line = 1;
    qsizetype column = 1;
    // An editor shows no byte order mark.
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? std::min<qsizetype>(3, offset) : 0;
    for (qsizetype i = start; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // not the continuation of a character of several bytes
            ++column;
        }
    }
    return QStringLiteral("satır %1, sütun %2").arg(line).arg(column);
}

QString ParseErrorText(QJsonParseError::ParseError error) {
    switch (error) {
        case QJsonParseError::UnterminatedObject: return QStringLiteral("bir nesne kapanmamış (} ya da , eksik)");
        case QJsonParseError::MissingNameSeparator: return QStringLiteral("anahtardan sonra : eksik");
        case QJsonParseError::UnterminatedArray: return QStringLiteral("bir dizi kapanmamış (] ya da , eksik)");
        case QJsonParseError::MissingValueSeparator: return QStringLiteral("değerler arasında , eksik");
        case QJsonParseError::IllegalValue: return QStringLiteral("burada geçerli bir JSON değeri yok");
        case QJsonParseError::TerminationByNumber: return QStringLiteral("dosya bir sayının ortasında bitiyor");
        case QJsonParseError::IllegalNumber: return QStringLiteral("geçersiz ya da çok büyük bir sayı");
        case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("metinde geçersiz bir \\ dizisi");
        case QJsonParseError::IllegalUTF8String: return QStringLiteral("metin geçerli UTF-8 değil");
        case QJsonParseError::UnterminatedString: return QStringLiteral("bir metin kapanmamış (\" eksik)");
        case QJsonParseError::MissingObject: return QStringLiteral("burada bir değer bekleniyor");
        case QJsonParseError::DeepNesting: return QStringLiteral("çok derin iç içe");
        case QJsonParseError::DocumentTooLarge: return QStringLiteral("belge çok büyük");
        case QJsonParseError::GarbageAtEnd: return QStringLiteral("JSON belgesinden sonra fazladan bir şey var");
        case QJsonParseError::NoError: break;
    }
    return QStringLiteral("okunamıyor");
}

// A key written twice in one object, which Qt's reader takes the last of, dropping the first value without a
// word. `bytes` are JSON that Qt has read: this only follows its strings, objects and arrays to find the keys.
void RefuseKeysWrittenTwice(const QByteArray& bytes) {
    struct Open {
        bool IsObject = false;
        bool ExpectsKey = false;
        QSet<QString> Keys;
    };
    std::vector<Open> open;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        switch (bytes[i]) {
            case '{': open.push_back({true, true, {}}); break;
            case '[': open.push_back({false, false, {}}); break;
            case '}':
            case ']': open.pop_back(); break;
            case ',':
                if (open.back().IsObject) open.back().ExpectsKey = true;
                break;
            case '"': {
                qsizetype end = i + 1;
                while (bytes[end] != '"') end += bytes[end] == '\\' ? 2 : 1;
                if (!open.empty() && open.back().ExpectsKey) {
                    const QByteArray quoted = bytes.mid(i, end + 1 - i);
                    // A key with an escape is read as Qt reads it, so that "\u0061" and "a" are one key.
                    const QString key = quoted.contains('\\')
                                            ? QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString()
                                            : QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
                    if (open.back().Keys.contains(key)) {
                        Refuse(LineAndColumn(bytes, i),
                               QStringLiteral("“%1” anahtarı aynı nesnede ikinci kez yazılmış.").arg(Shown(key)));
                    }
                    open.back().Keys.insert(key);
                    open.back().ExpectsKey = false;
                }
                i = end;
                break;
            }
            default: break;
        }
    }
}

// The encoding of a text that is not UTF-8 but UTF-16 or UTF-32, by its byte order mark or, without one, by
// the zero bytes around its first character (a JSON text begins with a character of ASCII); empty for any
// other bytes. No UTF-8 text begins so: neither a zero byte nor 0xFE or 0xFF is in one.
QString WideEncoding(const QByteArray& bytes) {
    const auto starts = [&bytes](std::initializer_list<int> pattern) {  // -1: any byte but zero
        if (bytes.size() < static_cast<qsizetype>(pattern.size())) return false;
        qsizetype i = 0;
        for (const int byte : pattern) {
            const auto got = static_cast<unsigned char>(bytes[i++]);
            if (byte < 0 ? got == 0 : got != byte) return false;
        }
        return true;
    };
    if (starts({0xFF, 0xFE, 0, 0}) || starts({-1, 0, 0, 0})) return QStringLiteral("UTF-32 LE");
    if (starts({0, 0, 0xFE, 0xFF}) || starts({0, 0, 0, -1})) return QStringLiteral("UTF-32 BE");
    if (starts({0xFF, 0xFE}) || starts({-1, 0})) return QStringLiteral("UTF-16 LE");
    if (starts({0xFE, 0xFF}) || starts({0, -1})) return QStringLiteral("UTF-16 BE");
    return {};
}

bool IsBlank(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

std::variant<Project, QString> ParseProject(const QByteArray& bytes, QStringList* changedNames) {
    try {
        if (bytes.size() > kMostProjectFileBytes) {
            Refuse({}, TooLargeForAProject(kMostProjectFileBytes));
        }
        if (const QString encoding = WideEncoding(bytes); !encoding.isEmpty()) Refuse({}, EncodingIsNotUtf8(encoding));
        if (IsBlank(bytes)) Refuse({}, QStringLiteral("dosya boş."));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            Refuse(LineAndColumn(bytes, error.offset),
                   QStringLiteral("JSON olarak okunamıyor: %1.").arg(ParseErrorText(error.error)));
        }
        if (!document.isObject()) {
            Refuse({}, QStringLiteral("bir Tesmiran proje dosyası değil: JSON bir nesne ({…}) değil."));
        }
        RefuseKeysWrittenTwice(bytes);
        Walk walk;
        Project project = ReadProject(document.object(), walk);
        if (changedNames != nullptr) *changedNames = std::move(walk.Changed);
        return project;
    } catch (const Refusal& refusal) {
        return refusal.Where.isEmpty() ? refusal.What : PlaceForPeople(refusal.Where) + QStringLiteral(": ") + refusal.What;
    }
}

}  // namespace tesmiran
