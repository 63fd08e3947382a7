// gvane-cli print DATA.STK REPORT [ARG] --pdf FILE [options]: the part that draws, with Qt Gui.

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>

#include "AsOfOption.h"
#include "CliSupport.h"
#include "PrintReports.h"
#include "base/AtomicFile.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "paint/PdfOutput.h"
#include "paint/ProgramLocale.h"

namespace goalvane::cli {
namespace {

// Qt's own notes (the offscreen platform's, a missing runtime folder) would only clutter a
// script's error output; its critical and fatal messages still show.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "gvane-cli: %s\n", qPrintable(message));
}

// The QGuiApplication that fonts and PDF writing need, on the offscreen platform: no display.
int drawToPdf(const std::string& path, const PrintReport& report, Paper paper) {
    qInstallMessageHandler(quietQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gvane-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    useProgramLocale();
    ErrorPrompter prompter;
    if (printReportToPdf(path, report, prompter, "Arial", paper)) return 0;
    const int error = errno;
    return fail("could not write " + path + (error != 0 ? ": " + systemReason(error) : std::string()));
}

} // namespace

int runPrint(const Arguments& arguments) {
    const std::string& reportName = arguments.operand(1);
    const PrintableReport* chosen = nullptr;
    std::string names;
    for (const PrintableReport& report : printableReports()) {
        if (report.name == reportName) chosen = &report;
        names += (names.empty() ? "" : ", ") + std::string(report.name);
    }
    if (!chosen) return fail("unknown report \"" + reportName + "\"; one of: " + names);
    const bool hasArgument = arguments.operands().size() > 2;
    if (chosen->argument.empty() && hasArgument)
        return fail("the " + reportName + " report takes no argument");
    if (!chosen->argument.empty() && !hasArgument)
        return fail("the " + reportName + " report needs " + std::string(chosen->argument));
    if (!arguments.has("--pdf") || arguments.value("--pdf").empty()) return fail("--pdf FILE is needed");
    if (const int refused = refuseDataFileAsOutput(arguments.value("--pdf"), arguments.operand(0))) return refused;
    int first = 1, last = 999;
    if (arguments.has("--pages") && !parsePages(arguments.value("--pages"), first, last))
        return fail("--pages takes FROM-TO, two page numbers 1..999 with FROM no larger than TO");
    const std::optional<Paper> paper =
        arguments.has("--paper") ? paperNamed(arguments.value("--paper")) : localePaper();
    if (!paper) return fail("--paper takes a4, letter or legal");
    const std::optional<PackedDate> windowEnd = asOfWindowEnd(arguments);
    if (!windowEnd) return 1;

    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    // The algorithm and perm the report shows, as the current ones of the copy in memory.
    const std::optional<int> algorithm = algorithmOption(arguments, data);
    if (!algorithm) return 1;
    const std::optional<int> perm = permOption(arguments, data);
    if (!perm) return 1;
    data.setSetting16(SettingPredictionAlgorithm, *algorithm);
    data.setSetting16(SettingCurrentPerm, *perm);
    recalculateEveryLeague(data, *windowEnd);
    std::optional<PrintReport> report =
        chosen->build(data, hasArgument ? arguments.operand(2) : std::string(), arguments);
    if (!report) return 1;
    if (report->pageCount > 0 && first > report->pageCount)
        return fail("the report has " + std::to_string(report->pageCount) +
                    " page(s); --pages starts after them");
    report->firstPage = first;
    report->lastPage = last;
    return drawToPdf(arguments.value("--pdf"), *report, *paper);
}

} // namespace goalvane::cli
