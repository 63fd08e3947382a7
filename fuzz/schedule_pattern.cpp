// Feeds arbitrary bytes to the schedule pattern reader, and the scheduler whatever it accepts. An
// accepted file names only weeks inside each team count's season; the scheduler built on it (rules
// of a proper table or not) only ever places matches in those weeks.
#include "base/Progress.h"
#include "schedule/SchedulePattern.h"
#include "schedule/Scheduler.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace goalvane;

namespace {

void schedule(const SchedulePattern& pattern, int teams, std::uint32_t seed) {
    std::vector<ScheduleEntrant> entrants;
    for (int i = 0; i < teams; ++i) entrants.push_back({std::uint32_t(i + 1), "T" + std::to_string(i)});
    Scheduler scheduler;
    scheduler.setTeams(entrants);
    scheduler.loadPattern(pattern);
    NoProgress quiet;
    scheduler.optimise(3, seed, quiet);
    const int weeks = scheduler.weekCount();
    for (const ScheduledMatch& m : scheduler.matches())
        if (m.week < 1 || m.week > weeks || m.home == m.away) std::abort();
    for (const WeekClash& c : scheduler.checkWeeks())
        if (c.week < 1 || c.week > weeks) std::abort();
    const LongestRuns& runs = scheduler.runs();
    if (runs.homeStart < 0 || runs.homeEnd > weeks || runs.awayStart < 0 || runs.awayEnd > weeks)
        std::abort();
}

void check(const SchedulePattern& pattern, std::uint32_t seed) {
    for (int n = kSchedulePatternMinTeams; n <= kSchedulePatternMaxTeams; n += 2)
        for (int h = 0; h < n; ++h)
            for (int a = 0; a < n; ++a) {
                const int week = pattern.homeWeek(n, h, a);
                if (week < 0 || week > 2 * n - 2 || (h == a && week != 0)) std::abort();
            }
    schedule(pattern, 3 + int(seed % 30), seed);
}

// A file every cell of which is a week in range, taken from the input bytes: the reader accepts it,
// so the scheduler gets tables that break the rules in every way.
std::string acceptedFile(std::string_view input) {
    std::string bytes(kSchedulePatternFileSize, '0');
    for (std::size_t cell = 0; cell < bytes.size() / 3; ++cell) {
        const int teams = kSchedulePatternMinTeams + 2 * int(cell / (kSchedulePatternBlockSize / 3));
        const int week = std::uint8_t(input[cell % input.size()]) % (2 * teams - 1);
        bytes[cell * 3 + 1] = char('0' + week / 10);
        bytes[cell * 3 + 2] = char('0' + week % 10);
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::uint32_t seed = size ? data[0] : 0;
    if (const std::optional<SchedulePattern> pattern = parseSchedulePattern(input)) check(*pattern, seed);
    if (size == 0 || size > 4096) return 0;
    const std::optional<SchedulePattern> accepted = parseSchedulePattern(acceptedFile(input));
    if (!accepted) std::abort();
    check(*accepted, seed);
    return 0;
}
