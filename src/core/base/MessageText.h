#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// The caption of a message box, chosen by the range of the message number:
// "Information (#n)" up to 999, "Confirm (#n)" 1000..1999, "Warning (#n)" 2000..2999,
// "Error (#n)" from 3000.
std::string messageCaption(int number);

// The text of a message from the string table with "$1$" and "$2$" replaced by arg1 and arg2
// ("" for an unknown number).
std::string messageText(int number, std::string_view arg1 = {}, std::string_view arg2 = {});

} // namespace goalvane
