// The scoring model: a problem's tests divided into numbered groups, each
// scored by one rule, some of them counted only once the others together
// reach a threshold. Problems are reported as lines on standard error; the
// model never ends the process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "judge_results.h"

// How a group is scored. Other values are accepted too; such a group scores 0.
enum GroupKind : std::int32_t {
    wholeGroup = 0,     // all points when every test passed, else nothing
    evenPerTest = 1,    // the points shared out evenly over the tests
    listedPerTest = 2,  // each test its own listed score
};

class TestGroup {
public:
    // scoreList (blank-separated integers, one per test) is used only by
    // listedPerTest; a list of the wrong length makes the group unusable.
    TestGroup(GroupKind kind, std::int32_t firstTest, std::int32_t lastTest, std::int32_t points,
              const std::string& scoreList);

    // Writes one warning line per negative listed score.
    bool isWellFormed() const;

    // The points that test t earns when passed.
    std::int32_t testPoints(std::int32_t t) const;

    // lastTest - firstTest + 1, taking test numbers as unsigned: positive
    // exactly when firstTest <= lastTest, up to 2^32.
    std::int64_t size() const;

    // Whether test t lies in firstTest..lastTest (unsigned comparison).
    bool holds(std::uint32_t t) const;

    GroupKind kind;
    std::int32_t firstTest;
    std::int32_t lastTest;
    std::int32_t points;
    std::int32_t pointsPerTest = 0;
    std::int32_t extraPoints = 0;
    std::vector<std::int32_t> testScores;
};

class TestSet {
public:
    TestSet(std::int32_t thresholdEnabled, std::int32_t threshold);

    // Adds a copy of a well-formed group; a malformed one is reported and ignored.
    bool addGroup(const TestGroup& group, std::int32_t afterThreshold);

    // The groups hold every test 1..T exactly once and no other number, and
    // (unless expectedTotal < 0) their points add up to expectedTotal.
    bool coversTestsExactly(std::int32_t expectedTotal) const;

    // The submission's total, or -1 (with a line on standard error) when the
    // groups do not cover the tests exactly.
    std::int32_t totalScore(const JudgeResults& results) const;

    // T, the sum of the sizes of the groups added so far.
    std::int64_t testCount() const { return testCount_; }

private:
    std::int32_t groupScore(const TestGroup& group, const JudgeResults& results) const;

    std::int32_t thresholdEnabled_;
    std::int32_t threshold_;
    std::int64_t testCount_ = 0;
    std::vector<TestGroup> groups_;
    std::vector<std::int32_t> afterThreshold_;  // parallel to groups_
};
