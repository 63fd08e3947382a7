#include "exchange/ExchangeDataFile.h"

#include "base/Cp1252.h"
#include "base/FileChecks.h"
#include "base/PathPieces.h"
#include "base/TextUtils.h"
#include "store/DataFileSignature.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace goalvane {

namespace fs = std::filesystem;

std::string namedDataFile(const std::string& exchangeFile) {
    if (!isRegularFile(exchangeFile)) return {};
    std::ifstream in(exchangeFile, std::ios::binary);
    if (!in) return {};
    // The first line only, and no more of it than a header line can hold: a file named by
    // mistake (a large binary) is not read whole.
    constexpr std::size_t kFirstLineLimit = 4096;
    std::string line;
    for (char c; line.size() < kFirstLineLimit && in.get(c) && c != '\n';) line += c;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t open = line.find("FILE(");
    if (open == std::string::npos) return {};
    const std::size_t start = open + 5;
    const std::size_t close = line.find(')', start);
    return cp1252ToUtf8(
        trimBoth(line.substr(start, close == std::string::npos ? std::string::npos : close - start)));
}

namespace {

// The folder a file is in, a relative name taken from the current folder; "\" as "/".
fs::path folderOf(const std::string& path, const fs::path& currentFolder) {
    return (currentFolder / hostPath(path)).parent_path();
}

// The name as a path to resolve against a folder: "\" turned into "/", a drive or a climb out of
// the folder reduced to the file name; empty when nothing of a file name is left.
fs::path relativeName(const std::string& named) {
    fs::path relative = fs::path(hostPath(named)).lexically_normal();
    const bool climbs = !relative.empty() && *relative.begin() == "..";
    if (!driveOf(named).empty() || climbs) relative = baseNameOf(named) + extensionOf(named);
    const std::string file = relative.filename().string();
    return file.empty() || file == "." || file == ".." ? fs::path() : relative;
}

bool holdsDataFile(const fs::path& path) {
    return isRegularFile(path.string()) && startsLikeDataFile(path.string());
}

bool sameLetters(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The Windows program names files in any case (FILE(LEAGUE.STK) beside league.stk): where the
// exact name is missing, the one file of its folder whose name differs only in case.
fs::path inAnyCase(const fs::path& place) {
    if (fs::exists(place)) return place;
    std::error_code error;
    fs::path found;
    for (fs::directory_iterator it(place.parent_path(), error), end; !error && it != end; it.increment(error)) {
        if (!sameLetters(it->path().filename().string(), place.filename().string())) continue;
        if (!found.empty()) return place; // two of them: neither is the one
        found = it->path();
    }
    return found.empty() ? place : found;
}

} // namespace

DataFileSearch findNamedDataFile(const std::string& named, const std::string& exchangeFile,
                                 const std::string& currentFolder, const std::string& lastDataFile) {
    DataFileSearch search;
    std::vector<fs::path> places;
    if (fs::path(named).is_absolute()) {
        places.push_back(fs::path(named).lexically_normal());
    } else if (const fs::path relative = relativeName(named); !relative.empty()) {
        const fs::path current(currentFolder);
        for (const fs::path& folder : {folderOf(exchangeFile, current), current, folderOf(lastDataFile, current)}) {
            const fs::path place = (folder / relative).lexically_normal();
            if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
        }
    }
    for (const fs::path& place : places) {
        search.tried.push_back(place.string());
        if (const fs::path file = inAnyCase(place); holdsDataFile(file)) {
            search.found = file.string();
            break;
        }
    }
    return search;
}

} // namespace goalvane
