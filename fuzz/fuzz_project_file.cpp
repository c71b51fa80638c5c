// The bytes of a project file through its reading (ReadProjectJson): it never crashes or hangs; a refusal
// is one message, the file's name on the first line and the place and what is wrong on the one line after
// it, and no project; a project read is written (ProjectJson) as bytes that read back as the same project
// and are written again as the same bytes, and its results table is made in both conventions.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "project/project_file.h"
#include "project/results_csv.h"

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
    const QByteArray written = tesmiran::ProjectJson(*reading.Read);
    const tesmiran::ProjectReading again = tesmiran::ReadProjectJson(written, QStringLiteral("fuzz.tesmiran"));
    if (!again.Read) Fail("a project read is written as a file that is refused", again.Failure);
    if (!(*again.Read == *reading.Read)) Fail("a project read is another once written and read again");
    if (tesmiran::ProjectJson(*again.Read) != written) Fail("a project read again is written as other bytes");
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Turkish, QLocale::Turkey)}) {
        if (tesmiran::ResultsCsv(*reading.Read, locale, false).isEmpty()) Fail("a results table without its header");
    }
    return 0;
}
