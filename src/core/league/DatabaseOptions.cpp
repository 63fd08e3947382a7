#include "league/DatabaseOptions.h"

#include "league/DataOps.h"

namespace goalvane {

const char* const kOptionTexts[kOptionCount] = {"Show scores for recent form?",
                                                "Auto-scroll listboxes at top/bottom?",
                                                "Auto-move cursor on listbox scroll?",
                                                "Always ask for confirmation?",
                                                "Selected Team Removed (Fixtures)?",
                                                "Recalculate team positions every week?",
                                                "Show prediction calculated value?",
                                                "Shoot-Out Competition?",
                                                "Display/Print Zeroes?",
                                                "Enable multi-round support?",
                                                "Combine all rounds in one league table?",
                                                "Enable Listbox Highlight Toggle?",
                                                "Show ALL Matches In Fixtures Dialog?",
                                                "Make Field Starting Times Sticky?",
                                                "Enable Auto-optimise of Schedule?",
                                                "Enable Unix\xAE Mode For Export?",
                                                "Enable  PREDICTION Capability?",
                                                "Enable SCHEDULING Capability?",
                                                "Venues Shown In Italics?",
                                                "Officials Shown in Italics?"};

void setOptions(DataOps& data, std::uint32_t options) {
    data.setSetting32(SettingOptions, static_cast<std::int32_t>(options));
    if ((options & MultiRound) == 0) data.setCurrentRound(0);
}

} // namespace goalvane
