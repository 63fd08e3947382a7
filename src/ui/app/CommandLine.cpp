#include "ui/app/CommandLine.h"

#include "app/Cp1252.h"
#include "app/PathPieces.h"
#include "app/SettingsFile.h"
#include "app/TextUtils.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace goalvane {

namespace {

bool namesDataFile(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name.find(".STK") != std::string::npos;
}

void storeDataFile(SettingsFile& settings, const std::string& name) {
    std::string path = name;
    if (driveOf(name).empty() && directoryOf(name).empty()) {
        const std::string last = settings.readString("Files", "LastDataFile", "soccer.stk");
        std::string directory = driveOf(last) + directoryOf(last);
        path = (directory.empty() ? std::string("./") : directory) + name;
    }
    settings.writeString("Files", "LastDataFile", path);
}

// The data file that the first line of an exchange file names, file name only, as a path (the
// exchange file holds it as cp1252 text); "" when none.
std::string dataFileOfExchangeFile(const std::string& exchangeFile) {
    std::ifstream in(exchangeFile, std::ios::binary);
    if (!in) return {};
    // The first line only, and no more of it than a header line can hold: a file named by
    // mistake (a large binary, a device) is not read whole.
    constexpr std::size_t kFirstLineLimit = 4096;
    std::string line;
    for (char c; line.size() < kFirstLineLimit && in.get(c) && c != '\n';) line += c;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t open = line.find("FILE(");
    if (open == std::string::npos) return {};
    const std::size_t start = open + 5;
    const std::size_t close = line.find(')', start);
    const std::string named =
        trimBoth(line.substr(start, close == std::string::npos ? std::string::npos : close - start));
    // Only the file name counts: an exchange file comes from elsewhere and must not point the
    // program at another directory.
    const std::string bare = baseNameOf(named) + extensionOf(named);
    return bare == "." || bare == ".." ? std::string() : cp1252ToUtf8(bare);
}

} // namespace

void applyCommandLine(SettingsFile& settings, const std::string& argument) {
    if (argument.empty()) return;
    if (namesDataFile(argument)) {
        storeDataFile(settings, argument);
        return;
    }
    const std::string dataFile = dataFileOfExchangeFile(argument);
    if (dataFile.empty()) return;
    storeDataFile(settings, dataFile);
    settings.writeString("Files", "AutoImportFile", argument);
}

} // namespace goalvane
