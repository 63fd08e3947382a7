#include "paint/ProgramLocale.h"

#include <QLocale>

#include <clocale>

namespace goalvane {

void useProgramLocale() {
    std::setlocale(LC_NUMERIC, "C");  // printf's decimal point
    std::setlocale(LC_MESSAGES, "C"); // strerror's reasons, in the program's language
    std::setlocale(LC_TIME, "C");
    QLocale::setDefault(QLocale::c()); // the widgets' numbers
}

} // namespace goalvane
