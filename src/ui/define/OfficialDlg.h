#pragma once

#include "league/Records.h"
#include "ui/define/MemberDlg.h"

namespace goalvane {

// "Official Definition": the name of a game official, whether the official is offered to every
// division of the league, and the duties (referee, first or second linesman) the official is
// offered for.
class OfficialDlg : public MemberDlg<OfficialRecord> {
    Q_OBJECT
public:
    // Box 401 + k flips flag bit k.
    enum { RefereeBox = 401, Linesman1Box = 402, Linesman2Box = 403, GlobalBox = 409 };

    OfficialDlg(OfficialRecord& official, QWidget* owner);
};

} // namespace goalvane
