// A stress run as the terminal, the JSON file and the HTML page show it: per
// solution how often it failed, its first failing test and the minimal test
// that this was shrunk to.
#include "report.h"
#include "report_common.h"

namespace verify {

std::string stressSummaryLine(const Report& r) {
    const StressInfo& s = r.stress;
    return "velmora stress: " + std::to_string(s.count) + " random tests (seed " + std::to_string(s.seed) + ", n <= " +
           std::to_string(s.maxN) + ", m <= " + std::to_string(s.maxM) + "), " + std::to_string(s.solutions.size()) +
           " solutions, jury " + r.jury;
}

// Tests count from 1, so a first of 0 stands for no failure. With 500 tests, 12 failures and the
// first at test 7, a flawed solution gives "failed 12 of 500, first test 7: WA; minimal: n = 2, m
// = 1 after 40 runs".
std::string stressOutcome(const StressInfo& info, const StressSolution& s) {
    std::string of = " of " + std::to_string(info.count);
    if (s.first == 0) return s.correct ? "passed all " + std::to_string(info.count) : "never broken (some flaws need large tests)";
    std::string line = "failed " + std::to_string(s.failed) + of + ", first test " + std::to_string(s.first) + ": " + s.verdict;
    // Ends before the minimal test, which is given only for solutions not marked correct.
    if (s.correct) return line + " - a correct solution";
    return line + "; minimal: n = " + std::to_string(s.shrunk.n) + ", m = " + std::to_string(s.shrunk.cells.size()) +
           " after " + std::to_string(s.runs) + " runs";
}

// The result depends on the package's problems alone. A flawed solution that was never broken does
// not by itself change this line.
std::string stressResultLine(const Report& r) {
    size_t p = r.problems.size();
    return p == 0 ? "stress: no problem of the package"
                  : "stress FAILED: " + std::to_string(p) + " problem" + (p == 1 ? "" : "s") + " of the package";
}

std::string stressTextReport(const Report& r, bool colour) {
    auto paint = [&](const std::string& text, const std::string& code) {
        return colour ? "\x1b[" + code + "m" + text + "\x1b[0m" : text;
    };
    std::string out = stressSummaryLine(r) + "\n\n";
    for (const auto& s : r.stress.solutions) {
        out += "  " + s.name + ": " + stressOutcome(r.stress, s) + "\n";
        // Only a flawed solution that did fail has details and a minimal test to print.
        if (s.first == 0 || s.correct) continue;
        out += "    first: " + s.firstSource + "\n";
        if (!s.report.empty()) out += "    report: " + s.report + "\n";
        if (!s.checker.empty()) out += "    checker: " + s.checker + "\n";
        std::string cells;
        // Each cell brings its own leading space, so two cells follow the colon as " (1,2) (2,2)"
        // and an empty list leaves no stray separator.
        for (const auto& c : s.shrunk.cells) cells += " (" + std::to_string(c.first) + "," + std::to_string(c.second) + ")";
        out += "    minimal:" + cells + " in " + s.file + "\n";
    }
    if (!r.problems.empty()) {
        (out += '\n') += paint("problems of the package", "31") + "\n";
        for (const auto& p : r.problems) out += "  " + p + "\n";
    }
    return out + "\n" + stressResultLine(r) + "\n";
}

}  // namespace verify
