#include "ui/platform/AnsiText.h"

#include "base/Cp1252.h"

namespace goalvane {

QString fromAnsi(std::string_view cp1252) {
    return QString::fromStdU16String(cp1252ToUtf16(cp1252));
}

std::string toAnsi(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

bool fitsAnsi(const QString& text) {
    return fromAnsi(toAnsi(text)) == text;
}

} // namespace goalvane
