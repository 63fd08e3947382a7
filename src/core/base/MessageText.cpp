#include "base/MessageText.h"

#include "base/StringTable.h"
#include "base/TextUtils.h"

namespace goalvane {

std::string messageCaption(int number) {
    const char* kind = number <= 999    ? "Information"
                       : number <= 1999 ? "Confirm"
                       : number <= 2999 ? "Warning"
                                        : "Error";
    return std::string(kind) + " (#" + std::to_string(number) + ")";
}

std::string messageText(int number, std::string_view arg1, std::string_view arg2) {
    std::string text(stringText(number));
    text = replaceAll(text, "$1$", arg1);
    return replaceAll(text, "$2$", arg2);
}

} // namespace goalvane
