#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// A name from a results file (UTF-8) as the records hold it: cp1252, cut to the 24 characters of
// a name field, without trailing blanks. Every character cp1252 has stays; a run of characters
// it lacks becomes its closest Latin form (ş -> s, İ -> I, ř -> r, Han and Cyrillic spelt out in
// Latin letters), the same way every time, so that a name is found again by a later import.
struct RecordName {
    std::string name;
    bool transliterated = false; // some characters became their Latin forms
    std::string fault;           // not empty: no name can be made from the text, and why
};

RecordName recordNameOf(std::string_view utf8);

} // namespace goalvane
