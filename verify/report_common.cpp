#include "report_common.h"

#include <cstdio>


namespace verify {

std::string testList(const std::vector<int>& tests) {
    std::string s;
    for (size_t i = 0; i < tests.size();) {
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

std::string scoreText(const SolutionInfo& s) { return s.scored ? std::to_string(s.score) : "-"; }

std::string summaryLine(const Report& report) {
    int tests = 0;
    for (const auto& t : report.tests) tests += t.selected;
    char limits[96];
    std::snprintf(limits, sizeof limits, "limits %g s CPU and %lld MiB, %d run%s at a time", report.cpuSeconds,
                  report.memoryMiB, report.jobs, report.jobs == 1 ? "" : "s");
    return "velmora package: " + std::to_string(tests) + " tests, " + std::to_string(report.solutions.size()) +
           " solutions, jury " + report.jury + "; " + limits;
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

std::string resultLine(const Report& report) {
    if (report.passed()) return "package verified";
    size_t p = report.problems.size();
    int f = report.failedChecks();
    return "verification FAILED: " + std::to_string(p) + " problem" + (p == 1 ? "" : "s") + ", " + std::to_string(f) +
           " failed expectation" + (f == 1 ? "" : "s");
}

std::string trimRight(const std::string& s) {
    size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
}

}  // namespace verify
