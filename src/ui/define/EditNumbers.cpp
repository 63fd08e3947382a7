#include "ui/define/EditNumbers.h"

#include "base/NumberText.h"
#include "ui/platform/AnsiText.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace goalvane {

int editInteger(const QLineEdit* edit) {
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

int editTenths(const QLineEdit* edit, int maxChars) {
    return parseNumber(toAnsi(edit->text().left(maxChars)), 1);
}

QString tenthsText(int tenths) {
    return fromAnsi(numberText(tenths, 1, false));
}

std::int16_t toInt16(long long value) {
    // 40000 is held at 32767 and -40000 at -32768, where a bare cast would turn 40000 into -25536.
    return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                           std::numeric_limits<std::int16_t>::max()));
}

} // namespace goalvane
