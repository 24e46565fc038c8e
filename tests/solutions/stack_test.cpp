// The programs on 1 MiB stacks. The two stack variants on one long trail: a
// stack at 16 bytes a level holds 65536 levels of the walk, one at 12 bytes
// 87381; a deeper recursion overflows it (202, empty output), a shallower one
// gets the reference's letters. The cell matrices up to their capacities, with
// their deepest recursions. The sanitizers' larger frames overflow these
// stacks sooner and the sanitizers take the fault, so not in their build.
#include "solution_run.h"

namespace solutions {
namespace {

// The staircase of m cells is one trail of m + 2 edges for m even (m + 3 for
// m odd, with the corner edge), walked one level deeper than it is long. A
// closed trail is of even length, so no test needs an even number of levels.
TEST(StackVariants, OverflowDepths) {
    struct Case { const char* program; int cells, levels; bool overflows; };
    const Case cases[] = {
        {"velmora_qd_stack_overflow1", 1000, 1003, false},
        {"velmora_qd_stack_overflow1", 60000, 60003, false},
        {"velmora_qd_stack_overflow1", 65532, 65535, false},
        {"velmora_qd_stack_overflow1", 65531, 65535, false},
        {"velmora_qd_stack_overflow1", 65534, 65537, true},
        {"velmora_qd_stack_overflow1", 65533, 65537, true},
        {"velmora_qd_stack_overflow1", 76000, 76003, true},
        {"velmora_qd_stack_overflow1", 100000, 100003, true},
        {"velmora_qd_stack_overflow2", 1000, 1003, false},
        {"velmora_qd_stack_overflow2", 65534, 65537, false},
        {"velmora_qd_stack_overflow2", 76000, 76003, false},
        {"velmora_qd_stack_overflow2", 87378, 87381, false},
        {"velmora_qd_stack_overflow2", 87377, 87381, false},
        {"velmora_qd_stack_overflow2", 87380, 87383, true},
        {"velmora_qd_stack_overflow2", 87379, 87383, true},
        {"velmora_qd_stack_overflow2", 100000, 100003, true},
    };
    std::map<int, std::string> reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + ", " + std::to_string(c.levels) + " levels");
        Grid t = longTrail(c.cells);
        harness::Result r = solve(c.program, t.text());
        if (c.overflows) {
            EXPECT_EQ(r.exitCode, 202);
            EXPECT_TRUE(isReport(r.out, 202));
            EXPECT_EQ(r.file("velmora.out"), "");
            continue;
        }
        if (!reference.count(c.cells)) reference[c.cells] = answerOf(solve("velmora_qd", t.text()));
        EXPECT_TRUE(answerOf(r) == reference[c.cells]);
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
