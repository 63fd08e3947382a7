#pragma once

// A small iCalendar reader that checks what RFC 5545 asks of a file as calendars subscribe to
// it: CRLF line ends only, no line longer than 75 octets, folded lines that go on with a space,
// BEGIN and END that match, a VCALENDAR with VERSION 2.0 and PRODID, and in every VEVENT exactly
// one UID, DTSTAMP (a UTC time), DTSTART (a date or a date and time) and SUMMARY.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace goalvane::test {

// A component's properties by name with their parameters ("DTSTART;VALUE=DATE"), values as written.
using CalendarProperties = std::multimap<std::string, std::string>;

struct Calendar {
    CalendarProperties properties;
    std::vector<CalendarProperties> events;
};

// Whether value has shape, where "9" stands for any digit ("99999999T999999Z": a UTC time).
inline bool shaped(const std::string& value, const std::string& shape) {
    if (value.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(value[i])) : value[i] != shape[i]) return false;
    return true;
}

// TEXT values unescaped.
inline std::string unescapedText(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
            out += value[i] == 'n' || value[i] == 'N' ? '\n' : value[i];
        } else {
            out += value[i];
        }
    }
    return out;
}

// The one value of a property, "" when the component has none.
inline std::string valueOf(const CalendarProperties& component, const std::string& name) {
    const auto found = component.find(name);
    return found == component.end() ? std::string() : found->second;
}

// The calendar in bytes, failing the test where a rule is broken.
inline Calendar readCalendar(const std::string& bytes, const std::string& what) {
    Calendar calendar;
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << what << ": the last line has no CRLF";
            break;
        }
        const std::string line = bytes.substr(at, end - at);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << what << ": a bare CR or LF";
        EXPECT_LE(line.size(), 75u) << what << ": " << line;
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            if (lines.empty()) ADD_FAILURE() << what << ": a continuation first";
            else lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
        at = end + 2;
    }
    std::vector<std::string> open;
    CalendarProperties* current = nullptr;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
            ADD_FAILURE() << what << ": not a content line: " << line;
            continue;
        }
        const std::string name = line.substr(0, colon), value = line.substr(colon + 1);
        if (name == "BEGIN") {
            open.push_back(value);
            if (value == "VCALENDAR") current = &calendar.properties;
            else if (value == "VEVENT") current = &calendar.events.emplace_back();
            continue;
        }
        if (name == "END") {
            EXPECT_TRUE(!open.empty() && open.back() == value) << what << ": END:" << value;
            if (!open.empty()) open.pop_back();
            current = &calendar.properties;
            continue;
        }
        EXPECT_FALSE(open.empty()) << what << ": a property outside a component";
        if (current) current->emplace(name, value);
    }
    EXPECT_TRUE(open.empty()) << what << ": a component not ended";
    EXPECT_EQ(calendar.properties.count("VERSION"), 1u) << what;
    EXPECT_EQ(calendar.properties.find("VERSION")->second, "2.0") << what;
    EXPECT_EQ(calendar.properties.count("PRODID"), 1u) << what;
    for (const CalendarProperties& event : calendar.events) {
        for (const char* required : {"UID", "DTSTAMP", "SUMMARY"})
            EXPECT_EQ(event.count(required), 1u) << what << ": " << required;
        EXPECT_EQ(event.count("DTSTART") + event.count("DTSTART;VALUE=DATE"), 1u) << what;
        EXPECT_TRUE(shaped(valueOf(event, "DTSTAMP"), "99999999T999999Z")) << what;
        const std::string start = valueOf(event, "DTSTART"), day = valueOf(event, "DTSTART;VALUE=DATE");
        EXPECT_TRUE(shaped(start, "99999999T999999") || (start.empty() && shaped(day, "99999999"))) << what;
    }
    return calendar;
}

} // namespace goalvane::test
