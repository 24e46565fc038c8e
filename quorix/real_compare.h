// Real-number comparison for checkers: a tolerance match and an error measure.
// NaN matches only NaN, and magnitudes beyond 1e100 count as infinities, so
// that results which may legitimately be NaN or infinite can be compared.
#pragma once

#include <cmath>

namespace quorix_detail {
constexpr double infinityThreshold = 1e100;
// realError counts the relative error only for expected values larger than this.
constexpr double relativeErrorFloor = 1e-9;
}  // namespace quorix_detail

// Whether result is acceptable for expected: an absolute or a relative error
// strictly below maxError. An error exactly equal to the tolerance is no match.
inline bool realsMatch(double expected, double result, double maxError) {
    using quorix_detail::infinityThreshold;
    if (std::isnan(expected)) return std::isnan(result);
    if (expected > infinityThreshold) return result > infinityThreshold;
    if (expected < -infinityThreshold) return result < -infinityThreshold;
    if (std::isnan(result)) return false;
    if (result > infinityThreshold || result < -infinityThreshold) return false;
    if (std::fabs(result - expected) < maxError) return true;
    // Ordering the bounds makes a negative expected value work like a positive one.
    double a = expected * (1 - maxError);
    double b = expected * (1 + maxError);
    double lo = a < b ? a : b;
    double hi = a < b ? b : a;
    return lo < result && result < hi;
}

// The smaller of the absolute and the relative error of result against expected.
inline double realError(double expected, double result) {
    double absolute = std::fabs(result - expected);
    if (!(std::fabs(expected) > quorix_detail::relativeErrorFloor)) return absolute;
    double relative = std::fabs(absolute / expected);
    return !(relative > absolute) ? relative : absolute;
}
