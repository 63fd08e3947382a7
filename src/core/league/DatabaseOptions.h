#pragma once

// The database's options as the "Application Options" window shows and sets them, for the
// window and gvane-cli alike.

#include <cstdint>

#include "league/SettingsBlock.h"

namespace goalvane {

class DataOps;

// The texts of the options' tick boxes (Windows-1252), bit n of the options word each.
extern const char* const kOptionTexts[kOptionCount];

// The pools match count ("Matches", "Pools") is kept within these.
inline constexpr int kMinCouponSize = 30;
inline constexpr int kMaxCouponSize = 70;

// Stores the options word; without multi-round support the current round goes back to 0.
void setOptions(DataOps& data, std::uint32_t options);

} // namespace goalvane
