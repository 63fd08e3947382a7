#include "CliSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "LeagueEditing.h"
#include "base/AtomicFile.h"
#include "base/Cp1252.h"
#include "base/FileChecks.h"
#include "base/MessageText.h"
#include "base/ProgramDataDirectory.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/NameRules.h"
#include "store/DateClass.h"

namespace goalvane::cli {

int fail(const std::string& message) {
    std::fprintf(stderr, "gvane-cli: %s\n", message.c_str());
    return 1;
}

std::string utf8(std::string_view text) {
    return cp1252ToUtf8(text);
}

std::string cp1252(std::string_view text) {
    return utf8ToCp1252(text);
}

std::optional<std::string> recordName(std::string_view typed, std::string_view what) {
    const std::string name = cp1252(typed);
    const auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        fail(std::string(what) + " \"" + std::string(typed) + "\" " + why);
        return std::nullopt;
    };
    if (name.empty()) return refuse("is empty");
    if (name.size() > kNameSize - 1) return refuse("is longer than 24 characters");
    if (std::count(name.begin(), name.end(), '?') != std::count(typed.begin(), typed.end(), '?'))
        return refuse("holds a character the data file cannot keep (it keeps Windows-1252 text)");
    // Said without the name, which may hold what a terminal obeys (ESC sequences).
    if (const std::optional<std::string> fault = nameFault(name)) {
        fail(std::string(what) + " " + *fault);
        return std::nullopt;
    }
    return name;
}

std::string cannotRead(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return "cannot read " + path + ": it is a folder";
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK); // a FIFO would wait for a writer
    if (file < 0) return "cannot read " + path + ": " + systemReason(errno);
    ::close(file);
    return "cannot read " + path;
}

bool loadDataFile(DataOps& data, const std::string& path) {
    std::error_code error;
    // A folder opens for reading on Linux and would read as a damaged file.
    const bool folder = std::filesystem::is_directory(path, error);
    if (!folder && data.load(path)) return true;
    // A folder was never loaded, so it takes the other branch, where cannotRead names it as a
    // folder.
    if (!folder && data.lastLoadError() == DataOps::LoadError::Damaged)
        fail(path + " is damaged or is not a Goalvane data file; it was left as it is");
    else
        fail(cannotRead(path));
    return false;
}

std::string cannotWrite(const DataOps& data, const std::string& path) {
    const int error = data.lastSaveError();
    return "cannot write " + path + (error != 0 ? ": " + systemReason(error) : std::string());
}

int DataFileChange::lock(const Arguments& arguments) {
    std::chrono::milliseconds wait = WriterLock::kDefaultWait;
    if (arguments.has(kWaitOption.name)) {
        const std::string seconds = arguments.value(kWaitOption.name);
        if (seconds.empty() || seconds.find_first_not_of("0123456789") != std::string::npos)
            return fail("--wait takes a whole number of seconds");
        if (seconds.size() > 6) return fail("--wait takes at most 999999 seconds");
        wait = std::chrono::seconds(std::stol(seconds));
    }
    const WriterLock::Result turn = lock_.lock(path_, wait);
    if (WriterLock::inTurn(turn)) return 0;
    if (turn == WriterLock::Result::Busy) {
        fail(path_ + " is being changed by another program (it holds " + WriterLock::lockFileOf(path_) +
             "); it was left as it is. Try again later, or wait longer with --wait SECONDS");
        return kBusyExitStatus;
    }
    return fail("cannot lock " + WriterLock::lockFileOf(path_) + ": " + systemReason(lock_.error()) +
                "; " + path_ + " was left as it is");
}

int DataFileChange::load(DataOps& data, const Arguments& arguments, bool toChange) {
    // The lock comes before the load, or another writer could save in between and this command
    // would overwrite that change.
    if (const int status = toChange ? lock(arguments) : 0) return status;
    return loadDataFile(data, path_) ? 0 : 1;
}

// The lock is released whether or not the save worked. Another change to the same file therefore
// has to start again with load, so that it builds on the current contents.
bool DataFileChange::save(DataOps& data) {
    const bool saved = data.save(path_);
    lock_.unlock();
    if (!saved) fail(cannotWrite(data, path_) + "; the file was left as it was");
    return saved;
}

int refuseDataFileAsOutput(const std::string& output, const std::string& dataFile) {
    if (!isSameFile(output, dataFile)) return 0;
    return fail(output + " is the data file itself; it was left as it is");
}

std::string noPoolsMatches(PackedDate date) {
    return "no pools matches on " + DateClass::longText(date);
}

bool selectLeagueOption(DataOps& data, const Arguments& arguments) {
    if (!arguments.has(kLeagueOption.name)) return true;
    if (const std::uint32_t id = leagueNamed(data, cp1252(arguments.value(kLeagueOption.name))))
        return data.selectLeague(id);
    fail("there is no league named \"" + arguments.value(kLeagueOption.name) + "\"");
    return false;
}

namespace {

// Gives the 0-based choice, so "3" becomes 2; "0", "5", "12" and an empty value are refused. The
// current setting is returned as stored, without the step down by one.
std::optional<int> choiceOption(const Arguments& arguments, std::string_view option, int current) {
    if (!arguments.has(option)) return current;
    const std::string value = arguments.value(option);
    if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
        fail(std::string(option) + " takes 1, 2, 3 or 4");
        return std::nullopt;
    }
    return value[0] - '1';
}

} // namespace

std::optional<int> algorithmOption(const Arguments& arguments, const DataOps& data) {
    return choiceOption(arguments, "--algorithm", data.getSetting16(SettingPredictionAlgorithm));
}

std::optional<int> permOption(const Arguments& arguments, const DataOps& data) {
    return choiceOption(arguments, "--perm", data.getSetting16(SettingCurrentPerm));
}

bool unixMode(const DataOps& data, const Arguments& arguments) {
    // --unix is tested first, so it wins when both options are given.
    if (arguments.has(kUnixOption.name)) return true;
    if (arguments.has(kDosOption.name)) return false;
    return data.hasOption(UnixMode);
}

std::optional<int> wholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<PackedDate> parseDate(std::string_view text) {
    // With eight digits assured, the fixed positions below exist and c - '0' stays within 0 to 9.
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (const char c : text.substr(at, length)) value = value * 10 + (c - '0');
        return value;
    };
    // "20240810" splits into 2024, 8 and 10. "20240230" has the right form too, but the validity
    // check then rejects it.
    const PackedDate date = packDate(number(0, 4), number(4, 2), number(6, 2));
    if (date == 0 || !DateClass::isValid(date)) return std::nullopt;
    return date;
}

std::vector<std::string_view> commaSeparated(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma - from));
        if (comma == std::string_view::npos) return parts;
        from = comma + 1;
    }
}

std::string programDataFile(const std::string& name) {
    return runningProgramDataDirectory() + name;
}

void writeOut(std::string_view text, const Arguments& arguments) {
    const bool dos = arguments.has(kDosOption.name);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the carriage return of an existing CR LF pair, so that --dos adds exactly one back
        // and never doubles it. A carriage return that stands alone is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' && dos) lines += '\r';
        lines += text[i];
    }
    const std::string out = utf8(lines);
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Answers at once without reading any input, so a command never stops to wait for a user.
int ErrorPrompter::ask(int number, int, std::string_view arg1, std::string_view arg2) {
    fail(utf8(messageCaption(number) + ": " + messageText(number, arg1, arg2)));
    return ResultOk;
}

} // namespace goalvane::cli
