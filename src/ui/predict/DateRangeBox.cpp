#include "ui/predict/DateRangeBox.h"

#include "league/StatisticCellText.h"
#include "league/DataOps.h"
#include "ui/main/CalendarDlg.h"
#include "ui/platform/AnsiText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace goalvane {

void DateRangeBox::layOut() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Start Date"), this), 0, 0);
    layout->addWidget(start_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("End Date"), this), 1, 0);
    layout->addWidget(end_, 1, 1);
}

void DateRangeBox::showRange(PackedDate start, PackedDate end) {
    start_->setText(fromAnsi(LongDateText(start)));
    end_->setText(fromAnsi(LongDateText(end)));
}

bool chooseRangeDate(DataOps& db, QWidget* owner, bool start, PackedDate& from, PackedDate& to) {
    CalendarDlg calendar(db, owner);
    calendar.setDateColours([&db](PackedDate day) { return db.matchDayColour(day); });
    if (calendar.run(start ? from : to) != 1) return false;
    (start ? from : to) = calendar.selectedDate();
    return true;
}

} // namespace goalvane
