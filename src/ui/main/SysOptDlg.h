#pragma once

// SysOptDlg: the "Application Options" dialog of the program's options, colours and round times.

#include "league/SettingsBlock.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace goalvane {

class ColourButton;
class DataOps;
class SettingsFile;

// "Application Options": the twenty options, the weekday of the weekly position recalculation,
// the coupon size, the start times of the rounds, the fifteen colours and the user's name for the
// export header templates; "Config" opens the table configuration. Colours and the weekday are
// stored at once; the rest when "OK" is pressed. It ends with OK only when an option changed (the
// caller then recalculates), otherwise with the cancel result.
class SysOptDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        FirstOption = 401,  // 401..420: option bits 0..19
        WeeklyBox = 406,    // "Recalculate team positions every week?"
        FirstWeekday = 651, // 651..657: Monday..Sunday
        PoolsEdit = 113,
        FirstRoundStart = 151, // 151..158: rounds 0..7
        UserNameEdit = 160,    // "%UserName%" of export header templates
        ConfigButton = 809,
        OkButton = 1,
        HelpButton = 887,
    };
    static constexpr int kWeekdays = 7;

    // The colour button of colour id 1000..1014, and the colour id of a button id (0 if none).
    static int colourButtonId(int colourId);
    static int colourIdOfButton(int buttonId);

    SysOptDlg(DataOps& db, SettingsFile& settings, QWidget* owner);

    // 1 (OK) after "OK" with an option changed; 2 otherwise.
    int run();
    // The dialog's commands by control id.
    void command(int id);

    bool changed() const { return changed_; }

Q_SIGNALS:
    // A colour of the colour table was changed (and stored); windows showing it redraw.
    void colourChanged(int colourId);

protected:
    void reject() override;
    // A move of the dialog on screen takes the main window along; the centring as it opens does
    // not (the two differ in size, so it would shift the main window).

private:
    void pickColour(int buttonId);
    void openConfig();
    void save();

    DataOps& db_;
    SettingsFile& settings_;
    bool changed_ = false;

    std::array<QCheckBox*, kOptionCount> options_{};
    std::array<QRadioButton*, kWeekdays> weekdays_{};
    QLineEdit* pools_;
    std::array<QLineEdit*, kRoundCount> roundStarts_{};
    QLineEdit* userName_;
    std::array<ColourButton*, kColourCount> colours_{}; // by colour id - 1000
};

} // namespace goalvane
