// gvane-cli print DATA.STK REPORT [ARG] --pdf FILE [options]: handed to gvane-cli-print, which
// draws with Qt Gui, so that the other commands start without it.

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "CliSupport.h"
#include "Command.h"
#include "PrintReports.h"
#include "base/AtomicFile.h"

namespace goalvane::cli {
namespace {

// Where the helper is looked for: beside gvane-cli (the build), then in the installed helper
// folder.
struct PrintProgram {
    std::string beside;
    std::string installed;
};

PrintProgram printProgram() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // GOALVANE_LIBEXEC_FROM_BIN: the installed helper folder relative to the programs' folder.
    return {(folder / "gvane-cli-print").string(),
            (folder / GOALVANE_LIBEXEC_FROM_BIN / "gvane-cli-print").lexically_normal().string()};
}

int run(const Arguments& arguments) {
    const PrintProgram places = printProgram();
    std::error_code error;
    const std::string program =
        std::filesystem::is_regular_file(places.beside, error) ? places.beside : places.installed;
    std::vector<std::string> words = arguments.words();
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    const std::string reason = systemReason(errno);
    return fail("cannot run " + program + ": " + reason + "; print draws its reports with gvane-cli-print, "
                "which comes with the Goalvane package and is looked for beside gvane-cli (" + places.beside +
                ") and in " + places.installed);
}

} // namespace

extern const Command printCommand{printSpec(), run};

} // namespace goalvane::cli
