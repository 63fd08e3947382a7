#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

// The part of a site file's name made from a cp1252 record name: lower-case ASCII letters and
// digits, accented letters without their accents, every other run of characters one "-", at most
// 40 characters; "x" when nothing is left.
std::string nameStem(std::string_view cp1252);

// Unique stems for named records: records whose stems clash get "-2", "-3", ... in the order of
// their ids, so a record keeps its file name from one publish to the next while the others stay.
class SiteNames {
public:
    void add(std::uint32_t id, std::string_view cp1252Name);
    // The stem of every record added, unique among them; call once after the last add.
    std::map<std::uint32_t, std::string> stems() const;

private:
    std::vector<std::pair<std::uint32_t, std::string>> records_; // id, stem
};

} // namespace goalvane
