// What one run needs between fork and exec, prepared beforehand so that the
// child makes only async-signal-safe calls (the caller may have threads).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "run.h"

namespace runner {

struct Launch {
    std::vector<std::string> words;   // argv
    std::vector<char*> argv;
    std::string cwd;
    int in = -1, out = -1, err = -1;  // the child's standard streams
    int inPipe = -1, outPipe = -1, errPipe = -1;  // this side of the pipes
    std::vector<int> passed;          // the child's descriptors 3, 4, … in order (not owned)
    std::vector<int> joinGroups;      // cgroup.procs files the child enters
    Limits limits;
    bool sandboxed = false;
    struct Box* box = nullptr;        // the sandbox's part of the run

    [[noreturn]] void startChild();
    void afterFork();                  // closes what only the child needed
    void killAll(pid_t pid);           // the run and everything it started
    double cpuSeconds() const;         // of the whole run so far (sandbox)
    void finish(const Command& command, Result& r);  // figures, then frees everything
    void release();                    // frees everything
};

// Fills the launch for the command; false with the reason when it cannot.
bool prepare(const Command& command, Launch& l, std::string& why);

}  // namespace runner
