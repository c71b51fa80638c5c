// The bytes of a project file through its reading (ReadProjectJson): it never crashes or hangs; a refusal
// is one message, the file's name on the first line and the place and what is wrong on the one line after
// it, and no project; a project read has its names as typed names are (OneLineOfPlainText), is written
// (ProjectJson) as bytes that read back as the same project without a notice and are written again as the
// same bytes, and its results table is made in both conventions.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "project/project_file.h"
#include "project/results_csv.h"
#include "texts/one_line_text.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& message = {}) {
    std::fprintf(stderr, "%s\n%s\n", what, message.toUtf8().constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString heading = QStringLiteral("Proje dosyası açılamadı: fuzz.tesmiran\n");
    const tesmiran::ProjectReading reading = tesmiran::ReadProjectJson(bytes, QStringLiteral("fuzz.tesmiran"));
    if (!reading.Read) {
        if (!reading.Failure.startsWith(heading) || reading.Failure.size() == heading.size()) {
            Fail("a refusal without the file's name and why", reading.Failure);
        }
        if (reading.Failure.count(QLatin1Char('\n')) != 1) Fail("a refusal of more than two lines", reading.Failure);
        return 0;
    }
    if (!reading.Failure.isEmpty()) Fail("a project read with a refusal", reading.Failure);
    const auto typed = [](const std::string& name) {
        const QString text = QString::fromStdString(name);
        return tesmiran::OneLineOfPlainText(text, tesmiran::kMostReportTextLength) == text;
    };
    const tesmiran::ProjectTexts& texts = reading.Read->Texts;
    if (!typed(texts.Name) || !typed(texts.Line) || !typed(texts.PreparedBy)) Fail("a project's text not as typed");
    for (const tesmiran::Network& network : reading.Read->Networks) {
        if (!typed(network.Name)) Fail("a network's name not as typed");
        std::vector<const tesmiran::Segment*> segments;
        for (const tesmiran::Segment& segment : network.Segments) segments.push_back(&segment);
        while (!segments.empty()) {
            const tesmiran::Segment* segment = segments.back();
            segments.pop_back();
            if (!typed(segment->Name)) Fail("a segment's name not as typed");
            for (const tesmiran::Segment& child : segment->Children) segments.push_back(&child);
        }
    }
    const QByteArray written = tesmiran::ProjectJson(*reading.Read);
    const tesmiran::ProjectReading again = tesmiran::ReadProjectJson(written, QStringLiteral("fuzz.tesmiran"));
    if (!again.Read) Fail("a project read is written as a file that is refused", again.Failure);
    if (!(*again.Read == *reading.Read)) Fail("a project read is another once written and read again");
    if (!again.Notice.isEmpty()) Fail("a project written has names that are changed when read", again.Notice);
    if (tesmiran::ProjectJson(*again.Read) != written) Fail("a project read again is written as other bytes");
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Turkish, QLocale::Turkey)}) {
        if (tesmiran::ResultsCsv(*reading.Read, locale, false).isEmpty()) Fail("a results table without its header");
    }
    return 0;
}
