/*
 * Builds a whole calendar in memory, one content line after another. calendarText passes each line
 * through foldedLine, which also adds the line end. Free texts go through icalText first, so a
 * line break in a summary cannot end its content line, and the added backslashes count towards the
 * folding.
 */
#include "publish/ICalendar.h"

#include <cstdio>

#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr std::size_t kLineOctets = 75;

std::string dateValue(PackedDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", DateClass::year(date), DateClass::month(date),
                  DateClass::day(date));
    return text;
}

// DTSTART as a date, or as a local ("floating") time when the start time is known.
std::string startLine(const CalendarEvent& event) {
    if (event.minutes < 0) return "DTSTART;VALUE=DATE:" + dateValue(event.date);
    char time[16];
    // 1125 minutes become T184500; values have to stay below 1440 to give a valid hour.
    std::snprintf(time, sizeof time, "T%02d%02d00", event.minutes / 60, event.minutes % 60);
    return "DTSTART:" + dateValue(event.date) + time;
}

} // namespace

std::string icalText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            // CR and LF together are one line end and give a single \n.
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            out += "\\n";
        } else {
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c; // no controls in TEXT
        }
    }
    return out;
}

std::string foldedLine(std::string_view line) {
    std::string out;
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        // Moves the cut back while the next part would begin inside a character; stopping at 1
        // keeps the loop advancing on malformed input.
        std::size_t cut = room;
        while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut; // a continuation octet
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // 200 ASCII octets are split into 75, 74 and 51.
        room = kLineOctets - 1; // the leading space counts
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string calendarText(std::string_view name, const std::vector<CalendarEvent>& events,
                         std::string_view stampUtc) {
    std::string out;
    const auto line = [&out](std::string_view text) { out += foldedLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Goalvane//Goalvane 8.10//EN");
    line("CALSCALE:GREGORIAN");
    line("X-WR-CALNAME:" + icalText(name));
    for (const CalendarEvent& event : events) {
        line("BEGIN:VEVENT");
        // The uid and the stamp go in unescaped, so neither may hold a line break.
        line("UID:" + event.uid);
        line("DTSTAMP:" + std::string(stampUtc));
        line(startLine(event));
        line("SUMMARY:" + icalText(event.summary));
        if (!event.location.empty()) line("LOCATION:" + icalText(event.location));
        if (!event.description.empty()) line("DESCRIPTION:" + icalText(event.description));
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

} // namespace goalvane
