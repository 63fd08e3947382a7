#pragma once

// What the printing tests share.

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace goalvane::test {

// Watches for message boxes for as long as it lives (no later test sees it); answers each with OK
// and keeps the last one's caption and text as "caption|text".
struct MessageWatch {
    MessageWatch() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        timer.start(10);
    }
    QTimer timer;
    QString shown;
};

// A word of a PDF page and the top left of its box, in points from the paper's top left.
struct PdfWord {
    QString text;
    double x = 0;
    double y = 0;
};
using PdfPages = std::vector<std::vector<PdfWord>>;

// The words of every page of a PDF file as pdftotext reads them (nothing when it cannot).
inline PdfPages pdfWords(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000)) return {};
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="[-\d.]+" yMax="[-\d.]+">(.*)</word>)re"));
    PdfPages pages;
    for (const QString& line :
         QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QStringLiteral("<page "))) pages.emplace_back();
        if (const auto match = word.match(line); match.hasMatch() && !pages.empty())
            pages.back().push_back(
                {match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return pages;
}

// The words of expected's pages that the same pages of actual lack (each within tolerance points
// of its place), the first few of them as text; "" when none.
inline std::string missingWords(const PdfPages& expected, const PdfPages& actual, double tolerance = 1.0) {
    std::string out;
    int missing = 0;
    for (std::size_t page = 0; page < expected.size(); ++page)
        for (const PdfWord& w : expected[page]) {
            const bool found = page < actual.size() &&
                               std::any_of(actual[page].begin(), actual[page].end(), [&](const PdfWord& a) {
                                   return a.text == w.text && std::abs(a.x - w.x) <= tolerance &&
                                          std::abs(a.y - w.y) <= tolerance;
                               });
            if (!found && ++missing <= 8)
                out += "page " + std::to_string(page + 1) + ": \"" + w.text.toStdString() + "\" at " +
                       std::to_string(w.x) + "," + std::to_string(w.y) + "\n";
        }
    if (missing > 8) out += "and " + std::to_string(missing - 8) + " more\n";
    return out;
}

// How two PDFs' pages differ: "" when they have as many pages with the same words, each within
// tolerance points of its place in the other.
inline std::string pdfWordDifferences(const PdfPages& expected, const PdfPages& actual,
                                      double tolerance = 1.0) {
    if (expected.size() != actual.size())
        return std::to_string(expected.size()) + " pages expected, " + std::to_string(actual.size()) +
               " printed";
    const std::string missing = missingWords(expected, actual, tolerance);
    const std::string extra = missingWords(actual, expected, tolerance);
    return (missing.empty() ? "" : "missing:\n" + missing) + (extra.empty() ? "" : "not expected:\n" + extra);
}

#ifdef GVANE_CLI
// Runs gvane-cli with arguments; its exit code, or -1 when it did not finish.
inline int runGvaneCli(const QStringList& arguments, QString* errors = nullptr) {
    QProcess cli;
    cli.start(QStringLiteral(GVANE_CLI), arguments);
    if (!cli.waitForFinished(60000)) return -1;
    if (errors) *errors = QString::fromUtf8(cli.readAllStandardError());
    return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}
#endif

} // namespace goalvane::test
