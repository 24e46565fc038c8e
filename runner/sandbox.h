// Every run in a sandbox of its own: bubblewrap with every namespace unshared
// and its own PID namespace, a read-only system, and nothing else of this
// machine but the program, its run folder and the files it is given
// read-only; the run folder and the standard streams share one file system
// capped at the output limit, /tmp is capped too; a control group per run
// (cgroup.h) measures and bounds the whole tree. The helper velmora_sandbox
// (sandbox_helper.cpp) is process 1 inside and reports the program's end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cgroup.h"
#include "run.h"

namespace runner {

struct Launch;

class Sandbox {
public:
    // A sandbox whose helper is the program `helper`; null, with the reason in
    // `why`, where bubblewrap or the control groups cannot be used here.
    static std::unique_ptr<Sandbox> open(const std::string& helper, std::string& why);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Turns the launch of `command` into one inside a sandbox.
    bool prepare(const Command& command, Launch& l, std::string& why) const;

    // The path at which a read-only file named `name` is seen inside.
    static std::string readOnlyPath(const std::string& name);

private:
    Sandbox() = default;
    std::string bwrap_, helper_;
    std::vector<std::string> system_;  // the arguments that show the read-only system
    mutable Cgroups cgroups_;
};

// The sandbox's part of one run (held by the launch).
struct Box {
    Cgroups::Run group;
    int reportRead = -1, reportWrite = -1;
    int outside = -1;                  // the run folder
    std::vector<int> files;            // its files, copied in
};

void finishBox(Box& box, const Command& command, Result& r);
void releaseBox(Box*& box);

}  // namespace runner
