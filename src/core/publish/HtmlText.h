#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// UTF-8 text made safe inside HTML, in element content and in quoted attribute values alike:
// "&", "<", ">", '"' and "'" become character references.
std::string escapeHtml(std::string_view utf8);

// A cp1252 record text (a name) as escaped UTF-8.
std::string htmlName(std::string_view cp1252);

} // namespace goalvane
