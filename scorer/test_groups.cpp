#include "test_groups.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Scores add up as 32-bit two's-complement values: a sum past the range wraps
// instead of being undefined.
std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::uint32_t asUnsigned(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// Leading white space, an optional sign, decimal digits up to the first other
// character; 0 without digits. A numeral beyond the 32-bit range saturates.
std::int32_t scoreValue(const std::string& part) {
    long long v = std::strtoll(part.c_str(), nullptr, 10);
    v = std::max<long long>(v, std::numeric_limits<std::int32_t>::min());
    v = std::min<long long>(v, std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(v);
}

// Only the blank separates entries; runs of blanks give no empty entries.
std::vector<std::int32_t> parseScores(const std::string& list) {
    std::vector<std::int32_t> values;
    std::size_t pos = 0;
    while (pos < list.size()) {
        if (list[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = list.find(' ', pos);
        if (end == std::string::npos) end = list.size();
        values.push_back(scoreValue(list.substr(pos, end - pos)));
        pos = end;
    }
    return values;
}

}  // namespace

TestGroup::TestGroup(GroupKind kind_, std::int32_t firstTest_, std::int32_t lastTest_, std::int32_t points_,
                     const std::string& scoreList)
    : kind(kind_), firstTest(firstTest_), lastTest(lastTest_), points(points_) {
    if (size() <= 0) return;
    if (kind == listedPerTest) {
        testScores = parseScores(scoreList);
        if (static_cast<std::int64_t>(testScores.size()) != size()) {
            // Unusable: the emptied list no longer matches the one-test range.
            testScores.clear();
            firstTest = 0;
            lastTest = 0;
            return;
        }
        std::int32_t sum = 0;
        for (std::int32_t s : testScores) sum = wrapAdd(sum, s);
        points = std::max(points, sum);
    } else {
        std::int64_t n = size();
        pointsPerTest = static_cast<std::int32_t>(points / n);
        extraPoints = static_cast<std::int32_t>(points - pointsPerTest * n);
    }
}

std::int64_t TestGroup::size() const {
    return static_cast<std::int64_t>(asUnsigned(lastTest)) - asUnsigned(firstTest) + 1;
}

bool TestGroup::holds(std::uint32_t t) const { return asUnsigned(firstTest) <= t && t <= asUnsigned(lastTest); }

bool TestGroup::isWellFormed() const {
    if (size() <= 0) return false;
    if (kind != listedPerTest) return true;
    if (static_cast<std::int64_t>(testScores.size()) != size()) return false;
    for (std::int32_t s : testScores)
        if (s < 0) std::fputs("! warning: some of tests has negative score\n", stderr);
    return true;
}

std::int32_t TestGroup::testPoints(std::int32_t test) const {
    std::uint32_t t = asUnsigned(test);
    if (!holds(t)) return 0;
    switch (kind) {
    case evenPerTest:
        // The remainder goes one point each to the last tests of the group.
        return wrapAdd(pointsPerTest, asUnsigned(lastTest) - t < asUnsigned(extraPoints) ? 1 : 0);
    case listedPerTest: {
        std::uint32_t index = t - asUnsigned(firstTest);
        return index < testScores.size() ? testScores[index] : 0;
    }
    default:
        return 0;
    }
}

TestSet::TestSet(std::int32_t thresholdEnabled, std::int32_t threshold)
    : thresholdEnabled_(thresholdEnabled), threshold_(threshold) {}

bool TestSet::addGroup(const TestGroup& group, std::int32_t afterThreshold) {
    if (!group.isWellFormed()) {
        std::fputs("! tried to add an incorrect test group, ignored\n", stderr);
        return false;
    }
    groups_.push_back(group);
    afterThreshold_.push_back(afterThreshold);
    testCount_ += group.size();
    return true;
}

bool TestSet::coversTestsExactly(std::int32_t expectedTotal) const {
    const std::int64_t total = testCount_;
    std::vector<std::uint32_t> marked(static_cast<std::size_t>((total + 31) / 32), 0);
    std::int64_t covered = 0;
    std::int32_t pointsSum = 0;
    for (const TestGroup& g : groups_) {
        // Test 0 or a test past T fails the walk anyway; ruling both out first
        // keeps the walk inside the bitmap.
        if (g.firstTest == 0 || asUnsigned(g.lastTest) > total) return false;
        for (std::uint64_t t = asUnsigned(g.firstTest); t <= asUnsigned(g.lastTest); ++t) {
            std::uint64_t bit = t - 1;
            std::uint32_t mask = 1u << (bit % 32);
            std::uint32_t& word = marked[static_cast<std::size_t>(bit / 32)];
            if (word & mask) return false;
            word |= mask;
            ++covered;
        }
        pointsSum = wrapAdd(pointsSum, g.points);
    }
    return covered == total && (expectedTotal < 0 || pointsSum == expectedTotal);
}

std::int32_t TestSet::groupScore(const TestGroup& group, const JudgeResults& results) const {
    // Tests past the reported ones never pass, so the walk stops at R.
    std::uint64_t first = std::max<std::uint32_t>(asUnsigned(group.firstTest), 1);
    std::uint64_t last = std::min(asUnsigned(group.lastTest), asUnsigned(results.testCount()));
    std::int64_t passedCount = 0;
    std::int32_t sum = 0;
    for (std::uint64_t t = first; t <= last; ++t) {
        if (!results.isPassed(static_cast<std::uint32_t>(t))) continue;
        ++passedCount;
        sum = wrapAdd(sum, group.testPoints(static_cast<std::int32_t>(t)));
    }
    if (group.kind == wholeGroup) return passedCount == group.size() ? group.points : 0;
    return sum;
}

std::int32_t TestSet::totalScore(const JudgeResults& results) const {
    if (!coversTestsExactly(-1)) {
        std::fputs("! unable to calculate the total score: tests set is broken\n", stderr);
        return -1;
    }
    std::int32_t total = 0;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (afterThreshold_[i] != 1) total = wrapAdd(total, groupScore(groups_[i], results));
    // Threshold groups count only once the ordinary ones reached the threshold.
    if (thresholdEnabled_ != 0 && total >= threshold_ && !groups_.empty())
        for (std::size_t i = 0; i < groups_.size(); ++i)
            if (afterThreshold_[i] != 0) total = wrapAdd(total, groupScore(groups_[i], results));
    return total;
}
