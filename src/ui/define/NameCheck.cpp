#include "ui/define/NameCheck.h"

#include <QLineEdit>

#include "league/NameRules.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/MessageBox.h"

namespace goalvane {

namespace {
constexpr int kNameRefused = 3019;
}

bool nameFitForExchange(QLineEdit* edit) {
    const std::optional<std::string> fault = nameFault(toAnsi(edit->text()));
    if (!fault) return true;
    messageBox(edit->window(), kNameRefused, StyleStopOk, *fault);
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace goalvane
