// interact: runs an interactor and a solution joined by two pipes (each one's
// standard output is the other's standard input), under time limits, for
// testing an interactive problem locally; both runs go through the project's
// runner. It prints how each ended and the verdict, one line each:
//
//   interactor: <the interactor's verdict line, from its standard error>
//   solution: <how the solution ended>
//   verdict: <OK, WA, PE, FAIL, TL or RE>
//
//   interact [--time <seconds>] [--wall <seconds>] <interactor> <input-file> <solution> [<argument>...]
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run.h"

namespace {

const char* const usage =
    "usage: interact [--time <seconds>] [--wall <seconds>] <interactor> <input-file> <solution> [<argument>...]\n"
    "  --time  CPU seconds of the solution (default 1)\n"
    "  --wall  wall-clock seconds of both runs (default 10)\n"
    "exit code: 0 OK, 1 WA, 2 PE, 3 FAIL, 4 TL, 5 RE; any other is the interactor's own (a partial grade)\n";

struct Options {
    double cpuSeconds = 1;
    double wallSeconds = 10;
    std::string interactor, input, solution;
    std::vector<std::string> solutionArgs;
};

bool positive(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value > 0 && value < 1e6;
}

bool parse(int argc, char* argv[], Options& o) {
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
        double* target = std::strcmp(argv[i], "--time") == 0 ? &o.cpuSeconds
                         : std::strcmp(argv[i], "--wall") == 0 ? &o.wallSeconds
                                                                : nullptr;
        if (!target || !positive(argv[i + 1], *target)) return false;
    }
    if (argc - i < 3) return false;
    o.interactor = argv[i];
    o.input = argv[i + 1];
    o.solution = argv[i + 2];
    o.solutionArgs.assign(argv + i + 3, argv + argc);
    return true;
}

std::string seconds(double s) {
    std::ostringstream text;
    text << s << " s";
    return text.str();
}

// How a run ended, in words; empty when it exited with 0.
std::string ending(const runner::Result& r, const runner::Limits& limits) {
    if (!r.started) return "could not be started: " + r.fault;
    if (r.cpuStopped) return "stopped at its CPU limit of " + seconds(limits.cpuSeconds);
    if (r.wallStopped) return "stopped by the wall-clock guard of " + seconds(limits.wallSeconds);
    if (r.signal) return "ended by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")";
    if (r.exitCode == 127) return "could not be executed (exit code 127)";
    return r.exitCode == 0 ? "" : "exited with " + std::to_string(r.exitCode);
}

std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options o;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!parse(argc, argv, o)) {
        std::fputs(usage, stderr);
        return 3;
    }
    char folder[] = "/tmp/velmora-interact-XXXXXX";
    int toSolution[2], toInteractor[2];
    if (!mkdtemp(folder) || pipe2(toSolution, O_CLOEXEC) != 0 || pipe2(toInteractor, O_CLOEXEC) != 0) {
        std::perror("interact");
        return 3;
    }
    std::string verdictFile = std::string(folder) + "/interactor.err";

    runner::Command interactor;
    interactor.program = o.interactor;
    interactor.args = {o.input};
    interactor.io.stdinFd = toInteractor[0];
    interactor.io.stdoutFd = toSolution[1];
    interactor.io.stderrFile = verdictFile;
    // A little longer than the solution's, so that an interactor left waiting
    // by an idle solution still meets the end of its input and says so.
    interactor.limits.wallSeconds = o.wallSeconds + 2;

    runner::Command solution;
    solution.program = o.solution;
    solution.args = o.solutionArgs;
    solution.io.stdinFd = toSolution[0];
    solution.io.stdoutFd = toInteractor[1];
    solution.io.inherit = true;  // its standard error is ours, for its own notes
    solution.limits.cpuSeconds = o.cpuSeconds;
    solution.limits.wallSeconds = o.wallSeconds;

    // Each run closes its two ends once it has started, so that either side
    // meets the end of its input when the other one is gone.
    runner::Result interactorEnd;
    std::thread other([&] { interactorEnd = runner::run(interactor); });
    runner::Result solutionEnd = runner::run(solution);
    other.join();

    std::string said = firstLine(verdictFile);
    std::remove(verdictFile.c_str());
    rmdir(folder);

    std::string interactorEnding = ending(interactorEnd, interactor.limits);
    bool verdictGiven = interactorEnd.started && !interactorEnd.cpuStopped && !interactorEnd.wallStopped &&
                        !interactorEnd.signal && interactorEnd.exitCode != 127 && !said.empty();
    std::printf("interactor: %s\n", verdictGiven ? said.c_str() : ("no verdict; " + interactorEnding).c_str());
    std::string solutionEnding = ending(solutionEnd, solution.limits);
    std::printf("solution: %s\n", solutionEnding.empty() ? "exited with 0" : solutionEnding.c_str());

    // The interactor's own failure first; then the solution's limits and run
    // time errors (a solution ended by a broken pipe wrote after the verdict);
    // else the interactor's verdict.
    const char* word;
    int code;
    if (!verdictGiven || interactorEnd.exitCode == 3) word = "FAIL", code = 3;
    else if (solutionEnd.cpuStopped || solutionEnd.wallStopped) word = "TL", code = 4;
    else if (!solutionEnd.started || (solutionEnd.signal && solutionEnd.signal != SIGPIPE) ||
             (!solutionEnd.signal && solutionEnd.exitCode != 0)) word = "RE", code = 5;
    else if (interactorEnd.exitCode == 0) word = "OK", code = 0;
    else if (interactorEnd.exitCode == 1) word = "WA", code = 1;
    else if (interactorEnd.exitCode == 2) word = "PE", code = 2;
    else word = "PC", code = interactorEnd.exitCode;
    std::printf("verdict: %s\n", word);
    return code;
}
