// The recursive walk of velmora_wa_recursive takes 64 bytes a level: 120000
// edges of cells on distinct rows and columns fit its 8 MiB stack, 132000 do
// not (run-time error 202, "velmora.out" empty). Frames differ in a
// sanitizer build, hence the label.
#include "solution_run.h"

namespace solutions {
namespace {

TEST(ContestantStack, RecursiveWalkOverflowsPastItsStack) {
    harness::Result fits = solve("velmora_wa_recursive", diagonal(40000).text());
    EXPECT_TRUE(balanced(diagonal(40000), answerOf(fits)));
    harness::Result over = solve("velmora_wa_recursive", diagonal(44000).text());
    EXPECT_EQ(over.exitCode, 202);
    EXPECT_TRUE(isReport(over.out, 202));
    EXPECT_EQ(over.file("velmora.out"), "");
}

}  // namespace
}  // namespace solutions
