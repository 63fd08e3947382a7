#include "league/OddsFile.h"

#include "base/AtomicFile.h"
#include "base/FileChecks.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

namespace goalvane {

namespace {

constexpr const char* kFirstLine = "Goalvane odds 1";

bool isProbability(double p) {
    return std::isfinite(p) && p >= 0 && p <= 1;
}

// Whether path is missing or an odds file this program can read: only then may a save replace
// or remove it.
bool replaceable(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return true;
    std::ifstream in(path);
    std::string line;
    return isRegularFile(path) && std::getline(in, line) && line == kFirstLine;
}

} // namespace

std::string oddsFileOf(const std::string& dataFile) {
    return dataFile + ".odds";
}

FixtureOdds readOddsFile(const std::string& dataFile) {
    FixtureOdds odds;
    const std::string path = oddsFileOf(dataFile);
    if (!isRegularFile(path)) return odds;
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine) return odds;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        OddsKey key{};
        MarketOdds p;
        if (!(fields >> key.league >> key.date >> key.homeTeam >> key.awayTeam >> p.home >> p.draw >> p.away)) continue;
        if (!isProbability(p.home) || !isProbability(p.draw) || !isProbability(p.away)) continue;
        odds[key] = p;
    }
    return odds;
}

bool writeOddsFile(const std::string& dataFile, const FixtureOdds& odds) {
    const std::string path = oddsFileOf(dataFile);
    if (!replaceable(path)) return true; // another file, or one that cannot be read: left alone
    if (odds.empty()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) errno = error.value();
        return !error;
    }
    std::string text = std::string(kFirstLine) + "\n";
    char line[160];
    for (const auto& [key, p] : odds) {
        std::snprintf(line, sizeof line, "%u %d %u %u %.6f %.6f %.6f\n", key.league, key.date, key.homeTeam,
                      key.awayTeam, p.home, p.draw, p.away);
        text += line;
    }
    AtomicFile file;
    const bool ok = file.open(path) && file.write(text) && file.commit();
    if (!ok) errno = file.error();
    return ok;
}

} // namespace goalvane
