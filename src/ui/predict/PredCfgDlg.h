#pragma once

// PredCfgDlg: the prediction configuration dialog, the factor editor of the prediction
// algorithms.

#include "league/SettingsBlock.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QRadioButton;

namespace goalvane {

class DataOps;
class PredCfgBar;

// "Prediction Configuration Dialog": the eight factors of one prediction algorithm, one bar each.
// It opens on algorithm 1, whichever is current; a radio writes the bars into the algorithm shown
// and shows another. "Clear" empties the algorithm at once; "Presets..." writes a named starting
// set into it once the user has picked one and confirmed. Nothing is recalculated here.
class PredCfgDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        FirstAlgorithm = 651, // 651..654: "1".."4"
        ReturnButton = 802,
        ClearButton = 843,
        HelpButton = 887,
        PresetsButton = 889,
    };

    PredCfgDlg(DataOps& db, QWidget* owner);

    // Centred over the owner, modal; 1 from "Return".
    int run();
    // The commands by control id.
    void command(int id) override;
    // Writes preset (an index of factorPresets()) into the algorithm shown and shows it.
    void applyPreset(int preset);

    int editedAlgorithm() const { return edited_; }
    PredCfgBar* bar(int slot) const { return bars_[slot]; }

private:
    void fillBars();
    void writeBars();
    void choosePreset();

    DataOps& db_;
    int edited_ = 0;
    std::array<PredCfgBar*, kPredictionFactors> bars_{};
    std::array<QRadioButton*, kPredictionAlgorithms> algorithms_{};
};

} // namespace goalvane
