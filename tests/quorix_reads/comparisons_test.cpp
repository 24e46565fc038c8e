// The ready-made checkers (quorix/examples/compare_*.cpp): whole output
// against the answer, each ending with its verdict line and exit code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"

namespace {

// One run of a ready-made checker, with the contestant's output placed before the answer.
struct Case {
    const char* kind;  // integers, reals, tokens or lines
    std::string output, answer;
    std::string out;
    int exitCode;
};

void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        harness::Invocation invocation;
        // The kind completes the program name, so it has to be one of the four words listed above.
        invocation.program = std::string("example_compare_") + c.kind;
        invocation.args = {"input", "output", "answer"};
        // The checkers take the three names as arguments and find the files in the working folder.
        // The input stays empty, as these verdicts rest on the output and the answer alone.
        invocation.files = {{"input", ""}, {"output", c.output}, {"answer", c.answer}};
        harness::Result r = harness::run(invocation);
        EXPECT_EQ(harness::visible(r.out), harness::visible(c.out)) << c.kind << ": " << harness::visible(c.output);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.kind << ": " << harness::visible(c.output);
    }
}

// Each word keeps its trailing blank so that a message can be appended. These must stay above the
// next line, which uses pe, because constants in a file are initialised in order.
const std::string ok = "ok ", wa = "wrong answer ", pe = "wrong output format ";
const std::string extra = pe + "Extra information in the output file\n";

// The first difference ends the run, so "1 2 4 5" against "1 2 3 4" reports number 3 only. Too few
// numbers and too many are both format errors with different messages. A bad token blames its
// owner: "02" in the output gives 2, "x" in the answer gives 3. An accepted single number is
// echoed, several are just counted.
TEST(Comparisons, Integers) {
    expectCases({
        {"integers", "1 2\r\n3\n\n", "1 2 3", ok + "3 numbers\n", 0},
        {"integers", "-9223372036854775808", "-9223372036854775808\n", ok + "1 number: -9223372036854775808\n", 0},
        {"integers", "", "\r\n", ok + "0 numbers\n", 0},
        {"integers", "1 2 4 5", "1 2 3 4", wa + "number 3 differs: expected 3, found 4\n", 1},
        {"integers", "1 2", "1 2 3", pe + "the answer has 3 numbers, the output only 2\n", 2},
        {"integers", "1 2 3 4", "1 2 3", extra, 2},
        {"integers", "1 02", "1 2", pe + "Expected integer, but \"02\" found\n", 2},
        {"integers", "1", "x", "FAIL Expected integer, but \"x\" found (answer)\n", 3},
    });
}

// Large values are judged by relative error: 1000000.5 against 1000000 is off by 0.5 but only by
// 5e-7 of the value, and passes. For 1.5 against 1.25 the error shown is 0.25 / 1.25 = 0.2. The
// nan row matters because every ordered comparison with nan is false, so a plain "error too large"
// test would accept it.
TEST(Comparisons, Reals) {
    expectCases({
        {"reals", "1.0000001 1000000.5 0", "1 1000000 0.0", ok + "3 numbers\n", 0},
        {"reals", "2.5", "2.50", ok + "1 number: 2.50\n", 0},
        {"reals", "1 1.5", "1 1.25", wa + "number 2 differs: expected 1.25, found 1.5, error 0.2\n", 1},
        {"reals", "nan", "1", wa + "number 1 differs: expected 1, found nan, error nan\n", 1},
        {"reals", "1", "1 2", pe + "the answer has 2 numbers, the output only 1\n", 2},
        {"reals", "1 x", "1 2", pe + "Expected double, but \"x\" found\n", 2},
        {"reals", "1 2 3", "1 2", extra, 2},
    });
}

// Kind and number of blanks between tokens do not count, but letter case does.
TEST(Comparisons, Tokens) {
    const std::string longToken(100, 'x');
    // Long tokens are shortened to 64 characters: the first 30, three dots and the last 31. The
    // output has 101 characters, so its tail is 30 times x and then the y that makes the
    // difference.
    expectCases({
        {"tokens", "yes  no\r\nmaybe", "yes no maybe\n", ok + "3 tokens\n", 0},
        {"tokens", "YES", "yes", wa + "token 1 differs: expected \"yes\", found \"YES\"\n", 1},
        {"tokens", longToken + "y", longToken,
         wa + "token 1 differs: expected \"" + std::string(30, 'x') + "..." + std::string(31, 'x') + "\", found \"" +
             std::string(30, 'x') + "..." + std::string(30, 'x') + "y\"\n",
         1},
        {"tokens", "", "a", pe + "the answer has 1 token, the output only 0\n", 2},
        {"tokens", "a b", "a", extra, 2},
    });
}

// LF and CR LF are equal, and empty lines at the end are ignored. Blanks inside a line count, and
// so do empty lines in the middle: in "a\n\nc" the differing line is number 3.
TEST(Comparisons, Lines) {
    expectCases({
        {"lines", "a b\nc\n", "a b\r\nc", ok + "2 lines\n", 0},
        {"lines", " x\n\n\n", " x\n", ok + "1 line: \" x\"\n", 0},
        {"lines", "a  b\n", "a b\n", wa + "line 1 differs: expected \"a b\", found \"a  b\"\n", 1},
        {"lines", "a\n\nc\n", "a\n\nb\n", wa + "line 3 differs: expected \"b\", found \"c\"\n", 1},
        {"lines", "a", "a\nb", pe + "the answer has 2 lines, the output only 1\n", 2},
        {"lines", "a\nb", "a\n", extra, 2},
    });
}

TEST(Comparisons, MissingAnswer) {
    harness::Invocation invocation;
    invocation.program = "example_compare_lines";
    invocation.args = {"input", "output", "answer"};
    // Neither input nor answer is placed, yet the message names only the answer. This needs its
    // own invocation because expectCases writes all three files.
    invocation.files = {{"output", "a\n"}};
    harness::Result r = harness::run(invocation);
    EXPECT_EQ(r.out, "FAIL File not found: \"answer\"\n");
    EXPECT_EQ(r.exitCode, 3);
}

}  // namespace
