// Naming the outcome of one solution run, and the record of it that the
// judging system gives the scorer.
#pragma once

#include <string>
#include <vector>

#include "process.h"

namespace verify {

enum class Outcome { NotRun, OK, WA, PE, RE, TL, ML, OL, FL };

struct Verdict {
    Outcome outcome = Outcome::NotRun;
    int errorNumber = 0;   // RE by exit code: the run-time error number
    int signal = 0;        // RE by signal: the signal

    // "OK", "WA", "PE", "RE 201", "RE SIGSEGV", "TL", "ML", "OL", "FL" (the checker
    // failed: the package is broken), "-" for a run that did not take place.
    std::string name() const;
    // The judging system's outcome code: 0 OK, 2 run-time error (and output
    // limit), 3 time limit, 4 presentation error, 5 wrong answer, 12 memory
    // limit, 6 check failed.
    int judgeCode() const;
    // The CSS/colour class: ok, wa, pe, re, tl, ml, fl, none.
    std::string kind() const;
    // Parses a name as name() writes it ("RE" alone matches every RE; a
    // signal by name or number, "RE SIGSEGV" or "RE SIG11").
    static bool parse(const std::string& text, Verdict& v);
    // Whether this verdict is one that `pattern` names.
    bool matches(const Verdict& pattern) const;
};

struct RunLimits {
    double cpuSeconds = 1;
    long long memoryBytes = 256LL << 20;
    long long outputBytes = 64LL << 20;  // its folder and its standard streams together
};

// The verdict of a run from how it ended, before any checking: TL, ML, OL or
// RE, or NotRun when it ended cleanly and its answer goes to the checker.
Verdict verdictOfEnd(const ProcessResult& end, const RunLimits& limits);
// The short name of a signal, "SIGSEGV" ("SIG64" for one without a name).
std::string signalName(int signal);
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
