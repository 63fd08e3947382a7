// Writes the source of the schedule pattern table (the input of sched) to standard output.
//
// For every even team count n the first half of the season, weeks 1..n-1, is a single round robin by
// the circle method with alternating home sides, so every team has at most one break (two home or two
// away matches in a row). Week w + n - 1 repeats week w with home and away swapped: that is where the
// scheduler places the return of a first meeting in an odd week, whichever half the odd week is in.
// A team with a break in the first half thus breaks again where the halves meet; starting the circle
// two rounds in keeps every first-half break away from both ends of the half, so no two breaks touch
// and nobody plays three home or three away matches in a row. With four teams that cannot be had;
// the same construction leaves two teams with one such run each, the fewest there can be.
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kMinTeams = 4;
constexpr int kMaxTeams = 30;
constexpr int kCircleStart = 2;

// Text lines without digits or commas add nothing to the pattern file.
const char* const kHeader[] = {
    "Schedule pattern source: sched converts this file into SCHEDULE.SCH.",
    "Each row line starts with a six-character label: the team count and the home team index.",
    "Thirty cells follow: a comma and two digits each; the week in which that home team is at home",
    "to the away team of that index (zero for no match). Sched reads every comma as a zero digit.",
    "Odd weeks hold the first meetings and form a single round robin; even weeks hold the returns.",
    "Lines without digits or commas (like these) add nothing to the pattern file.",
    "Written by tools/schedule-generator: change that program rather than this file.",
};

using Weeks = std::vector<std::vector<int>>; // [home][away] -> week, 0 for none

Weeks doubleRoundRobin(int teams) {
    const int rounds = teams - 1;
    const int fixed = teams - 1; // the team off the circle
    Weeks weeks(kMaxTeams, std::vector<int>(kMaxTeams, 0));
    auto play = [&](int week, int home, int away) {
        weeks[home][away] = week;
        weeks[away][home] = week + rounds;
    };
    for (int week = 1; week <= rounds; ++week) {
        const int round = (week - 1 + kCircleStart) % rounds;
        if (round % 2 == 0)
            play(week, round, fixed);
        else
            play(week, fixed, round);
        for (int k = 1; k <= (rounds - 1) / 2; ++k) {
            const int up = (round + k) % rounds;
            const int down = (round - k + rounds) % rounds;
            if (k % 2 == 1)
                play(week, up, down);
            else
                play(week, down, up);
        }
    }
    return weeks;
}

// A cell: a comma (read as the leading zero) and the week in two digits.
std::string cell(int week) {
    char text[8];
    std::snprintf(text, sizeof text, ",%02d", week);
    return text;
}

} // namespace

int main() {
    for (const char* line : kHeader) std::printf("%s\n", line);
    for (int teams = kMinTeams; teams <= kMaxTeams; teams += 2) {
        const Weeks weeks = doubleRoundRobin(teams);
        std::printf("\n");
        for (int home = 0; home < kMaxTeams; ++home) {
            char label[8];
            std::snprintf(label, sizeof label, "%02d:%02d ", teams, home);
            std::string line(label);
            for (int away = 0; away < kMaxTeams; ++away) line += cell(weeks[home][away]);
            std::printf("%s\n", line.c_str());
        }
    }
    return 0;
}
