/*
 * Turns the scanned records into a bitmap of passed tests, which isPassed then queries. Each read
 * starts from an empty state, and a bad count or record throws away whatever was stored before it.
 */
#include "judge_results.h"

bool JudgeResults::isPassed(std::uint32_t t) const {
    // Zero has to be turned away before the subtraction below, where it would wrap to the largest
    // unsigned value.
    if (t < 1 || t > static_cast<std::uint32_t>(testCount_)) return false;
    std::uint32_t bit = t - 1;
    std::size_t word = bit / 32;
    return word < passed_.size() && ((passed_[word] >> (bit % 32)) & 1u) != 0;
}

void JudgeResults::markRecord(std::uint32_t t, bool passed) {
    std::uint32_t bit = t - 1;
    // Test 33 gives bit 32, hence word 1, position 0, so it is the first to need a second word.
    std::size_t word = bit / 32;
    if (word >= passed_.size()) passed_.resize(word + 1, 0);
    if (passed) passed_[word] |= 1u << (bit % 32);
    else passed_[word] &= ~(1u << (bit % 32));
}

// Results are never partly used: after any reading failure every test counts
// as failed.
void JudgeResults::discard() {
    testCount_ = 0;
    passed_.clear();
    // clear() alone keeps the capacity; this requests its release.
    passed_.shrink_to_fit();
    std::fputs("! ejudge check result wasn`t read", stderr);
}

void JudgeResults::readResults(std::FILE* in) {
    testCount_ = 0;
    passed_.clear();
    int count = 0;
    if (std::fscanf(in, "%d", &count) != 1 || count <= 0) {
        std::fputs("invalid amount of tests\n", stderr);
        discard();
        return;
    }
    testCount_ = count;
    for (std::uint32_t t = 1; t <= static_cast<std::uint32_t>(count); ++t) {
        // Only the outcome code is used; the other two must still be integers.
        int code = 0, unused1 = 0, unused2 = 0;
        if (std::fscanf(in, "%d%d%d", &code, &unused1, &unused2) != 3) {
            std::fputs("can`t read check result\n", stderr);
            discard();
            return;
        }
        markRecord(t, code == 0);
    }
}
