// gvane-cli demo DATA.STK

#include "CliSupport.h"
#include "Command.h"
#include "demo/DemoDatabase.h"
#include "league/DataOps.h"
#include "league/TableConfigFile.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionState.h"

#include <filesystem>

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {kWaitOption};

constexpr CommandSpec kSpec{
    "demo",
    "DATA.STK",
    "create a demo database to explore",
    "Creates a demo database in DATA.STK: one league of four divisions of fictional teams (16, 16, "
    "16 and 15) with their fields and officials, a season scheduled with the schedule pattern file "
    "SCHEDULE.SCH, its first half played with made-up results, a pools coupon of 30 matches on "
    "every played week and the next two with the predictions of the four factor presets "
    "calculated, and the table layout of MASTER.CFG (a built-in one when there is none; the coupon "
    "size is the demo's own). Both files are read beside gvane-cli, else from its installed share "
    "folder. An existing file is never replaced.",
    kOptions};

// The same season every time.
constexpr PackedDate kSeasonStart = packDate(2024, 8, 10);
constexpr std::uint32_t kSeed = 1997;
constexpr const char* kConfigFileName = "MASTER.CFG";

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    DataFileChange file(path); // so that two of these cannot both find the name free
    if (const int status = file.lock(arguments)) return status;
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        return fail(path + " already exists; it was left as it is");
    const std::string patternPath = programDataFile(kSchedulePatternFileName);
    const std::optional<SchedulePattern> pattern = readSchedulePattern(patternPath);
    if (!pattern)
        return fail("cannot use the schedule pattern file " + patternPath +
                    ": it is missing or is not a 37800-byte pattern file");

    DataOps data;
    const auto couponDates = buildDemoDatabase(
        data, *pattern, readTableConfigFile(programDataFile(kConfigFileName)), kSeasonStart, kSeed);
    if (!couponDates) return fail("the demo database could not be built");

    const PoolsPoints points = currentPoolsPoints(data);
    for (const PackedDate date : *couponDates) {
        PredictionState prediction(data, points);
        prediction.setDate(date);
        prediction.calculatePredictions();
    }
    return data.save(path, true) ? 0 : fail(cannotWrite(data, path));
}

} // namespace

extern const Command demoCommand{kSpec, run};

} // namespace goalvane::cli
