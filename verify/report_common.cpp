/*
 * Supplies the wording of the report: one-line summaries, the final result and the legend of
 * verdicts. The line functions take a finished Report and only read it. legend gathers the
 * distinct verdicts of the solutions' runs and asks meaning to explain them, which passes numbered
 * run-time errors on to errorMeaning. verdictLegend then sets the entries out as wrapped plain
 * text.
 */
#include "report_common.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "text.h"

namespace verify {

// Joins neighbouring numbers into ranges: 1, 2, 3, 7, 9, 10 gives "1-3, 7, 9-10". The numbers must
// be in ascending order for the ranges to form.
std::string testList(const std::vector<int>& tests) {
    std::string s;
    for (size_t i = 0; i < tests.size();) {
        // j moves to the last number of the run that starts at i; a run of one is written without
        // a dash.
        size_t j = i;
        while (j + 1 < tests.size() && tests[j + 1] == tests[j] + 1) ++j;
        s += (s.empty() ? "" : ", ") + std::to_string(tests[i]);
        if (j > i) (s += '-') += std::to_string(tests[j]);
        i = j + 1;
    }
    return s;
}

std::string groupLine(const TestGroup& g) {
    return "group " + std::to_string(g.number) + ": tests " + std::to_string(g.first) + "-" + std::to_string(g.last) +
           ", " + g.scoring();
}

// The dash tells a solution that was not scored from one that scored 0.
std::string scoreText(const SolutionInfo& s) { return s.scored ? std::to_string(s.score) : "-"; }

std::string summaryLine(const Report& report) {
    int tests = 0;
    // Counts the tests chosen for this verification, not the whole plan.
    for (const auto& t : report.tests) tests += t.selected;
    char limits[96];
    // %g drops needless zeros: 1.0 is printed as "1" and 1.5 as "1.5".
    std::snprintf(limits, sizeof limits, "limits %g s CPU and %lld MiB, %d run%s at once", report.cpuSeconds,
                  report.memoryMiB, report.jobs, report.jobs == 1 ? "" : "s");
    return "velmora package: " + std::to_string(tests) + " tests, " + std::to_string(report.solutions.size()) +
           " solutions, jury " + report.jury + "; " + limits;
}

std::string confinementLine(const Report& report) {
    return "output limit " + std::to_string(report.outputMiB) + " MiB; " + report.sandbox;
}

std::string checksLine(const Report& report) {
    int held = 0, failed = 0, unchecked = 0;
    for (const auto& c : report.checks) {
        held += c.state == RuleCheck::Held;
        failed += c.state == RuleCheck::Failed;
        unchecked += c.state == RuleCheck::Unchecked;
    }
    return "expectations: " + std::to_string(held) + " held, " + std::to_string(failed) + " failed, " +
           std::to_string(unchecked) + " not checked";
}

std::string invalidLine(const Report& report) {
    const InvalidSummary& s = report.invalid;
    // The two counts have separate totals: inputs that ought to be rejected and inputs that ought
    // to be accepted.
    return "invalid inputs: " + std::to_string(s.rejected) + " of " + std::to_string(s.rejecting) +
           " rejected as expected, " + std::to_string(s.accepted) + " of " + std::to_string(s.accepting) + " accepted";
}

std::string mutationsLine(const Report& report) {
    const InvalidSummary& s = report.invalid;
    return "mutations of the valid tests: " + std::to_string(s.mutationsRejected) + " of " + std::to_string(s.mutations) +
           " rejected";
}

std::string resultLine(const Report& report) {
    if (report.passed()) return "package verified";
    // Comes before the counts, because an interrupted verification may not have met all its faults
    // yet. passed() is false for an interrupted report, so the line above cannot hide this case.
    if (!report.interrupted.empty()) return "verification interrupted by " + report.interrupted + ": the results are incomplete";
    size_t p = report.problems.size();
    int f = report.failedChecks();
    return "verification FAILED: " + std::to_string(p) + " problem" + (p == 1 ? "" : "s") + ", " + std::to_string(f) +
           " failed expectation" + (f == 1 ? "" : "s");
}

// Strips blanks but not tabs or line breaks; a string of nothing but blanks becomes empty.
std::string trimRight(const std::string& s) {
    size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
}

// Letters as in a spreadsheet's header, from a 0-based index: 0 gives "A", 25 "Z", 26 "AA" and 701
// "ZZ".
std::string columnKey(size_t i) {
    std::string key;
    // There is no digit for zero, hence the k - 1 in both places. For i = 26, k starts at 27: 26 %
    // 26 gives 'A', then k = 26 / 26 = 1 gives another 'A' in front.
    for (size_t k = i + 1; k > 0; k = (k - 1) / 26) key.insert(key.begin(), char('A' + (k - 1) % 26));
    return key;
}

namespace {

// What a run-time error number means, as the solutions' run-time support
// reports it: its own numbers from 100 on, the C library's error numbers of
// a failed I/O call below.
std::string errorMeaning(int number) {
    switch (number) {
        case 105: return "unknown file type: velmora.out cannot be examined";
        case 106: return "invalid numeric format: a number of velmora.in is not an integer";
        case 201: return "range check error: an index outside its table";
        case 202: return "stack overflow: the recursion ran into the guard below the stack";
        case 215: return "arithmetic overflow: a 32-bit sum, difference, product or negation overflowed";
        case 216: return "access violation: a memory access outside the program's memory";
        case 227: return "assertion failed";
        default: break;
    }
    // Numbers of 100 and above that have no case, as well as zero and negative ones, fall through
    // to the last line.
    if (number > 0 && number < 100)
        return std::string("I/O error: a file operation failed with errno ") + std::to_string(number) + " (" +
               std::strerror(number) + ")";
    return "exit code " + std::to_string(number) + ", not a number of the solutions' run-time support";
}

std::string meaning(const Verdict& v) {
    // RE is the one outcome that leaves the switch, since its text depends on how the run ended.
    switch (v.outcome) {
        case Outcome::OK: return "accepted: the checker finds the answer right";
        case Outcome::WA: return "wrong answer: a row or column is unbalanced (checker exit code 1)";
        case Outcome::PE:
            return "presentation error: no velmora.out, one that is not a regular file, or not m letters M and W "
                   "(checker exit code 2)";
        case Outcome::TL: return "time limit: more CPU time than the limit, or stopped by the wall-clock guard";
        case Outcome::ML: return "memory limit: the run (all its processes) reached the memory limit";
        case Outcome::OL: return "output limit: its folder and standard streams reached the output limit";
        case Outcome::FL: return "check failed: the checker could not judge; the package itself is at fault";
        case Outcome::NotRun: return "not run: the test could not be made, or the verification was interrupted";
        case Outcome::RE: break;
    }
    // The signal is looked at before the error number, and in both fields 0 means there is none.
    if (v.signal) return "ended by " + signalName(v.signal) + " (" + strsignal(v.signal) + ") before any limit was reached";
    if (v.errorNumber) return errorMeaning(v.errorNumber);
    return "run-time error: a nonzero exit code";
}

}  // namespace

std::vector<LegendEntry> legend(const Report& report) {
    // Ordered as the verdicts are listed, RE by number and signals after.
    std::map<std::tuple<int, int, int>, Verdict> seen;
    for (const auto& s : report.solutions)
        for (const auto& r : s.runs) {
            const Verdict& v = r.second.verdict;
            // 99 moves runs that never took place to the end of the list.
            int order = v.outcome == Outcome::NotRun ? 99 : int(v.outcome);
            // Runs with the same outcome, signal and error number share a key, so a verdict
            // appears once however many runs ended with it.
            seen[std::make_tuple(order, v.signal, v.errorNumber)] = v;
        }
    std::vector<LegendEntry> entries;
    for (const auto& e : seen) entries.push_back({e.second.name(), e.second.kind(), meaning(e.second)});
    return entries;
}

std::string verdictLegend(const Report& report) {
    // The meanings wrap at word ends to stay within 100 columns, the further
    // lines indented under the first.
    const size_t indent = 12, width = 100;
    std::string out;
    for (const auto& e : legend(report)) {
        // Two blanks and a name padded to 10 make 12 columns, the same as indent, so the meaning
        // lines up with its further lines. A name of 10 characters or more gets a single blank
        // instead.
        std::string line = "  " + e.verdict + std::string(e.verdict.size() < 10 ? 10 - e.verdict.size() : 1, ' ');
        for (const auto& word : words(e.meaning)) {
            // The second condition keeps a word too long for the width from leaving an empty line
            // before it: on a fresh line the word is added whatever its length.
            if (line.size() + 1 + word.size() > width && line.size() > indent) {
                out += line + "\n";
                line = std::string(indent, ' ');
            }
            // Puts a blank between words but not after the padding. The look at the last character
            // matters for a long name, whose line is already past indent before its first word.
            line += (line.size() > indent && line.back() != ' ' ? " " : "") + word;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace verify
