#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace goalvane {

// The schedule pattern file: for every even team count from 4 to 30 a block of home weeks, one cell of
// three decimal characters per (home index, away index), with no separators or line ends.
inline constexpr const char* kSchedulePatternFileName = "SCHEDULE.SCH";
inline constexpr int kSchedulePatternMinTeams = 4;
inline constexpr int kSchedulePatternMaxTeams = 30;
inline constexpr int kSchedulePatternCellSize = 3;
inline constexpr int kSchedulePatternRowSize = kSchedulePatternMaxTeams * kSchedulePatternCellSize;
inline constexpr int kSchedulePatternBlockSize = kSchedulePatternMaxTeams * kSchedulePatternRowSize;
inline constexpr int kSchedulePatternBlocks = (kSchedulePatternMaxTeams - kSchedulePatternMinTeams) / 2 + 1;
inline constexpr int kSchedulePatternFileSize = kSchedulePatternBlocks * kSchedulePatternBlockSize;
static_assert(kSchedulePatternFileSize == 37800);

// The week in which the return match of a first meeting in odd week `week` is played: n - 1 weeks
// later, wrapping round the 2n - 2 weeks of the season, with home and away swapped.
int returnWeek(int teams, int week);

class SchedulePattern {
public:
    // The week (1..2n-2) in which home index `home` is at home to away index `away` for `teams` teams,
    // as the file holds it; 0 for no match and for any request outside the table (odd or out-of-range
    // team counts, indices outside 0..n-1, a team against itself).
    int homeWeek(int teams, int home, int away) const;

private:
    friend std::optional<SchedulePattern> parseSchedulePattern(std::string_view bytes);
    std::array<std::uint8_t, kSchedulePatternBlocks * kSchedulePatternMaxTeams * kSchedulePatternMaxTeams>
        weeks_{};
};

// The contents of a pattern file. Refused (nullopt) when the size is not exactly 37800 bytes, or when a
// cell that a team count uses is not a number (leading spaces and zeros allowed) or names a week
// outside 0..2n-2: such a file is damaged. Cells a team count never reads are not looked at.
std::optional<SchedulePattern> parseSchedulePattern(std::string_view bytes);

// Reads and checks the pattern file at `path`; nullopt when it is missing, unreadable or damaged.
std::optional<SchedulePattern> readSchedulePattern(const std::string& path);

} // namespace goalvane
