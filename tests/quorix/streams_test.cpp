// The streams as a whole process: a probe program reads with the given
// operations, and the test compares every byte it printed and its exit code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probe_cases.h"

namespace {

using Case = harness::ProbeCase;

// Hands a table to the shared harness under the name of the probe it runs. A row reads in this
// order: title, how the stream is opened ("strict" and "lenient" read standard input, "output:f",
// "answer:f" and "input:f" bind a file in that role), the bytes to read, the operations run one
// after another, then the expected output and exit code.
void expectCases(const std::vector<Case>& cases) { harness::expectProbeCases("stream_probe", cases); }

// Expected line for a failure on standard input: failStdin("Expected EOF") gives "FAIL Expected
// EOF (stdin)\n". Rows for other streams spell out their text, because the role of the stream
// changes both the verdict word and the suffix.
std::string failStdin(const std::string& message) { return "FAIL " + message + " (stdin)\n"; }
// Covers tokens refused as not being an integer at all. Tokens refused for their size say
// "Expected int32" or "Expected int64" and are built row by row.
std::string notInteger(const std::string& token) { return failStdin("Expected integer, but \"" + token + "\" found"); }

// An accepted integer has just one spelling, so "00", "01", "-0" and "+1" fail although they have
// a clear value. The message tells the reason apart: bad spelling says "integer", 2147483648 fits
// 64 bits but not 32 and says "int32", and a 20-digit number may say "int64".
TEST(Streams, StrictIntegerSyntax) {
    // The big numbers are chosen by how they wrap in 64 bits. 9223372036854775808 is 2^63 and
    // wraps to a negative value, so its sign contradicts the token. 99999999999999999999 wraps to
    // 7766279631452241919, which is still positive, so a test of the sign alone would let it
    // through. The NUL token is split as "12\0" "3" because \03 would be read as one octal escape,
    // and its length 4 is passed because a plain C string would end at the NUL.
    std::vector<Case> cases = {
        {"zero", "strict", "0", {"int"}, "0\n", 0},
        {"smallest int32", "strict", "-2147483648", {"int"}, "-2147483648\n", 0},
        {"largest int32", "strict", "2147483647", {"int"}, "2147483647\n", 0},
        {"two zeros", "strict", "00", {"int"}, notInteger("00"), 3},
        {"leading zero", "strict", "01", {"int"}, notInteger("01"), 3},
        {"minus zero", "strict", "-0", {"int"}, notInteger("-0"), 3},
        {"plus sign", "strict", "+1", {"int"}, notInteger("+1"), 3},
        {"minus alone", "strict", "-", {"int"}, notInteger("-"), 3},
        {"letter after digits", "strict", "1a", {"int"}, notInteger("1a"), 3},
        {"minus leading zero", "strict", "-01", {"int"}, notInteger("-01"), 3},
        {"above int32", "strict", "2147483648", {"int"}, failStdin("Expected int32, but \"2147483648\" found"), 3},
        {"int64 max is not int32", "strict", "9223372036854775807", {"int"},
         failStdin("Expected int32, but \"9223372036854775807\" found"), 3},
        {"wraps to negative", "strict", "9223372036854775808", {"int"}, notInteger("9223372036854775808"), 3},
        {"beyond 64 bits, 20 digits", "strict", "99999999999999999999", {"int"},
         failStdin("Expected int64, but \"99999999999999999999\" found"), 3},
        {"21 characters", "strict", "100000000000000000000", {"int"}, notInteger("100000000000000000000"), 3},
        {"NUL inside a token", "strict", std::string("12\0" "3", 4), {"int"}, notInteger(std::string("12\0" "3", 4)), 3},
        {"int64 bounds", "lenient", "", {"ll:-9223372036854775808", "ll:9223372036854775807", "ll:-9223372036854775807"},
         "-9223372036854775808\n9223372036854775807\n-9223372036854775807\n", 0},
        {"below int64, 20 characters", "lenient", "", {"ll:-9223372036854775809"}, notInteger("-9223372036854775809"), 3},
    };
    expectCases(cases);
}

// Bounds are inclusive: 3 passes for [1, 3]. An operation int:1:3:k names the value k and gets the
// long message, while int:1:100000 has no name and gets the short one.
TEST(Streams, RangesAndNames) {
    // Operations print as they succeed, so a run that fails later still shows its earlier results:
    // "12 abc" prints 12 before the second read fails. The same kind of bad token ends with 2 on
    // an output stream but with 3 and the file name on an answer stream.
    std::vector<Case> cases = {
        {"unnamed range", "strict", "0", {"int:1:100000"}, failStdin("Integer 0 violates the range [1, 100000]"), 3},
        {"named range", "strict", "0", {"int:1:100000:n"},
         failStdin("Integer parameter [name=n] equals to 0, violates the range [1, 100000]"), 3},
        {"named above", "strict", "5", {"int:1:3:k"},
         failStdin("Integer parameter [name=k] equals to 5, violates the range [1, 3]"), 3},
        {"negative in range message", "strict", "-5", {"int:1:100000"}, failStdin("Integer -5 violates the range [1, 100000]"), 3},
        {"inside the range", "strict", "3", {"int:1:3:k"}, "3\n", 0},
        // A failure on the contestant's output is the contestant's: no _fail, no stream name.
        {"output stream keeps the verdict", "output:f", "12 abc", {"int", "int"},
         "12\nwrong output format Expected integer, but \"abc\" found\n", 2},
        {"answer stream is the jury's fault", "answer:f", "x", {"int"}, "FAIL Expected integer, but \"x\" found (f)\n", 3},
    };
    expectCases(cases);
}

// Strict reading takes a leading blank as an error, lenient reading skips it. The text at the end
// of input differs too: strict says "token expected", lenient names the wanted type, as in "int32
// expected".
TEST(Streams, StrictAndLenientTokens) {
    // What ends a token decides what the next read sees. After "ab cd" the blank is still there
    // and next gives 32, but after "ab", byte 255 and "c" the byte is gone and next gives 99.
    // Literals such as "\x1a" "5" are split because a hex escape swallows every hex digit that
    // follows it.
    std::vector<Case> cases = {
        {"strict blank before a number", "strict", " 5", {"int"}, failStdin("Unexpected white-space - token expected"), 3},
        {"strict end of file", "strict", "", {"int"}, failStdin("Unexpected end of file - token expected"), 3},
        {"strict Ctrl-Z where a token starts", "strict", "\x1a" "5", {"token"}, failStdin("Unexpected end of file - token expected"), 3},
        {"strict byte 255 where a token starts", "strict", "\xff", {"token"}, failStdin("Unexpected end of file - token expected"), 3},
        {"lenient skips blanks", "lenient", " \t\r\n5", {"int"}, "5\n", 0},
        {"lenient end after blanks", "lenient", " \r\n ", {"int"}, failStdin("Unexpected end of file - int32 expected"), 3},
        {"Ctrl-Z inside a token is a byte of it", "strict", "12\x1a", {"token", "eof"}, "12\x1a\ntrue\n", 0},
        {"token ends at a blank, which stays", "strict", "ab cd", {"token", "next"}, "ab\n32\n", 0},
        {"byte 255 ends a token and is lost", "strict", "ab\xff" "c", {"token", "next"}, "ab\n99\n", 0},
    };
    expectCases(cases);
}

// A successful eoln consumes the line end, and a failed one leaves the stream as it was. Strict
// mode accepts CR LF alone, while lenient mode also accepts LF, Ctrl-Z and the end of the file.
TEST(Streams, EndOfLineAndFile) {
    // The next operations after a check show what it consumed. For "\rx" eoln has to look at two
    // bytes before it can say false, and both 13 and 120 must come back in order. The eof check is
    // no pure question: on Ctrl-Z followed by "ab" the first call takes the Ctrl-Z and says true,
    // the second sees "a" and says false. The seek variants keep the blanks they skipped even when
    // they answer false.
    std::vector<Case> cases = {
        {"strict LF alone is no line end", "strict", "\n", {"eoln", "next"}, "false\n10\n", 0},
        {"strict end of file is no line end", "strict", "", {"eoln"}, "false\n", 0},
        {"strict CR LF", "strict", "\r\nx", {"eoln", "next"}, "true\n120\n", 0},
        {"false line end gives CR and the byte back", "strict", "\rx", {"eoln", "next", "next"}, "false\n13\n120\n", 0},
        {"lenient LF", "lenient", "\nx", {"eoln", "next"}, "true\n120\n", 0},
        {"lenient CR LF", "lenient", "\r\nx", {"eoln", "next"}, "true\n120\n", 0},
        {"lenient end of file", "lenient", "", {"eoln"}, "true\n", 0},
        {"lenient Ctrl-Z", "lenient", "\x1ax", {"eoln", "next"}, "true\n120\n", 0},
        {"lenient CR then other byte", "lenient", "\rx", {"eoln", "next", "next"}, "false\n13\n120\n", 0},
        {"seekEoln skips spaces and tabs only", "lenient", " \t\r\n", {"seekEoln", "eof"}, "true\ntrue\n", 0},
        {"seekEoln stops at other bytes", "lenient", "  x", {"seekEoln", "next"}, "false\n120\n", 0},
        {"eof takes a Ctrl-Z and looks past it", "strict", "\x1a" "ab", {"eof", "eof", "next"}, "true\nfalse\n97\n", 0},
        {"seekEof: blanks, Ctrl-Z, anything", "lenient", " \r\n\x1a junk", {"seekEof"}, "true\n", 0},
        {"seekEof false before a token", "lenient", "  7", {"seekEof", "int"}, "false\n7\n", 0},
        {"readEof fails", "strict", "x", {"readEof"}, failStdin("Expected EOF"), 3},
        {"readEoln fails at LF alone", "strict", "\n", {"readEoln"}, failStdin("Expected EOLN"), 3},
        {"readEoln lenient at LF", "lenient", "\n", {"readEoln", "readEof"}, "readEoln\nreadEof\n", 0},
    };
    expectCases(cases);
}

// The numbers printed are byte values, with -1 for the end: "a" gives 97 for cur, 97 again for
// next, then -1. Byte 254 must come back as 254 and not as a negative char.
TEST(Streams, ByteLayerAndChars) {
    // An unexpected CR or LF is shown by number (#13, #10), so the message stays on one line,
    // while a tab appears as itself. At the end of the file the message shows byte 255, so the
    // expected text holds a raw '\xff'.
    std::vector<Case> cases = {
        {"curChar leaves the byte", "strict", "a", {"cur", "next", "next"}, "97\n97\n-1\n", 0},
        {"byte 255 given back is lost", "strict", "\xff" "a", {"cur", "next"}, "-1\n97\n", 0},
        {"nextChar returns 0..255", "strict", "\xfe", {"next"}, "254\n", 0},
        {"skipChar", "strict", "ab", {"skip", "next"}, "skip\n98\n", 0},
        {"readSpace", "strict", " x", {"space", "next"}, "space\n120\n", 0},
        {"readSpace at CR", "strict", "\r", {"space"}, failStdin("Unexpected character #13, but ' ' expected"), 3},
        {"readSpace at LF", "strict", "\n", {"space"}, failStdin("Unexpected character #10, but ' ' expected"), 3},
        {"readSpace at a tab shows the tab", "strict", "\t", {"space"}, failStdin("Unexpected character '\t', but ' ' expected"), 3},
        {"readSpace at end of file shows byte 255", "strict", "", {"space"}, failStdin("Unexpected character '\xff', but ' ' expected"), 3},
        {"readChar of a letter", "strict", "q", {"char:x"}, failStdin("Unexpected character 'q', but 'x' expected"), 3},
        {"readChar matches", "strict", "x", {"char:x"}, "x\n", 0},
    };
    expectCases(cases);
}

// A missing file is treated by role. For an output stream the run ends at once, before "done" is
// printed. A missing input or answer file opens as an empty one, and a failure comes only when a
// read needs data.
TEST(Streams, BindingResetAndMissingFiles) {
    // The failed reset of standard input has no "(stdin)" suffix, so failStdin does not fit that
    // row. In the last row the read after close fails as at the end of the file and still reports
    // the name f, and the failure must end the run normally although the file is already closed.
    std::vector<Case> cases = {
        {"reset of standard input", "strict", "1", {"reset"}, "FAIL Can't reset standard handle\n", 3},
        {"reset reads a file again", "input:f", "7 8", {"int", "int", "reset", "int"}, "7\n8\nreset\n7\n", 0},
        {"missing output file", "output:nofile", "", {"done"}, "wrong output format File not found: \"nofile\"\n", 2},
        {"missing input file is at its end", "input:nofile", "", {"eof", "seekEof", "eoln", "seekEoln", "close", "done"},
         "true\ntrue\ntrue\ntrue\nclose\ndone\n", 0},
        {"missing input file, int", "input:nofile", "", {"int"}, "FAIL Unexpected end of file - int32 expected (nofile)\n", 3},
        {"missing input file, token", "input:nofile", "", {"token"}, "FAIL Unexpected end of file - token expected (nofile)\n", 3},
        {"missing answer file, char", "answer:nofile", "", {"char:a"}, "FAIL Unexpected character '\xff', but 'a' expected (nofile)\n", 3},
        {"closed file is never closed twice", "input:f", "1", {"close", "int"}, "close\nFAIL Unexpected end of file - int32 expected (f)\n", 3},
    };
    expectCases(cases);
}

}  // namespace
