// The scorer of velmora: reads the per-test results of one submission from
// standard input and prints its total score. The problem's groups are built
// in; the command-line arguments the judging system passes are not used.
#include <cstdio>

#include "judge_results.h"
#include "test_groups.h"

namespace {

const int threshold = 60;
const int expectedPoints = 100;
// An inconsistent built-in test set is the one way the run stops early.
const int brokenTestSetExit = 43;

}  // namespace

int main() {
    TestSet tests(1, threshold);
    tests.addGroup(TestGroup(wholeGroup, 1, 2, 0, ""), 0);
    tests.addGroup(TestGroup(wholeGroup, 3, 19, 30, ""), 0);
    tests.addGroup(TestGroup(wholeGroup, 20, 30, 30, ""), 0);
    // Group 4: ten points a test, counted only for a submission that passed groups 2 and 3.
    tests.addGroup(TestGroup(evenPerTest, 31, 34, 40, ""), 1);
    if (!tests.coversTestsExactly(expectedPoints)) return brokenTestSetExit;

    JudgeResults results;
    results.readResults(stdin);
    std::printf("%d", tests.totalScore(results));
    return 0;
}
