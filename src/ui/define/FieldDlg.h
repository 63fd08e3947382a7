#pragma once

// FieldDlg: the "Field Definition" dialog of a field, that is a pitch or venue.

#include "league/Records.h"
#include "ui/define/MemberDlg.h"

namespace goalvane {

// "Field Definition": the name of a field (pitch, venue) and whether it is offered to every
// division of the league.
class FieldDlg : public MemberDlg<FieldRecord> {
    Q_OBJECT
public:
    enum { GlobalBox = 401 };

    FieldDlg(FieldRecord& field, QWidget* owner);
};

} // namespace goalvane
