#include "predict/PoolsResult.h"

#include "league/DataOps.h"

#include <cstring>

namespace goalvane {

PoolsPoints currentPoolsPoints(DataOps& db) {
    LeagueRecord league{};
    PoolsPoints points{};
    if (db.findLeague(db.currentLeague(), &league) >= 0)
        std::memcpy(points.data(), league.poolsPoints, sizeof points); // packed field: copy its bytes
    return points;
}

} // namespace goalvane
