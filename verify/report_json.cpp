// The report as a JSON document: the same tests, cells, scores, bounds,
// problems and expectation checks as the table, with each run's details.
#include "json.h"
#include "report.h"
#include "report_common.h"

namespace verify {

namespace {

// The failed state is lower case here, while the page and the terminal write it in capitals; a
// program reading the JSON compares against these spellings.
std::string checkState(RuleCheck::State s) {
    return s == RuleCheck::Held ? "held" : s == RuleCheck::Failed ? "failed" : "not checked";
}

// Texts that come from the plan or from the validator's output pass through validUtf8, because
// they may hold arbitrary bytes and a JSON document has to be valid UTF-8.
Json testJson(const TestInfo& t, const GroupTable& groups) {
    return {{"test", t.number},
            {"group", groups.groupOf(t.number)},
            {"source", validUtf8(t.plan.source)},
            {"description", validUtf8(t.plan.description)},
            {"made", t.made},
            {"sha256", t.sha256},
            {"checksum_ok", t.checksumOk},
            {"accepted", t.accepted},
            {"validator", validUtf8(t.validatorVerdict)},
            {"n", t.shape.n},
            {"m", t.shape.m}};
}

// The test number is handed in because it is the key under which the run is stored. The cell is
// the text the table shows; the fields after it give the same outcome in parts, so a reader need
// not take the text apart.
Json runJson(int test, const RunInfo& x) {
    return {{"test", test},
            {"cell", x.cell()},
            {"outcome", x.verdict.name()},
            {"judge_code", x.verdict.judgeCode()},
            {"cpu_ms", x.cpuMs},
            {"peak_kib", x.peakKiB},
            {"exit_code", x.exitCode},
            {"signal", x.signal},
            {"report", validUtf8(x.report)},
            {"checker", validUtf8(x.checker)},
            {"note", validUtf8(x.note)}};
}

}  // namespace

std::string jsonReport(const Report& r) {
    Json j;
    j["limits"] = {{"cpu_seconds", r.cpuSeconds}, {"memory_mib", r.memoryMiB}, {"output_mib", r.outputMiB}, {"jobs", r.jobs}};
    j["sandbox"] = validUtf8(r.sandbox);
    // An undisturbed run has null here, not an empty string, so a reader can test for the
    // interruption directly.
    j["interrupted"] = r.interrupted.empty() ? Json() : Json(r.interrupted);
    j["jury"] = validUtf8(r.jury);
    j["passed"] = r.passed();
    j["result"] = resultLine(r);
    // The lists are created as arrays before anything is added, so that an empty one is written as
    // an empty array and not as null.
    j["tests"] = Json::array();
    for (const auto& t : r.tests)
        if (t.selected) j["tests"].push_back(testJson(t, r.groups));
    j["solutions"] = Json::array();
    for (const auto& s : r.solutions) {
        Json runs = Json::array();
        for (const auto& run : s.runs) runs.push_back(runJson(run.first, run.second));
        // A missing score becomes null, which keeps it apart from a real score of 0.
        j["solutions"].push_back({{"name", validUtf8(s.name)},
                                  {"score", s.scored ? Json(s.score) : Json()},
                                  {"scorer_input", s.scorerInput},
                                  {"runs", runs}});
    }
    j["bounds"] = Json::array();
    for (const auto& b : r.bounds)
        j["bounds"].push_back({{"bound", b.bound}, {"tests", b.tests}, {"reached", !b.tests.empty()}});
    // This key, like the one for stress, is present only when that part was run; a reader has to
    // expect its absence.
    if (r.invalid.run)
        j["invalid_inputs"] = {{"rejecting", r.invalid.rejecting}, {"rejected", r.invalid.rejected},
                               {"accepting", r.invalid.accepting}, {"accepted", r.invalid.accepted},
                               {"mutations", r.invalid.mutations}, {"mutations_rejected", r.invalid.mutationsRejected}};
    if (r.stress.run) {
        Json solutions = Json::array();
        for (const auto& s : r.stress.solutions) {
            Json cells = Json::array();
            // Each cell becomes a pair of numbers, so the cell with first 2 and second 5 is
            // written as [2, 5].
            for (const auto& c : s.shrunk.cells) cells.push_back({c.first, c.second});
            // A first_test of 0 means that nothing failed. The minimal test is null then, and also
            // for a correct solution.
            solutions.push_back({{"name", validUtf8(s.name)}, {"correct", s.correct}, {"failed", s.failed},
                                 {"first_test", s.first}, {"first_source", s.firstSource}, {"verdict", s.verdict},
                                 {"minimal", s.first && !s.correct ? Json{{"n", s.shrunk.n}, {"cells", cells}} : Json()},
                                 {"runs", s.runs}, {"checker", validUtf8(s.checker)}, {"report", validUtf8(s.report)},
                                 {"file", validUtf8(s.file)}, {"outcome", stressOutcome(r.stress, s)}});
        }
        j["stress"] = {{"count", r.stress.count}, {"seed", r.stress.seed}, {"max_n", r.stress.maxN},
                       {"max_m", r.stress.maxM}, {"solutions", solutions}};
        // Replaces the result set near the top, which speaks of an ordinary verification, with the
        // line for a stress run. It therefore has to come after that assignment.
        j["result"] = stressResultLine(r);
    }
    j["problems"] = Json::array();
    for (const auto& p : r.problems) j["problems"].push_back(validUtf8(p));
    j["expectations"] = Json::array();
    for (const auto& c : r.checks)
        j["expectations"].push_back({{"solution", validUtf8(c.solution)},
                                     {"rule", validUtf8(c.rule)},
                                     {"state", checkState(c.state)},
                                     {"detail", validUtf8(c.detail)}});
    // Indented by two spaces, with a line break at the end that the dump itself does not add.
    return j.dump(2) + "\n";
}

}  // namespace verify
