#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// Replaces the first `limit` occurrences of placeholder by value, left to right; the inserted
// values are not searched again. An empty placeholder changes nothing.
std::string replaceAll(std::string_view text, std::string_view placeholder, std::string_view value,
                       int limit = 9999);

// Blank (space) trimming. trimRight never removes the first character.
std::string trimRight(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimBoth(std::string_view text);

// Cut to length, then padded with fill up to length: on the right, on the left, or alternately
// right and left (right first).
std::string padRight(std::string_view text, int length, char fill = ' ');
std::string padLeft(std::string_view text, int length, char fill = ' ');
std::string padCentre(std::string_view text, int length, char fill = ' ');

// Removes count characters at position / inserts insert at position; positions and counts are
// clamped to the text.
std::string deleteAt(std::string_view text, int count, int position);
std::string insertAt(std::string_view text, std::string_view insert, int position);

// The n-th (1-based; 0 counts as 1) separator-delimited field of text, "" when there are fewer.
std::string field(std::string_view text, char separator, int n);

} // namespace goalvane
