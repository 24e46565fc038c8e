#include "report.h"

#include <cstdio>

namespace verify {

std::string RunInfo::cell() const {
    if (verdict.outcome == Outcome::NotRun) return "-";
    char t[32];
    std::snprintf(t, sizeof t, " %.2f", double(cpuMs) / 1000);
    return verdict.name() + t;
}

std::string RunInfo::details() const {
    std::string d = std::to_string(cpuMs) + " ms CPU, peak " + std::to_string(peakKiB) + " KiB";
    if (signal) d += ", signal " + std::to_string(signal);
    else d += ", exit code " + std::to_string(exitCode);
    if (!report.empty()) d += ", report \"" + report + "\"";
    if (!checker.empty()) d += ", checker: " + checker;
    if (!note.empty()) d += ", " + note;
    return d;
}

int Report::failedChecks() const {
    int n = 0;
    for (const auto& c : checks) n += c.state == RuleCheck::Failed;
    return n;
}

std::string shortName(const std::string& solution) {
    const std::string prefix = "velmora_";
    if (solution.size() > prefix.size() && solution.compare(0, prefix.size(), prefix) == 0)
        return solution.substr(prefix.size());
    return solution;
}

}  // namespace verify
