#include "exchange/HeaderTemplate.h"

#include <cstdio>

#include "base/Cp1252.h"
#include "base/FileChecks.h"
#include "base/PathPieces.h"
#include "base/TextUtils.h"
#include "exchange/TextLineReader.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr std::size_t kTemplateLineLength = 119;

} // namespace

std::string_view programVersionText() {
    return GOALVANE_VERSION_TEXT;
}

std::string expandHeaderLine(std::string_view line, const HeaderValues& values) {
    // The exchange file is cp1252 text; the data file's name is a path.
    const std::string fileName = utf8ToCp1252(baseNameOf(values.dataFile) + extensionOf(values.dataFile));
    std::string out = replaceAll(line, "%FileName%", fileName);
    out = replaceAll(out, "%Separator%", std::to_string(static_cast<unsigned char>(values.separator)));
    out = replaceAll(out, "%Version%", values.version);
    out = replaceAll(out, "%Date%", DateClass::longText(values.today));
    out = replaceAll(out, "%Start%", DateClass::longText(values.start));
    out = replaceAll(out, "%End%", DateClass::longText(values.end));
    return replaceAll(out, "%UserName%", values.userName);
}

bool readHeaderTemplate(const std::string& path, const HeaderValues& values, bool binary, std::string& out) {
    // Only a regular file: a FIFO would block the export and a device never end it.
    std::FILE* file = isRegularFile(path) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!file) return false;
    TextLineReader reader(file, kTemplateLineLength, binary);
    for (std::string line; reader.next(line);) out += expandHeaderLine(line, values);
    std::fclose(file);
    return true;
}

} // namespace goalvane
