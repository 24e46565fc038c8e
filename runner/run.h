// The one way this project starts a program and waits for it: verify_package,
// the test harness, the robustness tests and the benchmarks all run their
// programs through runner::run. A run gets a working folder, standard streams
// from and to files (or pipes that the runner feeds and drains), limits of
// CPU time, wall time, address space and file size, and optionally a sandbox
// (sandbox.h) that confines it and measures it through a cgroup.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace runner {

class Sandbox;

struct Limits {
    double cpuSeconds = 0;        // 0: none; otherwise stopped once it has used more
    double wallSeconds = 0;       // 0: none; a guard against a run that waits
    long long addressBytes = 0;   // RLIMIT_AS; 0: none
    long long fileBytes = 0;      // RLIMIT_FSIZE, the largest file it may write; 0: none
    // Enforced only in a sandbox:
    long long memoryBytes = 0;    // the cgroup's memory limit (the whole tree, its /tmp included); 0: none
    long long outputBytes = 0;    // its folder, standard output and error together; 0: 64 MiB
    int processes = 0;            // processes and threads at a time; 0: 64
};

struct Streams {
    std::string stdinFile;        // empty: /dev/null, or the pipe below
    std::string stdoutFile;       // empty: /dev/null (or the pipe below)
    std::string stderrFile;       // empty: /dev/null (or the pipe below)
    bool feedInput = false;       // standard input is a pipe fed with `input`, then closed
    std::string input;
    bool capture = false;         // standard output and error go to Result::out and Result::err
    bool terminal = false;        // standard output is a terminal (output processing off, so the
                                  // bytes arrive as written) and goes to Result::out
    bool inherit = false;         // the run shares this process's standard streams (the above unused)
    // Descriptors that standard input or output are, for runs joined by pipes
    // (interact/); the run takes them over and closes them once it has started.
    int stdinFd = -1;             // -1: as above
    int stdoutFd = -1;            // -1: as above
};

struct Command {
    std::string program;          // a path, or a name looked up in PATH; it is the run's argv[0]
    std::vector<std::string> args;
    std::string dir;              // the working folder, which must exist; empty: this process's own
    Streams io;
    Limits limits;
    const Sandbox* sandbox = nullptr;  // null: a plain run, confined by the limits only
    // Files the run may read but never change: {path here, name in its working
    // folder}. A plain run reads them where they are, so the arguments name
    // them through `visible`.
    std::vector<std::pair<std::string, std::string>> readOnly;
    // The path by which the run sees one of the files of `readOnly`.
    std::string visible(const std::string& path) const;
};

struct Result {
    bool started = false;         // false: not started at all (see `fault`)
    int exitCode = -1;            // exit code, or -1 when a signal ended it
    int signal = 0;               // the ending signal, or 0
    bool cpuStopped = false;      // stopped because it used up its CPU time
    bool wallStopped = false;     // stopped by the wall-clock guard
    bool memoryStopped = false;   // sandbox: the cgroup's OOM killer ended a process of it
    bool outputStopped = false;   // its writable space or a file reached its cap
    bool interrupted = false;     // stopped by stopAll()
    long long cpuMs = 0;          // user + system CPU time (the whole tree in a sandbox)
    long long peakKiB = 0;        // peak memory: resident set, or the cgroup's peak in a sandbox
    double wallSeconds = 0;
    bool sandboxed = false;
    std::string out, err;         // with Streams::capture
    std::string fault;            // why it could not be started or measured
};

// Runs the command to its end. Never throws; a program that cannot be
// executed ends with exit code 127.
Result run(const Command& command);

// Stops every run that is going on now (for a process that is being
// interrupted); the runs end as stopped by their wall-clock guard.
void stopAll();

}  // namespace runner
