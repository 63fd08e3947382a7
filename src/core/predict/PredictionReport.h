#pragma once

// The predictions of a date as a text report: one line per pools match of the current view
// order with its columns of the current perm, coupon number, status, teams, score, CALC value or
// pools points, and the prediction.

#include <string>

namespace goalvane {

class DataOps;
class PredictionState;

// cp1252 text; lines end in "\n" in Unix mode ("Enable Unix® Mode For Export?"), else in "\r\n".
// The copy flow (copyReport) converts "\n" text itself: give it the Unix-mode text. The value
// column is the CALC value of played matches with "Show prediction calculated value?", else their
// pools points; with everyCalc it is the CALC value of every match, played or not.
std::string predictionReport(DataOps& db, const PredictionState& state, bool unixMode, bool everyCalc = false);

} // namespace goalvane
