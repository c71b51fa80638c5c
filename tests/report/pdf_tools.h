#pragma once

// Reading a PDF back as a reader finds it, with poppler's tools: its text, its fields, its fonts.

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <utility>

namespace tesmiran {

inline QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// What a command-line tool writes for the file, or the empty text (and a warning) when it fails.
inline QString ToolOutput(const char* name, const QStringList& arguments) {
    QProcess process;
    process.start(Tool(name), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", name, process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF in the order it was set, every run of white space one blank.
inline QString PdfText(const QString& path) {
    return ToolOutput("pdftotext", {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                    path, QStringLiteral("-")})
        .simplified();
}

// The text of one page of the PDF (counted from 1), as PdfText gives the whole.
inline QString PdfPageText(const QString& path, int page) {
    const QString number = QString::number(page);
    return ToolOutput("pdftotext", {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                    QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")})
        .simplified();
}

// A field of pdfinfo's answer: "Pages", "Page size", "Title", "Creator".
inline QString PdfInfo(const QString& path, const QString& field) {
    const QString info = ToolOutput("pdfinfo", {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// pdffonts' table, one row per font: each row's name and whether the font is embedded.
inline QList<std::pair<QString, bool>> PdfFonts(const QString& path) {
    const QStringList lines = ToolOutput("pdffonts", {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<std::pair<QString, bool>> fonts;
    if (lines.size() < 2) return fonts;
    // The line of dashes under the header marks the columns; "emb" is the fourth.
    const QRegularExpression dashes(QStringLiteral("-+"));
    QList<QRegularExpressionMatch> columns;
    for (const QRegularExpressionMatch& match : dashes.globalMatch(lines.at(1))) columns << match;
    if (columns.size() < 4) return fonts;
    for (const QString& row : lines.mid(2)) {
        const QString embedded = row.mid(columns[3].capturedStart(), columns[3].capturedLength()).trimmed();
        fonts.append({row.left(columns[0].capturedLength()).trimmed(), embedded == QStringLiteral("yes")});
    }
    return fonts;
}

// The size of one page in points, as pdfinfo gives it: "595 x 842", "842 x 595".
inline QString PdfPageSize(const QString& path, int page) {
    const QString number = QString::number(page);
    const QString info = ToolOutput("pdfinfo", {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path});
    const QRegularExpression line(QStringLiteral("^Page\\s+%1 size:\\s*(\\d+(?:\\.\\d+)?) x (\\d+(?:\\.\\d+)?)").arg(page),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return QStringLiteral("%1 x %2").arg(qRound(match.captured(1).toDouble())).arg(qRound(match.captured(2).toDouble()));
}

inline bool HavePopplerTools() {
    return !Tool("pdftotext").isEmpty() && !Tool("pdfinfo").isEmpty() && !Tool("pdffonts").isEmpty();
}

inline QByteArray FileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tesmiran
