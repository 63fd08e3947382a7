#include "base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace goalvane {
namespace {

int effectiveDecimals(int decimals) {
    return std::clamp(decimals < 0 ? kDefaultDecimals : decimals, 0, 4);
}

} // namespace

std::string digits(long long value, bool grouping) {
    // Through unsigned arithmetic so that the most negative value has a magnitude too.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    std::string reversed;
    int count = 0;
    do {
        if (grouping && count > 0 && count % 3 == 0) reversed += ',';
        reversed += char('0' + magnitude % 10);
        magnitude /= 10;
        ++count;
    } while (magnitude > 0);
    if (value < 0) reversed += '-';
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string numberText(int value, int decimals, bool grouping) {
    const int d = effectiveDecimals(decimals);
    long long scale = 1;
    for (int i = 0; i < d; ++i) scale *= 10;
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;

    std::string text = value < 0 ? "-" : "";
    text += digits(magnitude / scale, grouping);
    if (d > 0) {
        const std::string fraction = std::to_string(magnitude % scale);
        text += '.';
        text.append(static_cast<size_t>(d) - fraction.size(), '0').append(fraction);
    }
    return text;
}

std::string numberOrDash(int value, int decimals, bool grouping) {
    return value == 0 ? "-" : numberText(value, decimals, grouping);
}

int parseNumber(std::string_view text, int decimals) {
    const int d = effectiveDecimals(decimals);
    std::string plain;
    for (char c : text)
        if (c != ',') plain += c;

    // Read a floating-point number as the C library would (leading blanks and "+" allowed, the
    // longest number prefix taken), but independent of the process locale.
    std::string_view rest = plain;
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t\r\n")));
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    double number = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), number);

    // Round to d decimals in fixed notation and drop the point: the value in units of 10^-d.
    char fixed[400];
    const auto written = std::to_chars(fixed, fixed + sizeof fixed, number, std::chars_format::fixed, d);
    if (written.ec != std::errc()) return 0;
    std::string units;
    for (const char* p = fixed; p != written.ptr; ++p)
        if (*p != '.') units += *p;

    int result = 0;
    if (std::from_chars(units.data(), units.data() + units.size(), result).ec ==
        std::errc::result_out_of_range)
        result = units.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return result;
}

} // namespace goalvane
