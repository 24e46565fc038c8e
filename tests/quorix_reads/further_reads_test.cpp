// The further and pattern-checked reads as a whole process: a probe program
// reads with the given operations, and the test compares every byte it
// printed and its exit code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probe_cases.h"

namespace {

using Case = harness::ProbeCase;

// Operations with parameters take them as the following items of the list, so {"longIn", "1",
// "10", "k"} is a single read. An empty last item means that the value has no name.
void expectCases(const std::vector<Case>& cases) { harness::expectProbeCases("reads_probe", cases); }

std::string failStdin(const std::string& message) { return "FAIL " + message + " (stdin)\n"; }
std::string notDouble(const std::string& token) { return failStdin("Expected double, but \"" + token + "\" found"); }

// The two numbers that are too large fail in different ways. 9223372036854775808 is 2^63 and wraps
// to a negative value, so it is refused as no integer. 18446744073709551617 is 2^64 + 1 and wraps
// to a harmless-looking 1, so it has to be caught by its size.
TEST(FurtherReads, Long) {
    expectCases({
        {"smallest", "strict", "-9223372036854775808", {"long"}, "-9223372036854775808\n", 0},
        {"largest", "strict", "9223372036854775807", {"long"}, "9223372036854775807\n", 0},
        {"wraps to negative", "strict", "9223372036854775808", {"long"},
         failStdin("Expected integer, but \"9223372036854775808\" found"), 3},
        {"beyond 64 bits", "strict", "18446744073709551617", {"long"},
         failStdin("Expected int64, but \"18446744073709551617\" found"), 3},
        {"strict blank first", "strict", " 5", {"long"}, failStdin("Unexpected white-space - token expected"), 3},
        {"strict at the end", "strict", "", {"long"}, failStdin("Unexpected end of file - token expected"), 3},
        {"lenient skips blanks", "lenient", " \r\n\t12 ", {"long"}, "12\n", 0},
        {"lenient only blanks left", "lenient", " \r\n", {"long"}, failStdin("Unexpected end of file - int64 expected"), 3},
        {"named range", "strict", "11", {"longIn", "1", "10", "k"},
         failStdin("Integer parameter [name=k] equals to 11, violates the range [1, 10]"), 3},
        {"unnamed range, 64-bit bounds", "strict", "1", {"longIn", "-9223372036854775808", "0", ""},
         failStdin("Integer 1 violates the range [-9223372036854775808, 0]"), 3},
        {"inside the range", "strict", "10", {"longIn", "1", "10", "k"}, "10\n", 0},
        {"contestant's fault on the output", "output", "abc", {"long"},
         "wrong output format Expected integer, but \"abc\" found\n", 2},
    });
}

// Reals have many accepted spellings, unlike integers: ".5", "5.", "007" and "+2" all pass, but
// the whole token must be used up, so "1.5x" and "1,5" fail. Messages show six significant digits,
// which turns 3.14159265 into 3.14159. Both bounds belong to the range.
TEST(FurtherReads, Double) {
    expectCases({
        {"the spellings of a real", "lenient", "",
         {"toDouble", "1.5", "toDouble", "-0.25", "toDouble", "+2", "toDouble", ".5", "toDouble", "5.", "toDouble",
          "007", "toDouble", "1e-3", "toDouble", "2E+5"},
         "1.5\n-0.25\n2\n0.5\n5\n7\n0.001\n200000\n", 0},
        {"strict reads a real", "strict", "1e-3", {"double"}, "0.001\n", 0},
        {"lenient reads reals", "lenient", "\r\n 1.5\t.5 ", {"double", "double"}, "1.5\n0.5\n", 0},
        {"text after the real", "strict", "1.5x", {"double"}, notDouble("1.5x"), 3},
        {"no real", "strict", "abc", {"double"}, notDouble("abc"), 3},
        {"comma", "strict", "1,5", {"double"}, notDouble("1,5"), 3},
        {"NUL inside the token", "strict", std::string("1.5\0" "7", 5), {"double"}, notDouble(std::string("1.5\0" "7", 5)), 3},
        {"strict blank first", "strict", " 1", {"double"}, failStdin("Unexpected white-space - token expected"), 3},
        {"lenient only blanks left", "lenient", "  ", {"double"}, failStdin("Unexpected end of file - double expected"), 3},
        {"named range", "strict", "1.5", {"doubleIn", "0", "1", "p"},
         failStdin("Double parameter [name=p] equals to 1.5, violates the range [0, 1]"), 3},
        {"unnamed range", "strict", "2", {"doubleIn", "0", "1", ""}, failStdin("Double 2 violates the range [0, 1]"), 3},
        {"six significant digits", "strict", "3.14159265", {"doubleIn", "0", "1", ""},
         failStdin("Double 3.14159 violates the range [0, 1]"), 3},
        {"bounds are inside", "lenient", "0 1", {"doubleIn", "0", "1", "p", "doubleIn", "0", "1", "p"}, "0\n1\n", 0},
        {"contestant's fault on the output", "output", "2.5", {"doubleIn", "0", "1", ""},
         "wrong output format Double 2.5 violates the range [0, 1]\n", 2},
    });
}

// The line end is consumed but not returned, and blanks around the text are kept. Strict mode
// needs CR LF even after the last line. Lenient mode keeps returning empty lines at the end of the
// file, so a loop over lines needs eof to stop.
TEST(FurtherReads, Lines) {
    // In "ab\rcd\n" the first read returns "ab" and leaves the CR, the second returns an empty
    // line and takes it, and the third returns "cd". Without that step the reads would stand at
    // the CR for ever.
    expectCases({
        {"strict CR LF", "strict", "a b\r\n", {"line", "eof"}, "[a b]\ntrue\n", 0},
        {"strict LF alone", "strict", "a b\n", {"line"}, failStdin("Expected EOLN"), 3},
        {"strict at the end", "strict", "a b", {"line"}, failStdin("Expected EOLN"), 3},
        {"strict blanks belong to the line", "strict", " \tx \r\n\r\n", {"line", "line", "eof"}, "[ \tx ]\n[]\ntrue\n", 0},
        {"strict nextLine", "strict", "x\r\ny\r\n", {"nextLine", "line"}, "next\n[y]\n", 0},
        {"lenient LF", "lenient", "abc\nd", {"line", "line", "eof"}, "[abc]\n[d]\ntrue\n", 0},
        {"lenient CR LF", "lenient", "abc\r\nd", {"line", "line"}, "[abc]\n[d]\n", 0},
        {"lenient Ctrl-Z", "lenient", "abc\x1a" "d", {"line", "line"}, "[abc]\n[d]\n", 0},
        {"lenient end of file, again and again", "lenient", "abc", {"line", "line", "line"}, "[abc]\n[]\n[]\n", 0},
        {"lenient nextLine at the end", "lenient", "", {"nextLine", "nextLine"}, "next\nnext\n", 0},
        // A CR without a LF stops the line; the empty line in front of it takes it.
        {"lenient lone CR", "lenient", "ab\rcd\n", {"line", "line", "line", "eof"}, "[ab]\n[]\n[cd]\ntrue\n", 0},
        {"lenient lone CR first", "lenient", "\r\rx", {"line", "line", "line", "eof"}, "[]\n[]\n[x]\ntrue\n", 0},
        {"byte 255 ends a line", "lenient", "ab\xff" "cd\n", {"line", "line"}, "[ab]\n[cd]\n", 0},
        {"NUL is part of the line", "strict", std::string("a\0b\r\n", 5), {"line"}, std::string("[a\0b]\n", 6), 0},
        {"no file", "missing", "", {"line"}, "FAIL Expected line (no-such-file)\n", 3},
    });
}

// A mismatch is the stream's fault and follows its role, but an illegal pattern is the program's:
// it ends with FAIL and 3 even on the output stream. It is also found before reading, since the
// empty input gives no end-of-file message.
TEST(PatternReads, TokensAndLines) {
    // Two different halves show which parts of a long value survive: 30 times x, three dots, and
    // the 31 characters from position 69 on, all y. That makes 64 characters.
    std::string hundred(50, 'x');
    hundred += std::string(50, 'y');
    // The longest value still shown whole, just at the limit of the shortened form.
    std::string sixtyFour(64, 'z');
    // A blank in a pattern is dropped unless escaped, so "[a-z]+ [a-z]+" matches letters only and
    // refuses "ab cd", while the message still quotes the pattern as it was given. The lineOf read
    // also consumes the line end, so the next read starts at "cd".
    expectCases({
        {"named token mismatch", "strict", "12a", {"token", "[0-9]+", "n"},
         failStdin("Token parameter [name=n] equals to \"12a\", doesn't correspond to pattern \"[0-9]+\""), 3},
        {"unnamed token mismatch", "strict", "12a", {"token", "[0-9]+", ""},
         failStdin("Token \"12a\" doesn't correspond to pattern \"[0-9]+\""), 3},
        {"token matches", "lenient", " 123 x", {"token", "[0-9]+", "n", "token", "x", ""}, "[123]\n[x]\n", 0},
        {"escaped space in a line pattern", "strict", "ab cd\r\n", {"lineOf", "[a-z]+\\ [a-z]+", "", "eof"},
         "[ab cd]\ntrue\n", 0},
        {"unescaped space is dropped, quoted as given", "strict", "ab cd\r\n", {"lineOf", "[a-z]+ [a-z]+", ""},
         failStdin("Line \"ab cd\" doesn't correspond to pattern \"[a-z]+ [a-z]+\""), 3},
        {"named line mismatch", "lenient", "abc\n", {"lineOf", "[0-9]*", "s"},
         failStdin("Line [name=s] equals to \"abc\", doesn't correspond to pattern \"[0-9]*\""), 3},
        {"line read goes on after its line end", "lenient", "ab\r\ncd", {"lineOf", "ab", "", "line"}, "[ab]\n[cd]\n", 0},
        {"long value shortened", "strict", hundred, {"token", "[0-9]+", ""},
         failStdin("Token \"" + hundred.substr(0, 30) + "..." + hundred.substr(69) + "\" doesn't correspond to pattern \"[0-9]+\""), 3},
        {"64 characters shown whole", "strict", sixtyFour, {"token", "[0-9]+", ""},
         failStdin("Token \"" + sixtyFour + "\" doesn't correspond to pattern \"[0-9]+\""), 3},
        {"illegal pattern before anything is read", "lenient", "", {"token", "a{", "n"},
         "FAIL pattern: Illegal pattern (or part) \"a{\"\n", 3},
        {"illegal pattern on the output stream", "output", "a{", {"lineOf", "a{", ""},
         "FAIL pattern: Illegal pattern (or part) \"a{\"\n", 3},
        {"the read's own failure", "strict", " 12", {"token", "[0-9]+", "n"},
         failStdin("Unexpected white-space - token expected"), 3},
        {"contestant's mismatch", "output", "12a", {"token", "[0-9]+", ""},
         "wrong output format Token \"12a\" doesn't correspond to pattern \"[0-9]+\"\n", 2},
    });
}

}  // namespace
