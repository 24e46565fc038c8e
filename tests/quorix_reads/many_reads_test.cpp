// Reads of many values as a whole process: the values, the single spaces of
// strict mode, and the failing value's position in the message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probe_cases.h"

namespace {

using Case = harness::ProbeCase;

// A failure on standard input ends with the stream's name, so failStdin("x") gives "FAIL x
// (stdin)" and a line end. The rows for an illegal pattern, a negative count and the contestant's
// output spell their text out, since their lines have no such ending.
std::string failStdin(const std::string& message) { return "FAIL " + message + " (stdin)\n"; }

// A row holds a title, the binding, the input, the operation with its arguments, the expected
// output and the exit code: 0 for success, 3 for a FAIL line, 2 for wrong output format. A failing
// row expects the verdict alone, without the values read before it, because the probe prints a
// vector only after the whole read has returned.
TEST(ManyReads, IntegersRealsAndTokens) {
    // In the first row eof prints false because the "\r\n" after the 2 is still unread. The row
    // with a count of 2000000000 wants the end-of-input failure after 1 and 2, so the count must
    // not cost memory before the values arrive.
    harness::expectProbeCases("reads_probe", {
        {"strict, single spaces", "strict", "3 -1 2\r\n", {"ints", "3", "-5", "5", "a", "eof"}, "3: 3 -1 2\nfalse\n", 0},
        {"strict, none", "strict", "", {"ints", "0", "1", "1", "a", "eof"}, "0:\ntrue\n", 0},
        {"strict, two spaces", "strict", "3  1", {"ints", "2", "0", "5", "a"},
         failStdin("Unexpected white-space - token expected"), 3},
        {"strict, a line end between", "strict", "3\r\n1", {"ints", "2", "0", "5", "a"},
         failStdin("Unexpected character #13, but ' ' expected"), 3},
        {"lenient skips blanks", "lenient", " 3\n\t1 \r\n", {"ints", "2", "0", "5", "a"}, "2: 3 1\n", 0},
        {"the position counts from 1", "strict", "1 2 9", {"ints", "3", "1", "5", "a"},
         failStdin("Integer parameter [name=a[3]] equals to 9, violates the range [1, 5]"), 3},
        {"no name, no position", "strict", "1 9", {"ints", "2", "1", "5", ""},
         failStdin("Integer 9 violates the range [1, 5]"), 3},
        {"too few", "strict", "1 2", {"ints", "3", "1", "5", "a"}, failStdin("Unexpected character '\xFF', but ' ' expected"), 3},
        {"not an int32", "lenient", "1 2147483648", {"ints", "2", "1", "5", "a"},
         failStdin("Expected int32, but \"2147483648\" found"), 3},
        {"64-bit", "strict", "-9223372036854775808 9223372036854775807", {"longs", "2", "-9223372036854775808", "9223372036854775807", "b"},
         "2: -9223372036854775808 9223372036854775807\n", 0},
        {"64-bit out of range", "strict", "5 10000000000", {"longs", "2", "0", "9999999999", "b"},
         failStdin("Integer parameter [name=b[2]] equals to 10000000000, violates the range [0, 9999999999]"), 3},
        {"reals", "strict", "0.5 1e-3 1", {"doubles", "3", "0", "1", "p"}, "3: 0.5 0.001 1\n", 0},
        {"real out of range", "strict", "0.5 1.5", {"doubles", "2", "0", "1", "p"},
         failStdin("Double parameter [name=p[2]] equals to 1.5, violates the range [0, 1]"), 3},
        {"tokens", "strict", "ab cd", {"tokens", "2", "[a-z]{2}", "s"}, "2: [ab] [cd]\n", 0},
        {"token not matching", "strict", "ab c1", {"tokens", "2", "[a-z]{2}", "s"},
         failStdin("Token parameter [name=s[2]] equals to \"c1\", doesn't correspond to pattern \"[a-z]{2}\""), 3},
        {"illegal pattern before any read", "strict", "", {"tokens", "1", "a{", "s"},
         "FAIL pattern: Illegal pattern (or part) \"a{\"\n", 3},
        {"negative count", "strict", "1", {"ints", "-1", "0", "5", "a"}, "FAIL readInts: count = -1 is negative\n", 3},
        {"a huge count reads only what is there", "strict", "1 2", {"ints", "2000000000", "0", "5", "a"},
         failStdin("Unexpected character '\xFF', but ' ' expected"), 3},
        {"contestant's output", "output", "1 7", {"ints", "2", "0", "5", "x"},
         "wrong output format Integer parameter [name=x[2]] equals to 7, violates the range [0, 5]\n", 2},
    });
}

}  // namespace
