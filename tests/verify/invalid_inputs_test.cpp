// The table of invalid inputs as the verifier reads it, the mutations it makes
// of a valid test, and how it judges the validator's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invalid_inputs.h"

namespace {

// Checks three steps of the invalid-input check without starting a validator: parseInvalidInputs
// turns table text into cases and errors, mutationsOf derives broken inputs from a valid test, and
// judgeInputCheck turns an exit code and output into a problem text. An empty problem text means
// that the answer was as expected. The cases that the first two produce have the same kind of
// fields, what and bytes among them, that the third is given as an InputCheck.
TEST(InvalidInputs, ReadsEscapesAndRefusesMalformedLines) {
    verify::InvalidTable t = verify::parseInvalidInputs(
        "# comment\n"
        "nul   \"1 \\x001\\r\\n\"   FAIL Expected integer, but \"\\x001\" found (stdin)\n"
        "quote \"\\\"\\t\\\\\"\n"
        "bare  1 1\n"
        "open  \"1 1\n"
        "esc   \"\\q\"\n"
        "nul   \"\"  FAIL x\n",
        "t");
    // Two lines are free of errors, yet three cases are expected, so a line that draws an error
    // can still leave a case in the list.
    ASSERT_EQ(t.cases.size(), 3u);
    EXPECT_EQ(t.cases[0].what, "invalid input nul");
    // The length is given because the text holds a zero byte, and the literal is split because
    // "\01" would be read as one octal escape. In the table, \x001 is the byte 00 followed by the
    // digit 1.
    EXPECT_EQ(t.cases[0].bytes, std::string("1 \0" "1\r\n", 6));
    EXPECT_EQ(t.cases[0].verdict, std::string("FAIL Expected integer, but \"\0" "1\" found (stdin)", 45));
    // A line without a verdict describes an input that must be accepted.
    EXPECT_EQ(t.cases[1].what, "accepted input quote");
    EXPECT_TRUE(t.cases[1].mustAccept);
    EXPECT_EQ(t.cases[1].bytes, "\"\t\\");
    EXPECT_EQ(t.errors, (std::vector<std::string>{
                            "t:4: expected <name> \"<input>\" [<verdict line>]",
                            "t:5: the input needs a closing quote, and escapes only \\r \\n \\t \\\\ \\\" \\xHH",
                            "t:6: the input needs a closing quote, and escapes only \\r \\n \\t \\\\ \\\" \\xHH",
                            "t:7: a second case named nul"}));
}

TEST(InvalidInputs, MutatesAValidTestFourWays) {
    std::vector<std::string> got;
    // escapedBytes makes the line ends visible, so a dropped CR shows in the comparison. The
    // doubled cell line leaves m at 2 with three cells, and m + 1 announces three cells where two
    // follow.
    for (const auto& c : verify::mutationsOf(7, "3 2\r\n1 2\r\n3 3\r\n")) got.push_back(c.what + ": " + verify::escapedBytes(c.bytes));
    EXPECT_EQ(got, (std::vector<std::string>{"test 7 with the last CR dropped: 3 2\\r\\n1 2\\r\\n3 3\\n",
                                             "test 7 with one cell line doubled: 3 2\\r\\n1 2\\r\\n1 2\\r\\n3 3\\r\\n",
                                             "test 7 with m + 1: 3 3\\r\\n1 2\\r\\n3 3\\r\\n",
                                             "test 7 with one space doubled: 3  2\\r\\n1 2\\r\\n3 3\\r\\n"}));
}

TEST(InvalidInputs, JudgesTheValidatorsAnswer) {
    verify::InputCheck reject{"invalid input tab", "1\t1\r\n", true, false, "FAIL Unexpected character '\t', but ' ' expected (stdin)"};
    verify::InputCheck accept{"accepted input eof", "1 1\r\n1 1\r\n\x1a", true, true, ""};
    // With its third value false, no particular message is demanded, so "FAIL anything" satisfies
    // it.
    verify::InputCheck mutation{"test 3 with m + 1", "", false, false, ""};
    const struct {
        const verify::InputCheck& check;
        int exitCode;
        std::string out, problem;
    } cases[] = {
        {reject, 3, "FAIL Unexpected character '\t', but ' ' expected (stdin)\n", ""},
        {reject, 0, "", "invalid input tab: accepted by the validator, expected \"FAIL Unexpected character '\\t', but ' ' "
                        "expected (stdin)\""},
        {reject, 3, "FAIL Expected EOLN (stdin)\n",
         "invalid input tab: the validator said \"FAIL Expected EOLN (stdin)\" (exit code 3), expected \"FAIL Unexpected "
         "character '\\t', but ' ' expected (stdin)\""},
        {accept, 0, "", ""},
        {accept, 3, "FAIL Expected EOF (stdin)\n",
         "accepted input eof: the validator said \"FAIL Expected EOF (stdin)\" (exit code 3), expected to be accepted"},
        {mutation, 3, "FAIL anything\n", ""},
        {mutation, 0, "", "test 3 with m + 1: accepted by the validator, expected a rejection"},
    };
    // Output is compared with the raw tab, while the problem text shows it as \t and without the
    // final line end.
    for (const auto& c : cases) EXPECT_EQ(verify::judgeInputCheck(c.check, c.exitCode, c.out), c.problem);
}

}  // namespace
