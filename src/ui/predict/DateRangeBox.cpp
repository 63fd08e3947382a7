#include "ui/predict/DateRangeBox.h"

#include "league/DataOps.h"
#include "league/StatisticCellText.h"
#include "ui/platform/AnsiText.h"
#include "ui/widgets/DatePicker.h"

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
    const auto picked = pickDate(db, owner, start ? from : to);
    if (!picked) return false;
    (start ? from : to) = *picked;
    return true;
}

} // namespace goalvane
