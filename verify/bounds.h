// Which tests reach the least and the greatest values that the validator
// allows for n, m and the coordinates.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "groups.h"

namespace verify {

struct TestShape {
    bool read = false;        // false: the bytes did not hold a test's numbers
    long long n = 0, m = 0;
    long long minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The numbers of a test, read leniently (the validator judges the layout).
TestShape shapeOf(const std::string& bytes);

struct BoundReach {
    std::string bound;        // e.g. "n = 100000", "m = min(n², 100000)"
    std::vector<int> tests;   // the tests that reach it; empty: a warning
};

std::vector<BoundReach> boundsReached(const std::map<int, TestShape>& shapes);

// Per group, its own limits as bounds ("group 2: n = 5000") and the tests of
// the group that reach them.
std::vector<BoundReach> groupBoundsReached(const GroupTable& groups, const std::map<int, TestShape>& shapes);

// Every test above a limit of its group, one line each:
// "test 5: n = 6000 is above the limit n <= 5000 of group 2".
std::vector<std::string> groupLimitViolations(const GroupTable& groups, const std::map<int, TestShape>& shapes);

}  // namespace verify
