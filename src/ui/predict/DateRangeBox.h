#pragma once

#include "store/PackedDate.h"
#include "ui/platform/ControlId.h"

#include <QGroupBox>

#include <optional>

class QPushButton;

namespace goalvane {

class DataOps;

// The "Dates" box of the statistics and graph dialogs: a start and an end date button, whose
// clicks run the dialog's command by their ids.
class DateRangeBox : public QGroupBox {
public:
    template <typename Dialog>
    DateRangeBox(Dialog* dialog, int startId, int endId)
        : QGroupBox(QStringLiteral("Dates"), dialog), start_(commandButton(dialog, startId, QString(), this)),
          end_(commandButton(dialog, endId, QString(), this)) {
        layOut();
    }

    void showRange(PackedDate start, PackedDate end);

private:
    void layOut();

    QPushButton* start_;
    QPushButton* end_;
};

// The calendar, match days coloured, opened at the range's start (or end): a date picked takes
// that end's place; false when none was.
bool chooseRangeDate(DataOps& db, QWidget* owner, bool start, PackedDate& from, PackedDate& to);

} // namespace goalvane
