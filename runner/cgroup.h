// Control groups that measure and bound one sandboxed run as a whole: its
// CPU time (every process of it), its peak memory, the OOM kills, a memory
// and a process limit, and a way to end everything in it. They are made
// under the groups this process is in (as /proc/self/cgroup names them), in
// a folder of our own; v1 (the memory, pids and cpuacct controllers) and v2.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace runner {

class Cgroups {
public:
    // Finds the controllers and makes our folder; false with the reason.
    bool open(std::string& why);
    void close();  // removes our folder (the runs' groups are gone by then)

    struct Run {
        std::vector<std::string> dirs;  // v1: memory, pids, cpuacct; v2: one
        int version = 0;
        std::string memory() const { return dirs[0]; }
        std::string pids() const { return version == 1 ? dirs[1] : dirs[0]; }
        std::string cpu() const { return version == 1 ? dirs[2] : dirs[0]; }
    };
    // A fresh group with the limits; the files a process writes "0" into to enter it.
    bool make(Run& run, long long memoryBytes, int processes, std::vector<std::string>& procsFiles,
              std::string& why);

    static double cpuSeconds(const Run& run);
    static long long peakBytes(const Run& run);
    static long long oomKills(const Run& run);
    static void killAll(const Run& run);
    static void remove(const Run& run);  // kills what is left, retries while busy

    int version() const { return version_; }

private:
    int version_ = 0;
    std::vector<std::string> ours_;  // v1: memory, pids, cpuacct; v2: one
    std::atomic<long> next_{0};
};

}  // namespace runner
