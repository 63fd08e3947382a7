// gvane-cli print DATA.STK REPORT [ARG] --pdf FILE [--pages FROM-TO] [--league NAME] [--algorithm N]
// [--perm N]

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "CliSupport.h"
#include "Command.h"
#include "PrintReports.h"
#include "SeasonOptions.h"
#include "league/DataOps.h"
#include "ui/print/paint/PdfOutput.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    {"--pdf", "FILE", "the PDF file to write (replaced whole, only when the report printed)"},
    {"--pages", "FROM-TO", "the pages to print, 1..999 (default: all)"},
    {"--algorithm", "N", "the predictions of algorithm N (1..4; default the database's current one)"},
    {"--perm", "N", "the coupon marks of perm N (1..4; default the database's current one)"},
    kLeagueOption,
    // The season of the printed schedules, as gvane-cli schedule takes it.
    kDivisionOption,
    kStartOption,
    kEveryOption,
    kOptimiseOption,
    kSeedOption,
    kPatternOption,
};

// The description names every report of the table.
std::string_view description() {
    static const std::string text = [] {
        std::string out =
            "Recalculates every league as recalc does, in memory only, and prints a report of the "
            "current league into a PDF file, laid out as the program prints it on paper. The page "
            "range counts the report's pages from 1; for the division reports page n is the "
            "league's n-th division. Needs no display. Saves nothing. REPORT is one of:";
        for (const PrintableReport& report : printableReports()) {
            out += " " + std::string(report.name);
            if (!report.argument.empty()) out += " " + std::string(report.argument);
            out += " (" + std::string(report.help) + ");";
        }
        out.back() = '.';
        return out;
    }();
    return text;
}

const CommandSpec kSpec{"print", "DATA.STK REPORT [ARG]", "print a report to a PDF file", description(),
                        kOptions};

// "FROM-TO" (or a single page) within 1..999.
bool parsePages(const std::string& text, int& first, int& last) {
    const auto number = [](const std::string& part, int& out) {
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::atoi(part.c_str());
        return out >= 1 && out <= 999;
    };
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return number(text, first) && number(text, last);
    return number(text.substr(0, dash), first) && number(text.substr(dash + 1), last) && first <= last;
}

// Qt's own notes (the offscreen platform's, a missing runtime folder) would only clutter a
// script's error output; its critical and fatal messages still show.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "gvane-cli: %s\n", qPrintable(message));
}

// The QGuiApplication that fonts and PDF writing need, on the offscreen platform: no display.
int drawToPdf(const std::string& path, const PrintReport& report) {
    qInstallMessageHandler(quietQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gvane-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    ErrorPrompter prompter;
    if (!printReportToPdf(path, report, prompter)) return fail("could not write " + path);
    return 0;
}

int run(const Arguments& arguments) {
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

    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    // The algorithm and perm the report shows, as the current ones of the copy in memory.
    const std::optional<int> algorithm = algorithmOption(arguments, data);
    if (!algorithm) return 1;
    const std::optional<int> perm = permOption(arguments, data);
    if (!perm) return 1;
    data.setSetting16(SettingPredictionAlgorithm, *algorithm);
    data.setSetting16(SettingCurrentPerm, *perm);
    recalculateEveryLeague(data);
    std::optional<PrintReport> report =
        chosen->build(data, hasArgument ? arguments.operand(2) : std::string(), arguments);
    if (!report) return 1;
    if (report->pageCount > 0 && first > report->pageCount)
        return fail("the report has " + std::to_string(report->pageCount) +
                    " page(s); --pages starts after them");
    report->firstPage = first;
    report->lastPage = last;
    return drawToPdf(arguments.value("--pdf"), *report);
}

} // namespace

extern const Command printCommand{kSpec, run};

} // namespace goalvane::cli
