#pragma once

// Header templates: a text file copied to the start of an exchange file, with placeholders that
// let it produce the FILE(...) and SEPARATOR lines the program recognises.

#include <string>
#include <string_view>

#include "store/PackedDate.h"

namespace goalvane {

// What the placeholders stand for.
struct HeaderValues {
    std::string dataFile; // "%FileName%": the data file's path; only its name and extension are used
    char separator = ':'; // "%Separator%": its code in decimal
    std::string version;  // "%Version%"
    PackedDate today = 0; // "%Date%" (0 = today)
    PackedDate start = 0; // "%Start%"
    PackedDate end = 0;   // "%End%"
    std::string userName; // "%UserName%"
};

// The program version the header shows: 8.10.06.
std::string_view programVersionText();

// One template line with every placeholder replaced, in the order %FileName%, %Separator%,
// %Version%, %Date%, %Start%, %End%, %UserName%.
std::string expandHeaderLine(std::string_view line, const HeaderValues& values);

// The expanded template file, read 119 characters at a time with "\n" line ends; in binary (Unix
// mode) a CR stays in its line, so a CR LF template gives CR LF. False when the file cannot be
// opened.
bool readHeaderTemplate(const std::string& path, const HeaderValues& values, bool binary, std::string& out);

} // namespace goalvane
