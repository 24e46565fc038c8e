// Everything one verification found, as the table, the JSON file and the
// HTML page show it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bounds.h"
#include "invalid_inputs.h"
#include "expectations.h"
#include "groups.h"
#include "plan.h"
#include "shrink.h"
#include "verdict.h"

namespace verify {

struct TestInfo {
    int number = 0;
    PlanTest plan;
    bool selected = false;        // chosen for this verification
    bool made = false;            // its bytes exist
    std::string sha256;
    bool checksumOk = false;
    bool accepted = false;        // by the validator
    std::string validatorVerdict; // the validator's line when it rejected the test
    TestShape shape;
    std::string picture;          // the test drawn as SVG, coloured by the jury's letters
};

struct RunInfo {
    Verdict verdict;
    long long cpuMs = 0;
    long long peakKiB = 0;
    int exitCode = -1;
    int signal = 0;
    std::string report;           // the run-time error report line, if any
    std::string checker;          // the checker's verdict line, if it was asked
    std::string note;             // how the run was stopped, and the like

    // The table's cell: the verdict and the CPU time in seconds, "RE 201 0.02".
    std::string cell() const;
    // What the run used: "12 ms CPU, 21.9 MiB".
    std::string used() const;
    // What was said about it: the run-time error report, the checker's line
    // and how it was stopped, those that there are, joined by "; ".
    std::string message() const;
};

struct SolutionInfo {
    std::string name;
    std::map<int, RunInfo> runs;  // by test number, the selected tests only
    bool scored = false;
    int score = 0;
    std::string scorerInput;      // what the scorer was given
};

// One solution under stress: how often random small tests broke it, and the
// first of them shrunk to a minimal test.
struct StressSolution {
    std::string name;
    bool correct = false;         // expected to pass everything
    int failed = 0;               // stress tests it failed
    int first = 0;                // the number of its first failing test; 0: none
    std::string firstSource;      // that test's gen arguments
    std::string verdict;          // its verdict there, kept while shrinking
    SmallTest shrunk;             // the minimal test
    int runs = 0;                 // candidates tried while shrinking
    std::string checker;          // the checker's line on the minimal test
    std::string report;           // the run-time error report on it, if any
    std::string file;             // where the minimal test was written
    std::string picture;          // the minimal test drawn as SVG, coloured by the jury's letters
};

struct StressInfo {
    bool run = false;
    int count = 0;
    unsigned long long seed = 0;
    int maxN = 0, maxM = 0;
    std::vector<StressSolution> solutions;
};

struct Report {
    double cpuSeconds = 1;
    long long memoryMiB = 256;
    int jobs = 1;
    std::string jury;
    std::vector<TestInfo> tests;  // 1 … 34
    std::vector<SolutionInfo> solutions;
    GroupTable groups;
    InvalidSummary invalid;       // the validator on malformed inputs
    StressInfo stress;            // a stress run instead of the plan
    std::vector<BoundReach> bounds;
    bool allTestsMade = false;    // the bounds cover the whole plan
    std::vector<std::string> problems;  // faults of the package itself
    std::vector<RuleCheck> checks;
    std::string workDir;          // kept run folders, when asked for
    long long outputMiB = 64;
    std::string sandbox;          // how the runs were confined: "sandbox", or why not
    std::string interrupted;      // the signal that stopped the verification ("SIGINT"), or empty
    bool cacheUsed = false;       // outcomes were taken from and kept in the cache
    int runsReused = 0;           // solution runs whose outcome came from the cache
    int runsTotal = 0;

    int failedChecks() const;
    bool passed() const { return interrupted.empty() && problems.empty() && failedChecks() == 0; }
};

// The three forms of the report.
std::string textReport(const Report& report, bool colour);
std::string jsonReport(const Report& report);
std::string htmlReport(const Report& report);
// The terminal's text of a stress run.
std::string stressTextReport(const Report& report, bool colour);

// The name a solution is shown by in the table's header.
std::string shortName(const std::string& solution);

}  // namespace verify
