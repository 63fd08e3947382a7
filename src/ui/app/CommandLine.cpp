#include "ui/app/CommandLine.h"

#include "app/Cp1252.h"
#include "app/PathPieces.h"
#include "app/SettingsFile.h"
#include "app/TextUtils.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace goalvane {

namespace {

bool namesDataFile(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name.find(".STK") != std::string::npos;
}

// Whether the file begins as every data file does: the file header's first word 0x00010002 and,
// after the 28-byte header, the directory's stack header (stack id -1, records of 24 bytes). The
// desktop knows data files by the same bytes, so one opened from a file manager under any name is
// opened as a data file.
bool startsLikeDataFile(const std::string& path) {
    static constexpr unsigned char kHeadStart[] = {0x02, 0x00, 0x01, 0x00};
    static constexpr unsigned char kDirectoryStart[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00, 0x00, 0x00};
    char head[36];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(head, sizeof head)) return false;
    return std::memcmp(head, kHeadStart, sizeof kHeadStart) == 0 &&
           std::memcmp(head + 28, kDirectoryStart, sizeof kDirectoryStart) == 0;
}

// The data file an exchange file names goes beside the current data file.
void storeNamedDataFile(SettingsFile& settings, const std::string& name) {
    const std::string last = settings.readString("Files", "LastDataFile", "soccer.stk");
    const std::string directory = driveOf(last) + directoryOf(last);
    settings.writeString("Files", "LastDataFile", (directory.empty() ? std::string("./") : directory) + name);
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
    if (namesDataFile(argument) || startsLikeDataFile(argument)) {
        // As every program here takes a file named on its command line: from the current
        // directory. Stored whole, so it is still the same file when the program next starts
        // from elsewhere.
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(argument, error);
        settings.writeString("Files", "LastDataFile", error ? argument : path.lexically_normal().string());
        return;
    }
    const std::string dataFile = dataFileOfExchangeFile(argument);
    if (dataFile.empty()) return;
    storeNamedDataFile(settings, dataFile);
    settings.writeString("Files", "AutoImportFile", argument);
}

} // namespace goalvane
