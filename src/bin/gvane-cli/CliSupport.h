#pragma once

// What the commands share: opening and saving the data file, the league option, the line-end
// mode, dates and the messages of the core.

#include <optional>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "app/Prompter.h"
#include "predict/PoolsResult.h"
#include "store/PackedDate.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

// "gvane-cli: message" on standard error; returns exit code 1.
int fail(const std::string& message);

// Loads the data file; says why on standard error when it cannot (a damaged file is left as it is).
bool loadDataFile(DataOps& data, const std::string& path);
// Saves the data file atomically; says so on standard error when it cannot.
bool saveDataFile(DataOps& data, const std::string& path);
// "cannot write PATH: the system's reason" after a save of data failed.
std::string cannotWrite(const DataOps& data, const std::string& path);

// Makes the league named by --league current, when given; says so when there is none.
bool selectLeagueOption(DataOps& data, const Arguments& arguments);

// The 0-based number of --algorithm N or --perm N (1..4); the database's current algorithm or perm
// when the option is not given; says so on standard error and gives nothing when its value is wrong.
std::optional<int> algorithmOption(const Arguments& arguments, const DataOps& data);
std::optional<int> permOption(const Arguments& arguments, const DataOps& data);

// The pools points of the current league (zero when there is none).
PoolsPoints currentPoolsPoints(DataOps& data);

// Unix mode: --unix or --dos, else the database's "Enable Unix® Mode For Export?".
bool unixMode(const DataOps& data, const Arguments& arguments);

// The main window's Recalculate for every league (both window ends reset); the current league
// stays current.
void recalculateEveryLeague(DataOps& data);

// A date given as YYYYMMDD; nothing when it is no real date.
std::optional<PackedDate> parseDate(std::string_view text);

// The path of a file that comes with the programs (MASTER.CFG, SCHEDULE.SCH): beside this
// program, else in its installed share folder.
std::string programDataFile(const std::string& name);

// Writes bytes to standard output unchanged.
void writeOut(std::string_view bytes);

// Shows the core's messages on standard error and answers OK.
class ErrorPrompter final : public Prompter {
public:
    int ask(int number, int style, std::string_view arg1, std::string_view arg2) override;
};

} // namespace goalvane::cli
