// The scorer run as the judging system runs it: results on standard input,
// the bare total on standard output, diagnostics on standard error.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "groups.h"
#include "process.h"
#include "results_text.h"

namespace {

using scorertest::resultsText;

// Runs the scorer as a separate process and compares its exit code and output with what is
// expected. One test feeds it a fixed table of good and damaged inputs. The other works out totals
// independently, in tableTotal, from the plan's group table and compares them with the program's
// answers for many sets of failing tests, so a change to the groups on one side alone shows up.
const std::string notRead = "! ejudge check result wasn`t read";
// The specific reason comes first, then the general line, with no newline at the end; the
// comparison is exact.
const std::string badCount = "invalid amount of tests\n" + notRead;
const std::string badRecord = "can`t read check result\n" + notRead;

struct RunCase {
    const char* name;
    std::string input;
    std::string out;
    std::string err = "";
    std::vector<std::string> args = {};
};

std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(ScorerProgram, Runs) {
    // Any nonzero outcome code is a failure, -7 included, while -0 and +0 are passes and the other
    // two fields do not affect the score. Incomplete results earn nothing: 20 good records out of
    // 34 still give 0.
    const std::vector<RunCase> cases = {
        {"all passed", resultsText(34), "100"},
        {"all but test 5", resultsText(34, {5}), "30"},
        {"all but test 33", resultsText(34, {33}), "90"},
        {"30 reported", resultsText(30), "60"},
        {"40 reported", resultsText(40), "100"},
        {"every code nonzero", "34\n" + repeat("1 0 0\n", 33) + "-7 0 0\n", "0"},
        {"any white space, signed zero codes", "34\r\n" + repeat("-0\t5\r\n-6 ", 17) + repeat("+0 0 0 ", 17), "100"},
        {"data after the last record ignored", resultsText(34) + "garbage 1 2", "100"},
        {"judge's own arguments ignored", resultsText(34), "100", "", {"comment.txt", "--help", "-x"}},
        {"20 of 34 records", "34\n" + repeat("0 0 0\n", 20), "0", badRecord},
        {"record cut after two integers", "34\n" + repeat("0 0 0\n", 33) + "0 0", "0", badRecord},
        {"non-numeric field", "34\n" + repeat("0 0 0\n", 33) + "0 x 0\n", "0", badRecord},
        {"sign alone in a record", "34\n" + repeat("0 0 0\n", 33) + "0 0 -\n", "0", badRecord},
        {"count far beyond the records", "2147483647\n" + repeat("0 0 0\n", 34), "0", badRecord},
        {"empty input", "", "0", badCount},
        {"white space only", " \r\n\t", "0", badCount},
        {"zero count", "0\n", "0", badCount},
        {"negative count", "-3\n0 0 0\n", "0", badCount},
        {"non-numeric count", "abc\n", "0", badCount},
        {"sign alone as count", "-\n", "0", badCount},
        // "%d" of the C library stores an overflowing numeral reduced to 32 bits: 2^32 + 34 reads as 34.
        {"overflowing count", "4294967330\n" + repeat("0 0 0\n", 34), "100"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Invocation invocation;
        invocation.program = "scorer";
        invocation.input = c.input;
        invocation.args = c.args;
        harness::Result r = harness::run(invocation);
        // Unreadable results also end with exit code 0; only the total of 0 and standard error
        // tell of them.
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(harness::visible(r.out), harness::visible(c.out));
        EXPECT_EQ(harness::visible(r.err), harness::visible(c.err));
    }
}

}  // namespace

namespace {

// The total that the plan's group table gives a submission whose listed tests
// fail: the points of every "all" group passed whole, then, from the
// threshold on, each "each" group's share of every passed test.
int tableTotal(const verify::GroupTable& table, const std::set<int>& failing) {
    // Two passes, because a group scored per test depends on the sum of all whole groups, wherever
    // they stand in the table.
    int total = 0;
    for (const auto& g : table.groups) {
        bool whole = true;
        for (int t = g.first; t <= g.last; ++t) whole = whole && !failing.count(t);
        if (!g.eachTest && whole) total += g.points;
    }
    // Kept apart from total, so that points earned in the second pass cannot help a later group
    // over its threshold.
    int before = total;
    for (const auto& g : table.groups) {
        if (!g.eachTest || before < g.threshold) continue;
        // The remainder goes one point each to the last tests: 10 points over 3 tests give 3, 3
        // and 4. A size of 0 is never divided by, since the loop then has no turns.
        int size = g.last - g.first + 1;
        for (int t = g.first; t <= g.last; ++t)
            if (!failing.count(t)) total += g.points / size + (g.last - t < g.points % size ? 1 : 0);
    }
    return total;
}

TEST(ScorerProgram, ItsBuiltInGroupsAreThePlansGroupTable) {
    verify::GroupTable table = verify::readGroups(std::string(VELMORA_SOURCE_DIR) + "/plan");
    // Stops the test here on a table with errors, before its last group is used.
    ASSERT_EQ(table.errors, std::vector<std::string>{});
    // Relies on the last group in the table ending at the highest test number.
    const int tests = table.groups.back().last;
    // Every test failing alone, every group failing whole, and all passed.
    std::vector<std::set<int>> failings = {{}};
    // Each set costs one run of the scorer. A group of a single test repeats a set already added
    // here, which does no harm.
    for (int t = 1; t <= tests; ++t) failings.push_back({t});
    for (const auto& g : table.groups) {
        std::set<int> group;
        for (int t = g.first; t <= g.last; ++t) group.insert(t);
        failings.push_back(group);
    }
    for (const auto& failing : failings) {
        harness::Result r = harness::runWithInput("scorer", resultsText(tests, failing));
        // Names the failing tests in the message; it stays empty for the run where all pass.
        std::string which;
        for (int t : failing) which += " " + std::to_string(t);
        EXPECT_EQ(r.out, std::to_string(tableTotal(table, failing))) << "failing:" << which;
        EXPECT_EQ(r.exitCode, 0);
    }
}

}  // namespace
