#pragma once

// iCalendar text (RFC 5545) as calendar programs subscribe to it: CRLF line ends, content lines
// folded at 75 octets, TEXT values escaped.

#include <string>
#include <string_view>
#include <vector>

#include "store/PackedDate.h"

namespace goalvane {

struct CalendarEvent {
    std::string uid;         // stable from one publish to the next
    PackedDate date = 0;
    int minutes = -1;        // the local start time in minutes after midnight; -1: all day
    std::string summary;     // UTF-8
    std::string location;    // UTF-8; none when empty
    std::string description; // UTF-8; none when empty
};

// TEXT value escaping: "\", ";" and "," get a backslash, a line end becomes "\n".
std::string icalText(std::string_view utf8);

// One content line with its CRLF, folded so that no line is longer than 75 octets: a longer
// line goes on after CRLF and a space, never inside a UTF-8 character.
std::string foldedLine(std::string_view line);

// A VCALENDAR named name (UTF-8) holding events, stamped stampUtc ("YYYYMMDDTHHMMSSZ").
std::string calendarText(std::string_view name, const std::vector<CalendarEvent>& events,
                         std::string_view stampUtc);

} // namespace goalvane
