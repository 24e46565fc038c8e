// Programs built on quorix, run as child processes: the checker command line
// (through the example checker and the probe's registerCheckerFiles), the help
// screen on a pipe and on a terminal, the srand/rand guards in every build of
// the probe, ensure, startTest, a failed draw, and the example generator's
// tests going through the example validator and checker.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "process.h"

namespace {

const std::string usage =
    "Program must be run with the following arguments: "
    "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]";
const std::string usageFailure = "FAIL " + usage + "\n";
// The hint about --help comes with a wrong number of arguments on the checker's own command line.
// A bad last option gets the plain usage text, and so does a wrong number of names given to the
// probe's files operation.
const std::string usageHintFailure = "FAIL " + usage + "\nUse \"--help\" to get help information\n";
// Stands on the console in place of the message once a report file is accepted; the exit code
// still tells the verdict.
const std::string seeFile = "\nSee file to check exit message\n";
const std::string xmlHead = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

const std::string banner = "QUORIX 0.6.4, https://velmora.invalid/quorix by the velmora developers, 2026\n";
// The raw string starts with a line break, which leaves an empty line after the checker name. The
// spaces at the ends of "features: " and "arguments: " are part of the expected text, so an editor
// that trims them breaks the help tests.
const std::string helpTail = R"(
Latest features: 
*) Renamed class random -> class random_t
*) Supported name parameter for read-and-validation methods, like readInt(1, 2, "n")
*) Fixed bug in readDouble()
*) Improved ensuref(), fixed nextLine to work in case of EOF, added startTest()
*) Supported "partially correct", example: quitf(_pc(13), "result=%d", result)
*) Added shuffle(begin, end), use it instead of random_shuffle(begin, end)
*) Added readLine(const string& ptrn), fixed the logic of readLine() in the validation mode
*) Package extended with samples of generators and validators
*) Written the documentation for classes and public methods in quorix
*) Implemented random routine to support generators, use registerGen() to switch it on
*) Implemented strict mode to validate tests, use registerValidation() to switch it on
*) Now fovra and dusko are return WA if answer is suffix or prefix of the output
*) Added InStream::readLong() and removed InStream::readLongint()
*) Now no footer added to each report by default (use directive FOOTER to switch on)
*) Now every checker has a name, use setName(const char* format, ...) to set it
*) Now it is compatible with TTS (by Kittens Computing)
*) Added 'ensure(condition, message = "")' feature, it works like assert()
*) Fixed compatibility with MS C++ 7.1
*) Added footer with exit code information
*) Added compatibility with EJUDGE (compile with EJUDGE directive)

Program must be run with the following arguments: 
    <input-file> <output-file> <answer-file> [<report-file> [<-appes>]]

)";

std::string nameLine(const std::string& title) { return "Checker name: \"" + title + "\"\n"; }

const std::string exampleTitle = "compares the sum of a list with the jury's answer";
const std::string exampleHelp = banner + nameLine(exampleTitle) + helpTail;

struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> files;
    std::string out;
    int exitCode;
    std::optional<std::string> report;  // the bytes of "report.txt", or none where it must not exist
};

// Standard error must be empty here, so a run that prints there, such as the probe's next
// operation, needs its own code. Where a case names no report the file must be absent, which also
// catches one created before the arguments are refused.
void expectRun(const std::string& program, const Case& c) {
    harness::Invocation invocation;
    invocation.program = program;
    invocation.args = c.args;
    invocation.files = c.files;
    harness::Result r = harness::run(invocation);
    std::string label = program;
    // The brackets keep a trailing space visible, as in [--help ].
    for (const std::string& a : c.args) label += " [" + a + "]";
    EXPECT_EQ(harness::visible(r.out), harness::visible(c.out)) << label;
    EXPECT_EQ(r.exitCode, c.exitCode) << label;
    EXPECT_EQ(r.err, "") << label;
    if (c.report) EXPECT_EQ(harness::visible(r.file("report.txt")), harness::visible(*c.report)) << label;
    else EXPECT_FALSE(r.has("report.txt")) << label;
}

// The example problem: the sum of a list. in.txt holds 1 2 3; the answers vary.
const std::map<std::string, std::string> right = {{"in.txt", "3\r\n1 2 3\r\n"}, {"ans.txt", "6\r\n"}, {"out.txt", "6\r\n"}};
// The line end of out.txt is a lone \n while the other files use \r\n: the contestant's output
// still gets a wrong answer, not a format error.
const std::map<std::string, std::string> wrong = {{"in.txt", "3\r\n1 2 3\r\n"}, {"ans.txt", "6\r\n"}, {"out.txt", "7\n"}};

TEST(CommandLine, CheckerArguments) {
    const std::string ok = "ok the sum of 3 numbers is 6\n";
    // Fewer than three or more than five arguments give the hint, unless the first is exactly
    // --help, which prints the help screen with or without file names after it. In the last row
    // output and answer agree on 3, but 1 + 1 = 2, so the jury is at fault and the exit code is 3
    // instead of 0.
    const Case cases[] = {
        {{}, right, usageHintFailure, 3, std::nullopt},
        {{"in.txt"}, right, usageHintFailure, 3, std::nullopt},
        {{"in.txt", "out.txt"}, right, usageHintFailure, 3, std::nullopt},
        {{"in.txt", "out.txt", "ans.txt", "report.txt", "-appes", "x"}, right, usageHintFailure, 3, std::nullopt},
        {{"in.txt", "out.txt", "ans.txt"}, right, ok, 0, std::nullopt},
        {{"in.txt", "out.txt", "ans.txt"}, wrong, "wrong answer expected 6, found 7\n", 1, std::nullopt},
        // A report file takes the message; the console only points to it.
        {{"in.txt", "out.txt", "ans.txt", "report.txt"}, wrong, seeFile, 1, "expected 6, found 7"},
        {{"in.txt", "out.txt", "ans.txt", "report.txt"}, right, seeFile, 0, "the sum of 3 numbers is 6"},
        {{"in.txt", "out.txt", "ans.txt", "report.txt", "-appes"}, wrong, seeFile, 1,
         xmlHead + "<result outcome = \"wrong-answer\">expected 6, found 7</result>\n"},
        {{"in.txt", "out.txt", "ans.txt", "report.txt", "-APPES"}, right, seeFile, 0,
         xmlHead + "<result outcome = \"accepted\">the sum of 3 numbers is 6</result>\n"},
        // Only the two spellings of the option; the failure stays on the console.
        {{"in.txt", "out.txt", "ans.txt", "report.txt", "-Appes"}, right, usageFailure, 3, std::nullopt},
        {{"in.txt", "out.txt", "ans.txt", "report.txt", "appes"}, right, usageFailure, 3, std::nullopt},
        {{"--help"}, {}, exampleHelp, 0, std::nullopt},
        {{"--help", "in.txt", "out.txt", "ans.txt", "report.txt"}, right, exampleHelp, 0, std::nullopt},
        {{"--HELP"}, {}, usageHintFailure, 3, std::nullopt},
        {{"--help "}, {}, usageHintFailure, 3, std::nullopt},
        // A missing output file is a presentation error, in the report file where one is named.
        {{"in.txt", "none.txt", "ans.txt"}, right, "wrong output format File not found: \"none.txt\"\n", 2, std::nullopt},
        {{"in.txt", "none.txt", "ans.txt", "report.txt"}, right, seeFile, 2, "File not found: \"none.txt\""},
        {{"in.txt", "none.txt", "ans.txt", "report.txt", "-appes"}, right, seeFile, 2,
         xmlHead + "<result outcome = \"presentation-error\">"
         "File not found: &quot;none.txt&quot;</result>\n"},
        // Missing input and answer files pass registration; reading them fails.
        {{"none.txt", "out.txt", "ans.txt"}, right, "FAIL Unexpected end of file - int32 expected (none.txt)\n", 3, std::nullopt},
        {{"in.txt", "out.txt", "none.txt"}, right, "FAIL Unexpected end of file - int32 expected (none.txt)\n", 3, std::nullopt},
        // The jury's answer is checked too.
        {{"in.txt", "out.txt", "ans.txt"}, {{"in.txt", "2\r\n1 1\r\n"}, {"ans.txt", "3"}, {"out.txt", "3"}},
         "FAIL jury's answer is 3, but the numbers sum to 2\n", 3, std::nullopt},
    };
    for (const Case& c : cases) expectRun("example_checker", c);
}

TEST(CommandLine, CheckerFileNames) {
    // The three values differ, so "1 2 3" would come out changed if two of the streams were
    // exchanged.
    const std::map<std::string, std::string> files = {{"in.txt", "1"}, {"out.txt", "2"}, {"ans.txt", "3"}};
    // The first word selects the probe's operation and is not a file name. In the last row --help
    // stands where the input name would be and still prints the help, though no files are
    // supplied.
    const Case cases[] = {
        {{"files", "in.txt", "out.txt", "ans.txt"}, files, "ok 1 2 3\n", 0, std::nullopt},
        {{"files", "in.txt", "out.txt", "ans.txt", "report.txt"}, files, seeFile, 0, "1 2 3"},
        {{"files", "in.txt", "out.txt", "ans.txt", "report.txt", "-appes"}, files, seeFile, 0,
         xmlHead + "<result outcome = \"accepted\">1 2 3</result>\n"},
        {{"files", "in.txt", "out.txt", "ans.txt", "report.txt", "-Appes"}, files, usageFailure, 3, std::nullopt},
        // Too few or too many names: the usage text without the hint.
        {{"files"}, files, usageFailure, 3, std::nullopt},
        {{"files", "in.txt", "out.txt"}, files, usageFailure, 3, std::nullopt},
        {{"files", "in.txt", "out.txt", "ans.txt", "report.txt", "-appes", "x"}, files, usageFailure, 3, std::nullopt},
        {{"files", "in.txt", "none.txt", "ans.txt"}, files, "wrong output format File not found: \"none.txt\"\n", 2, std::nullopt},
        // The probe never names itself.
        {{"files", "--help", "out.txt", "ans.txt"}, {}, banner + nameLine("untitled checker") + helpTail, 0, std::nullopt},
    };
    for (const Case& c : cases) expectRun("probe_quorix_first_17", c);
}

TEST(CommandLine, HelpIsColouredOnATerminal) {
    harness::Invocation onTerminal;
    onTerminal.program = "example_checker";
    onTerminal.args = {"--help"};
    // The child has to see a terminal here: the same call in CheckerArguments, without this flag,
    // expects the text free of escape sequences.
    onTerminal.terminal = true;
    harness::Result r = harness::run(onTerminal);
    // The reset comes before the tail, so the colour covers just the banner and the name line.
    EXPECT_EQ(harness::visible(r.out),
              harness::visible("\x1b[96m" + banner + nameLine(exampleTitle) + "\x1b[0m" + helpTail));
    EXPECT_EQ(r.exitCode, 0);
}

// Both functions are tried through two operations each, in four builds. The run with "none" must
// end quietly with exit code 0, which shows that the failures come from the calls and not from
// starting the probe.
TEST(Guards, SrandAndRandFailInEveryBuild) {
    const std::string srandFailure =
        "FAIL Don't use srand(), you should use 'registerGen(argc, argv);' to initialize generator seed\n";
    const std::string randFailure = "FAIL Don't use rand(), use rnd.next()\n";
    for (const char* probe : {"probe_quorix_first_17", "probe_quorix_first_20", "probe_standard_first_17",
                              "probe_standard_first_20"}) {
        expectRun(probe, {{"srand"}, {}, srandFailure, 3, std::nullopt});
        expectRun(probe, {{"std-srand"}, {}, srandFailure, 3, std::nullopt});
        expectRun(probe, {{"rand"}, {}, randFailure, 3, std::nullopt});
        expectRun(probe, {{"std-rand"}, {}, randFailure, 3, std::nullopt});
        expectRun(probe, {{"none"}, {}, "", 0, std::nullopt});
    }
}

TEST(Services, Ensure) {
    // A passing condition does not show its message. The text "100% sure" holds a percent sign and
    // must come out unchanged, so it may not be treated as a printf format.
    const Case cases[] = {
        {{"ensure", "pass"}, {}, "passed\n", 0, std::nullopt},
        {{"ensure", "pass", "not shown"}, {}, "passed\n", 0, std::nullopt},
        {{"ensure", "fail"}, {}, "FAIL Condition failed\n", 3, std::nullopt},
        {{"ensure", "fail", "100% sure: n must be even"}, {}, "FAIL 100% sure: n must be even\n", 3, std::nullopt},
    };
    for (const Case& c : cases) expectRun("probe_quorix_first_17", c);
}

TEST(Services, StartTestRedirectsStandardOutput) {
    harness::Invocation invocation;
    invocation.program = "probe_quorix_first_17";
    invocation.args = {"start-test"};
    harness::Result r = harness::run(invocation);
    // Only the text from before the first redirection reaches the captured output; the later lines
    // go to the files.
    EXPECT_EQ(r.out, "before\n");
    EXPECT_EQ(r.exitCode, 0);
    // Comparing the whole map also fails on an extra file. The test number becomes the file name
    // with its sign, so -12 gives "-12".
    EXPECT_EQ(r.files, (std::map<std::string, std::string>{{"3", "three\n"}, {"-12", "minus twelve\n"}}));
}

// A failed draw reports through the verdict and leaves the state (shown on
// standard error at exit) where it was; a good one takes one step.
TEST(Services, NextRejectsANonPositiveBound) {
    const std::string failure = "FAIL random_t::next(int n): n must be positive\n";
    struct DrawCase {
        std::string n, out;
        int exitCode;
        std::string state;
    };
    // The bounds 1 and 6 leave the same state, because the step does not depend on the bound, even
    // when 0 is the only possible value. The refused bounds 0 and -1 show the starting state, so
    // the check has to come before the step.
    const DrawCase cases[] = {
        {"0", failure, 3, "363296344bf00a53\n"},
        {"-1", failure, 3, "363296344bf00a53\n"},
        {"1", "0\n", 0, "4e5a7cfef762\n"},
        {"6", "3\n", 0, "4e5a7cfef762\n"},
    };
    // The probe is run directly because expectRun insists on an empty standard error, which is
    // where the state appears.
    for (const DrawCase& c : cases) {
        harness::Invocation invocation;
        invocation.program = "probe_quorix_first_17";
        invocation.args = {"next", c.n};
        harness::Result r = harness::run(invocation);
        EXPECT_EQ(r.out, c.out) << c.n;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.n;
        EXPECT_EQ(r.err, c.state) << c.n;
    }
}

// The further draws refuse bounds that hold no value, with the call and the bounds named.
TEST(Services, DrawsRejectEmptyRanges) {
    struct DrawCase {
        std::vector<std::string> args;
        std::string out;
    };
    // Integers allow from = to, which leaves one value, and bounds beyond 32 bits; reals need from
    // < to. In the 1e308 row both bounds are finite, but their difference of 2e308 is beyond the
    // largest double, about 1.8e308, and the same message is expected. Ten distinct values from 1
    // to 10 just fit, eleven do not.
    const DrawCase cases[] = {
        {{"range", "5", "3"}, "FAIL random_t::next(from, to): from = 5 exceeds to = 3\n"},
        {{"range", "-3000000000", "-3000000000"}, "-3000000000\n"},
        {{"unsigned-range", "-1", "5"}, "FAIL random_t::next(from, to): from = -1 is below an unsigned to\n"},
        {{"real", "1", "1"}, "FAIL random_t::next(from, to): the reals need from < to, both finite\n"},
        {{"real", "-1e308", "1e308"}, "FAIL random_t::next(from, to): the reals need from < to, both finite\n"},
        {{"distinct", "11", "1", "10"}, "FAIL random_t::distinct(k, from, to): k = 11 values do not fit in the range\n"},
        {{"distinct", "-1", "1", "10"}, "FAIL random_t::distinct(k, from, to): k = -1 values do not fit in the range\n"},
        {{"distinct", "10", "1", "10"}, "10\n"},
        {{"partition", "3", "4"}, "FAIL random_t::partition(sum, k): 3 has no 4 positive parts\n"},
        {{"partition", "5", "0"}, "FAIL random_t::partition(sum, k): 5 has no 0 positive parts\n"},
        {{"permutation", "-2"}, "FAIL random_t::permutation(n): n = -2 is negative\n"},
        {{"any-empty"}, "FAIL random_t::any(c): the container is empty\n"},
    };
    for (const DrawCase& c : cases) {
        harness::Invocation invocation;
        invocation.program = "probe_quorix_first_17";
        invocation.args = c.args;
        harness::Result r = harness::run(invocation);
        EXPECT_EQ(r.out, c.out) << c.args[0];
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with FAIL: such a line goes with exit code 3, a drawn result with 0.
        EXPECT_EQ(r.exitCode, c.out.rfind("FAIL", 0) == 0 ? 3 : 0) << c.args[0];
    }
}

// Returns the files the generator left, keyed by name; standard output has to stay empty. EXPECT
// is used because the ASSERT macros of gtest need a function returning void, so a failed run is
// reported and its files are still returned.
std::map<std::string, std::string> generate(const std::vector<std::string>& args) {
    harness::Invocation invocation;
    invocation.program = "example_generator";
    invocation.args = args;
    harness::Result r = harness::run(invocation);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.exitCode, 0);
    return r.files;
}

// Each generated test is valid, holds both extremes, and the checker accepts its sum.
TEST(Examples, GeneratedTestsPassTheValidatorAndTheChecker) {
    std::map<std::string, std::string> tests = generate({"3"});
    // With a size of 3 and the name check in the loop, the files are exactly 1, 2 and 3, since a
    // map holds no key twice.
    ASSERT_EQ(tests.size(), 3u);
    for (const auto& t : tests) {
        ASSERT_TRUE(t.first == "1" || t.first == "2" || t.first == "3") << t.first;
        harness::Result v = harness::runWithInput("example_validator", t.second);
        EXPECT_EQ(v.out, "") << t.first;
        EXPECT_EQ(v.exitCode, 0) << t.first;

        std::string line = t.second.substr(t.second.find("\r\n") + 2);
        // The added space lets the search find a number that opens the line.
        EXPECT_NE((" " + line).find(" -1000 "), std::string::npos) << t.first;
        // No closing space is asked for, as 1000 may end the line; the validator's limit of 1000
        // already rules out a longer number such as 10000.
        EXPECT_NE((" " + line).find(" 1000"), std::string::npos) << t.first;
        int n = std::stoi(t.second);
        long long sum = 0;
        // stoi skips the blank before a number and used counts it too, so p moves to the next
        // blank or to the \r that ends the loop. For "1 -2\r" the first step has p = 0 and used =
        // 1, the second p = 1 and used = 3, and p = 4 is the \r.
        for (std::size_t p = 0; p < line.size() && line[p] != '\r';) {
            std::size_t used = 0;
            sum += std::stoi(line.substr(p), &used);
            p += used;
        }
        // The same text serves as output and answer. The checker also compares the answer with the
        // sum of the input, so a wrong sum here would be reported as the jury's fault and fail the
        // test.
        std::string answer = std::to_string(sum) + "\r\n";
        expectRun("example_checker", {{"in.txt", "out.txt", "ans.txt"},
                                      {{"in.txt", t.second}, {"out.txt", answer}, {"ans.txt", answer}},
                                      "ok the sum of " + std::to_string(n) + " numbers is " + std::to_string(sum) + "\n",
                                      0, std::nullopt});
    }
}

TEST(Examples, GeneratorIsReproducibleAndSeededByEveryArgument) {
    // Two separate processes with equal arguments must write equal files, so the seed may not come
    // from the clock or the process.
    EXPECT_EQ(generate({"2"}), generate({"2"}));
    std::map<std::string, std::string> two = generate({"2"});
    std::map<std::string, std::string> other = generate({"2", "x"});
    // Both runs ask for two tests and differ only in the word x, so different contents show that
    // the arguments after the count reach the seed.
    EXPECT_NE(two.at("1"), other.at("1"));
    EXPECT_NE(generate({"1"}).at("1"), two.at("1"));  // the count seeds the generator as well
}

TEST(Examples, GeneratorAndValidatorFailures) {
    const std::string usageLine = "FAIL usage: example_generator <count from 1 to 100> [<more words>]\n";
    expectRun("example_generator", {{}, {}, usageLine, 3, std::nullopt});
    expectRun("example_generator", {{"0"}, {}, usageLine, 3, std::nullopt});
    // The rows break one rule each: n below 1, a doubled space, \n where \r\n is required, a value
    // above 1000, and an extra line after the list. The messages name the parameter where a range
    // is violated and the expected item elsewhere.
    const struct {
        std::string input, out;
    } invalid[] = {
        {"0\r\n\r\n", "FAIL Integer parameter [name=n] equals to 0, violates the range [1, 1000] (stdin)\n"},
        {"2\r\n1  2\r\n", "FAIL Unexpected white-space - token expected (stdin)\n"},
        {"1\n5\n", "FAIL Expected EOLN (stdin)\n"},
        {"1\r\n1001\r\n", "FAIL Integer parameter [name=a_i] equals to 1001, violates the range [-1000, 1000] (stdin)\n"},
        {"1\r\n5\r\n\r\n", "FAIL Expected EOF (stdin)\n"},
    };
    for (const auto& c : invalid) {
        harness::Result r = harness::runWithInput("example_validator", c.input);
        EXPECT_EQ(r.out, c.out) << harness::visible(c.input);
        EXPECT_EQ(r.exitCode, 3) << harness::visible(c.input);
    }
}

}  // namespace
