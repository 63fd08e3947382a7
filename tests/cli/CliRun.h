#pragma once

// Runs the built gvane-cli as a child process and collects what it printed.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace goalvane::test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A gvane-cli started and not yet waited for; tag keeps the outputs of runs at once apart.
struct CliChild {
    pid_t pid = -1;
    std::string outFile;
    std::string errFile;
};

// Starts gvane-cli with args in directory dir.
inline CliChild startCli(const TempDir& dir, std::vector<std::string> args, const std::string& tag = {}) {
    CliChild child{-1, dir.file(".stdout" + tag), dir.file(".stderr" + tag)};
    args.insert(args.begin(), GVANE_CLI);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    child.pid = ::fork();
    if (child.pid == 0) {
        const int out = ::open(child.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(child.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::chdir(dir.path().c_str()) != 0) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// Waits for it to end and collects what it printed (exit code -1 when a signal ended it).
inline CliRun finishCli(const CliChild& child) {
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(child.outFile);
    run.err = readFile(child.errFile);
    std::remove(child.outFile.c_str());
    std::remove(child.errFile.c_str());
    return run;
}

// Runs gvane-cli with args in directory dir.
inline CliRun runCli(const TempDir& dir, std::vector<std::string> args) {
    return finishCli(startCli(dir, std::move(args)));
}

// The fixture of the tests that run gvane-cli in a fresh folder of their own.
class CliTest : public ::testing::Test {
protected:
    CliRun cli(std::vector<std::string> args) { return runCli(dir, std::move(args)); }

    TempDir dir;
};

} // namespace goalvane::test
