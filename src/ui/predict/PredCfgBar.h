#pragma once

// PredCfgBar: one factor's row of the factor editor (its season, kind and two scroll bars).

#include "league/SettingsBlock.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace goalvane {

// One prediction factor in the factor editor: the season it reads, its kind and the two scroll
// bars Mul and Off (-999..999; line steps of 1, page steps of 50; dragging the thumb changes
// nothing).
class PredCfgBar : public QWidget {
    Q_OBJECT
public:
    enum Control {
        ThisSeason = 651,
        LastSeason = 652,
        KindList = 105,
        MulBar = 803,
        MulText = 103,
        OffBar = 804,
        OffText = 104,
    };

    // placement carries the bar's place (barX, barY, in the parent's pixels) and its id (barId,
    // the slot); the bar moves there and takes the id as its control id.
    PredCfgBar(const PredictionFactor& placement, QWidget* parent);

    // Shows factor: season, kind (an empty entry, then the eight kinds), Mul and Off.
    void fill(const PredictionFactor& factor);
    // The factor as shown; its placement fields are 0, as the database keeps them.
    PredictionFactor read() const;

    QScrollBar* mulBar() const { return mul_; }
    QScrollBar* offBar() const { return off_; }

private:
    QScrollBar* scrollBar(int id, QLabel* text);

    QRadioButton* thisSeason_ = nullptr;
    QRadioButton* lastSeason_ = nullptr;
    QComboBox* kind_ = nullptr;
    QScrollBar* mul_ = nullptr;
    QScrollBar* off_ = nullptr;
    QLabel* mulText_ = nullptr;
    QLabel* offText_ = nullptr;
};

} // namespace goalvane
