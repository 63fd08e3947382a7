#include "PrintReports.h"

#include "CliSupport.h"
#include "SeasonOptions.h"
#include "base/Cp1252.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "history/HistoryReports.h"
#include "predict/PoolsResult.h"
#include "reports/DivisionReportPrint.h"
#include "predict/PredictionState.h"
#include "reports/FixtureListPrint.h"
#include "reports/HistoryTablePrint.h"
#include "reports/MatchSchedulePrint.h"
#include "reports/PredictionsPrint.h"
#include "reports/SummaryPrint.h"
#include "reports/TeamReviewList.h"
#include "reports/TeamReviewPrint.h"
#include "reports/TeamSchedulePrint.h"

namespace goalvane::cli {
namespace {

// The division reports print every division of the league, one a page.
bool hasDivisions(DataOps& data) {
    // A count above zero passes without a word; otherwise the message goes out here, so callers
    // just return nothing and add no second one.
    if (data.divisionCount() > 0) return true;
    fail("There are currently no divisions!");
    return false;
}

std::optional<PrintReport> divisionReport(DataOps& data, const std::string&, const Arguments&) {
    if (!hasDivisions(data)) return std::nullopt;
    return divisionReportPrint(data);
}

std::optional<PrintReport> summaryReport(DataOps& data, const std::string&, const Arguments&) {
    if (!hasDivisions(data)) return std::nullopt;
    return summaryPrint(data);
}

std::optional<PrintReport> fixturesReport(DataOps& data, const std::string& argument,
                                          const Arguments& options) {
    const std::optional<PackedDate> date = parseDate(argument);
    if (!date) {
        fail("\"" + argument + "\" is no date YYYYMMDD");
        return std::nullopt;
    }
    return fixtureListPrint(data, *date, allFixturePositions(data, *date),
                            options.has(kLastMeetingOption.name) ? PrintLastMeeting : 0);
}

// The pools matches of the date in coupon order, with the current algorithm's predictions.
std::optional<PrintReport> predictionsReport(DataOps& data, const std::string& argument,
                                             const Arguments& options) {
    const std::optional<PackedDate> date = parseDate(argument);
    if (!date) {
        fail("\"" + argument + "\" is no date YYYYMMDD");
        return std::nullopt;
    }
    auto state = std::make_shared<PredictionState>(data, currentPoolsPoints(data));
    state->setDate(*date);
    state->rebuildCouponView();
    if (state->view().empty()) {
        fail(noPoolsMatches(*date));
        return std::nullopt;
    }
    return predictionsPrint(data, std::move(state), options.has(kLastMeetingOption.name));
}

// Every fixture of the team, home and away whatever its status, in the team review's date order.
std::optional<PrintReport> teamReviewReport(DataOps& data, const std::string& argument, const Arguments&) {
    // The argument is converted from UTF-8 to code page 1252 for the name lookup, while the error
    // message repeats it as typed. An id of 0 means that no team was found.
    const std::uint32_t team = data.findTeamByName(utf8ToCp1252(argument), true);
    if (team == 0) {
        fail("there is no team named \"" + argument + "\" in the league");
        return std::nullopt;
    }
    TeamReviewList list;
    // The mask lets only the date order through from the saved review setting. Its other bits are
    // dropped, so what the user last chose to show or hide there has no effect on this report.
    const auto order =
        static_cast<std::uint16_t>(data.getSetting16(SettingTeamReview) & ReviewInvertDateOrder);
    list.build(data, team, 0xFF | ReviewHome | ReviewAway | order);
    return teamReviewPrint(data, team, list.shown());
}

// The season gvane-cli schedule makes with the same options, before anything is committed.
std::optional<PrintReport> matchScheduleReport(DataOps& data, const std::string&, const Arguments& options) {
    const std::optional<Scheduler> season = scheduleSeason(data, options);
    // scheduleSeason has already said what was wrong, so no message is added here.
    if (!season) return std::nullopt;
    DivisionRecord division{};
    // scheduleSeason made the --division division current, so this lookup must come after it to
    // get the name that belongs to the season.
    data.findDivision(data.currentDivision(), &division);
    return matchSchedulePrint(*season, std::string(textOf(division.name)));
}

std::optional<PrintReport> teamScheduleReport(DataOps& data, const std::string&, const Arguments& options) {
    const std::optional<Scheduler> season = scheduleSeason(data, options);
    if (!season) return std::nullopt;
    PrintReport report = teamSchedulePrint(*season, 0, data.hasOption(MultiRound));
    // The page range runs from 1 to 999, the limits parsePages also keeps to, so the whole report
    // is selected unless it is narrowed later.
    report.firstPage = 1;
    report.lastPage = 999;
    return report;
}

std::optional<PrintReport> championsReportPrint(DataOps& data, const std::string&, const Arguments&) {
    return historyTablePrint("Champions", championsReport(readSeasons(data)));
}

// Every season, each with its own points.
std::optional<PrintReport> allTimeReportPrint(DataOps& data, const std::string&, const Arguments&) {
    const SeasonHistory history = readSeasons(data);
    AllTimeChoice choice;
    choice.to = history.seasons.empty() ? 0 : history.seasons.size() - 1;
    return historyTablePrint("All-Time Table", allTimeReport(history, choice));
}

} // namespace

std::span<const PrintableReport> printableReports() {
    static const PrintableReport table[] = {
        {"division", "", "the Division Report: each division's table, one a page", divisionReport},
        {"summary", "", "the Summary: each division's cross tables of scores and dates", summaryReport},
        {"fixtures", "YYYYMMDD", "the fixture list of a date, every round", fixturesReport},
        {"team-review", "TEAM", "the Team Review of a team: its every fixture, in the review's date order",
         teamReviewReport},
        {"match-schedule", "",
         "the Match Schedule of the season gvane-cli schedule makes with the same schedule options: cross "
         "tables of weeks and dates",
         matchScheduleReport},
        {"team-schedule", "", "the Team Schedule of that season: a page per team, in name order",
         teamScheduleReport},
        {"predictions", "YYYYMMDD", "the predictions of a date's pools coupon, in coupon order", predictionsReport},
        {"champions", "", "each finished season's champions, promoted and relegated teams",
         championsReportPrint},
        {"all-time", "", "the all-time table of every season of the league, each with its own points",
         allTimeReportPrint},
    };
    return table;
}

} // namespace goalvane::cli
