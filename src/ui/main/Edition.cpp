#include "ui/main/Edition.h"

#include "exchange/HeaderTemplate.h"

namespace goalvane {

std::string versionNumber(const Edition& edition) {
    return std::string(programVersionText()) + "." + std::to_string(edition.build);
}

} // namespace goalvane
