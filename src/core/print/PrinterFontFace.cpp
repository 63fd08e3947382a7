#include "print/PrinterFontFace.h"

#include "base/SettingsFile.h"

namespace goalvane {

std::string printerFontFace(SettingsFile& settings) {
    std::string face = settings.readString("Printer", "Font", "Arial").substr(0, 29);
    settings.writeString("Printer", "Font", face);
    return face;
}

} // namespace goalvane
