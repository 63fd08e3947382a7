#include "reports/CrossTableNames.h"

#include "print/PrtDlg.h"

namespace goalvane {

namespace {
constexpr std::int32_t kRowNameEnd = 150;
}

void printRowName(PrtDlg& engine, std::string_view name, std::int32_t y, std::int32_t size) {
    engine.fittedText(name, kRowNameEnd, y, size, TextAlign::Right, false, engine.pixelsAcross(kRowNameEnd));
}

void printColumnHead(PrtDlg& engine, std::string_view name, std::int32_t x, std::int32_t y, std::int32_t size,
                     std::int32_t roomTop) {
    // At 45 degrees a text climbs by its length over the square root of 2.
    const std::int32_t room = std::int32_t(engine.pixelsDown(y - roomTop) * 1.41421356);
    engine.fittedText(name, x, y, size, TextAlign::Right, false, room);
}

} // namespace goalvane
