#include "ui/widgets/DatePicker.h"

#include "league/DataOps.h"
#include "ui/widgets/CalendarDlg.h"

namespace goalvane {

std::optional<PackedDate> pickDate(DataOps& db, QWidget* owner, PackedDate date) {
    CalendarDlg calendar(db, owner);
    calendar.setDateColours([&db](PackedDate day) { return db.matchDayColour(day); });
    if (calendar.run(date) != 1) return std::nullopt;
    return calendar.selectedDate();
}

} // namespace goalvane
