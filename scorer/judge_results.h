// The per-test results of one submission as the judging system reports them:
// how many tests it reported and, for each, whether the test passed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

class JudgeResults {
public:
    // Reads the count and the records from an open stream with the C library's
    // "%d" scanning. Any failure is reported on standard error and leaves the
    // results empty: no test counts as passed.
    void readResults(std::FILE* in);

    // R, the number of reported tests (0 when nothing was read).
    std::int32_t testCount() const { return testCount_; }

    // Test t (1-based) passed: it was reported and its outcome code was 0.
    bool isPassed(std::uint32_t t) const;

private:
    void markRecord(std::uint32_t t, bool passed);
    void discard();

    std::int32_t testCount_ = 0;
    // One bit per reported test, 32 per word. The words are added as the
    // records are read, not for the whole count up front: a claimed count in
    // the billions with a short input costs only what was actually read.
    std::vector<std::uint32_t> passed_;
};
