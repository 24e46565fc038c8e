// The scoring model called directly: group sets, scores per test, coverage
// and totals, with the diagnostics on standard error where they matter.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "process.h"
#include "results_text.h"
#include "groups.h"
#include "test_groups.h"

namespace {

using scorertest::resultsText;

// Checks the scoring model inside this process, without starting the scorer program. Cases are
// written as plain rows: makeGroup and makeSet turn them into the model's groups and sets, and
// readText turns a results text into JudgeResults through a temporary file. The tests compare
// totals, coverage and points per test with fixed numbers. The plan's own groups are read once,
// during static initialisation, and shared by the cases that need the real set. Googletest allows
// one open capture of standard error at a time, so each must end before the next starts.
struct GroupRow {
    // An int and not a GroupKind, so that a case can hold a kind the model does not know, such as
    // 7.
    int kind;
    std::int32_t first, last, points;
    const char* scores;
    // Handed to addGroup: 0 counts the group before the threshold check, 1 only once the threshold
    // is reached, 2 both times. With 10 points, flag 2 and a threshold of 5, the total is 10 + 10
    // = 20.
    std::int32_t afterThreshold;
};

using Groups = std::vector<GroupRow>;

// The problem's own groups, as the plan's group table holds them.
Groups problemGroups() {
    verify::GroupTable table = verify::readGroups(std::string(VELMORA_SOURCE_DIR) + "/plan");
    EXPECT_EQ(table.errors, std::vector<std::string>{});
    Groups groups;
    for (const auto& g : table.groups)
        groups.push_back({g.eachTest ? evenPerTest : wholeGroup, g.first, g.last, g.points, "", g.eachTest ? 1 : 0});
    return groups;
}
const Groups problem = problemGroups();

TestGroup makeGroup(const GroupRow& g) {
    return TestGroup(static_cast<GroupKind>(g.kind), g.first, g.last, g.points, g.scores);
}

// The default threshold of 60 is what the problem's whole groups earn together, so a full pass
// just reaches it; with 61 the total stays at 60.
TestSet makeSet(const Groups& groups, std::int32_t thresholdEnabled = 1, std::int32_t threshold = 60) {
    TestSet set(thresholdEnabled, threshold);
    for (const GroupRow& g : groups) set.addGroup(makeGroup(g), g.afterThreshold);
    return set;
}

// Swallows whatever reading prints, so that a caller's later capture holds only the diagnostics of
// the set itself. An empty text gives an empty file.
JudgeResults readText(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    // Without this the read would start at the end of the text just written.
    std::rewind(f);
    JudgeResults r;
    testing::internal::CaptureStderr();
    r.readResults(f);
    testing::internal::GetCapturedStderr();
    std::fclose(f);
    return r;
}

// These are compared as whole output, newline included, so a diagnostic printed twice must be
// expected twice, as with two negative listed scores.
const std::string brokenLine = "! unable to calculate the total score: tests set is broken\n";
const std::string rejectedLine = "! tried to add an incorrect test group, ignored\n";
const std::string negativeLine = "! warning: some of tests has negative score\n";

// A total of -1 stands for a set that cannot be scored, but -3 in the listed case is a real sum,
// -1 - 2; the expected diagnostics tell them apart.
struct TotalCase {
    const char* name;
    Groups groups;
    std::string results;
    std::int32_t total;
    std::string err = "";
    std::int32_t thresholdEnabled = 1;
    std::int32_t threshold = 60;
};

TEST(ScorerModel, TotalsOfGroupSets) {
    // An even share of 10 points over tests 1..3 is 3, 3 and 4, the remainder going to the last
    // tests: 4 is left when 1 and 2 fail, 6 when 3 fails. The loose list reads as 3, -2, 4, 0 and
    // 5, which makes 10. A rejected group drops out and the others still count, whereas a gap or a
    // shared test spoils the whole total.
    const std::vector<TotalCase> cases = {
        {"all passed", problem, resultsText(34), 100},
        {"all but test 5", problem, resultsText(34, {5}), 30},
        {"all but test 33", problem, resultsText(34, {33}), 90},
        {"30 reported", problem, resultsText(30), 60},
        {"40 reported", problem, resultsText(40), 100},
        {"test 1 failed, no points lost", problem, resultsText(34, {1}), 100},
        {"nothing read", problem, "", 0},
        {"threshold off", problem, resultsText(34), 60, "", 0},
        {"threshold just missed", problem, resultsText(34), 60, "", 1, 61},
        {"even share, last test", {{evenPerTest, 1, 3, 10, "", 0}}, resultsText(3, {1, 2}), 4},
        {"even share, first two", {{evenPerTest, 1, 3, 10, "", 0}}, resultsText(3, {3}), 6},
        {"listed single test", {{listedPerTest, 1, 1, 0, "7", 0}}, resultsText(1), 7},
        {"listed loose list", {{listedPerTest, 1, 5, 0, "  3 -2 +4  x\t \t5y ", 0}}, resultsText(5), 10,
         negativeLine},
        {"listed negative passed", {{listedPerTest, 1, 3, 0, "-1 -2 3", 0}}, resultsText(3, {3}), -3,
         negativeLine + negativeLine},
        {"unknown kind scores 0", {{7, 1, 2, 10, "", 0}}, resultsText(2), 0},
        {"whole group one failed", {{wholeGroup, 1, 3, 10, "", 0}, {wholeGroup, 4, 4, 5, "", 0}},
         resultsText(4, {2}), 5},
        {"flag 2 counts twice", {{wholeGroup, 1, 1, 10, "", 2}}, resultsText(1), 20, "", 1, 5},
        {"too many listed values", {{wholeGroup, 1, 1, 5, "", 0}, {listedPerTest, 2, 3, 0, "1 2 3", 0}},
         resultsText(3), 5, rejectedLine},
        {"too few listed values", {{wholeGroup, 1, 1, 5, "", 0}, {listedPerTest, 2, 3, 0, "1", 0}},
         resultsText(3), 5, rejectedLine},
        {"last before first", {{wholeGroup, 1, 1, 5, "", 0}, {wholeGroup, 3, 2, 5, "", 0}}, resultsText(3), 5,
         rejectedLine},
        {"negative first is a large number", {{wholeGroup, 1, 1, 5, "", 0}, {evenPerTest, -1, 5, 5, "", 0}},
         resultsText(5), 5, rejectedLine},
        {"shared test", {{wholeGroup, 1, 2, 5, "", 0}, {wholeGroup, 2, 3, 5, "", 0}}, resultsText(4), -1,
         brokenLine},
        {"gap", {{wholeGroup, 1, 2, 5, "", 0}, {wholeGroup, 4, 5, 5, "", 0}}, resultsText(5), -1, brokenLine},
        {"test 0", {{wholeGroup, 0, 1, 5, "", 0}, {wholeGroup, 2, 2, 5, "", 0}}, resultsText(3), -1,
         brokenLine},
        {"negative single test", {{wholeGroup, -1, -1, 5, "", 0}}, resultsText(1), -1, brokenLine},
        {"no groups", {}, resultsText(3), 0},
    };
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the capture below starts, because readText opens and closes one of its own.
        JudgeResults results = readText(c.results);
        testing::internal::CaptureStderr();
        // Building the set belongs inside the capture too, so that messages about rejected groups
        // and about the total are both seen.
        TestSet set = makeSet(c.groups, c.thresholdEnabled, c.threshold);
        std::int32_t total = set.totalScore(results);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(harness::visible(err), harness::visible(c.err));
    }
}

// An expectedTotal of -1 accepts any total. testCount adds up group sizes even for a broken set:
// 1..2 and 2..3 give 4, with test 2 counted twice.
struct CoverCase {
    const char* name;
    Groups groups;
    std::int32_t expectedTotal;
    bool covers;
    std::int64_t testCount;
};

TEST(ScorerModel, Coverage) {
    // A listed group is worth the larger of its stated points and the sum of its list: 4 + 5
    // raises 1 to 9 but leaves 20 as it is.
    const std::vector<CoverCase> cases = {
        {"problem, 100 points", problem, 100, true, 34},
        {"problem, other total", problem, 99, false, 34},
        {"problem, any total", problem, -1, true, 34},
        {"out of order", {{wholeGroup, 3, 4, 1, "", 0}, {wholeGroup, 1, 2, 1, "", 0}}, 2, true, 4},
        {"listed points raised", {{listedPerTest, 1, 2, 1, "4 5", 0}}, 9, true, 2},
        {"listed points kept", {{listedPerTest, 1, 2, 20, "4 5", 0}}, 20, true, 2},
        {"shared test", {{wholeGroup, 1, 2, 0, "", 0}, {wholeGroup, 2, 3, 0, "", 0}}, -1, false, 4},
        {"gap", {{wholeGroup, 1, 2, 0, "", 0}, {wholeGroup, 4, 5, 0, "", 0}}, -1, false, 4},
        {"test 0", {{wholeGroup, 0, 0, 0, "", 0}}, -1, false, 1},
        {"empty set", {}, 0, true, 0},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestSet set = makeSet(c.groups);
        EXPECT_EQ(set.coversTestsExactly(c.expectedTotal), c.covers);
        EXPECT_EQ(set.testCount(), c.testCount);
    }
}

// points[i] is the expected value for tests[i], so both lists need the same length.
struct PointsCase {
    GroupRow group;
    std::vector<std::int32_t> tests;
    std::vector<std::int32_t> points;
};

TEST(ScorerModel, PointsPerTest) {
    // 7 points over tests 5..8 are 1 each with 3 left over, so the last three tests get 2. Tests
    // outside the range earn 0, and so does each test of a whole group, whose points are not
    // split.
    const std::vector<PointsCase> cases = {
        {{evenPerTest, 1, 3, 10, "", 0}, {0, 1, 2, 3, 4, -1}, {0, 3, 3, 4, 0, 0}},
        {{evenPerTest, 5, 8, 7, "", 0}, {5, 6, 7, 8}, {1, 2, 2, 2}},
        // A negative remainder compares as a large unsigned number: every test gets the extra point.
        {{evenPerTest, 1, 3, -10, "", 0}, {1, 2, 3}, {-2, -2, -2}},
        // Test numbers compare unsigned: 1..-1 holds -2, the second-to-last of its 2^32 - 1 tests.
        {{evenPerTest, 1, -1, 10, "", 0}, {-2, 5, 0}, {1, 0, 0}},
        {{listedPerTest, 1, 1, 0, "7", 0}, {0, 1, 2}, {0, 7, 0}},
        {{listedPerTest, 4, 6, 0, "1 -2 3", 0}, {4, 5, 6}, {1, -2, 3}},
        // A list of the wrong length leaves the group unusable and earning nothing.
        {{listedPerTest, 1, 2, 9, "5", 0}, {0, 1, 2}, {0, 0, 0}},
        {{wholeGroup, 1, 2, 10, "", 0}, {1, 2}, {0, 0}},
    };
    for (const PointsCase& c : cases) {
        TestGroup g = makeGroup(c.group);
        for (std::size_t i = 0; i < c.tests.size(); ++i)
            EXPECT_EQ(g.testPoints(c.tests[i]), c.points[i])
                << "group " << c.group.first << ".." << c.group.last << " kind " << c.group.kind << " test "
                << c.tests[i];
    }
}

// One score for two tests: the constructor resets the range to 0..0 and empties the list.
// isWellFormed then refuses the group silently, so the message about an ignored group has to come
// from elsewhere.
TEST(ScorerModel, MismatchedListMakesGroupUnusable) {
    TestGroup g(listedPerTest, 3, 4, 9, "5");
    EXPECT_EQ(g.firstTest, 0);
    EXPECT_EQ(g.lastTest, 0);
    EXPECT_TRUE(g.testScores.empty());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(g.isWellFormed());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
