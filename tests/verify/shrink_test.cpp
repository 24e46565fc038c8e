// The shrinker alone, on predicates: it keeps the failure, ends minimal (no
// single cell can go) and closes the gaps in the numbering.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shrink.h"

namespace {

bool someRowHoldsTwo(const verify::SmallTest& t) {
    std::map<int, int> inRow;
    for (const auto& c : t.cells)
        if (++inRow[c.first] == 2) return true;
    return false;
}

TEST(Shrink, EndsMinimalWithTheGapsClosed) {
    verify::SmallTest start{8, {{5, 7}, {2, 2}, {3, 8}, {5, 1}, {7, 7}, {5, 4}, {8, 3}}};
    verify::Shrunk s = verify::shrinkTest(start, someRowHoldsTwo);
    EXPECT_EQ(s.test.text(), "2 2\r\n1 1\r\n1 2\r\n");
    EXPECT_GT(s.runs, 0);
    // A failure that needs a column of 3 and a large n keeps both.
    auto tall = [](const verify::SmallTest& t) {
        std::map<int, int> inColumn;
        for (const auto& c : t.cells)
            if (++inColumn[c.second] == 3 && t.n >= 6) return true;
        return false;
    };
    s = verify::shrinkTest(verify::SmallTest{7, {{1, 5}, {2, 5}, {6, 6}, {3, 5}, {7, 5}}}, tall);
    EXPECT_EQ(s.test.text(), "6 3\r\n1 1\r\n2 1\r\n3 1\r\n");
}

TEST(Shrink, ReadsATestBack) {
    verify::SmallTest t;
    ASSERT_TRUE(verify::readSmallTest("3 2\r\n1 3\r\n2 2\r\n", t));
    EXPECT_EQ(t.n, 3);
    EXPECT_EQ(t.text(), "3 2\r\n1 3\r\n2 2\r\n");
    EXPECT_FALSE(verify::readSmallTest("3 2\r\n1 3\r\n", t));
}

}  // namespace
