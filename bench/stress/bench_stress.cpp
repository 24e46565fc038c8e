// Stress throughput: how many random small tests a second verify_package
// --stress makes, validates, answers and judges with every solution, beside
// a baseline run in the same session with the jury's program alone (the cost
// of making, validating and answering a test); and the cost of a shrink: the
// candidates tried (each one a jury run, a solution run and a checker run)
// per shrunk test, solution by solution. Figures only, never a verdict.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "run.h"

namespace {

struct StressRun {
    double seconds = -1;
    nlohmann::json report;
};

StressRun stress(int tests, int jobs, const std::string& solutions, const std::string& dir) {
    const std::string json = dir + "/report.json";
    runner::Command c;
    c.program = std::string(VELMORA_BIN_DIR) + "/verify_package";
    c.args = {"--stress", std::to_string(tests), "--seed", "1", "--jobs", std::to_string(jobs), "--json", json,
              "--html", dir + "/report.html"};
    if (!solutions.empty()) c.args.insert(c.args.end(), {"--solutions", solutions});
    c.dir = dir;
    c.io.stdoutFile = dir + "/out.txt";
    c.io.stderrFile = dir + "/err.txt";
    runner::Result r = runner::run(c);
    StressRun s;
    std::ifstream in(json);
    if (!r.started || !in) return s;
    s.seconds = r.wallSeconds;
    in >> s.report;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    int tests = argc > 1 ? std::atoi(argv[1]) : 200;
    int jobs = argc > 2 ? std::atoi(argv[2]) : 4;
    if (tests < 1 || jobs < 1) {
        std::fprintf(stderr, "usage: bench_stress [tests] [jobs]\n");
        return 2;
    }
    char dirTemplate[] = "/tmp/velmora-bench-stress-XXXXXX";
    if (!mkdtemp(dirTemplate)) return 2;
    const std::string dir = dirTemplate;

    StressRun base = stress(tests, jobs, "velmora_qd", dir);
    StressRun all = stress(tests, jobs, "", dir);
    std::system(("rm -rf '" + dir + "'").c_str());
    if (base.seconds < 0 || all.seconds < 0) {
        std::fprintf(stderr, "bench_stress: verify_package --stress gave no report\n");
        return 1;
    }
    size_t solutions = all.report["stress"]["solutions"].size();
    std::printf("stress, %d tests (seed 1, the default sizes), %d jobs\n\n", tests, jobs);
    std::printf("  %-34s %9s %12s %16s\n", "", "seconds", "tests/s", "solution runs/s");
    std::printf("  %-34s %9.2f %12.1f %16.1f\n", "baseline: the jury's program alone", base.seconds, tests / base.seconds,
                tests / base.seconds);
    std::printf("  %-34s %9.2f %12.1f %16.1f\n", ("every solution (" + std::to_string(solutions) + ")").c_str(),
                all.seconds, tests / all.seconds, tests * double(solutions) / all.seconds);
    std::printf("  ratio of time, every solution to baseline: %.2f\n\n", all.seconds / base.seconds);

    std::printf("  %-28s %8s %12s %8s %10s\n", "shrunk", "verdict", "first test", "runs", "minimal m");
    int shrinks = 0, runs = 0;
    for (const auto& s : all.report["stress"]["solutions"]) {
        if (s["minimal"].is_null()) continue;
        ++shrinks;
        runs += s["runs"].get<int>();
        std::printf("  %-28s %8s %12d %8d %10zu\n", s["name"].get<std::string>().c_str(),
                    s["verdict"].get<std::string>().c_str(), s["first_test"].get<int>(), s["runs"].get<int>(),
                    s["minimal"]["cells"].size());
    }
    if (shrinks) std::printf("  runs per shrunk test: %.1f over %d shrinks\n", double(runs) / shrinks, shrinks);
    return 0;
}
