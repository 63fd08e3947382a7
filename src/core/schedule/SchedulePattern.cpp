#include "schedule/SchedulePattern.h"

#include <fstream>

#include "base/FileChecks.h"

namespace goalvane {

namespace {

bool validTeamCount(int teams) {
    return teams >= kSchedulePatternMinTeams && teams <= kSchedulePatternMaxTeams && teams % 2 == 0;
}

// Needs a valid count: 4 teams give block 0, 6 give 1, 30 give 13.
int blockIndex(int teams) {
    return (teams - kSchedulePatternMinTeams) / 2;
}

// A cell as a decimal number: leading spaces, then digits to its end; -1 for anything else.
int cellValue(std::string_view cell) {
    std::size_t i = 0;
    while (i < cell.size() && cell[i] == ' ') ++i;
    // A blank cell is refused rather than read as week 0.
    if (i == cell.size()) return -1;
    int value = 0;
    for (; i < cell.size(); ++i) {
        if (cell[i] < '0' || cell[i] > '9') return -1;
        value = value * 10 + (cell[i] - '0');
    }
    return value;
}

} // namespace

int returnWeek(int teams, int week) {
    const int weeks = 2 * teams - 2;
    if (weeks <= 0) return 0;
    // With 4 teams, week 1 returns in week 4; week 3 gives 6 % 6 = 0, which stands for the last
    // week, 6.
    const int back = (teams - 1 + week) % weeks;
    return back == 0 ? weeks : back;
}

int SchedulePattern::homeWeek(int teams, int home, int away) const {
    if (!validTeamCount(teams) || home < 0 || away < 0 || home >= teams || away >= teams || home == away)
        return 0;
    return weeks_[(blockIndex(teams) * kSchedulePatternMaxTeams + home) * kSchedulePatternMaxTeams + away];
}

std::optional<SchedulePattern> parseSchedulePattern(std::string_view bytes) {
    if (bytes.size() != kSchedulePatternFileSize) return std::nullopt;
    SchedulePattern pattern;
    for (int teams = kSchedulePatternMinTeams; teams <= kSchedulePatternMaxTeams; teams += 2) {
        const int block = blockIndex(teams);
        for (int home = 0; home < teams; ++home) {
            for (int away = 0; away < teams; ++away) {
                // The diagonal is not parsed and keeps its initial 0.
                if (home == away) continue;
                const std::size_t offset = std::size_t(block) * kSchedulePatternBlockSize +
                                           home * kSchedulePatternRowSize + away * kSchedulePatternCellSize;
                const int week = cellValue(bytes.substr(offset, kSchedulePatternCellSize));
                // With at most 30 teams the limit is 58, so the week fits the byte that stores it.
                if (week < 0 || week > 2 * teams - 2) return std::nullopt;
                pattern.weeks_[(block * kSchedulePatternMaxTeams + home) * kSchedulePatternMaxTeams + away] =
                    std::uint8_t(week);
            }
        }
    }
    return pattern;
}

std::optional<SchedulePattern> readSchedulePattern(const std::string& path) {
    if (!isRegularFile(path)) return std::nullopt; // a FIFO would block, a device never end
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Read one byte past the expected size so a longer file is seen as such.
    std::string bytes(kSchedulePatternFileSize + 1, '\0');
    file.read(bytes.data(), std::streamsize(bytes.size()));
    // A short file sets only the end and fail bits, so it passes here and the size check in
    // parsing refuses it.
    if (file.bad()) return std::nullopt;
    bytes.resize(std::size_t(file.gcount()));
    return parseSchedulePattern(bytes);
}

} // namespace goalvane
