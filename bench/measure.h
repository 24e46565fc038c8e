// Measures whole program runs for the benchmarks: median wall time over
// several runs, peak resident memory, and the instruction count of one run
// under callgrind (steady on a busy machine). Figures are printed, never
// judged: the machines are shared and noisy.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run.h"

namespace bench {

struct Figures {
    double medianSeconds = 0;
    long peakKiB = 0;
    long long instructions = -1;  // -1 when callgrind is not available
};

// Runs argv in dir with stdinPath on standard input (or /dev/null) and
// standard output and error discarded (or into errPath). Returns the wall time.
inline std::string peakRunner() { return std::string(VELMORA_BIN_DIR) + "/bench_peak_runner"; }

inline double runOnce(const std::vector<std::string>& argvIn, const std::string& dir, const std::string& stdinPath,
                      long* peakKiB, std::string errPath = "/dev/null") {
    std::vector<std::string> argv = argvIn;
    char peakLog[] = "/tmp/velmora-peak-XXXXXX";
    if (peakKiB) {
        int fd = mkstemp(peakLog);
        if (fd >= 0) close(fd);
        argv.insert(argv.begin(), peakRunner());
        errPath = peakLog;
    }
    runner::Command c;
    c.program = argv[0];
    c.args.assign(argv.begin() + 1, argv.end());
    c.dir = dir;
    c.io.stdinFile = stdinPath;
    c.io.stderrFile = errPath;
    runner::Result r = runner::run(c);
    if (!r.started) return -1;
    double seconds = r.wallSeconds;
    if (peakKiB) {
        std::ifstream log(peakLog);
        std::string line;
        while (std::getline(log, line))
            if (line.rfind("peak-kib ", 0) == 0) *peakKiB = std::atol(line.c_str() + 9);
        unlink(peakLog);
    }
    return seconds;
}

inline bool haveValgrind() { return std::system("valgrind --version >/dev/null 2>&1") == 0; }

// Instructions of one run, counted by callgrind.
inline long long countInstructions(const std::vector<std::string>& argv, const std::string& dir,
                                   const std::string& stdinPath) {
    if (!haveValgrind()) return -1;
    char logName[] = "/tmp/velmora-callgrind-XXXXXX";
    int fd = mkstemp(logName);
    if (fd < 0) return -1;
    close(fd);
    std::vector<std::string> full = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    full.insert(full.end(), argv.begin(), argv.end());
    runOnce(full, dir, stdinPath, nullptr, logName);
    std::ifstream log(logName);
    std::string line;
    long long count = -1;
    while (std::getline(log, line)) {
        auto at = line.find("Collected :");
        if (at != std::string::npos) count = std::atoll(line.c_str() + at + 11);
    }
    unlink(logName);
    return count;
}

inline Figures measure(const std::vector<std::string>& argv, const std::string& dir, const std::string& stdinPath,
                       int runs) {
    Figures f;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        long peak = 0;
        times.push_back(runOnce(argv, dir, stdinPath, &peak));
        f.peakKiB = std::max(f.peakKiB, peak);
    }
    std::sort(times.begin(), times.end());
    f.medianSeconds = times[times.size() / 2];
    f.instructions = countInstructions(argv, dir, stdinPath);
    return f;
}

inline void printRow(const std::string& label, const Figures& f, long long perUnit) {
    std::printf("  %-12s median %8.2f ms   peak %7.1f MiB", label.c_str(), f.medianSeconds * 1000, f.peakKiB / 1024.0);
    if (f.instructions >= 0)
        std::printf("   instructions %12lld (%.0f per cell)", f.instructions,
                    perUnit > 0 ? static_cast<double>(f.instructions) / perUnit : 0.0);
    std::printf("\n");
}

inline void printRatios(const Figures& program, const Figures& baseline, const char* label = "ratio") {
    std::printf("  %-12s time %.2fx   peak %.2fx", label, program.medianSeconds / baseline.medianSeconds,
                static_cast<double>(program.peakKiB) / baseline.peakKiB);
    if (program.instructions > 0 && baseline.instructions > 0)
        std::printf("   instructions %.2fx", static_cast<double>(program.instructions) / baseline.instructions);
    std::printf("\n");
}

}  // namespace bench
