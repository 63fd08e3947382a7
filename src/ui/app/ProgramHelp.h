#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace goalvane {

struct Edition;

// What "--help" and "--version" print (the manual pages are made from them); nothing for any
// other argument, which is a file to open.
std::optional<std::string> programInformation(const Edition& edition, std::string_view argument);

} // namespace goalvane
