#include "ui/app/CommandLine.h"

#include "base/SettingsFile.h"
#include "exchange/DataFileFolders.h"
#include "store/DataFileSignature.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace goalvane {

namespace {

bool namesDataFile(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name.find(".STK") != std::string::npos;
}

// As every program here takes a file named on its command line: from the current directory.
// Stored whole, so it is still the same file when the program next starts from elsewhere.
std::string absoluteName(const std::string& name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return error ? name : path.lexically_normal().string();
}

} // namespace

void applyCommandLine(SettingsFile& settings, const std::string& argument, const ChooseImportDataFile& choose) {
    if (argument.empty()) return;
    if (namesDataFile(argument) || startsLikeDataFile(argument)) {
        settings.writeString("Files", "LastDataFile", absoluteName(argument));
        return;
    }
    const std::string named = namedDataFile(argument);
    if (named.empty()) return;
    std::error_code error;
    const std::string currentFolder = std::filesystem::current_path(error).string();
    const std::string lastDataFile = settings.readString("Files", "LastDataFile", "soccer.stk");
    const DataFileSearch search = findNamedDataFile(named, argument, currentFolder, lastDataFile);
    std::optional<std::string> dataFile = search.found;
    // An absolute FILE() name, or a link beside the exchange file, can lead anywhere: a data file
    // outside the two folders the user expects is asked about first.
    if (search.found.empty() || !liesBeside(search.found, {argument, lastDataFile}))
        dataFile = choose ? choose(argument, named, search, lastDataFile) : std::nullopt;
    if (!dataFile) return;
    settings.writeString("Files", "LastDataFile", absoluteName(*dataFile));
    settings.writeString("Files", "AutoImportFile", absoluteName(argument));
}

} // namespace goalvane
