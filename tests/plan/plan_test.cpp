// The test plan as the package ships it: every test is made again from its
// line of plan/plan.txt and must be the very bytes whose checksum is
// committed, pass the validator, and be solved by the reference solution with
// an answer that the checker accepts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"
#include "sha256.h"

namespace {

const std::string planDir = std::string(VELMORA_SOURCE_DIR) + "/plan";
const int testCount = 34;

struct Entry {
    int number = 0;
    std::string kind;               // "file" or "gen"
    std::vector<std::string> args;  // the path, or the generator's arguments
};

// A test's name in the checksum list: its number with two digits.
std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::vector<Entry> readPlan() {
    std::vector<Entry> plan;
    std::istringstream lines(harness::readFile(planDir + "/plan.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line.substr(0, line.find('#')));
        Entry e;
        if (!(fields >> e.number)) continue;
        fields >> e.kind;
        for (std::string a; fields >> a;) e.args.push_back(a);
        plan.push_back(e);
    }
    return plan;
}

// The bytes of each test, made once for all the checks below.
const std::map<int, std::string>& tests() {
    static const std::map<int, std::string> made = [] {
        std::map<int, std::string> bytes;
        for (const Entry& e : readPlan()) {
            if (e.kind == "file" && e.args.size() == 1) {
                bytes[e.number] = harness::readFile(planDir + "/" + e.args[0]);
            } else if (e.kind == "gen") {
                harness::Spec s;
                s.program = "gen";
                s.args = e.args;
                harness::Result r = harness::run(s);
                EXPECT_EQ(r.exitCode, 0) << "test " << e.number << ": " << r.out;
                bytes[e.number] = r.out;
            } else {
                ADD_FAILURE() << "test " << e.number << ": bad source \"" << e.kind << "\"";
            }
        }
        return bytes;
    }();
    return made;
}

TEST(Plan, NamesEachTestOnceInOrder) {
    std::vector<int> numbers;
    for (const Entry& e : readPlan()) numbers.push_back(e.number);
    std::vector<int> expected;
    for (int i = 1; i <= testCount; ++i) expected.push_back(i);
    EXPECT_EQ(numbers, expected);
}

TEST(Plan, TestsAreTheBytesOfTheirChecksums) {
    std::map<std::string, std::string> sums;
    std::istringstream lines(harness::readFile(planDir + "/sha256sums"));
    for (std::string sum, name; lines >> sum >> name;) sums[name] = sum;
    ASSERT_EQ(sums.size(), static_cast<std::size_t>(testCount));
    for (const auto& t : tests())
        EXPECT_EQ(plan::sha256(t.second), sums[twoDigits(t.first)]) << "test " << t.first;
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
        harness::Spec solve;
        solve.program = "velmora_qd";
        solve.files = {{"velmora.in", t.second}};
        harness::Result answer = harness::run(solve);
        ASSERT_EQ(answer.exitCode, 0) << "test " << t.first << ": " << harness::visible(answer.out);
        ASSERT_EQ(answer.out, "") << "test " << t.first;

        harness::Spec check;
        check.program = "checker";
        check.args = {"in", "out", "ans"};
        check.files = {{"in", t.second}, {"out", answer.file("velmora.out")}, {"ans", answer.file("velmora.out")}};
        harness::Result verdict = harness::run(check);
        EXPECT_EQ(verdict.exitCode, 0) << "test " << t.first << ": " << verdict.out;
        EXPECT_EQ(verdict.out.rfind("ok ", 0), 0u) << "test " << t.first << ": " << verdict.out;
    }
}

}  // namespace
