#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// Decimals used when a caller asks for the default (-1): the Windows "intl" iCurrDigits default.
inline constexpr int kDefaultDecimals = 2;

// The decimal digits of value, "-" in front when negative, "," between groups of three when
// grouping is set.
std::string digits(long long value, bool grouping);

// A fixed-point number text: value counts units of 10^-decimals ("15" with one decimal is "1.5").
// Decimals below 0 take the default; the count is limited to 0..4.
std::string numberText(int value, int decimals, bool grouping);

// "-" for 0, else numberText.
std::string numberOrDash(int value, int decimals, bool grouping);

// The inverse of numberText: "1.5" with one decimal is 15, "1,000" with none is 1000; the number
// is rounded to the decimals. Text that is no number reads as 0.
int parseNumber(std::string_view text, int decimals);

} // namespace goalvane
