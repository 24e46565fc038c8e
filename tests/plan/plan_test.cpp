// The test plan as the package ships it: every test is made again from its
// line of plan/plan.txt and must be the very bytes whose checksum is
// committed, pass the validator, and be solved by the reference solution with
// an answer that the checker accepts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "process.h"
#include "invalid_inputs.h"
#include "plan.h"
#include "sha256.h"

namespace {

const std::string planDir = std::string(VELMORA_SOURCE_DIR) + "/plan";

const verify::Plan& plan() {
    static const verify::Plan read = verify::readPlan(planDir);
    return read;
}

// The bytes of each test, made once for all the checks below.
const std::map<int, std::string>& tests() {
    static const std::map<int, std::string> made = [] {
        std::map<int, std::string> bytes;
        for (const auto& entry : plan().tests) {
            const verify::PlanTest& t = entry.second;
            if (!t.generated) {
                bytes[t.number] = harness::readFile(planDir + "/" + t.path);
                continue;
            }
            harness::Invocation s;
            s.program = "gen";
            s.args = t.genArgs;
            harness::Result r = harness::run(s);
            EXPECT_EQ(r.exitCode, 0) << "test " << t.number << ": " << r.out;
            bytes[t.number] = r.out;
        }
        return bytes;
    }();
    return made;
}

TEST(Plan, ListsEveryTestWithItsChecksum) {
    for (const std::string& problem : plan().problems) ADD_FAILURE() << problem;
    std::vector<int> numbers, summed;
    for (const auto& t : plan().tests) numbers.push_back(t.first);
    for (const auto& s : plan().sums) summed.push_back(s.first);
    std::vector<int> expected;
    for (int i = 1; i <= verify::testCount; ++i) expected.push_back(i);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(summed, expected);
}

TEST(Plan, TestsAreTheBytesOfTheirChecksums) {
    for (const auto& t : tests()) {
        auto sum = plan().sums.find(t.first);
        ASSERT_NE(sum, plan().sums.end()) << "test " << t.first;
        EXPECT_EQ(verify::sha256Hex(t.second), sum->second) << "test " << t.first;
    }
}

TEST(Plan, ValidatorAcceptsEveryTest) {
    for (const auto& t : tests()) {
        harness::Result r = harness::runWithInput("validator", t.second);
        EXPECT_EQ(r.exitCode, 0) << "test " << t.first << ": " << r.out;
        EXPECT_EQ(r.out, "") << "test " << t.first;
    }
}

TEST(Plan, CheckerAcceptsTheReferenceAnswers) {
    if (!std::ifstream(harness::bin("velmora_qd")).good()) GTEST_SKIP() << "velmora_qd is not built";
    for (const auto& t : tests()) {
        harness::Invocation solve;
        solve.program = "velmora_qd";
        solve.files = {{"velmora.in", t.second}};
        harness::Result answer = harness::run(solve);
        ASSERT_EQ(answer.exitCode, 0) << "test " << t.first << ": " << harness::visible(answer.out);
        ASSERT_EQ(answer.out, "") << "test " << t.first;

        harness::Invocation check;
        check.program = "checker";
        check.args = {"in", "out", "ans"};
        check.files = {{"in", t.second}, {"out", answer.file("velmora.out")}, {"ans", answer.file("velmora.out")}};
        harness::Result verdict = harness::run(check);
        EXPECT_EQ(verdict.exitCode, 0) << "test " << t.first << ": " << verdict.out;
        EXPECT_EQ(verdict.out.rfind("ok ", 0), 0u) << "test " << t.first << ": " << verdict.out;
    }
}

// The table of malformed inputs covers every rule of the input format; each
// case must get exactly its verdict line, each accepted edge case none.
TEST(Plan, ValidatorGivesEveryInvalidInputItsVerdict) {
    verify::InvalidTable table = verify::readInvalidInputs(planDir);
    ASSERT_EQ(table.errors, std::vector<std::string>{});
    EXPECT_GE(table.cases.size(), 40u);
    for (const auto& c : table.cases) {
        harness::Result r = harness::runWithInput("validator", c.bytes);
        EXPECT_EQ(verify::judgeInputCheck(c, r.exitCode, r.out), "");
    }
}

}  // namespace
