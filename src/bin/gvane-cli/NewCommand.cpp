// gvane-cli new DATA.STK

#include <filesystem>

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {kWaitOption};

constexpr CommandSpec kSpec{
    "new",
    "DATA.STK",
    "create a new empty database",
    "Creates a new, empty database and saves it to DATA.STK. An existing file is never replaced.",
    kOptions};

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    DataFileChange file(path); // so that two of these cannot both find the name free
    if (const int status = file.lock(arguments)) return status;
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        return fail(path + " already exists; it was left as it is");
    DataOps data;
    return data.save(path, true) ? 0 : fail(cannotWrite(data, path));
}

} // namespace

extern const Command newCommand{kSpec, run};

} // namespace goalvane::cli
