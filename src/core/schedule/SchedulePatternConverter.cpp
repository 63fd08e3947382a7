#include "schedule/SchedulePatternConverter.h"

#include "base/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace goalvane {

namespace {

constexpr std::size_t kLabelSize = 6;
// Longest piece read as one line; the rest of a longer line is read as a line of its own.
constexpr std::size_t kMaxLineSize = 254;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The source as a text-mode reader sees it: CR LF read as one line end.
std::string textModeContents(std::ifstream& file) {
    std::ostringstream raw;
    raw << file.rdbuf();
    std::string text;
    const std::string bytes = raw.str();
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

} // namespace

std::string convertPatternLine(std::string_view line) {
    std::string text(line);
    for (char& c : text)
        if (c == ',') c = '0';
    while (!text.empty() && !isDigit(text.back())) text.pop_back();
    return text.size() > kLabelSize ? text.substr(kLabelSize) : std::string();
}

PatternConversion convertSchedulePattern(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return {1, "\nUse:   SCHED  <source>  <dest>\n"};
    const std::string& sourceName = arguments[0];
    const std::string& destName = arguments[1];

    std::error_code error;
    std::ifstream source(sourceName, std::ios::binary);
    if (!source || std::filesystem::is_directory(sourceName, error))
        return {2, "\nUnable to open:  " + sourceName + "\n"};
    // The source is read whole before the destination is touched: it may be the same file.
    const std::string text = textModeContents(source);
    source.close();
    // Written whole or not at all, so a destination that is also the source is never left half
    // written; a device or pipe is written directly.
    AtomicFile dest;
    if (!dest.open(destName)) return {3, "\nUnable to open:  " + destName + "\n"};

    PatternConversion result{0, "\nConverting " + sourceName + " to " + destName + "\n"};
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        if (end - start > kMaxLineSize) end = start + kMaxLineSize;
        dest.write(convertPatternLine(std::string_view(text).substr(start, end - start)));
        start = end;
    }
    // A destination that could not be written whole is not reported as converted.
    if (!dest.commit()) {
        result.code = 3;
        result.messages += "\nUnable to write:  " + destName + "\n";
        return result;
    }
    result.messages += "\nFinished!\n";
    return result;
}

} // namespace goalvane
