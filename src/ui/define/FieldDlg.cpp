/*
 * Gives MemberDlg the title and one check box, which flips FieldGlobal in the caller's record.
 */
#include "ui/define/FieldDlg.h"

namespace goalvane {

FieldDlg::FieldDlg(FieldRecord& field, QWidget* owner)
    : MemberDlg(field, owner, QStringLiteral("Field Definition"),
                {{GlobalBox, FieldGlobal, "Field Is GLOBAL"}}) {
    setObjectName(QStringLiteral("FieldDlg"));
}

} // namespace goalvane
