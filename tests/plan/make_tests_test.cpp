// plan/make-tests on a small plan of its own: the checksums are replaced only
// when every test was made; a failing line names its test and gen's message,
// and the plan must hold exactly the tests of the group table.
#include <gtest/gtest.h>

#include <string>

#include "process.h"
#include "sha256.h"

namespace {

// Too short to be a SHA-256 checksum, so a file left alone can't be mistaken for a rewritten one.
const std::string oldSums = "0000  01\n";
// The carriage returns count in the checksum, so the script must hash the file's bytes
// unconverted.
const std::string one = "1 1\r\n1 1\r\n";

// Runs the command in bash beside a copy of the script and its plan files, and returns the output
// together with the files left behind.
harness::Result makeTests(const std::string& plan, const std::string& command) {
    harness::Invocation s;
    s.program = "/bin/bash";
    // After -c, bash takes the first extra word as $0 and the next as $1, so "$1" in a command is
    // the folder of the built programs.
    s.args = {"-c", command, "make-tests", harness::binDir()};
    s.files = {{"make-tests", harness::readFile(std::string(VELMORA_SOURCE_DIR) + "/plan/make-tests")},
               {"plan.txt", plan},
               {"one.txt", one},
               {"groups.txt", "# two tests in two groups\n1 1-1 0 all\n2 2-2 100 all\n"},
               {"sha256sums", oldSums}};
    return harness::run(s);
}

// Covers a plain run, --print, a failing line, a missing file, a test too many, one too few, and
// output redirected onto the sums file itself.
TEST(MakeTests, ReplacesTheSumsOnlyWhenEveryTestWasMade) {
    const std::string good = "1 file one.txt   # a sample\n2 gen random 3 2\n";
    const std::string typo = "1 file one.txt\n2 gen randm 3 2\n";
    // Taken from gen itself, so a change in what gen draws does not break this test.
    const std::string gen2 = harness::runWithInput("gen", "", {"random", "3", "2"}).out;
    // One line per test: the checksum, two spaces and the two-digit number.
    const std::string newSums = verify::sha256Hex(one) + "  01\n" + verify::sha256Hex(gen2) + "  02\n";
    const std::string typoError =
        "make-tests: test 2 (gen randm 3 2): gen exit code 3: FAIL usage: gen "
        "random|block|full|rows|perm|odd|stair <numbers...> [shuffled] [transposed] [tag=<text>] (see gen --help)\n";
    struct Case {
        std::string plan, command, out, err;
        int exitCode;
        // The whole sums file after the run. Redirected, a good plan must still leave exactly the
        // new sums with no message mixed in, while a failing one leaves the file empty, as the
        // shell had made it.
        std::string sums;
    } cases[] = {
        {good, "bash make-tests \"$1\"", "made 2 tests; plan/sha256sums rewritten, changed: 01 02\n", "", 0, newSums},
        {good, "bash make-tests --print \"$1\"", newSums, "", 0, oldSums},
        {typo, "bash make-tests \"$1\"", "", typoError + "make-tests: plan/sha256sums left unchanged\n", 1, oldSums},
        {"1 file one.txt\n2 file two.txt\n", "bash make-tests \"$1\"", "",
         "make-tests: test 2 (file two.txt): no file plan/two.txt\nmake-tests: plan/sha256sums left unchanged\n", 1, oldSums},
        {good + "3 gen random 3 3\n", "bash make-tests \"$1\"", "",
         "make-tests: plan.txt: test 3 is not one of 1-2 (the scorer's groups fix the tests: replace one instead of "
         "adding one)\nmake-tests: plan/sha256sums left unchanged\n", 1, oldSums},
        {"1 file one.txt\n", "bash make-tests \"$1\"", "",
         "make-tests: plan.txt: test 2 is missing\nmake-tests: plan/sha256sums left unchanged\n", 1, oldSums},
        // The old habit: the shell empties the sums before the script starts.
        {good, "bash make-tests \"$1\" > sha256sums", "", "", 0, newSums},
        {typo, "bash make-tests \"$1\" > sha256sums", "",
         typoError + "make-tests: the redirection \"> plan/sha256sums\" emptied it before make-tests started; "
                     "get it back (git checkout plan/sha256sums) and leave the redirection out\n", 1, ""},
    };
    // Every case starts from the old sums again, so the order of the rows does not matter.
    for (const auto& c : cases) {
        harness::Result r = makeTests(c.plan, c.command);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.command << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.command;
        EXPECT_EQ(r.err, c.err) << c.command;
        EXPECT_EQ(r.file("sha256sums"), c.sums) << c.command;
    }
}

}  // namespace
