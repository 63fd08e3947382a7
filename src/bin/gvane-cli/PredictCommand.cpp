// gvane-cli predict DATA.STK YYYYMMDD

#include "AsOfOption.h"
#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionReport.h"
#include "predict/PredictionState.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--algorithm", "N", "report the predictions of algorithm N (1..4; default the database's current one)"},
    {"--perm", "N", "show the columns of perm N (1..4; default the database's current one)"},
    {"--calculate", "", "calculate the predictions of the date first, and save the database"},
    {"--calc", "", "show the CALC value of every match in the value column, played or not"},
    kWaitOption,
    kAsOfOption,
    kDosOption,
};

constexpr CommandSpec kSpec{
    "predict", "DATA.STK YYYYMMDD", "print the predictions of a date's pools coupon",
    "Prints the prediction report of the current league's pools matches on the date YYYYMMDD, in "
    "coupon order. With --calculate the CALC values of the date are calculated first and the "
    "database is saved; otherwise nothing is saved. With --as-of the CALC values are calculated in "
    "memory from the tables of the results before that date, and nothing is saved. --algorithm and --perm choose what the report "
    "shows without changing the database's current ones. Columns: the perm's columns A to H, the coupon "
    "number, the status, the teams and score, the value and the prediction (Home above the draw window, "
    "Away below it, DRAW inside it). The value is, for a played match, the pools points its result earns "
    "(Pts, from the league's pools points), or its CALC value when the database's \"Show prediction "
    "calculated value?\" is on; with --calc it is the CALC value of every match.",
    kOptions};

int run(const Arguments& arguments) {
    const std::optional<PackedDate> date = parseDate(arguments.operand(1));
    if (!date) return fail("the date must be YYYYMMDD");
    const std::optional<PackedDate> windowEnd = asOfWindowEnd(arguments);
    if (!windowEnd) return 1;
    const bool asOf = arguments.has(kAsOfOption.name);
    if (asOf && arguments.has("--calculate"))
        return fail("--as-of calculates in memory only; it does not go with --calculate, which saves");
    DataFileChange file(arguments.operand(0));
    DataOps data;
    if (const int status = file.load(data, arguments, arguments.has("--calculate"))) return status;
    if (!selectLeagueOption(data, arguments)) return 1;
    if (asOf) recalculateEveryLeague(data, *windowEnd);

    const int currentAlgorithm = data.getSetting16(SettingPredictionAlgorithm);
    const int currentPerm = data.getSetting16(SettingCurrentPerm);
    const std::optional<int> algorithm = algorithmOption(arguments, data);
    if (!algorithm) return 1;
    const std::optional<int> perm = permOption(arguments, data);
    if (!perm) return 1;

    const PoolsPoints points = currentPoolsPoints(data);

    std::string report;
    {
        data.setSetting16(SettingPredictionAlgorithm, *algorithm);
        data.setSetting16(SettingCurrentPerm, *perm);
        PredictionState prediction(data, points);
        prediction.setDate(*date);
        if (asOf || arguments.has("--calculate"))
            prediction.calculatePredictions();
        else
            prediction.rebuildCouponView();
        if (prediction.view().empty()) return fail(noPoolsMatches(*date));
        report = predictionReport(data, prediction, data.hasOption(UnixMode), arguments.has("--calc"));
        data.setSetting16(SettingPredictionAlgorithm, currentAlgorithm);
        data.setSetting16(SettingCurrentPerm, currentPerm);
    }
    if (arguments.has("--calculate") && !file.save(data)) return 1;
    writeOut(report, arguments);
    return 0;
}

} // namespace

extern const Command predictCommand{kSpec, run};

} // namespace goalvane::cli
