// The checker's verdicts, as a judging system sees them: the verdict line on
// standard output, the exit code and, where one is named, the report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"

namespace {

// Row 1 holds cells 1 and 2, row 2 cell 3; column 1 holds cells 1 and 3.
const std::string test = "2 3\r\n1 1\r\n1 2\r\n2 1\r\n";
// Cell 1 shares row 1 with cell 2 and column 1 with cell 3, so both must differ from it: WMM and
// MWW are the only balanced answers to this test.
const std::string jury = "WMM\r\n";

// Runs the checker in a fresh folder holding the three files. The extra arguments go after the
// three file names, where the checker takes a report name and then its format switch; a report it
// writes comes back in the result's files.
harness::Result check(const std::string& output, const std::string& answer,
                      std::vector<std::string> extra = {}) {
    harness::Invocation s;
    s.program = "checker";
    s.args = {"in", "out", "ans"};
    s.args.insert(s.args.end(), extra.begin(), extra.end());
    s.files = {{"in", test}, {"out", output}, {"ans", answer}};
    return harness::run(s);
}

// The verdict is the whole of standard output, line end included. Exit codes used here: 0
// accepted, 1 unbalanced, 2 malformed output, 3 a fault in the jury's data.
struct Case {
    const char* what;
    std::string output, answer, verdict;
    int exitCode;
};

TEST(Checker, VerdictsOnATableOfOutputs) {
    // Each unbalanced row breaks one line only, so the message is certain: MMW gives cells 1 and 2
    // of row 1 the same letter but leaves column 1 with M and W. The last case has both files bad
    // and expects the jury's fault to be the one reported.
    const Case cases[] = {
        {"the jury's own letters", "WMM\r\n", jury, "ok 3 letters, 2 rows and 2 columns balanced\n", 0},
        {"another balanced answer, no line end", "MWW", jury, "ok 3 letters, 2 rows and 2 columns balanced\n", 0},
        {"row 1 unbalanced", "MMW\r\n", jury, "wrong answer row 1 has 2 M and 0 W\n", 1},
        {"column 1 unbalanced", "MWM\r\n", jury, "wrong answer column 1 has 2 M and 0 W\n", 1},
        {"too short", "WM\r\n", jury, "wrong output format expected 3 letters, found 2\n", 2},
        {"too long", "WMMW\r\n", jury, "wrong output format expected 3 letters, found 4\n", 2},
        {"letters apart", "W M M\r\n", jury, "wrong output format expected 3 letters, found 1\n", 2},
        {"a foreign letter", "WMm\r\n", jury, "wrong output format letter 3 of 3 is 'm', expected 'M' or 'W'\n", 2},
        {"an unprintable byte", "W\x01M\r\n", jury, "wrong output format letter 2 of 3 is #1, expected 'M' or 'W'\n", 2},
        {"an extra token", "WMM\r\nW\r\n", jury, "wrong output format Extra information in the output file\n", 2},
        {"empty output", "", jury, "wrong output format expected 3 letters, found nothing\n", 2},
        {"blank output", "\r\n \r\n", jury, "wrong output format expected 3 letters, found nothing\n", 2},
        {"the jury's answer unbalanced", "WMM\r\n", "MMM\r\n", "FAIL row 1 has 2 M and 0 W (ans)\n", 3},
        {"the jury's answer of wrong length", "WMM\r\n", "WM\r\n", "FAIL expected 3 letters, found 2 (ans)\n", 3},
        {"the jury's answer empty", "WMM\r\n", "", "FAIL expected 3 letters, found nothing (ans)\n", 3},
        {"a broken jury answer beats a wrong output", "MMW\r\n", "W?M\r\n",
         "FAIL letter 2 of 3 is '?', expected 'M' or 'W' (ans)\n", 3},
    };
    for (const Case& c : cases) {
        harness::Result r = check(c.output, c.answer);
        // Escaping both sides makes a stray carriage return or control byte readable when the
        // comparison fails.
        EXPECT_EQ(harness::visible(r.out), harness::visible(c.verdict)) << c.what;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what;
    }
}

TEST(Checker, ReportFileHoldsTheMessage) {
    harness::Result plain = check("MMW\r\n", jury, {"rep"});
    EXPECT_EQ(plain.exitCode, 1);
    // With a report named, standard output only points to it; the file holds the message without
    // the verdict words or a line end.
    EXPECT_EQ(plain.out, "\nSee file to check exit message\n");
    EXPECT_EQ(plain.file("rep"), "row 1 has 2 M and 0 W");

    harness::Result xml = check("WMM\r\n", jury, {"rep", "-appes"});
    EXPECT_EQ(xml.exitCode, 0);
    EXPECT_EQ(xml.file("rep"),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">"
              "3 letters, 2 rows and 2 columns balanced</result>\n");
}

TEST(Checker, MissingOutputFileAndBadTest) {
    harness::Invocation s;
    s.program = "checker";
    s.args = {"in", "out", "ans"};
    // No "out" is placed in the folder; its absence counts against the contestant (2), not the
    // jury (3).
    s.files = {{"in", test}, {"ans", jury}};
    harness::Result missing = harness::run(s);
    EXPECT_EQ(missing.out, "wrong output format File not found: \"out\"\n");
    EXPECT_EQ(missing.exitCode, 2);

    // A cell outside the grid is the test's fault, never the contestant's.
    s.files = {{"in", "2 1\r\n3 1\r\n"}, {"out", "M\r\n"}, {"ans", "M\r\n"}};
    // Program and arguments carry over from the first run, while the files are replaced whole and
    // the folder is new.
    harness::Result bad = harness::run(s);
    EXPECT_EQ(bad.out, "FAIL Integer parameter [name=x] equals to 3, violates the range [1, 2] (in)\n");
    EXPECT_EQ(bad.exitCode, 3);
}

}  // namespace
