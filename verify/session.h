// One verification of the package: make the tests, validate them, make the
// jury's answers, run and judge every chosen solution on every chosen test,
// score each solution, and check the outcomes against the expectations.
#pragma once

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "expectations.h"
#include "groups.h"
#include "progress.h"
#include "report.h"
#include "sandbox.h"

namespace verify {

// A stress run: `count` random small tests, test k made from the seed and k alone.
struct StressOptions {
    int count = 0;
    unsigned long long seed = 1;
    int maxN = 8, maxM = 24;
    std::string outDir;                     // where the shrunk tests go (build/stress)
};

struct Config {
    std::string binDir;                     // the built programs
    std::string planDir;                    // plan.txt, sha256sums and the committed tests
    std::vector<std::string> solutions;     // program names in binDir, in column order
    std::string jury = "velmora_qd";        // makes the jury's answers
    std::vector<std::string> alsoCorrect;   // further correct solutions whose answers the checker must accept
    std::vector<std::pair<int, int>> tests; // chosen tests; empty: all
    GroupTable groups;                      // the plan's group table, read and sound
    RunLimits limits;
    int jobs = 1;
    bool keep = false;                      // keep the work folder with every run's folder
    const runner::Sandbox* sandbox = nullptr;  // null: every run without one
    std::string sandboxState;               // "in a sandbox", or why not
    std::string cacheDir;                   // the outcome cache (cache.h); empty: none
    bool useCache = true;                   // false: run everything, and keep nothing
    StressOptions stress;                   // count 0: verify the plan
    std::vector<std::string> unbuilt;       // expected solutions that the build lacks
};

// The signal that interrupts the verification, set by its handler: the runs
// are stopped (runner::stopAll), no more are started.
extern volatile std::sig_atomic_t interruptedBy;

// The cores this process may run on.
int availableCores();

Report verifyPackage(const Config& config, const Expectations& expectations, Progress& progress);

}  // namespace verify
