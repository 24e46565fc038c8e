// The examples of the library's guide: quorix/README.md shows each program
// whole, and each runs as the guide says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"

namespace {

// Read once, before the tests start. The path is joined by the compiler, so the macro has to
// expand to a string literal.
const std::string guide = harness::readFile(VELMORA_SOURCE_DIR "/quorix/README.md");

std::string source(const std::string& file) { return harness::readFile(VELMORA_SOURCE_DIR "/quorix/examples/" + file); }

// The guide must hold each program byte for byte between its code fences, so an edit to an example
// needs the same edit in the guide. The closing fence is added straight after the text, so a
// source has to end with a line break.
TEST(Guide, ShowsEveryExampleWhole) {
    for (const char* file : {"guide_generator.cpp", "guide_validator.cpp", "compare_integers.cpp", "guess_interactor.cpp"}) {
        std::string text = source(file);
        // Empty text would make the search below look for an empty code block and report the wrong
        // problem, so the test stops here.
        ASSERT_FALSE(text.empty()) << file;
        EXPECT_NE(guide.find("```cpp\n" + text + "```\n"), std::string::npos) << file << " is not shown whole in the guide";
    }
}

struct Run {
    std::string program;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int exitCode;
};

// Compares standard output and exit code only. The label adds the number of arguments because
// several rows run the same program.
void expectRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        harness::Result r = harness::runWithInput(run.program, run.input, run.args);
        EXPECT_EQ(harness::visible(r.out), harness::visible(run.out)) << run.program << " " << run.args.size();
        EXPECT_EQ(r.exitCode, run.exitCode) << run.program;
    }
}

// The arguments alone fix the random output, so these numbers are exact. A change to the
// generator, or to the order in which the example draws its values, changes them.
TEST(Guide, Generator) {
    const std::string five =
        "980601659513 480424949806 678061203866 996641834738 128852465438 \n3 90 17\n1 4 5 1 2 4 3 \n7 0.291003 79267838\n";
    // Options are accepted both as n=5 and as -n 3. In the last row 4 lies within 1 to 10 but is
    // above max=3, so the second half of the condition fails.
    expectRuns({
        {"example_guide_generator", {"n=5"}, "", five, 0},
        {"example_guide_generator", {"-n", "3", "-max", "3"}, "", "2 3 1 \n5 96 42\n4 3 3 1 2 3 4 \n5 0.471747 1887257212\n", 0},
        {"example_guide_generator", {}, "", "FAIL Option \"n\" is missing\n", 3},
        {"example_guide_generator", {"n=4", "max=3"}, "", "FAIL need 1 <= n <= 10 and n <= max\n", 3},
    });
}

// Valid input ends silently with code 0. Names in the messages count from 1: the third number,
// 3000, is a[3], and the second word is w[2].
TEST(Guide, Validator) {
    expectRuns({
        {"example_guide_validator", {}, "3\r\n1 -2 3\r\nab c def\r\n", "", 0},
        {"example_guide_validator", {}, "3\r\n1 -2 3000\r\nab c def\r\n",
         "FAIL Integer parameter [name=a[3]] equals to 3000, violates the range [-1000, 1000] (stdin)\n", 3},
        {"example_guide_validator", {}, "2\r\n1 2\r\nab C\r\n",
         "FAIL Token parameter [name=w[2]] equals to \"C\", doesn't correspond to pattern \"[a-z]{1,10}\" (stdin)\n", 3},
    });
}

}  // namespace
