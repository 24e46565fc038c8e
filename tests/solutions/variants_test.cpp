// The six variants: their own letters on the worked cases, where each one
// fails, and that the ones meant to agree with the reference do agree.
#include "solution_run.h"

namespace solutions {
namespace {

const std::string kTiny = "1 1\r\n1 1\r\n";
const std::string kThree = "2 3\r\n1 1\r\n1 2\r\n2 1\r\n";
const std::string kFull = "2 4\r\n1 1\r\n1 2\r\n2 1\r\n2 2\r\n";
const std::string kRowOfThree = "3 5\r\n1 1\r\n1 2\r\n1 3\r\n2 2\r\n3 3\r\n";
const std::string kCorner = "6 3\r\n5 6\r\n4 6\r\n4 5\r\n";

TEST(Variants, WorkedLetters) {
    struct Case { std::string program, input, letters; };
    const Case cases[] = {
        {"velmora_qd_noncycle", kTiny, "W"},
        {"velmora_qd_noncycle", kThree, "?MM"},
        {"velmora_qd_noncycle", kFull, "WMMW"},
        {"velmora_qd_noncycle", kCorner, "?MM"},
        {"velmora_qd_brute", kTiny, "M"},
        {"velmora_qd_brute", kThree, "MWW"},
        {"velmora_qd_brute", kFull, "MWWM"},
        {"velmora_qd_matrix", kTiny, "M"},
        {"velmora_qd_matrix", kThree, "MMW"},
        {"velmora_qd_matrix", kFull, "MWWM"},
        {"velmora_qd_matrix", kRowOfThree, "MMMWW"},
        {"velmora_qd", kRowOfThree, "WWMMW"},
    };
    for (const Case& c : cases) {
        harness::Result r = solve(c.program, c.input);
        EXPECT_EQ(answerOf(r), c.letters) << c.program << " on " << harness::visible(c.input);
    }
}

// The variants' own failures: each with the report and an empty output.
TEST(Variants, Failures) {
    struct Case { std::string name, program, input; int code; };
    const Case cases[] = {
        {"n 100000, small test", "velmora_qd_range_check", randomTest(100000, 10, 7).text(), 201},
        {"n 100000, one cell", "velmora_qd_range_check", "100000 1\r\n1 1\r\n", 201},
        {"100002 edges", "velmora_qd_range_check", diagonal(33334).text(), 201},
        {"200002 edges", "velmora_qd_noncycle", diagonal(66668).text(), 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Result r = solve(c.program, c.input);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_TRUE(isReport(r.out, c.code));
        EXPECT_EQ(r.file("velmora.out"), "");
    }
}

// Where a variant must give the reference's letters, it gives them exactly
// (the two 1 MiB variants in the stack tests).
TEST(Variants, AgreeWithReference) {
    for (const Grid& t : agreementTests()) {
        std::string reference = answerOf(solve("velmora_qd", t.text()));
        bool even = t.cells.size() % 2 == 0;
        for (const char* program : {"velmora_qd_range_check", "velmora_qd_noncycle"}) {
            if (!even && std::string(program) == "velmora_qd_noncycle") continue;
            EXPECT_TRUE(answerOf(solve(program, t.text())) == reference)
                << program << ", n " << t.n << ", m " << t.cells.size();
        }
    }
}

// The search ends on sparse and small tests with a balanced answer, and never
// writes "Impossible" for a valid test.
TEST(Variants, BruteBalanced) {
    Grid full4{4, {}};
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) full4.cells.push_back({x, y});
    // The search finishes only on small or sparse tests; the diagonal takes it
    // m + 1 = 100001 levels deep.
    const Grid tests[] = {full4, randomTest(3, 9, 13), randomTest(100000, 1000, 14), diagonal(100000),
                          longTrail(2000)};
    for (const Grid& t : tests) {
        std::string letters = answerOf(solve("velmora_qd_brute", t.text()));
        EXPECT_TRUE(balanced(t, letters)) << "n " << t.n << ", m " << t.cells.size();
    }
}

}  // namespace
}  // namespace solutions
