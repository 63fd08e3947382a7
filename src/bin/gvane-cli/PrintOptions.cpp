#include "PrintReports.h"

#include <cstdlib>

#include "AsOfOption.h"
#include "SeasonOptions.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    {"--pdf", "FILE", "the PDF file to write (replaced whole, only when the report printed)"},
    {"--pages", "FROM-TO", "the pages to print, 1..999 (default: all)"},
    {"--paper", "SIZE", "a4, letter or legal (default: the locale's paper, letter in the US and Canada)"},
    {"--algorithm", "N", "the predictions of algorithm N (1..4; default the database's current one)"},
    {"--perm", "N", "the coupon marks of perm N (1..4; default the database's current one)"},
    kLastMeetingOption,
    kLeagueOption,
    kAsOfOption,
    // The season of the printed schedules, as gvane-cli schedule takes it; the other reports
    // need neither.
    {kDivisionOption.name, kDivisionOption.valueName, "the division to schedule (match-schedule and team-schedule only)"},
    {kStartOption.name, kStartOption.valueName, "the date of the first week (match-schedule and team-schedule only)"},
    kEveryOption,
    kOptimiseOption,
    kSeedOption,
    kPatternOption,
};

// The description names every report of the table.
std::string_view description() {
    // The function returns a view, so the text it points to has to be static; the lambda fills it
    // on the first call only.
    static const std::string text = [] {
        std::string out =
            "Recalculates every league as recalc does (with --as-of, counting only the results before "
            "that date), in memory only, and prints a report of the current league into a PDF file, "
            "laid out as the program prints it on paper. The page range counts the report's pages "
            "from 1; for the division reports page n is the league's n-th division. Needs no "
            "display. Saves nothing. REPORT is one of:";
        for (const PrintableReport& report : printableReports()) {
            out += " " + std::string(report.name);
            if (!report.argument.empty()) out += " " + std::string(report.argument);
            out += " (" + std::string(report.help) + ");";
        }
        // Each report's entry ends in a semicolon, and the last one is turned into the full stop
        // that closes the sentence.
        out.back() = '.';
        return out;
    }();
    return text;
}

} // namespace

const CommandSpec& printSpec() {
    static const CommandSpec spec{"print", "DATA.STK REPORT [ARG]", "print a report to a PDF file", description(),
                                  kOptions};
    return spec;
}

// "7" sets both ends to 7 and "2-5" sets 2 and 5, while "5-2", "2-" and "-5" are refused. On
// false, first may already have been overwritten, so neither value should be used then.
bool parsePages(const std::string& text, int& first, int& last) {
    const auto number = [](const std::string& part, int& out) {
        // At most three digits keeps the number well inside what atoi can return, and the digit
        // check rules out signs and blanks, which atoi would accept. A page of 0 passes here and
        // is refused by the range test below.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::atoi(part.c_str());
        return out >= 1 && out <= 999;
    };
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return number(text, first) && number(text, last);
    // The split is at the first dash, so in "2-5-7" the second part is "5-7" and fails the digit
    // check.
    return number(text.substr(0, dash), first) && number(text.substr(dash + 1), last) && first <= last;
}

} // namespace goalvane::cli
