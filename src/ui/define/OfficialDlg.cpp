/*
 * Gives MemberDlg the title and four check boxes, each tying a control id to the flag its click
 * flips in the caller's record.
 */
#include "ui/define/OfficialDlg.h"

namespace goalvane {

OfficialDlg::OfficialDlg(OfficialRecord& official, QWidget* owner)
    : MemberDlg(official, owner, QStringLiteral("Official Definition"),
                {{GlobalBox, OfficialGlobal, "Official Is GLOBAL"},
                 {RefereeBox, OfficialReferee, "Referee"},
                 {Linesman1Box, OfficialLinesman1, "Linesman #1"},
                 {Linesman2Box, OfficialLinesman2, "Linesman #2"}}) {
    setObjectName(QStringLiteral("OfficialDlg"));
}

} // namespace goalvane
