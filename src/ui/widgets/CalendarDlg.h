#pragma once

// CalendarDlg: the month calendar dialog in which the user picks a date, its days marked in the
// caller's colours.

#include "store/PackedDate.h"
#include "ui/widgets/CommandDialog.h"

#include <array>
#include <functional>

namespace goalvane {

class DataOps;

// The six weeks of day cells that show the month of a date, Monday first: the first cell is the
// Monday on or before the 1st; a cell is in the month from the 1st up to the next month's 1st.
struct CalendarMonth {
    std::array<PackedDate, 42> dates{};
    std::array<bool, 42> inMonth{};
};
CalendarMonth calendarMonth(PackedDate date);

// The calendar's month and year steps; each lands on the 1st of a month. A step back that would
// leave the calendar's first year keeps the date.
enum class CalendarStep { NextMonth, PreviousMonth, NextYear, PreviousYear };
PackedDate calendarStep(PackedDate date, CalendarStep step);

// The month calendar with which the user picks a date. Days are marked in the colour (a colour id)
// that the caller's date colour function gives them, usually the match-day state; the round
// radios change the database's current round.
class CalendarDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        FirstRoundRadio = 651, // 651..658: rounds 0..7
        FirstDayCell = 701,    // 701..742: the 42 day cells
        LegendPoolsComplete = 109,
        LegendPoolsIncomplete = 110,
        LegendComplete = 111,
        LegendIncomplete = 112,
        PreviousYear = 836,
        PreviousMonth = 834,
        Today = 842,
        HelpButton = 887,
        CancelButton = 808,
        NextMonth = 828,
        NextYear = 830,
    };
    static constexpr int kCells = 42;
    static constexpr int kRounds = 8;
    using DateColours = std::function<int(PackedDate)>;

    CalendarDlg(DataOps& db, QWidget* owner);

    void setDateColours(DateColours colours) { dateColours_ = std::move(colours); }

    // Opens the calendar at date; without one (0), at the league's latest match day, or today when
    // it has none. 1 when a day was picked, 2 when cancelled.
    int run(PackedDate date);
    PackedDate selectedDate() const { return selected_; }

    // What run() does before the dialog is shown: centre it, set up the round radios, show the
    // month of date.
    void initialise(PackedDate date);
    // The dialog's commands by control id.
    void command(int id) override;
    // Moves the selected date by days (the month shown follows) and the focus to its cell.
    void moveSelectedDate(int days);

    const CalendarMonth& month() const { return month_; }
    // Paints day cell 0..41 (the cell widgets call it).
    void drawDayCell(QPainter& painter, int cell, const QRect& rect, bool pressed) const;
    void drawLegendSwatch(QPainter& painter, int colourId, const QRect& rect) const;
    // What day cell 0..41 says to a screen reader: "Saturday 16 November 2024, pools coupon,
    // results complete"; empty for a cell without a date.
    QString dayCellName(int cell) const;

private:
    void setSelected(PackedDate date);
    void showMonth();
    void focusSelectedDay();

    DataOps& db_;
    DateColours dateColours_;
    PackedDate selected_ = 0;
    CalendarMonth month_;
    bool showingMonth_ = false;
    std::array<QWidget*, kCells> cells_{};
    std::array<QWidget*, kRounds> rounds_{};
};

} // namespace goalvane
