// interact with the example interactive problem (quorix/examples/guess_*):
// the interactor's verdict, how the solution ended, the combined verdict
// and the exit code, for a correct and a wrong solution and for solutions
// that crash, idle, loop or stop talking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"

namespace {

// One run of interact against the guessing example. The two texts are compared whole, so a changed
// word in a message breaks a row.
struct Case {
    const char* title;
    std::string test;                    // the input file's text
    std::vector<std::string> solution;   // program and arguments
    std::string out;
    // In these tables 0 goes with OK, 1 with WA, 2 with PE, 3 with FAIL, 4 with TL and 5 with RE.
    int exitCode;
    // Stands last with a default so that a row can leave it out; only the busy loop sets its own.
    const char* wall = "2";              // the solution's wall-clock seconds
};

void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        harness::Invocation invocation;
        invocation.program = "interact";
        // The word "test" names the file laid down below. The CPU limit is far under the
        // wall-clock guard, so a busy solution meets the first and a sleeping one, which uses
        // hardly any CPU time, the second.
        invocation.args = {"--time", "0.3", "--wall", c.wall, harness::bin("example_guess_interactor"), "test"};
        // The solution's command line has to come last, since its length varies from row to row.
        invocation.args.insert(invocation.args.end(), c.solution.begin(), c.solution.end());
        invocation.files = {{"test", c.test}};
        harness::Result r = harness::run(invocation);
        EXPECT_EQ(r.out, c.out) << c.title;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.title;
    }
}

const std::string binary = harness::bin("example_guess_binary");
const std::string linear = harness::bin("example_guess_linear");

// The input file holds the upper bound and then the hidden number, so "100 177" breaks the range 1
// to 100. That FAIL outranks the solution's own exit code 1, while a solution stopped by the guard
// gets TL although the interactor said ok. The linear solution reaches 20 on its 20th guess but
// has not found 77 after as many.
TEST(Interact, TheGuessingExample) {
    expectCases({
        {"correct solution", "1000000 777777\n", {binary},
         "interactor: ok 777777 found in 17 guesses\nsolution: exited with 0\nverdict: OK\n", 0},
        {"correct solution, smallest case", "1 1\n", {binary},
         "interactor: ok 1 found in 1 guesses\nsolution: exited with 0\nverdict: OK\n", 0},
        {"wrong solution, lucky test", "100 20\n", {linear},
         "interactor: ok 20 found in 20 guesses\nsolution: exited with 0\nverdict: OK\n", 0},
        {"wrong solution", "100 77\n", {linear},
         "interactor: wrong answer 20 guesses, and 77 not found\nsolution: exited with 0\nverdict: WA\n", 1},
        // Accepting reads nothing more: the solution still holds its output open.
        {"accepted at once", "10 5\n", {"/bin/sh", "-c", "read n; echo 5; read r; exec sleep 30"},
         "interactor: ok 5 found in 1 guesses\nsolution: stopped by the wall-clock guard of 2 s\nverdict: TL\n", 4},
        {"output after the last guess is not looked at", "10 5\n", {"/bin/sh", "-c", "read n; printf '5\\nmore\\n'"},
         "interactor: ok 5 found in 1 guesses\nsolution: exited with 0\nverdict: OK\n", 0},
        {"bad test", "100 177\n", {binary},
         "interactor: FAIL Integer parameter [name=x] equals to 177, violates the range [1, 100] (test)\n"
         "solution: exited with 1\nverdict: FAIL\n", 3},
    });
}

// A solution that dies or is stopped gives the interactor the same end of file as one that says
// nothing. The combined verdict therefore names the cause, RE or TL, and stays PE only where the
// solution exited with 0. The "|| true" keeps that exit code at 0 even when the read gets no
// reply.
TEST(Interact, SolutionsThatFail) {
    expectCases({
        {"says nothing", "10 3\n", {"/bin/true"},
         "interactor: wrong output format Unexpected end of file - int32 expected\nsolution: exited with 0\nverdict: PE\n", 2},
        {"guesses outside", "10 3\n", {"/bin/sh", "-c", "read n; echo 11; read r || true"},
         "interactor: wrong output format Integer parameter [name=guess] equals to 11, violates the range [1, 10]\n"
         "solution: exited with 0\nverdict: PE\n", 2},
        {"crashes", "10 3\n", {"/bin/sh", "-c", "read n; kill -SEGV $$"},
         "interactor: wrong output format Unexpected end of file - int32 expected\n"
         "solution: ended by signal 11 (Segmentation fault)\nverdict: RE\n", 5},
        {"computes forever", "10 3\n", {"/bin/sh", "-c", "read n; while :; do :; done"},
         "interactor: wrong output format Unexpected end of file - int32 expected\n"
         "solution: stopped at its CPU limit of 0.3 s\nverdict: TL\n", 4, "20"},  // the CPU limit first, even on a busy machine
        {"waits forever", "10 3\n", {"/bin/sleep", "30"},
         "interactor: wrong output format Unexpected end of file - int32 expected\n"
         "solution: stopped by the wall-clock guard of 2 s\nverdict: TL\n", 4},
        {"not there", "10 3\n", {"./no-such-solution"},
         "interactor: wrong output format Unexpected end of file - int32 expected\n"
         "solution: could not be executed (exit code 127)\nverdict: RE\n", 5},
    });
}

// The interactor mode itself: replies on standard output, the verdict on
// standard error and in the report file, never on standard output.
TEST(Interact, InteractorMode) {
    struct Run {
        std::vector<std::string> args;
        // A report of "-" means that no file r may exist after the run.
        std::string input, out, err, report;
        int exitCode;
    };
    // With 5 hidden, guess 2 is answered "higher", 7 "lower" and 5 "correct". The leading 10 is
    // the upper bound, sent before any guess. In the third row the guess is right, yet the report
    // that cannot be written turns the result into FAIL.
    const Run runs[] = {
        {{"test"}, "2\n7\n5\n", "10\nhigher\nlower\ncorrect\n", "ok 5 found in 3 guesses\n", "-", 0},
        {{"test", "r"}, "9\n", "10\nlower\n", "wrong output format Unexpected end of file - int32 expected\n",
         "Unexpected end of file - int32 expected", 2},
        {{"test", "no-folder/r"}, "5\n", "10\ncorrect\n", "FAIL Can not write to Result file\n", "-", 3},
        {{}, "", "", "FAIL Program must be run with the following arguments: <input-file> [<report-file>]\n", "-", 3},
    };
    for (const Run& run : runs) {
        harness::Invocation invocation;
        invocation.program = "example_guess_interactor";
        invocation.args = run.args;
        invocation.input = run.input;
        invocation.files = {{"test", "10 5\n"}};
        harness::Result r = harness::run(invocation);
        // The rows have no title, so the expected verdict line serves as the label of a failure.
        EXPECT_EQ(r.out, run.out) << run.err;
        EXPECT_EQ(r.err, run.err) << run.err;
        EXPECT_EQ(r.exitCode, run.exitCode) << run.err;
        if (run.report == "-") EXPECT_FALSE(r.has("r")) << run.err;
        else EXPECT_EQ(r.file("r"), run.report);
    }
}

TEST(Interact, Usage) {
    harness::Result r = harness::runWithInput("interact", "", {"interactor", "test"});
    EXPECT_EQ(r.out, "");
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix.
    EXPECT_EQ(r.err.rfind("usage: interact ", 0), 0u) << r.err;
    EXPECT_EQ(r.exitCode, 3);
    // All three positional words are present here, so it is the time limit of 0 that must be
    // refused.
    r = harness::runWithInput("interact", "", {"--time", "0", "a", "b", "c"});
    EXPECT_EQ(r.exitCode, 3);
}

}  // namespace
