#pragma once

// A league with complete 30-line pools coupons on six Saturdays, for the statistics and graph
// dialog tests, and gvane-cli run over it as a child process.

#include "../core/predict/CouponSeason.h"

#include "predict/PoolsResult.h"
#include "store/DateClass.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <string>
#include <vector>

namespace goalvane::test {

inline constexpr PoolsPoints kSeasonPoints = {10, 20, 30, 30, 15};
inline constexpr int kSeasonLines = 30;
inline constexpr int kSeasonWeeks = 6;

inline PackedDate seasonWeek(int week) {
    return DateClass::addDays(packDate(2024, 8, 10), 7 * week);
}

// Results that differ from line to line and week to week; CALC values spread over -400..800.
class StatsSeason : public CouponSeason {
public:
    StatsSeason() : CouponSeason(kSeasonLines) {
        const Played results[] = {{1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 2}, {3, 3}, {2, 0}, {1, 2}, {2, 2}};
        for (int w = 0; w < kSeasonWeeks; ++w) {
            std::vector<std::optional<Played>> scores;
            std::vector<std::int32_t> calc;
            for (int line = 0; line < kSeasonLines; ++line) {
                scores.push_back(results[(line * 7 + w * 5 + line / 3) % std::size(results)]);
                calc.push_back((line * 97 + w * 53) % 1200 - 400);
            }
            addCoupon(seasonWeek(w), scores, calc);
        }
        recount();
        LeagueRecord league{};
        db.findLeague(db.currentLeague(), &league);
        std::memcpy(league.poolsPoints, kSeasonPoints.data(), sizeof league.poolsPoints);
        db.saveLeague(league);
        db.setSetting16(SettingCouponStatsFlags, 0x1F); // every result, by points, descending
    }
};

// What gvane-cli prints with these arguments (the data file's path first).
inline std::string runCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(GVANE_CLI), arguments);
    if (!cli.waitForFinished(30000)) return {};
    return cli.readAllStandardOutput().toStdString();
}

// Makes the demo database in dir with gvane-cli, loads it into db and gives its league's pools points.
inline PoolsPoints loadDemoDatabase(const QTemporaryDir& dir, DataOps& db) {
    const QString path = dir.filePath(QStringLiteral("demo.stk"));
    runCli({QStringLiteral("demo"), path});
    PoolsPoints points{};
    LeagueRecord league{};
    if (db.load(path.toStdString()) && db.findLeague(db.currentLeague(), &league) >= 0)
        std::memcpy(points.data(), league.poolsPoints, sizeof points); // a packed field: copy its bytes
    return points;
}

// The lines of text.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

} // namespace goalvane::test
