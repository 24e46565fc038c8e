/*
 * Words a single run for display, counts the failed checks and shortens solution names.
 */
#include "report.h"

#include <cstdio>

namespace verify {

std::string RunInfo::cell() const {
    if (verdict.outcome == Outcome::NotRun) return "-";
    char t[32];
    // The format starts with the blank that parts verdict and time: 20 ms gives " 0.02".
    std::snprintf(t, sizeof t, " %.2f", double(cpuMs) / 1000);
    return verdict.name() + t;
}

std::string RunInfo::used() const {
    char t[64];
    std::snprintf(t, sizeof t, "%lld ms CPU, %.1f MiB", cpuMs, double(peakKiB) / 1024);
    return t;
}

std::string RunInfo::message() const {
    std::string m;
    for (const std::string* part : {&report, &checker, &note})
        if (!part->empty()) m += (m.empty() ? "" : "; ") + *part;
    return m;
}

int Report::failedChecks() const {
    int n = 0;
    // The comparison adds 1 when true and 0 when false.
    for (const auto& c : checks) n += c.state == RuleCheck::Failed;
    return n;
}

std::string shortName(const std::string& solution) {
    const std::string prefix = "velmora_";
    // A name that is nothing but the prefix is kept whole, so the result is not cut to an empty
    // string.
    if (solution.size() > prefix.size() && solution.compare(0, prefix.size(), prefix) == 0)
        return solution.substr(prefix.size());
    return solution;
}

}  // namespace verify
