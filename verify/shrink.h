// Shrinking a failing test to a minimal one: cells removed one at a time
// while the test still fails the same way, then the gaps in the row and the
// column numbers closed and n lowered, each step kept only while it still
// fails; repeated until nothing more gives. The result is minimal: no single
// cell can be removed without losing the failure.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verify {

struct SmallTest {
    int n = 0;
    std::vector<std::pair<int, int>> cells;   // (row, column) in input order

    // The test in the validator's layout, CR LF after every line.
    std::string text() const;
};

// The cells of a test's bytes, read leniently; false when they are not a test.
bool readSmallTest(const std::string& bytes, SmallTest& test);

// Whether a candidate still fails the way the original does.
using StillFails = std::function<bool(const SmallTest&)>;

struct Shrunk {
    SmallTest test;
    int runs = 0;   // candidates tried
};

Shrunk shrinkTest(const SmallTest& failing, const StillFails& stillFails);

}  // namespace verify
