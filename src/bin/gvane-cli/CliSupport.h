#pragma once

// What the commands share: opening and saving the data file, the league option, the line-end
// mode, dates and the messages of the core.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "base/Prompter.h"
#include "base/WriterLock.h"
#include "predict/PoolsResult.h"
#include "store/PackedDate.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

// "gvane-cli: message" on standard error; returns exit code 1. The message is UTF-8: names from
// the database go in through utf8().
int fail(const std::string& message);

// The records keep Windows-1252 text; the command line and the terminal speak UTF-8.
std::string utf8(std::string_view cp1252);
std::string cp1252(std::string_view utf8);

// A name typed on the command line for a record (league, division, team, replacement): its
// Windows-1252 text; nothing, after saying why, when it is empty, longer than 24 characters,
// holds a character Windows-1252 cannot write or one that exchange files cannot carry (a control
// character, a double quote, ":", the word SEPARATOR). what names it in the message ("the league
// name").
std::optional<std::string> recordName(std::string_view typed, std::string_view what);

// Loads the data file; says why on standard error when it cannot (a damaged file is left as it is).
bool loadDataFile(DataOps& data, const std::string& path);
// Refuses (message, 1) an output file that is the data file itself, which writing would destroy;
// 0 for any other.
int refuseDataFileAsOutput(const std::string& output, const std::string& dataFile);

// "cannot read PATH: the system's reason" ("No such file or directory", "is a folder"); just
// "cannot read PATH" when the file opens (it is too short or not what it should be).
std::string cannotRead(const std::string& path);
// "cannot write PATH: the system's reason" after a save of data failed.
std::string cannotWrite(const DataOps& data, const std::string& path);

// The exit status of a command that gave up because another program was changing its data file.
inline constexpr int kBusyExitStatus = 75;

// The data file of a command that changes it. The writer lock is taken before the file is loaded
// and held until the new file is in place, so that two writers of one file take turns and neither
// loses the other's change. Every command that saves goes through here, with kWaitOption.
class DataFileChange {
public:
    explicit DataFileChange(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    // Takes the writer lock, waiting as --wait says while another program holds it: 0, or the
    // exit status after saying why (kBusyExitStatus when the other kept it all the time).
    int lock(const Arguments& arguments);
    // Takes the lock, then loads the data file: 0, or the exit status after saying why. A command
    // that will not save this time loads without the lock (toChange false).
    int load(DataOps& data, const Arguments& arguments, bool toChange = true);
    // Saves the data file atomically and lets the lock go; says so when it cannot.
    bool save(DataOps& data);

private:
    std::string path_;
    WriterLock lock_;
};

// "no pools matches on DATE", for a coupon that has none.
std::string noPoolsMatches(PackedDate date);

// Makes the league named by --league current, when given; says so when there is none.
bool selectLeagueOption(DataOps& data, const Arguments& arguments);

// The 0-based number of --algorithm N or --perm N (1..4); the database's current algorithm or perm
// when the option is not given; says so on standard error and gives nothing when its value is wrong.
std::optional<int> algorithmOption(const Arguments& arguments, const DataOps& data);
std::optional<int> permOption(const Arguments& arguments, const DataOps& data);

// Unix mode: --unix or --dos, else the database's "Enable Unix® Mode For Export?".
bool unixMode(const DataOps& data, const Arguments& arguments);

// A whole number from low to high; nothing when the text is anything else.
std::optional<int> wholeNumber(std::string_view text, int low, int high);

// The parts of "a,b,c" between its commas ("" gives one empty part).
std::vector<std::string_view> commaSeparated(std::string_view text);

// A date given as YYYYMMDD; nothing when it is no real date.
std::optional<PackedDate> parseDate(std::string_view text);

// The path of a file that comes with the programs (MASTER.CFG, SCHEDULE.SCH): beside this
// program, else in its installed share folder.
std::string programDataFile(const std::string& name);

// Text of the core (Windows-1252, line feed or CR LF line ends) on standard output: UTF-8 with
// line feeds, or CR LF with --dos. Files keep the core's bytes; only the terminal gets UTF-8.
void writeOut(std::string_view text, const Arguments& arguments);

// Shows the core's messages on standard error and answers OK.
class ErrorPrompter final : public Prompter {
public:
    int ask(int number, int style, std::string_view arg1, std::string_view arg2) override;
};

// Answers OK and shows nothing, for a command that says what went wrong in its own words.
class QuietPrompter final : public Prompter {
public:
    int ask(int, int, std::string_view, std::string_view) override { return ResultOk; }
};

} // namespace goalvane::cli
