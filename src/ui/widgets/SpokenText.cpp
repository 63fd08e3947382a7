#include "ui/widgets/SpokenText.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "ui/platform/AnsiText.h"

#include <QStringList>

namespace goalvane {

namespace {

constexpr int kCouponColumns = 8;

} // namespace

QString spokenMatch(DataOps& db, const FixtureRecord& fixture) {
    db.pushCursors();
    const auto teamName = [&db](std::uint32_t id) {
        TeamRecord team;
        return db.findTeam(id, team) ? fromAnsi(textOf(team.name)) : QStringLiteral("???");
    };
    const QString home = teamName(fixture.homeTeam);
    const QString away = teamName(fixture.awayTeam);
    db.popCursors();
    const QString between = fixture.status != kStatusNotPlayed
                                ? QStringLiteral("%1-%2").arg(fixture.homeGoals).arg(fixture.awayGoals)
                                : QStringLiteral("v");
    return home + QLatin1Char(' ') + between + QLatin1Char(' ') + away;
}

QString spokenMarks(std::uint16_t marks) {
    QStringList columns;
    for (int c = 0; c < kCouponColumns; ++c)
        if (marks >> c & 1) columns.append(QString(QChar(u'A' + c)));
    return columns.isEmpty() ? QStringLiteral("no marks") : QStringLiteral("marks ") + columns.join(QStringLiteral(", "));
}

} // namespace goalvane
