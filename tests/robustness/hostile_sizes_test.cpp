// Inputs of hostile size: each program ends with its verdict or report,
// having read no more than it needs, and its peak memory stays within a
// small multiple of what it was given (checked in builds without the
// sanitizers, whose shadow memory and quarantine would swamp the figure).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "measured_run.h"
#include "process.h"

namespace {

const std::size_t megabyte = 1u << 20;
const std::size_t hundredMegabytes = 100u * 1000u * 1000u;

std::string repeat(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// The largest test the reference takes: 100000 cells filling rows 1 to
// 1000 and columns 1 to 100 of a 1000 x 1000 grid, in the validator's layout.
std::string largestTest() {
    std::string s = "1000 100000\r\n";
    for (int x = 1; x <= 1000; ++x)
        for (int y = 1; y <= 100; ++y) s += std::to_string(x) + " " + std::to_string(y) + "\r\n";
    return s;
}

// The bound on a run's peak memory: a fixed allowance for the program
// itself and its tables, and a small multiple of the bytes it was given.
void expectPeakWithin(const robustness::Measured& m, std::size_t inputBytes, std::size_t multiple) {
#ifndef VELMORA_SANITIZED
    long boundKb = static_cast<long>((64 * megabyte + multiple * inputBytes) / 1024);
    EXPECT_LE(m.peakKb, boundKb) << "peak " << m.peakKb / 1024 << " MB for " << inputBytes / megabyte << " MB given";
#else
    (void)m, (void)inputBytes, (void)multiple;
#endif
}

// The inputs are made, written and let go one case at a time, so that the
// child's peak (which counts what this process held when it forked) is the
// program's own.
using Make = std::function<std::string()>;

struct Hostile {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::string stdinName;                        // one of the files, or "" for none
    std::vector<std::pair<std::string, Make>> files;
    int exitCode;
    Make out;                                     // exact standard output
    std::size_t memoryMultiple;                   // of the bytes given
    std::string fileName = "";                    // a file the run writes, and its exact bytes
    Make file = nullptr;
};

Make text(const std::string& s) {
    return [s] { return s; };
}

TEST(HostileSizes, EndWithTheirVerdictInBoundedMemory) {
    const Make token = [] { return repeat("1", hundredMegabytes); };
    const Make tenMillionLines = [] { return largestTest() + repeat("1 1\r\n", 9900000); };
    const std::string longPattern = repeat("ab", 50000);
    const std::string nestedPattern = repeat("(", 100000) + "a" + repeat(")", 100000);
    const std::string alternatives = repeat("a|", 99999) + "a";

    const std::vector<Hostile> cases = {
        {"validator: a token of 100 MB", "validator", {}, "in", {{"in", token}}, 3,
         [&] { return "FAIL Expected integer, but \"" + token() + "\" found (stdin)\n"; }, 6},
        {"validator: 10 million point lines", "validator", {}, "in", {{"in", tenMillionLines}}, 3,
         text("FAIL Expected EOF (stdin)\n"), 1},
        {"pattern: 100000 elements in sequence", "pattern_trial", {}, "in",
         {{"in", text(longPattern + "\n" + longPattern + "\n" + longPattern + "a\n")}}, 0,
         text("1\n0\n" + repeat(longPattern + "\n", 3)), 80},
        {"pattern: 100000 nested groups", "pattern_trial", {}, "in", {{"in", text(nestedPattern + "\na\n")}}, 0,
         text("1\na\na\na\n"), 80},
        {"pattern: 100000 alternatives", "pattern_trial", {}, "in", {{"in", text(alternatives + "\na\nb\n")}}, 0,
         text("1\n0\na\na\na\n"), 80},
        {"pattern: a subject line of 100 MB", "pattern_trial", {}, "in",
         {{"in", [] { return "a{0,100000000}\n" + repeat("a", hundredMegabytes) + "\n"; }}}, 0, text("1\n"), 3},
        {"checker: an output token of 100 MB", "checker", {"test", "out", "ans"}, "",
         {{"test", text("3 2\r\n1 1\r\n2 2\r\n")}, {"out", [] { return repeat("M", hundredMegabytes); }},
          {"ans", text("MM\r\n")}},
         2, text("wrong output format expected 2 letters, found 100000000\n"), 3},
        {"checker: a message of 3 MiB into an XML report", "checker", {"test", "out", "ans", "report", "-appes"}, "",
         {{"test", [] { return repeat("x", 3 * megabyte) + " 1\r\n"; }}, {"out", text("M\r\n")}, {"ans", text("M\r\n")}},
         3, text("\nSee file to check exit message\n"), 8, "report", [] {
             return "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">"
                    "Expected integer, but &quot;" + repeat("x", 3 * megabyte) + "&quot; found (test)</result>\n";
         }},
        {"scorer: a count of 2147483647 and three records", "scorer", {}, "in",
         {{"in", text("2147483647\n0 0 0\n1 0 0\n0 0 0\n")}}, 0, text("0"), 1},
        {"velmora_qd: a token of 100 MB", "velmora_qd", {}, "", {{"velmora.in", token}}, 106, text(""), 1},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        harness::TempDir dir;
        std::size_t given = 0;
        for (const auto& f : c.files) {
            std::string bytes = f.second();
            harness::writeFile(dir / f.first, bytes);
            given += bytes.size();
        }
        robustness::Measured m = robustness::runMeasured(dir.path(), c.program, c.args, c.stdinName);
        EXPECT_EQ(m.signal, 0);
        EXPECT_EQ(m.exitCode, c.exitCode);
        std::string out = harness::readFile(dir / "stdout");
        if (c.program == "velmora_qd") {
            // The report's address depends on the build; its frame does not.
            EXPECT_EQ(out.substr(0, 21), "Runtime error 106 at ");
            EXPECT_EQ(out.size(), 31u);
        } else {
            EXPECT_TRUE(out == c.out()) << harness::visible(out.substr(0, 200)) << " ... (" << out.size() << " bytes)";
        }
        if (c.file) {
            EXPECT_TRUE(harness::readFile(dir / c.fileName) == c.file()) << c.fileName;
        }
        expectPeakWithin(m, given, c.memoryMultiple);
    }
}

// A "velmora.in" of 100 MB that holds the largest test and then filler:
// the solution reads the test and nothing more, and answers as on the test alone.
TEST(HostileSizes, SolutionReadsOnlyItsTest) {
    std::string answers[2];
    for (int i = 0; i < 2; ++i) {
        harness::TempDir dir;
        {
            std::string test = largestTest();
            if (i == 1) test += repeat("1 1\r\n", (hundredMegabytes - test.size()) / 5);
            harness::writeFile(dir / "velmora.in", test);
        }
        robustness::Measured m = robustness::runMeasured(dir.path(), "velmora_qd", {});
        EXPECT_EQ(m.signal, 0);
        EXPECT_EQ(m.exitCode, 0);
        EXPECT_EQ(harness::readFile(dir / "stdout"), "");
        answers[i] = harness::readFile(dir / "velmora.out");
        expectPeakWithin(m, 0, 0);
    }
    EXPECT_EQ(answers[0].size(), 100002u);
    EXPECT_TRUE(answers[0] == answers[1]);
}

}  // namespace
