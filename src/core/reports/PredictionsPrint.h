#pragma once

#include <memory>

#include "print/PrintJob.h"

namespace goalvane {

class DataOps;
class PredictionState;

// The printed predictions "Predictions": one row per pools match of the state's current view
// order (58 a page) with its coupon number, status, teams, score, the CALC value of the current
// algorithm or the pools points of the result, the actual result, the prediction and the marks
// of the current perm; the rows predicted as draws on a light-grey band. The report draws from
// the state whenever it runs: the state must outlive it (or be shared with it). With lastMeeting,
// each row shows the two teams' last meeting in every season of the league kept in the file, at
// the end of the away team's column.
PrintReport predictionsPrint(DataOps& data, const PredictionState& state, bool lastMeeting = false);
PrintReport predictionsPrint(DataOps& data, std::shared_ptr<const PredictionState> state, bool lastMeeting = false);

} // namespace goalvane
