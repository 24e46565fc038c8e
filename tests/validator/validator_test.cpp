// The validator on a table of tests: the verdict line and the exit code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"

namespace {

// Ends each item with CR LF, the last one too, so a trailing "" adds an empty line: {"1 1", ""}
// becomes "1 1\r\n\r\n". Inputs that need other line ends, or none at the end, are written out as
// plain strings instead.
std::string lines(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& line : items) s += line + "\r\n";
    return s;
}

// The " (stdin)" ending belongs only to verdicts built here. The repeated-cell verdict has no such
// ending, so those rows spell out their whole line.
std::string fail(const std::string& message) { return "FAIL " + message + " (stdin)\n"; }

// m distinct cells of an n x n grid, row by row, as a test.
std::string grid(int n, int m) {
    std::string s = std::to_string(n) + " " + std::to_string(m) + "\r\n";
    // Quotient and remainder together fix i, so no cell repeats. With n = 316, i = 315 gives (1,
    // 316) and i = 316 gives (2, 1). The caller must keep m at most n * n, or the row number would
    // pass n.
    for (int i = 0; i < m; ++i) s += std::to_string(i / n + 1) + " " + std::to_string(i % n + 1) + "\r\n";
    return s;
}

// The exit code has no field of its own: the test derives it from whether `out` is empty.
struct Case {
    const char* title;
    std::string input;
    std::string out;  // "" for an accepted test
};

TEST(Validator, Verdicts) {
    // The upper bound of m in the verdicts is the smaller of n * n and 100000: 9 for n = 3, 99856
    // for n = 316, and 100000 for n = 100000. Inputs with two faults also fix which one is
    // reported.
    const std::vector<Case> cases = {
        {"smallest test", lines({"1 1", "1 1"}), ""},
        {"worked example", lines({"2 3", "1 1", "1 2", "2 1"}), ""},
        {"mirror cells are different", lines({"5 2", "3 5", "5 3"}), ""},
        {"n = 0", lines({"0 1", "1 1"}), fail("Integer 0 violates the range [1, 100000]")},
        {"n negative", lines({"-5 1"}), fail("Integer -5 violates the range [1, 100000]")},
        {"n above int32", lines({"2147483648 1"}), fail("Expected int32, but \"2147483648\" found")},
        {"n too large", lines({"100001 1"}), fail("Integer 100001 violates the range [1, 100000]")},
        {"m = 0", lines({"3 0"}), fail("Integer 0 violates the range [1, 9]")},
        {"m above n squared", lines({"316 99857"}), fail("Integer 99857 violates the range [1, 99856]")},
        {"m above 100000", lines({"100000 100001"}), fail("Integer 100001 violates the range [1, 100000]")},
        {"n = 1 allows one cell", lines({"1 2"}), fail("Integer 2 violates the range [1, 1]")},
        {"leading zero", lines({"01 1"}), fail("Expected integer, but \"01\" found")},
        {"plus sign", lines({"2 1", "+1 1"}), fail("Expected integer, but \"+1\" found")},
        {"minus zero", lines({"2 1", "1 -0"}), fail("Expected integer, but \"-0\" found")},
        {"x out of range", lines({"2 1", "3 1"}), fail("Integer 3 violates the range [1, 2]")},
        {"y out of range", lines({"2 1", "1 0"}), fail("Integer 0 violates the range [1, 2]")},
        {"LF line ends", "1 1\n1 1\n", fail("Expected EOLN")},
        {"blank at a line's end", "1 1 \r\n1 1\r\n", fail("Expected EOLN")},
        {"third number", lines({"2 1", "1 1 1"}), fail("Expected EOLN")},
        {"last line without its line end", "1 1\r\n1 1", fail("Expected EOLN")},
        {"CR alone", "1 1\r1 1\r\n", fail("Expected EOLN")},
        {"empty line after the last", lines({"1 1", "1 1", ""}), fail("Expected EOF")},
        {"Ctrl-Z after the last line end", lines({"1 1", "1 1"}) + "\x1a" "garbage", ""},
        {"byte 255 after the last line end", lines({"1 1", "1 1"}) + "\xff" "garbage", ""},
        {"two spaces", lines({"2 1", "1  1"}), fail("Unexpected white-space - token expected")},
        {"space at a line's start", lines({"2 1", " 1 1"}), fail("Unexpected white-space - token expected")},
        {"tab separator", lines({"2 1", "1\t1"}), fail("Unexpected character '\t', but ' ' expected")},
        {"CR for the separator", "2\r\n", fail("Unexpected character #13, but ' ' expected")},
        {"LF for the separator", "2\n", fail("Unexpected character #10, but ' ' expected")},
        {"empty input", "", fail("Unexpected end of file - token expected")},
        {"fewer points than m", lines({"2 3", "1 1", "1 2"}), fail("Unexpected end of file - token expected")},
        {"more points than m", lines({"2 1", "1 1", "1 2"}), fail("Expected EOF")},
        {"repeated cell", lines({"5 3", "3 5", "1 1", "3 5"}), "FAIL point (3, 5) appears in input at least twice\n"},
        {"repeat wins over a missing line end", "5 2\r\n3 5\r\n3 5", "FAIL point (3, 5) appears in input at least twice\n"},
        {"NUL in a number", std::string("1 1\r\n1\0 1\r\n", 10), fail("Expected integer, but \"1" + std::string(1, '\0') + "\" found")},
    };
    for (const Case& c : cases) {
        harness::Result r = harness::runWithInput("validator", c.input);
        EXPECT_EQ(harness::visible(r.out), harness::visible(c.out)) << c.title;
        // Acceptance is silent with exit code 0, and each rejection must exit with 3.
        EXPECT_EQ(r.exitCode, c.out.empty() ? 0 : 3) << c.title;
        // The verdict belongs on standard output alone, even for a rejected test.
        EXPECT_EQ(r.err, "") << c.title;
    }
}

// 316 * 316 = 99856 is a completely filled grid. 317 * 317 = 100489 is more than 100000, so there
// the fixed limit on m takes over. With n = 100000 all the cells lie in row 1 and reach the
// largest column.
TEST(Validator, LargestBoundsAreAccepted) {
    // The first element names its type because the list's type is deduced from it; the bare pairs
    // after it could not supply one.
    for (auto nm : {std::pair<int, int>{316, 99856}, {317, 100000}, {100000, 100000}}) {
        harness::Result r = harness::runWithInput("validator", grid(nm.first, nm.second));
        EXPECT_EQ(r.out, "") << nm.first;
        EXPECT_EQ(r.exitCode, 0) << nm.first;
    }
}

// Even an argument that looks like an option must leave the silent acceptance of a valid test
// unchanged.
TEST(Validator, ArgumentsAreIgnored) {
    harness::Result r = harness::runWithInput("validator", lines({"1 1", "1 1"}), {"--help", "x"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
