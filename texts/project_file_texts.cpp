#include "texts/project_file_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "sizing/fittings.h"
#include "texts/fitting_names.h"

namespace tesmiran {
namespace {

QString Translated(const char* text) { return QCoreApplication::translate("tesmiran::ProjectFileTexts", text); }

// The fittings by the keys of a project file (project/project_keys.h), for their names.
struct FittingKey {
    const char* Key;
    FittingKind Kind;
};
constexpr FittingKey kFittingsByKey[]{
    {"elbow90", FittingKind::Elbow90}, {"elbow45", FittingKind::Elbow45},
    {"longRadiusElbow90", FittingKind::LongRadiusElbow90}, {"teeRun", FittingKind::TeeRun},
    {"teeBranch", FittingKind::TeeBranch}, {"ballValve", FittingKind::BallValve},
    {"gateValve", FittingKind::GateValve},
};

// What a place's words stand at as the path is followed: the object, and what is said of a value in it.
enum class Owner { File, Texts, Limits, Networks, Network, Segments, Segment, Fittings, Value };

struct Said {
    Owner At = Owner::File;
    QString Network;  // "2": the network's number
    QString Line;     // "1.3": the line's number in its network
    QString Words;    // of what the path has reached
};

QString NetworkWords(const Said& said) { return Translated("%1. şebeke").arg(said.Network); }
QString LineWords(const Said& said) { return Translated("%1. şebeke, %2. hat").arg(said.Network, said.Line); }
QString OfNetwork(const Said& said, const char* what) {
    return Translated("%1. şebekenin %2").arg(said.Network, Translated(what));
}
QString OfLine(const Said& said, const char* what) {
    return Translated("%1. şebeke, %2. hattın %3").arg(said.Network, said.Line, Translated(what));
}

// One step of the path from what `said` has reached: a key, with the index of an item where one is given
// (-1 where none). False where the step is none this file has there.
bool Follow(Said& said, const QString& key, qsizetype index) {
    const auto is = [&key](const char* name) { return key == QLatin1String(name); };
    const auto value = [&said](QString words) {
        said.At = Owner::Value;
        said.Words = std::move(words);
        return true;
    };
    const bool item = index >= 0;
    switch (said.At) {
        case Owner::File:
            if (item) return false;
            if (is("format")) return value(Translated("dosyanın biçimi"));
            if (is("version")) return value(Translated("dosyanın biçim sürümü"));
            if (is("permittedLoss")) return value(Translated("izin verilen kayıp"));
            if (is("velocityLimits")) {
                said = {Owner::Limits, {}, {}, Translated("hız sınırları")};
                return true;
            }
            if (is("project")) {
                said = {Owner::Texts, {}, {}, Translated("projenin bilgileri")};
                return true;
            }
            if (is("networks")) {
                said = {Owner::Networks, {}, {}, Translated("şebekelerin listesi")};
                return true;
            }
            return false;
        case Owner::Limits:
            if (item) return false;
            if (is("main")) return value(Translated("ana hatların hız sınırı"));
            if (is("distribution")) return value(Translated("dağıtım hatlarının hız sınırı"));
            if (is("connection")) return value(Translated("bağlantı hatlarının hız sınırı"));
            return false;
        case Owner::Texts:
            if (item) return false;
            if (is("name")) return value(Translated("projenin adı"));
            if (is("line")) return value(Translated("projenin hattı ya da bölümü"));
            if (is("preparedBy")) return value(Translated("projeyi hazırlayan"));
            if (is("notes")) return value(Translated("projenin notları"));
            return false;
        case Owner::Networks:
        case Owner::Segments:
            return false;  // an item follows in the same step
        case Owner::Network:
            if (is("segments")) {
                if (!item) return value(OfNetwork(said, "hatları"));
                said.At = Owner::Segment;
                said.Line = QString::number(index + 1);
                said.Words = LineWords(said);
                return true;
            }
            if (item) return false;
            if (is("name")) return value(OfNetwork(said, "adı"));
            if (is("inletPressure")) return value(OfNetwork(said, "giriş basıncı"));
            return false;
        case Owner::Segment:
            if (is("segments")) {
                if (!item) return value(OfLine(said, "alt hatları"));
                said.Line += QLatin1Char('.') + QString::number(index + 1);
                said.Words = LineWords(said);
                return true;
            }
            if (item) return false;
            if (is("name")) return value(OfLine(said, "adı"));
            if (is("kind")) return value(OfLine(said, "türü"));
            if (is("ring")) return value(OfLine(said, "halka işareti"));
            if (is("straightLength")) return value(OfLine(said, "düz uzunluğu"));
            if (is("consumption")) return value(OfLine(said, "tüketimi"));
            if (is("fittings")) {
                said.At = Owner::Fittings;
                said.Words = OfLine(said, "bağlantı parçaları");
                return true;
            }
            return false;
        case Owner::Fittings:
            if (item) return false;
            for (const FittingKey& fitting : kFittingsByKey) {
                if (is(fitting.Key)) {
                    return value(Translated("%1. şebeke, %2. hattın %3 adedi")
                                     .arg(said.Network, said.Line, FittingName(fitting.Kind)));
                }
            }
            return false;
        case Owner::Value:
            return false;
    }
    return false;
}

}  // namespace

QString NameTooLongToWriteOver(int most) {
    return Translated("dosyanın adı çok uzun: üzerine yazmak için adı en çok %1 bayt olabilir.").arg(most);
}

QString TooLargeForAProject(qsizetype most) {
    return Translated("dosya %1 MiB'tan büyük: bir proje dosyası bu kadar büyük olmaz.").arg(most / (1024 * 1024));
}

QString TooManySegments(qsizetype most) {
    return Translated("bir projede en çok %1 hat olabilir.").arg(QLocale(QLocale::Turkish).toString(qint64{most}));
}

QString TooManyNetworks(qsizetype most) {
    return Translated("bir projede en çok %1 şebeke olabilir.").arg(QLocale(QLocale::Turkish).toString(qint64{most}));
}

QString NotesTooLong(qsizetype most) {
    return Translated("notlar en çok %1 karakter olabilir.").arg(QLocale(QLocale::Turkish).toString(qint64{most}));
}

QString PlaceInWords(const QString& place) {
    static const QRegularExpression step(QStringLiteral("^([A-Za-z0-9]+)(?:\\[([0-9]{1,9})\\])?$"));
    const QStringList steps = place.split(QLatin1Char('.'));
    Said said;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QRegularExpressionMatch match = step.match(steps[i]);
        const bool last = i + 1 == steps.size();
        const qsizetype index = match.hasMatch() && match.hasCaptured(2) ? match.captured(2).toLongLong() : -1;
        if (match.hasMatch() && said.At == Owner::Networks) return {};
        if (match.hasMatch() && said.At == Owner::File && index >= 0 && match.captured(1) == QLatin1String("networks")) {
            said = {Owner::Network, QString::number(index + 1), {}, {}};
            said.Words = NetworkWords(said);
            continue;
        }
        if (!match.hasMatch() || !Follow(said, match.captured(1), index)) {
            // A key the file should not have, at the end: the object it stands in.
            return last && said.At != Owner::Value ? said.Words : QString();
        }
    }
    return said.Words;
}

QString PlaceForPeople(const QString& place) {
    const QString words = PlaceInWords(place);
    return words.isEmpty() ? place : QStringLiteral("%1 (%2)").arg(words, place);
}

QString TextNotWrittenAsItIs() {
    return Translated("bu metin olduğu gibi yazılıp geri okunamıyor; proje değişmeden kaydedilemez.");
}

QString EncodingIsNotUtf8(const QString& encoding) {
    return Translated("dosya %1 olarak kodlanmış; bir proje dosyası UTF-8 olmalı.").arg(encoding);
}

QString NamesTakenAsTyped(const QStringList& places, int most) {
    constexpr qsizetype kMostNamed = 5;
    QStringList named;
    for (qsizetype i = 0; i < std::min(places.size(), kMostNamed); ++i) named << PlaceForPeople(places[i]);
    QString list = named.join(QStringLiteral("; "));
    if (places.size() > kMostNamed) list += Translated(" ve %1 ad daha").arg(places.size() - kMostNamed);
    return Translated("Dosyadaki %1 ad, yazılan bir ad gibi alındı: tek satırda, denetim karakterleri yerine "
                      "boşlukla, baştaki ve sondaki boşluklar olmadan, en çok %2 karakter. Değişen: %3. Dosya "
                      "olduğu gibi duruyor; proje kaydedilince adlar gösterildiği gibi yazılır.")
        .arg(places.size())
        .arg(most)
        .arg(list);
}

}  // namespace tesmiran
