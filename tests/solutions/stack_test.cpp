// The programs on 1 MiB stacks. The two stack variants on one long trail: the
// recursion overflows the stack (202, empty output); shorter trails get the
// reference's letters. The cell matrices up to their capacities, with their
// deepest recursions. The sanitizers' larger frames overflow these stacks
// sooner and the sanitizers take the fault, so not in their build.
#include "solution_run.h"

namespace solutions {
namespace {

TEST(StackVariants, LongTrailOverflows) {
    for (const char* program : {"velmora_qd_stack_overflow1", "velmora_qd_stack_overflow2"}) {
        for (int m : {100000, 70000}) {
            harness::Result r = solve(program, longTrail(m).text());
            EXPECT_EQ(r.exitCode, 202) << program << ", m " << m;
            EXPECT_TRUE(isReport(r.out, 202)) << program;
            EXPECT_EQ(r.file("velmora.out"), "") << program;
        }
        for (int m : {60000, 1000}) {
            Grid t = longTrail(m);
            std::string reference = answerOf(solve("velmora_qd", t.text()));
            EXPECT_TRUE(answerOf(solve(program, t.text())) == reference) << program << ", m " << m;
        }
    }
}

TEST(StackVariants, AgreeWithReference) {
    for (const Grid& t : agreementTests()) {
        std::string reference = answerOf(solve("velmora_qd", t.text()));
        for (const char* program : {"velmora_qd_stack_overflow1", "velmora_qd_stack_overflow2"})
            EXPECT_TRUE(answerOf(solve(program, t.text())) == reference)
                << program << ", n " << t.n << ", m " << t.cells.size();
    }
}

// Cell matrices up to 5000 cells: balanced for m even; for m odd every cell still gets a letter.
TEST(Variants, MatrixLetters) {
    const Grid even[] = {randomTest(5000, 5000, 17), randomTest(70, 2000, 18), diagonal(5000)};
    for (const Grid& t : even)
        EXPECT_TRUE(balanced(t, answerOf(solve("velmora_qd_matrix", t.text())))) << "m " << t.cells.size();
    const Grid odd[] = {randomTest(5000, 4999, 19), diagonal(4999)};
    for (const Grid& t : odd) {
        std::string letters = answerOf(solve("velmora_qd_matrix", t.text()));
        EXPECT_EQ(letters.size(), t.cells.size());
        EXPECT_EQ(letters.find_first_not_of("MW"), std::string::npos);
    }
}

}  // namespace
}  // namespace solutions
