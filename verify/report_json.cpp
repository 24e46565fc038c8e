// The report as a JSON document: the same tests, cells, scores, bounds,
// problems and expectation checks as the table, with each run's details.
#include <cstdio>

#include "report.h"
#include "report_common.h"

namespace verify {

namespace {

std::string quoted(const std::string& s) {
    std::string q = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') q += '\\', q += char(c);
        else if (c == '\n') q += "\\n";
        else if (c == '\r') q += "\\r";
        else if (c == '\t') q += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            q += b;
        } else q += char(c);
    }
    return q + "\"";
}

std::string boolean(bool b) { return b ? "true" : "false"; }

std::string numbers(const std::vector<int>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "]";
}

std::string checkState(RuleCheck::State s) {
    return s == RuleCheck::Held ? "held" : s == RuleCheck::Failed ? "failed" : "not checked";
}

}  // namespace

std::string jsonReport(const Report& r) {
    std::string j = "{\n";
    char limits[128];
    std::snprintf(limits, sizeof limits, "  \"limits\": {\"cpu_seconds\": %g, \"memory_mib\": %lld, \"jobs\": %d},\n",
                  r.cpuSeconds, r.memoryMiB, r.jobs);
    j += limits;
    j += "  \"jury\": " + quoted(r.jury) + ",\n";
    j += "  \"passed\": " + boolean(r.passed()) + ",\n";
    j += "  \"result\": " + quoted(resultLine(r)) + ",\n";

    j += "  \"tests\": [\n";
    bool firstTest = true;
    for (const auto& t : r.tests) {
        if (!t.selected) continue;
        j += std::string(firstTest ? "" : ",\n") + "    {\"test\": " + std::to_string(t.number) +
             ", \"group\": " + std::to_string(r.groups.groupOf(t.number)) + ", \"source\": " + quoted(t.plan.source) +
             ", \"description\": " + quoted(t.plan.description) + ", \"made\": " + boolean(t.made) +
             ", \"sha256\": " + quoted(t.sha256) + ", \"checksum_ok\": " + boolean(t.checksumOk) +
             ", \"accepted\": " + boolean(t.accepted) + ", \"validator\": " + quoted(t.validatorVerdict) +
             ", \"n\": " + std::to_string(t.shape.n) + ", \"m\": " + std::to_string(t.shape.m) + "}";
        firstTest = false;
    }
    j += "\n  ],\n";

    j += "  \"solutions\": [\n";
    for (size_t i = 0; i < r.solutions.size(); ++i) {
        const SolutionInfo& s = r.solutions[i];
        j += "    {\"name\": " + quoted(s.name) + ", \"score\": " + (s.scored ? std::to_string(s.score) : "null") +
             ", \"scorer_input\": " + quoted(s.scorerInput) + ",\n     \"runs\": [\n";
        bool firstRun = true;
        for (const auto& run : s.runs) {
            const RunInfo& x = run.second;
            j += std::string(firstRun ? "" : ",\n") + "      {\"test\": " + std::to_string(run.first) +
                 ", \"cell\": " + quoted(x.cell()) + ", \"outcome\": " + quoted(x.verdict.name()) +
                 ", \"judge_code\": " + std::to_string(x.verdict.judgeCode()) +
                 ", \"cpu_ms\": " + std::to_string(x.cpuMs) + ", \"peak_kib\": " + std::to_string(x.peakKiB) +
                 ", \"exit_code\": " + std::to_string(x.exitCode) + ", \"signal\": " + std::to_string(x.signal) +
                 ", \"report\": " + quoted(x.report) + ", \"checker\": " + quoted(x.checker) +
                 ", \"note\": " + quoted(x.note) + "}";
            firstRun = false;
        }
        j += "\n     ]}" + std::string(i + 1 < r.solutions.size() ? "," : "") + "\n";
    }
    j += "  ],\n";

    j += "  \"bounds\": [\n";
    for (size_t i = 0; i < r.bounds.size(); ++i)
        j += "    {\"bound\": " + quoted(r.bounds[i].bound) + ", \"tests\": " + numbers(r.bounds[i].tests) +
             ", \"reached\": " + boolean(!r.bounds[i].tests.empty()) + "}" + (i + 1 < r.bounds.size() ? "," : "") + "\n";
    j += "  ],\n";

    j += "  \"problems\": [";
    for (size_t i = 0; i < r.problems.size(); ++i) j += std::string(i ? ", " : "") + "\n    " + quoted(r.problems[i]);
    j += r.problems.empty() ? "],\n" : "\n  ],\n";

    j += "  \"expectations\": [\n";
    for (size_t i = 0; i < r.checks.size(); ++i) {
        const RuleCheck& c = r.checks[i];
        j += "    {\"solution\": " + quoted(c.solution) + ", \"rule\": " + quoted(c.rule) + ", \"state\": " +
             quoted(checkState(c.state)) + ", \"detail\": " + quoted(c.detail) + "}" +
             (i + 1 < r.checks.size() ? "," : "") + "\n";
    }
    j += "  ]\n}\n";
    return j;
}

}  // namespace verify
