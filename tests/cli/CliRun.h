#pragma once

// Runs the built gvane-cli as a child process and collects what it printed.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/exchange/TestLeague.h"

namespace goalvane::test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs gvane-cli with args in directory dir.
inline CliRun runCli(const TempDir& dir, std::vector<std::string> args) {
    const std::string outFile = dir.file(".stdout");
    const std::string errFile = dir.file(".stderr");
    args.insert(args.begin(), GVANE_CLI);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::chdir(dir.path().c_str()) != 0) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outFile);
    run.err = readFile(errFile);
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return run;
}

} // namespace goalvane::test
