// Runs one program the way a judge does: in a given working folder, standard
// streams to and from files, under a CPU-time limit, with an address-space
// safety net and a wall-clock guard; reports how it ended, its CPU time and
// its peak resident memory.
#pragma once

#include <string>
#include <vector>

namespace verify {

struct Limits {
    double cpuSeconds = 0;        // 0: no CPU limit; otherwise the run is stopped once it has used more
    double wallSeconds = 60;      // guard against a run that waits instead of computing
    long long addressBytes = 0;   // 0: no address-space limit (safety net only)
    long long fileBytes = 1LL << 28;  // largest file the run may write
};

struct ProcessResult {
    bool started = false;         // false: the program could not be started at all
    int exitCode = -1;            // exit code, or -1 when a signal ended the run
    int signal = 0;               // the ending signal, or 0
    bool cpuStopped = false;      // stopped because it used up its CPU time
    bool wallStopped = false;     // stopped by the wall-clock guard
    long long cpuMs = 0;          // user + system CPU time
    long long peakKiB = 0;        // maximum resident set
};

struct Redirect {
    std::string stdinFile;        // empty: /dev/null
    std::string stdoutFile;       // empty: /dev/null
    std::string stderrFile;       // empty: /dev/null
};

// Runs `program` with `args` in `dir` (which must exist). Never throws for a
// failing program; a program that cannot be executed ends with exit code 127.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& dir, const Redirect& io, const Limits& limits);

}  // namespace verify
