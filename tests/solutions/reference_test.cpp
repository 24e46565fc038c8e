// The reference solution as a whole process: its letters, its balanced
// answers up to the largest tests, and every way it fails.
#include <sys/stat.h>
#include <unistd.h>

#include "solution_run.h"

namespace solutions {
namespace {

// Runs the reference solution as a process and checks the three things it leaves behind: exit
// code, standard output and velmora.out. A good run writes the letters and CR LF to the file and
// nothing to standard output; a failed one exits with the error number and prints a one-line
// report there. Most tests go through solve, which supplies velmora.in, while those about missing
// or unusable files set up the run themselves.
const char* const kReference = "velmora_qd";

TEST(Reference, WorkedResults) {
    struct Case { std::string input, letters; };
    // Pins the exact letters, though other balanced answers may exist. For WMM on (1,1), (1,2),
    // (2,1), row 1 and column 1 each hold one W and one M, and row 2 and column 2 a single M, so
    // no line is off by more than 1.
    const Case cases[] = {
        {"1 1\r\n1 1\r\n", "W"},
        {"2 3\r\n1 1\r\n1 2\r\n2 1\r\n", "WMM"},
        {"2 4\r\n1 1\r\n1 2\r\n2 1\r\n2 2\r\n", "WMMW"},
        {"6 3\r\n5 6\r\n4 6\r\n4 5\r\n", "MWM"},
    };
    for (const Case& c : cases) {
        harness::Result r = solve(kReference, c.input);
        EXPECT_EQ(r.file("velmora.out"), c.letters + "\r\n") << harness::visible(c.input);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST(Reference, BalancedAnswers) {
    // 316 x 316 is 99856 cells, the largest full grid of even side within 100000 cells.
    Grid fullGrid{316, {}};  // every cell of an even grid: no extra edges at all
    for (int x = 1; x <= 316; ++x)
        for (int y = 1; y <= 316; ++y) fullGrid.cells.push_back({x, y});
    // On a diagonal each cell brings three edges, its own and one extra each for its row and
    // column, so 66666 cells make 199998. One cell more is the "too many edges" failure below.
    const Grid tests[] = {
        randomTest(100000, 100000, 1), randomTest(317, 100000, 2), randomTest(10, 37, 3),
        randomTest(10, 38, 4),         randomTest(1000, 999, 5),   fullGrid,
        longTrail(100000),             longTrail(99999),           diagonal(66666),
    };
    for (const Grid& t : tests) {
        harness::Result r = solve(kReference, t.text());
        EXPECT_TRUE(balanced(t, answerOf(r))) << "n " << t.n << ", m " << t.cells.size();
    }
}

// Each failure: the exit code, the report, and what "velmora.out" holds.
TEST(Reference, Failures) {
    std::string hundredThousand = randomTest(317, 100000, 6).text();
    std::string oneMore = hundredThousand;
    // Rewrites only the first line, up to its CR, so that m becomes 100001.
    oneMore.replace(0, oneMore.find('\r'), "317 100001");
    // Supplies the additional point that m now promises; otherwise the input would end early,
    // which gives 201 as well and would hide what is being tested.
    oneMore += "5 5\r\n";
    struct Case { std::string name, input; int code; std::string out; };
    // Numbers missing at the end of the input read as 0: empty input means m = 0 and an empty
    // line, but "2 1" without its point yields x = 0, outside the grid, hence 201. The hexadecimal
    // case spells out 2 3, 1 1, 1 2, 2 1 and so gets the WMM of WorkedResults. Literals are split
    // after \x01 and \x1a because a following digit would be taken into the escape.
    const Case cases[] = {
        {"empty input", "", 0, "\r\n"},
        {"only n", "5", 0, "\r\n"},
        {"input ends early", "2 1", 201, ""},
        {"n not a number", "12x 1\r\n1 1\r\n", 106, ""},
        {"m not a number", "2 -\r\n1 1\r\n", 106, ""},
        {"x not a number", "2 2\r\n1 1\r\n12x 1\r\n", 106, ""},
        {"y not a number", "2 2\r\n1 1\r\n1 0x\r\n", 106, ""},
        {"x out of the grid", "2 1\r\n0 1\r\n", 201, ""},
        {"m above 100000", oneMore, 201, ""},
        {"n above 100000", "100001 1\r\n1 1\r\n", 201, ""},
        {"n + 1 overflows", "2147483647 1\r\n1 1\r\n", 215, ""},
        {"too many edges", diagonal(66667).text(), 201, ""},
        {"blanks of every kind", "2\t3\n\n1  1\n\n1\r2 \t\r\n2\x01" "1 junk after", 0, "WMM\r\n"},
        {"byte 26 ends the input", "1\x1a 1\r\n1 1\r\n", 0, "\r\n"},
        {"byte 26 after the last point", "1 1\r\n1 1\r\n\x1a" "99 99", 0, "W\r\n"},
        {"numbers after byte 26 read as 0", "2 2\r\n1 1\r\n\x1a" "2 2\r\n", 201, ""},
        {"hexadecimal and signed forms", "$2 +0X3\r\nx1 0x1\r\n+1 X2\r\n0x2 $0001\r\n", 0, "WMM\r\n"},
        {"decimal beyond 32 bits", "2147483648 1\r\n1 1\r\n", 106, ""},
        {"hexadecimal of 9 digits", "$100000000 1\r\n1 1\r\n", 106, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Result r = solve(kReference, c.input);
        EXPECT_EQ(r.exitCode, c.code);
        if (c.code == 0) {
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_TRUE(isReport(r.out, c.code));
        }
        // Compared for failures too: they must leave no partial answer in the file.
        EXPECT_EQ(r.file("velmora.out"), c.out);
    }
}

TEST(Reference, MissingInputCreatesNoOutput) {
    harness::Invocation invocation;
    invocation.program = kReference;
    invocation.closeInput = true;
    harness::Result r = harness::run(invocation);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(isReport(r.out, 2));
    // The error number is padded to width 3, which makes the part before the address 21 characters
    // long.
    EXPECT_EQ(r.out.substr(0, 21), "Runtime error   2 at ");
    // The input has to be opened before the output is created, or an empty file would be left
    // here.
    EXPECT_FALSE(r.has("velmora.out"));
}

// Files the program cannot use: an input that is a folder, an output that is a
// folder, an output on a full device.
TEST(Reference, UnusableFiles) {
    // The expected exit code is the system's own errno value for the failed operation.
    struct Case { std::string name; int code; bool inputFolder, outputFolder, outputFull; };
    const Case cases[] = {
        {"input is a folder", EISDIR, true, false, false},
        {"output is a folder", EISDIR, false, true, false},
        {"output device full", ENOSPC, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::TempDir dir;
        if (c.inputFolder) mkdir((dir / "velmora.in").c_str(), 0755);
        else harness::writeFile(dir / "velmora.in", "2 3\r\n1 1\r\n1 2\r\n2 1\r\n");
        if (c.outputFolder) mkdir((dir / "velmora.out").c_str(), 0755);
        if (c.outputFull) {
            // Every write to /dev/full fails with ENOSPC. Without the link the program would
            // create an ordinary file and succeed, so the case cannot go on.
            ASSERT_EQ(symlink("/dev/full", (dir / "velmora.out").c_str()), 0);
        }
        harness::Invocation invocation;
        invocation.program = kReference;
        invocation.closeInput = true;
        // Runs in the folder prepared above, because solve can only provide velmora.in as an
        // ordinary file.
        harness::Result r = harness::runIn(dir.path(), invocation);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_TRUE(isReport(r.out, c.code));
        if (c.inputFolder) {
            EXPECT_FALSE(r.has("velmora.out"));
        }
    }
}

// The address names the check site: the same on every run, another elsewhere.
TEST(Reference, ReportAddresses) {
    // a and c both end with 201 but at different checks, a point outside the grid and n above
    // 100000, so their whole reports can be compared.
    harness::Result a = solve(kReference, "2 1");
    harness::Result b = solve(kReference, "2 1");
    harness::Result c = solve(kReference, "100001 1\r\n1 1\r\n");
    harness::Result d = solve(kReference, "12x 1\r\n");
    harness::Result e = solve(kReference, "2 2\r\n1 1\r\n12x 1\r\n");
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
    // Both are error 106, raised at n and at x; from character 21 on only the address and CR LF
    // remain.
    EXPECT_NE(d.out.substr(21), e.out.substr(21));
}

}  // namespace
}  // namespace solutions
