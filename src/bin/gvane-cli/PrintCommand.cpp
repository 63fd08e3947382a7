// gvane-cli print DATA.STK REPORT [ARG] --pdf FILE [options]: handed to gvane-cli-print, which
// draws with Qt Gui, so that the other commands start without it.

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "CliSupport.h"
#include "Command.h"
#include "PrintReports.h"
#include "app/AtomicFile.h"

namespace goalvane::cli {
namespace {

// gvane-cli-print beside gvane-cli (the build), else in the installed helper folder.
std::string printProgram() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = folder / "gvane-cli-print";
    if (std::filesystem::is_regular_file(beside, error)) return beside.string();
    // GOALVANE_LIBEXEC_FROM_BIN: the installed helper folder relative to the programs' folder.
    return (folder / GOALVANE_LIBEXEC_FROM_BIN / "gvane-cli-print").lexically_normal().string();
}

int run(const Arguments& arguments) {
    const std::string program = printProgram();
    std::vector<std::string> words = arguments.words();
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    return fail("cannot run " + program + ": " + systemReason(errno));
}

} // namespace

extern const Command printCommand{printSpec(), run};

} // namespace goalvane::cli
