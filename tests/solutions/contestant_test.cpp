// The second correct solution and the wrong solutions a contestant would
// write: velmora_full balances every test up to the worst valid input, each
// wrong one leaves a line unbalanced on a small case, and the recursive walk
// overflows its 8 MiB stack where its recursion gets deep.
#include <algorithm>

#include "solution_run.h"

namespace solutions {
namespace {

Grid shuffled(Grid t, std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    std::shuffle(t.cells.begin(), t.cells.end(), gen);
    return t;
}

TEST(Contestant, FullBalancesUpToTheWorstValidInput) {
    std::vector<Grid> tests = agreementTests();
    // 300000 edges; and 66667 cells on distinct rows and columns, beyond the reference's tables.
    tests.push_back(shuffled(diagonal(100000), 1));
    tests.push_back(shuffled(diagonal(66667), 2));
    tests.push_back(randomTest(100000, 100000, 3));
    tests.push_back(randomTest(316, 99856, 4));
    tests.push_back(Grid{1, {{1, 1}}});
    for (const Grid& t : tests) {
        harness::Result r = solve("velmora_full", t.text());
        EXPECT_TRUE(balanced(t, answerOf(r))) << "n " << t.n << ", m " << t.cells.size();
    }
}

TEST(Contestant, EachWrongSolutionUnbalancesASmallCase) {
    const Grid three{2, {{1, 1}, {1, 2}, {2, 1}}};
    const Grid full{2, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}};
    const struct {
        std::string program;
        Grid test;
        std::string letters;
    } cases[] = {
        {"velmora_wa_alternate", three, "MWM"}, {"velmora_wa_rows_only", three, "MWM"},
        {"velmora_wa_sorted", three, "MWM"},    {"velmora_wa_greedy", full, "MWMW"},
        {"velmora_wa_no_extra", three, "MMW"},
    };
    for (const auto& c : cases) {
        std::string letters = answerOf(solve(c.program, c.test.text()));
        EXPECT_EQ(letters, c.letters) << c.program;
        EXPECT_FALSE(balanced(c.test, letters)) << c.program;
    }
}

}  // namespace
}  // namespace solutions
