#include "NewSeasonAction.h"

#include "CliSupport.h"
#include "LeagueEditing.h"
#include "league/DataOps.h"

namespace goalvane::cli {

int newSeason(DataOps& data, const Arguments& arguments, bool& changed) {
    const std::uint32_t id = existingLeague(data, arguments.operand(2));
    if (id == 0) return 1;
    changed = true;
    return data.duplicateLeague(id) != 0 ? 0 : fail("the new season could not be made");
}

} // namespace goalvane::cli
