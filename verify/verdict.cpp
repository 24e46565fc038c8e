/*
 * Turns the end of a run or a checker's exit code into a Verdict, and a Verdict into its name,
 * code, class and scorer line. One table serves both writing and parsing, so a name reads back as
 * the outcome it came from. A run goes through verdictOfEnd first, and only a result still at
 * NotRun leaves the decision to verdictOfChecker.
 */
#include "verdict.h"

#include <string.h>

#include "text.h"

namespace verify {

namespace {

struct OutcomeName {
    Outcome outcome;
    const char* name;
    const char* kind;
    int code;
};

// Codes are not unique (RE and OL share 2, NotRun and FL share 6), so an outcome cannot be
// recovered from its code. The NotRun row must stay first, as entry() falls back to it.
const OutcomeName outcomeNames[] = {
    {Outcome::NotRun, "-", "none", 6}, {Outcome::OK, "OK", "ok", 0}, {Outcome::WA, "WA", "wa", 5},
    {Outcome::PE, "PE", "pe", 4},      {Outcome::RE, "RE", "re", 2}, {Outcome::TL, "TL", "tl", 3},
    {Outcome::ML, "ML", "ml", 12},     {Outcome::OL, "OL", "ol", 2},  {Outcome::FL, "FL", "fl", 6},
};

const OutcomeName& entry(Outcome o) {
    for (const auto& e : outcomeNames)
        if (e.outcome == o) return e;
    return outcomeNames[0];
}

}  // namespace

std::string Verdict::name() const {
    std::string n = entry(outcome).name;
    // Appended piece by piece: a literal plus a temporary string trips a false
    // overlap warning of g++ 12 at C++20.
    if (outcome == Outcome::RE && (signal || errorNumber)) {
        n += " ";
        n += signal ? signalName(signal) : std::to_string(errorNumber);
    }
    return n;
}

int Verdict::judgeCode() const { return entry(outcome).code; }
std::string Verdict::kind() const { return entry(outcome).kind; }

bool Verdict::parse(const std::string& text, Verdict& v) {
    std::vector<std::string> w = words(text);
    if (w.empty() || w.size() > 2) return false;
    for (const auto& e : outcomeNames) {
        // "-" is refused, so a parsed verdict always names a real outcome.
        if (w[0] != e.name || e.outcome == Outcome::NotRun) continue;
        v = Verdict{};
        v.outcome = e.outcome;
        if (w.size() == 1) return true;
        // Only RE takes a second word; "WA 3" is refused.
        if (e.outcome != Outcome::RE) return false;
        long long number;
        if (w[1].compare(0, 3, "SIG") == 0) {
            for (int s = 1; s < 65 && !v.signal; ++s)
                if (w[1] == signalName(s)) v.signal = s;
            if (v.signal) return true;
            // Reached when no signal has that name: where 11 is called SIGSEGV, "SIG11" gets its
            // number here.
            if (!parseInt(w[1].substr(3), 1, 64, number)) return false;
            v.signal = int(number);
        } else {
            // Zero is refused because a zero field means no detail, which matches() would take as
            // every RE.
            if (!parseInt(w[1], 1, 255, number)) return false;
            v.errorNumber = int(number);
        }
        return true;
    }
    return false;
}

bool Verdict::matches(const Verdict& pattern) const {
    if (outcome != pattern.outcome) return false;
    if (pattern.errorNumber == 0 && pattern.signal == 0) return true;
    // Both fields must agree, so the pattern "RE 11" does not match a run ended by signal 11.
    return errorNumber == pattern.errorNumber && signal == pattern.signal;
}

Verdict verdictOfEnd(const ProcessResult& end, const RunLimits& limits) {
    Verdict v;
    // TL only when the CPU time or the guard ran out: a signal that the run
    // raised itself (SIGXCPU included) is a run-time error.
    if (end.cpuStopped || end.wallStopped || double(end.cpuMs) > limits.cpuSeconds * 1000) {
        v.outcome = Outcome::TL;
    } else if (end.memoryStopped || (!end.sandboxed && end.peakKiB * 1024 > limits.memoryBytes)) {
        v.outcome = Outcome::ML;
    } else if (end.outputStopped) {
        v.outcome = Outcome::OL;
    } else if (!end.started) {
        v.outcome = Outcome::FL;
    } else if (end.signal != 0) {
        v.outcome = Outcome::RE;
        v.signal = end.signal;
    } else if (end.exitCode != 0) {
        v.outcome = Outcome::RE;
        v.errorNumber = end.exitCode;
    }
    return v;
}

std::string signalName(int signal) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    // sigabbrev_np gives the name without "SIG", or null when there is none, which falls through
    // to the number.
    if (const char* abbrev = sigabbrev_np(signal)) return std::string("SIG") + abbrev;
#endif
    return "SIG" + std::to_string(signal);
}

Verdict verdictOfChecker(int checkerExit) {
    Verdict v;
    v.outcome = checkerExit == 0 ? Outcome::OK : checkerExit == 1 ? Outcome::WA
              : checkerExit == 2 ? Outcome::PE : Outcome::FL;
    return v;
}

std::string scorerFeed(const std::vector<ScoreRecord>& records) {
    std::string feed = std::to_string(records.size()) + "\n";
    for (const auto& r : records) {
        bool passed = r.verdict.outcome == Outcome::OK;
        // An OK run of 15 ms gives "0 1 15" and a WA run of 30 ms gives "5 0 30".
        feed += std::to_string(r.verdict.judgeCode()) + " " + (passed ? "1" : "0") + " " + std::to_string(r.cpuMs) + "\n";
    }
    return feed;
}

}  // namespace verify
