#pragma once

class QLineEdit;

namespace goalvane {

// Whether the name typed in edit may be kept (league, division, team, field, official). One that
// exchange files cannot carry (a control character, a double quote, the separator) is refused
// with the reason (message 3019) and left selected for retyping.
bool nameFitForExchange(QLineEdit* edit);

} // namespace goalvane
