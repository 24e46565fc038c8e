// Every way a run ends: the console line, the report file and the exit code,
// checked byte for byte through a probe program built on the library.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "process.h"

namespace {

// Expected start of each XML report. The result element follows on the same line, without a line
// break between them.
const std::string xmlHead = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
// With a report file that can be written, this is the whole console output. The verdict word and
// the message go to the file, and only the exit code still tells the result on the outside.
const std::string seeFile = "\nSee file to check exit message\n";

// One run of verdict_probe and all it must leave behind. The default of the last field lets a row
// without a report stop at its exit code.
struct Case {
    const char* title;
    std::vector<std::string> args;
    std::map<std::string, std::string> files;  // placed in the working folder
    std::string out;
    int exitCode;
    // A row that leaves this out still checks something: that no report was written. The mark
    // means that a report consisting of a single "-" cannot be expected here.
    std::string report = "-";                  // expected bytes of the file "r", or "-" for no such file
};

// Runs each row as a process of its own, since a verdict ends the program. The checks are EXPECT
// and carry the title, so one bad row does not hide the rows after it.
void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        harness::Invocation invocation;
        invocation.program = "verdict_probe";
        invocation.args = c.args;
        invocation.files = c.files;
        harness::Result r = harness::run(invocation);
        EXPECT_EQ(harness::visible(r.out), harness::visible(c.out)) << c.title;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.title;
        // Verdicts, failures included, belong on standard output, so the error stream must stay
        // empty in every row.
        EXPECT_EQ(r.err, "") << c.title;
        // The name is fixed, so a row that wants a report has to pass report=r.
        if (c.report == "-") EXPECT_FALSE(r.has("r")) << c.title;
        else EXPECT_EQ(harness::visible(r.file("r")), harness::visible(c.report)) << c.title;
    }
}

// Output with nothing but blanks left to read, which lets an accepted verdict stand.
const std::map<std::string, std::string> blankOutput = {{"o", "  \r\n\n\t"}};
// Output with an unread token. It turns code 0 into a format error, and in the rows with other
// codes it shows that leftover data does not change those verdicts.
const std::map<std::string, std::string> tokenOutput = {{"o", "  x\r\n"}};

// Codes from 5 up are partial scores: the number shown and the exit code are the code less 5, so
// 18 gives 13. Code 5 gives score 0 and exit code 0, the same as accepted, so only the text tells
// them apart.
TEST(Verdicts, ConsoleWordsAndExitCodes) {
    // The empty "()" is the name of a stream that was never bound. It appears when another verdict
    // is turned into a failure, as for code 1 giving "FAIL odd ()". A code that is already 3 keeps
    // its message as it is, giving "FAIL odd".
    std::vector<Case> cases = {
        {"accepted with only blanks left", {"output=o", "quit", "0", "fine"}, blankOutput, "ok fine\n", 0},
        {"accepted with a token left", {"output=o", "quit", "0", "fine"}, tokenOutput,
         "wrong output format Extra information in the output file\n", 2},
        {"wrong answer", {"output=o", "quit", "1", "row 3"}, tokenOutput, "wrong answer row 3\n", 1},
        {"presentation error", {"output=o", "quit", "2", "bad"}, tokenOutput, "wrong output format bad\n", 2},
        {"fail", {"output=o", "quit", "3", "broken"}, tokenOutput, "FAIL broken\n", 3},
        {"extra data verdict", {"output=o", "quit", "4", "dirt"}, tokenOutput, "wrong output format dirt\n", 2},
        {"partially correct 13", {"output=o", "quit", "18", "result=7"}, tokenOutput, "partially correct (13) result=7\n", 13},
        {"partially correct 0", {"output=o", "quit", "5", "p"}, tokenOutput, "partially correct (0) p\n", 0},
        {"negative code drops the message", {"output=o", "quit", "-1", "lost"}, tokenOutput, "FAIL What is the code ??? \n", 3},
        // Without a bound output stream the verdict is the program's own failure.
        {"wrong answer, output never bound", {"quitf", "1", "odd"}, {}, "FAIL odd ()\n", 3},
        {"fail, output never bound", {"quitf", "3", "odd"}, {}, "FAIL odd\n", 3},
        {"accepted, output never bound", {"quit", "0", "fine"}, {}, "FAIL fine ()\n", 3},
        {"input stream failure gains its name", {"input=i", "stream", "input", "2", "Expected EOF"}, {{"i", ""}},
         "FAIL Expected EOF (i)\n", 3},
        {"answer stream failure gains its name", {"answer=a", "stream", "answer", "1", "bad"}, {{"a", ""}}, "FAIL bad (a)\n", 3},
        {"never-bound input stream", {"stream", "input", "2", "x"}, {}, "FAIL x ()\n", 3},
    };
    expectCases(cases);
}

// The plain report is the bare message, with no verdict word and no line break at the end. The XML
// report puts the verdict into the outcome attribute, and a partial score adds pctype, again the
// code less 5.
TEST(Verdicts, ReportFiles) {
    // In the escaping row the four characters & < > " become entities, tab and line feed become
    // dots, and byte 0xE9 passes unchanged, since the header declares a one-byte encoding. In the
    // last row the folder does not exist, so the run fails with 3 in place of the requested 1 and
    // says so on the console.
    std::vector<Case> cases = {
        {"plain report holds exactly the message", {"report=r", "output=o", "quit", "1", "row 3 has 3 M"}, tokenOutput,
         seeFile, 1, "row 3 has 3 M"},
        {"xml accepted", {"report=r", "xml", "output=o", "quit", "0", "ok"}, blankOutput, seeFile, 0,
         xmlHead + "<result outcome = \"accepted\">ok</result>\n"},
        {"xml extra data", {"report=r", "xml", "output=o", "quit", "0", "ok"}, tokenOutput, seeFile, 2,
         xmlHead + "<result outcome = \"presentation-error\">Extra information in the output file</result>\n"},
        {"xml wrong answer", {"report=r", "xml", "output=o", "quit", "1", "w"}, tokenOutput, seeFile, 1,
         xmlHead + "<result outcome = \"wrong-answer\">w</result>\n"},
        {"xml dirt is a presentation error", {"report=r", "xml", "output=o", "quit", "4", "d"}, tokenOutput, seeFile, 2,
         xmlHead + "<result outcome = \"presentation-error\">d</result>\n"},
        {"xml partially correct", {"report=r", "xml", "output=o", "quit", "18", "p"}, tokenOutput, seeFile, 13,
         xmlHead + "<result outcome = \"partially-correct\" pctype = \"13\">p</result>\n"},
        {"xml fail with stream name", {"report=r", "xml", "input=i", "stream", "input", "2", "Expected EOF"}, {{"i", ""}},
         seeFile, 3, xmlHead + "<result outcome = \"fail\">Expected EOF (i)</result>\n"},
        {"xml escaping", {"report=r", "xml", "output=o", "quit", "1", "a&b<c>d\"e\tf\ng\xe9"}, tokenOutput, seeFile, 1,
         xmlHead + "<result outcome = \"wrong-answer\">a&amp;b&lt;c&gt;d&quot;e.f.g\xe9</result>\n"},
        {"report file cannot be written", {"report=no/such/dir", "output=o", "quit", "1", "w"}, tokenOutput,
         "FAIL Can not write to Result file\n", 3},
    };
    expectCases(cases);
}

// Only a caller's format is expanded: "value=%d%%" with 5 gives "value=5%". Text passed as a
// message must keep its percent signs. The ensure rows also show that a true condition returns,
// because the probe makes that call first.
TEST(Verdicts, FormattedMessages) {
    std::vector<Case> cases = {
        {"quitf formats", {"format", "3", "value=%d%%", "5"}, {}, "FAIL value=5%\n", 3},
        {"ensuref passes a percent sign unchanged", {"ensuref", "100% sure"}, {}, "FAIL 100% sure\n", 3},
        {"libraryFail passes a percent sign unchanged", {"libraryFail", "50%d off"}, {}, "FAIL 50%d off\n", 3},
        {"ensure with a message", {"ensure", "boom"}, {}, "FAIL boom\n", 3},
        {"ensure without a message", {"ensure"}, {}, "FAIL Condition failed\n", 3},
    };
    expectCases(cases);
}

// The cut length 2097151 is 2 * 1024 * 1024 - 1, so of 3000000 letters 902849 are dropped. The
// line break and exit code 1 must survive the cut.
TEST(Verdicts, MessageLongerThanTheBufferIsCut) {
    harness::Invocation invocation;
    invocation.program = "verdict_probe";
    // The output has to be bound here, or the wrong answer would turn into a failure with another
    // word and exit code.
    invocation.args = {"output=o", "long", "3000000"};
    invocation.files = tokenOutput;
    harness::Result r = harness::run(invocation);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "wrong answer " + std::string(2097151, 'x') + "\n");
}

// Asks the function directly, through a probe that prints the value and returns. Code 4 maps to 4
// here, although a run that quits with code 4 exits with 2, so the two tables must not be merged.
TEST(Verdicts, ResultExitCode) {
    const std::vector<std::pair<int, std::string>> table = {
        {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "0"}, {18, "13"}, {-1, "3"}};
    for (const auto& row : table) {
        harness::Result r = harness::runWithInput("verdict_probe", "", {"exitcode", std::to_string(row.first)});
        EXPECT_EQ(r.out, row.second + "\n") << row.first;
    }
}

// On a terminal the verdict word is coloured with ANSI sequences, the message is not.
TEST(Verdicts, ColoursOnATerminal) {
    // All rows share this folder, so both output files are written once, before the first run.
    harness::TempDir dir;
    harness::writeFile(dir / "o", "x");
    // The colour sequence opens before the word and the reset comes right after its trailing
    // blank, ahead of the message. Wrong answer and failure share 91, format errors use 96,
    // partial scores 93 and accepted 92.
    const std::vector<std::pair<std::vector<std::string>, std::string>> table = {
        {{"output=o", "quit", "1", "w"}, "\x1b[91mwrong answer \x1b[0mw\n"},
        {{"output=o", "quit", "3", "f"}, "\x1b[91mFAIL \x1b[0mf\n"},
        {{"output=o", "quit", "4", "d"}, "\x1b[96mwrong output format \x1b[0md\n"},
        {{"output=o", "quit", "6", "p"}, "\x1b[93mpartially correct (1) \x1b[0mp\n"},
        {{"output=e", "quit", "0", "fine"}, "\x1b[92mok \x1b[0mfine\n"},
    };
    // The accepted row needs an empty output: with the "x" of file "o" its code 0 would become a
    // format error.
    harness::writeFile(dir / "e", "");
    for (const auto& row : table) {
        harness::Invocation onTerminal;
        onTerminal.program = "verdict_probe";
        onTerminal.args = row.first;
        onTerminal.terminal = true;
        std::string out = harness::runIn(dir.path(), onTerminal).out;
        // Element 2 of the arguments is the verdict code, which tells the rows apart in a failure
        // message. A new row must keep that order.
        EXPECT_EQ(harness::visible(out), harness::visible(row.second)) << row.first[2];
    }
}

}  // namespace
