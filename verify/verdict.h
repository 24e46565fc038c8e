// Naming the outcome of one solution run, and the record of it that the
// judging system gives the scorer.
#pragma once

#include <string>
#include <vector>

#include "process.h"

namespace verify {

enum class Outcome { NotRun, OK, WA, PE, RE, TL, ML, FL };

struct Verdict {
    Outcome outcome = Outcome::NotRun;
    int errorNumber = 0;   // RE by exit code: the run-time error number
    int signal = 0;        // RE by signal: the signal

    // "OK", "WA", "PE", "RE 201", "RE SIG11", "TL", "ML", "FL" (the checker
    // failed: the package is broken), "-" for a run that did not take place.
    std::string name() const;
    // The judging system's outcome code: 0 OK, 2 run-time error, 3 time limit,
    // 4 presentation error, 5 wrong answer, 12 memory limit, 6 check failed.
    int judgeCode() const;
    // The CSS/colour class: ok, wa, pe, re, tl, ml, fl, none.
    std::string kind() const;
    // Parses a name as name() writes it ("RE" alone matches every RE).
    static bool parse(const std::string& text, Verdict& v);
    // Whether this verdict is one that `pattern` names.
    bool matches(const Verdict& pattern) const;
};

struct RunLimits {
    double cpuSeconds = 1;
    long long memoryBytes = 256LL << 20;
};

// The verdict of a run from how it ended, before any checking: TL, ML or RE,
// or NotRun when it ended cleanly and its answer goes to the checker.
Verdict verdictOfEnd(const ProcessResult& end, const RunLimits& limits);
// The verdict that the checker's exit code gives a cleanly ended run.
Verdict verdictOfChecker(int checkerExit);

// One test's record for the scorer: outcome code, score, time in milliseconds.
struct ScoreRecord {
    Verdict verdict;
    long long cpuMs = 0;
};
// The scorer's input for a whole submission: the count, then one record
// "outcome score time" per test in test order. The score is 1 for a passed
// test and 0 otherwise; the scorer reads but does not use it.
std::string scorerFeed(const std::vector<ScoreRecord>& records);

}  // namespace verify
