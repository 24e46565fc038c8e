// Processor faults turned into run-time errors by the support's handler: a
// stack overflow (202) and any other access violation (216). The sanitizers
// take these faults for themselves, so these runs are left out of their build.
#include "solution_run.h"

namespace solutions {
namespace {

TEST(Faults, HandlerReports) {
    struct Case { std::string mode; int code; };
    const Case cases[] = {{"stack", 202}, {"access", 216}};
    for (const Case& c : cases) {
        harness::Invocation invocation;
        invocation.program = "solution_support_probe";
        invocation.args = {c.mode};
        invocation.closeInput = true;
        harness::Result r = harness::run(invocation);
        EXPECT_EQ(r.exitCode, c.code) << c.mode;
        EXPECT_TRUE(isReport(r.out, c.code)) << c.mode;
        EXPECT_EQ(r.err, "") << c.mode;
    }
}

}  // namespace
}  // namespace solutions
