// realsMatch and realError on the cases that decide their rules: NaN,
// the infinity threshold, absolute against relative error, the strict bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "quorix.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(RealCompare, RealsMatch) {
    struct Case {
        double expected, result, maxError;
        bool match;
    };
    const Case cases[] = {
        {nan, nan, 1e-6, true},
        {nan, 0, 1e-6, false},
        {1, nan, 1e-6, false},
        {1e101, 2e100, 1e-6, true},  // both count as plus infinity
        {1e101, -1e101, 1e-6, false},
        {-1e101, -2e100, 1e-6, true},
        {-1e101, 2e100, 1e-6, false},
        {1e100, 1e100, 1e-6, true},  // 1e100 itself is finite
        {5, 1e101, 1e-6, false},
        {5, -1e101, 1e-6, false},
        {1, 1.0000001, 1e-6, true},                // by the absolute error
        {1000000, 1000000.5, 1e-6, true},          // by the relative error
        {-1000000, -1000000.5, 1e-6, true},        // the bounds are ordered for a negative value
        {1000000, 1000002, 1e-6, false},
        {0, 0.5e-6, 1e-6, true},
        {0, 1e-6, 1e-6, false},                    // an expected 0 has no relative band
        {1, 1.5, 0.5, false},                      // the error equals the tolerance in both measures
        {1, 0.5, 0.5, false},
        {2, 2, 1e-9, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(realsMatch(c.expected, c.result, c.maxError), c.match)
            << c.expected << " / " << c.result << " / " << c.maxError;
}

TEST(RealCompare, RealError) {
    struct Case {
        double expected, result, error;
    };
    const Case cases[] = {
        {0, 3, 3},            // no relative error for an expected 0
        {1e-9, 1, 1 - 1e-9},  // nor for 1e-9 itself
        {100, 101, 0.01},
        {0.5, 2, 1.5},        // the relative error 3 is the larger one
        {-4, -2, 0.5},
        {7, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(realError(c.expected, c.result), c.error) << c.expected << " / " << c.result;
    EXPECT_TRUE(std::isnan(realError(nan, 1)));
}

}  // namespace
