#pragma once

#include "store/PackedDate.h"

#include <optional>

class QWidget;

namespace goalvane {

class DataOps;

// The calendar, with the league's match days coloured, opened at date; the day picked, or nothing.
std::optional<PackedDate> pickDate(DataOps& db, QWidget* owner, PackedDate date);

} // namespace goalvane
