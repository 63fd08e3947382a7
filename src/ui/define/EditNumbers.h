#pragma once

#include <QString>

#include <cstdint>

class QLineEdit;

namespace goalvane {

// Numbers typed into the edits of the definition and options dialogs. Text that is no number
// reads as 0.

// A whole number, optionally signed.
int editInteger(const QLineEdit* edit);
// Tenths typed with one decimal ("1.5" is 15), reading at most the first maxChars characters.
int editTenths(const QLineEdit* edit, int maxChars = 9);
// Tenths shown with one decimal and no grouping (15 shows 1.5).
QString tenthsText(int tenths);

// A value for a 16-bit record field, held at the field's limits rather than wrapped round.
std::int16_t toInt16(long long value);

} // namespace goalvane
