// verify_package run as a process on stand-in programs (fixture.cpp): the
// naming of every verdict, the same cells in the table, the JSON file and
// the HTML page, the scorer's input, the expectation check, the package's
// own faults and the command-line errors.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "picture.h"
#include "process.h"
#include "sha256.h"
#include "text.h"

namespace {

const std::vector<std::string> solutions = {"fx_ok", "fx_re201", "fx_loop", "fx_hog", "fx_unbalanced", "fx_short"};

// Every verdict other than OK that each stand-in must get, by test.
const std::map<std::string, std::map<int, std::string>> notOk = {
    {"fx_ok", {}},
    {"fx_re201", {{20, "RE 201"}}},
    {"fx_loop", {{20, "TL"}}},
    {"fx_hog", {{20, "ML"}}},
    {"fx_unbalanced", {{3, "WA"}, {20, "WA"}, {31, "WA"}}},
    {"fx_short", {{20, "PE"}, {31, "PE"}, {32, "PE"}, {33, "PE"}, {34, "PE"}}},
};
// The judging system's codes that the scorer must be given.
const std::map<std::string, std::string> judgeCode = {{"OK", "0"}, {"RE 201", "2"}, {"TL", "3"},
                                                      {"PE", "4"}, {"WA", "5"},     {"ML", "12"}};

// A test missing from the solution's entry counts as OK, while a solution missing from notOk makes
// at() throw.
std::string expected(const std::string& solution, int test) {
    auto it = notOk.at(solution).find(test);
    return it == notOk.at(solution).end() ? "OK" : it->second;
}

// There are 13 rules here, a number that the count of held and failed expectations further down
// depends on. The scores equal the number of OK tests: fx_short misses five of 34 and so has 29.
const char* holding =
    "# every rule here holds for the stand-ins\n"
    "fx_ok:\n  all OK\n  score 34\n"
    "fx_re201:\n  all OK in 1-19, 21-34\n  some RE 201 in group 3\n  score 33\n"
    "fx_loop:\n  all OK, TL\n  some TL\n"
    "fx_hog:\n  some ML in 20\n  no RE, TL\n"
    "fx_unbalanced:\n  all OK in group 1   # the samples pass\n  some WA in 3\n"
    "fx_short:\n  all PE in group 4\n  score 29\n";

// Malformed inputs that the stand-in validator rejects as it must, and one it accepts.
const char* invalidInputs =
    "# the stand-in validator's cases\n"
    "empty      \"\"                    FAIL Unexpected end of file - token expected (stdin)\n"
    "n-above-50 \"60 1\\r\\n1 1\\r\\n\"   FAIL Integer 60 violates the range [1, 50] (stdin)\n"
    "two-spaces \"1  1\\r\\n1 1\\r\\n\"   FAIL Expected EOLN (stdin)\n"
    "smallest   \"1 1\\r\\n1 1\\r\\n\"\n";

// A plan folder and a folder of stand-ins under their roles' names.
class Package {
public:
    // The order matters: setTest works out a test's bytes at once, so the link bin/gen and the
    // files one.txt and two.txt have to exist before the loop at the end.
    Package() {
        harness::writeFile(dir / "expect.txt", holding);
        mkdir((dir / "bin").c_str(), 0755);
        mkdir((dir / "plan").c_str(), 0755);
        // The roles and the solutions are links to the same binary, which can tell them apart by
        // the name it is started under.
        for (const std::string role : {"gen", "validator", "checker", "scorer"}) link(role);
        for (const auto& s : solutions) link(s);
        harness::writeFile(dir / "plan/one.txt", "1 1\r\n1 1\r\n");
        harness::writeFile(dir / "plan/two.txt", "2 2\r\n1 1\r\n2 2\r\n");
        mkdir((dir / "plan/invalid").c_str(), 0755);
        harness::writeFile(dir / "plan/invalid/inputs.txt", invalidInputs);
        harness::writeFile(dir / "plan/groups.txt", harness::readFile(std::string(VELMORA_SOURCE_DIR) + "/plan/groups.txt"));
        // Both plan files are written again in each round, and they are complete after the last
        // one.
        for (int t = 1; t <= 34; ++t) setTest(t, source(t));
    }

    // Plans test t as "file ..." or "gen ...", with the checksum of its bytes.
    void setTest(int t, const std::string& src) {
        sources[t] = src;
        std::string bytes;
        if (src.compare(0, 5, "file ") == 0) {
            bytes = harness::readFile(dir / ("plan/" + src.substr(5)));
        } else {
            // "gen row 2" is started with the two arguments "row" and "2", split at the first
            // space after the command.
            harness::Invocation s;
            s.program = dir / "bin/gen";
            std::string args = src.substr(4);
            s.args = {args.substr(0, args.find(' ')), args.substr(args.find(' ') + 1)};
            // The exit code is not looked at here. A source the generator refuses still gets a
            // checksum of whatever it printed, which lets a test plan such a source on purpose.
            bytes = harness::run(s).out;
        }
        sums[t] = verify::sha256Hex(bytes);
        writePlan();
    }

    // Writes both files from sources and sums as they stand. A test that changes sums by hand has
    // to call this afterwards, or the change does not reach the disk.
    void writePlan() {
        std::string plan = "# stand-in plan\n\n", list;
        for (const auto& s : sources) {
            // The trailing comment is what the HTML page later shows as the purpose of the test.
            plan += std::to_string(s.first) + " " + s.second + "   # test " + std::to_string(s.first) + "\n";
            // Numbers in the checksum list have two digits, so test 2 is written as 02.
            list += sums[s.first] + "  " + (s.first < 10 ? "0" : "") + std::to_string(s.first) + "\n";
        }
        harness::writeFile(dir / "plan/plan.txt", plan);
        harness::writeFile(dir / "plan/sha256sums", list);
    }

    // Runs verify_package on the stand-ins; `list` names the solutions (all
    // by default), "built" leaves them to the build's list in bin/.
    harness::Result verify(std::vector<std::string> extra, const std::string& list = "") {
        harness::Invocation s;
        s.program = "verify_package";
        // The time limit of 0.3 seconds is the 300 ms that the scorer's records are checked
        // against.
        s.args = {"--bin", dir / "bin", "--plan", dir / "plan", "--expect", dir / "expect.txt", "--jury", "fx_ok",
                  "--tl", "0.3", "--ml", "64", "--json", dir / "report.json", "--html", dir / "report.html"};
        // An empty list stands for the six solutions above. With "built" the option is left out
        // and verify_package has to find the list itself.
        if (list != "built") s.args.insert(s.args.end(), {"--solutions", list.empty() ? all() : list});
        // The extra arguments come last so that an option given twice takes the caller's value, as
        // the tests that pass their own --expect, --plan or --json need.
        s.args.insert(s.args.end(), extra.begin(), extra.end());
        return harness::run(s);
    }

    harness::TempDir dir;
    std::map<int, std::string> sources, sums;

private:
    void link(const std::string& role) {
        // A fatal assertion needs a function that returns void and cannot stand in a constructor.
        // A failure here ends this call only, and the constructor goes on.
        ASSERT_EQ(symlink(harness::bin("verify_fixture").c_str(), (dir / ("bin/" + role)).c_str()), 0);
    }
    // The generated sizes decide who fails where. Tests 3, 20 and 31 are the "row" tests, exactly
    // those where fx_unbalanced gets WA. Tests 20 and 31-34 have an argument of 3 or 4, exactly
    // those where fx_short gets PE. Test 20 alone has 4, and there fx_re201, fx_loop and fx_hog
    // fail. A change here therefore needs a matching change in notOk.
    static std::string source(int t) {
        if (t == 1) return "file one.txt";
        if (t == 2) return "file two.txt";
        if (t == 3) return "gen row 2";
        if (t == 20) return "gen row 4";
        if (t == 31) return "gen row 3";
        return t >= 32 ? "gen diag 3" : "gen diag 2";
    }
    static std::string all() {
        std::string s;
        for (const auto& x : solutions) s += (s.empty() ? "" : ",") + x;
        return s;
    }
};

// Cells by (solution column, test) from each of the three reports.
using Cells = std::map<std::pair<size_t, int>, std::string>;

// A last line without a line end is still returned, and a final line end adds no empty line.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The text between `open` and the next `close` from `from` on; moves `from` past it.
bool between(const std::string& s, const std::string& open, const std::string& close, size_t& from, std::string& got) {
    // When either mark is missing, `from` and `got` keep their values, so a caller's loop simply
    // ends.
    size_t a = s.find(open, from);
    if (a == std::string::npos) return false;
    a += open.size();
    size_t b = s.find(close, a);
    if (b == std::string::npos) return false;
    got = s.substr(a, b - a);
    from = b + close.size();
    return true;
}

// Words separated by two or more spaces.
std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> out;
    for (size_t i = 0; i < line.size();) {
        // Without a further gap the length wraps to a huge value and substr stops at the end of
        // the line. A single space does not separate, so "20  RE 201 0.05  OK 0.01" gives "20",
        // "RE 201 0.05" and "OK 0.01".
        size_t gap = line.find("  ", i);
        out.push_back(line.substr(i, gap - i));
        if (gap == std::string::npos) break;
        // After trailing spaces this is npos, which ends the loop without an empty last column.
        i = line.find_first_not_of(' ', gap);
    }
    return out;
}

// The column of a key: A is 0, Z 25, AA 26.
size_t keyColumn(const std::string& key) {
    size_t n = 0;
    // Letters count from 1 here, which is what sets AA apart from A: "AA" gives 1 * 26 + 1 = 27,
    // less one is 26. The key must not be empty.
    for (char c : key) n = n * 26 + size_t(c - 'A' + 1);
    return n - 1;
}

// The cells of every table: each table's header names its columns' keys.
Cells tableCells(const std::string& out) {
    Cells cells;
    // The keys stay in force until the next header, so in a table split into several parts the
    // rows are matched with the header above them.
    std::vector<std::string> keys;
    for (const auto& line : textLines(out)) {
        // Without its leading space the header starts with the word "test", so keys[0] lines up
        // with the test number in row[0] and the solutions start at index 1 in both.
        if (line.compare(0, 6, " test ") == 0) keys = columns(line.substr(1));
        // The tables end at the bounds; a later line that starts with a number must not be taken
        // for a test.
        if (line.compare(0, 7, "bounds") == 0) break;
        size_t digits = line.find_first_not_of(' ');
        // This drops headers, key lines and blank lines. The cast is needed because isdigit is
        // undefined for negative char values, which bytes of UTF-8 text can be.
        if (digits == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[digits]))) continue;
        std::vector<std::string> row = columns(line.substr(digits));
        for (size_t col = 1; col < row.size() && col < keys.size(); ++col)
            cells[{keyColumn(keys[col]), std::stoi(row[0])}] = row[col];
    }
    return cells;
}

// The JSON report, parsed: a report that is not valid JSON (or not valid
// UTF-8) fails the test here.
nlohmann::json jsonReport(const std::string& path) { return nlohmann::json::parse(harness::readFile(path)); }

// Columns are numbered by position in the solutions array, which agrees with the letters of the
// text table. A missing field makes at() throw and fails the test.
Cells jsonCells(const nlohmann::json& json) {
    Cells cells;
    for (size_t col = 0; col < json.at("solutions").size(); ++col)
        for (const auto& run : json["solutions"][col].at("runs"))
            cells[{col, run.at("test").get<int>()}] = run.at("cell").get<std::string>();
    return cells;
}

// The rows of the page's tests by number, from "<tr class=\"test" to "</tr>".
std::map<int, std::string> htmlRows(const std::string& html) {
    std::map<int, std::string> rows;
    size_t at = 0;
    std::string row, number;
    // The opening mark stops before the closing quote, so a row with a further class is found too.
    // The returned text starts right after the word "test" and may begin with " rejected".
    while (between(html, "<tr class=\"test", "</tr>", at, row)) {
        size_t from = 0;
        // A row without a test number is passed over.
        if (between(row, "id=\"test-", "\"", from, number)) rows[std::stoi(number)] = row;
    }
    return rows;
}

// The run cells of a row, each from "<td class=\"run " to "</td>".
std::vector<std::string> runCells(const std::string& row) {
    std::vector<std::string> cells;
    size_t at = 0;
    // The returned text begins with the class name that follows "run ", and its position in the
    // vector is the solution's column.
    for (std::string cell; between(row, "<td class=\"run ", "</td>", at, cell);) cells.push_back(cell);
    return cells;
}

Cells htmlCells(const std::string& html) {
    Cells cells;
    for (const auto& row : htmlRows(html)) {
        std::vector<std::string> runs = runCells(row.second);
        for (size_t col = 0; col < runs.size(); ++col) {
            size_t at = 0;
            std::string verdict;
            // A cell without a verdict leaves a gap in the map instead of an empty string, and the
            // comparison with the table then fails.
            if (between(runs[col], "<div class=\"v\">", "</div>", at, verdict)) cells[{col, row.first}] = verdict;
        }
    }
    return cells;
}

// The verdict of a cell, without its time.
std::string verdictOf(const std::string& cell) { return cell.substr(0, cell.rfind(' ')); }

// Keeps one Package and the result of one run for the tests of this suite, since a full run takes
// 6 x 34 program runs. Tests that use them should leave the plan and the programs in the shared
// folder alone; extra files under other names do no harm.
class VerifyPackage : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite. The exit code is not judged
    // here, so a failed run shows up in the tests that read the result.
    static void SetUpTestSuite() {
        package = new Package;
        result = new harness::Result(package->verify({"--jobs", "4"}));
    }
    // The folder has to last until the final test has read its reports, so the package is deleted
    // here and not in a test.
    static void TearDownTestSuite() {
        delete result;
        delete package;
    }
    static Package* package;
    static harness::Result* result;
};
Package* VerifyPackage::package = nullptr;
harness::Result* VerifyPackage::result = nullptr;

TEST_F(VerifyPackage, NamesEveryVerdictAlikeInTableJsonAndHtml) {
    ASSERT_EQ(result->exitCode, 0) << result->out << result->err;
    Cells table = tableCells(result->out);
    Cells json = jsonCells(jsonReport(package->dir / "report.json"));
    Cells html = htmlCells(harness::readFile(package->dir / "report.html"));
    // Six solutions by 34 tests are 204 cells. Without this count, three readers that found
    // nothing would agree with one another.
    ASSERT_EQ(table.size(), solutions.size() * 34) << result->out;
    // The table, the keys and the legend fit 100 columns.
    for (const auto& line : textLines(result->out.substr(0, result->out.find("\nbounds\n")))) EXPECT_LE(line.size(), 100u) << line;
    // Whole cells are compared, with their times, so the three reports have to come from the same
    // run and round alike.
    EXPECT_EQ(json, table);
    EXPECT_EQ(html, table);
    for (size_t col = 0; col < solutions.size(); ++col) {
        for (int t = 1; t <= 34; ++t) {
            EXPECT_EQ(verdictOf(table[{col, t}]), expected(solutions[col], t)) << solutions[col] << " test " << t;
        }
    }
}

// A record holds the judge's code, 1 or 0 for accepted, and the time. Test 20 of fx_re201 is "2 0
// T" once its time is masked, and an accepted test is "0 1 T".
TEST_F(VerifyPackage, GivesTheScorerEveryTestsRecordInOrder) {
    std::map<std::string, std::string> feeds;
    const nlohmann::json json = jsonReport(package->dir / "report.json");
    for (const auto& s : json.at("solutions"))
        feeds[s.at("name").get<std::string>()] = s.at("scorer_input").get<std::string>();
    for (const auto& s : solutions) {
        std::string want = "34\n", got;
        for (int t = 1; t <= 34; ++t) want += judgeCode.at(expected(s, t)) + (expected(s, t) == "OK" ? " 1 T\n" : " 0 T\n");
        // The time is each run's own; a run stopped for its time used at least the limit.
        std::istringstream in(feeds[s]);
        std::string line;
        std::getline(in, line);
        got = line + "\n";
        // The loop starts after the first line, which holds the number of tests.
        for (int t = 1; std::getline(in, line); ++t) {
            long ms = std::stol(line.substr(line.rfind(' ') + 1));
            if (expected(s, t) == "TL") {
                EXPECT_GE(ms, 300) << s << " test " << t;
            }
            // The time is replaced by T so that the rest can be compared exactly; a missing, extra
            // or misplaced record still shows.
            got += line.substr(0, line.rfind(' ')) + " T\n";
        }
        EXPECT_EQ(got, want) << s;
    }
    std::vector<std::string> scores;
    for (const auto& line : textLines(result->out))
        if (line.compare(0, 6, "score ") == 0) scores = columns(line);
    // The figures follow the order of the solutions, each being 34 less the tests listed in notOk:
    // fx_unbalanced has 34 - 3 = 31.
    EXPECT_EQ(scores, (std::vector<std::string>{"score", "34", "33", "33", "33", "31", "29"})) << result->out;
}

TEST_F(VerifyPackage, VerdictsDoNotDependOnTheNumberOfJobs) {
    // Without --no-cache this run could be answered from the outcomes of the first one and would
    // prove nothing. The separate JSON file keeps the shared run's report in place for the
    // comparison.
    harness::Result one = package->verify({"--jobs", "1", "--no-cache", "--json", package->dir / "one.json"});
    Cells a = jsonCells(jsonReport(package->dir / "report.json"));
    Cells b = jsonCells(jsonReport(package->dir / "one.json"));
    // Needed before the loop, because looking up a missing key in b would add an empty cell.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& cell : a) {
        EXPECT_EQ(verdictOf(b[cell.first]), verdictOf(cell.second));
    }
    EXPECT_EQ(one.exitCode, 0);
}

TEST_F(VerifyPackage, FailsAndNamesEveryBrokenExpectation) {
    std::string broken = holding;
    // The replaced lengths are those of the old texts: 11, 8 and 9 characters. For "score 34" the
    // first match is the one under fx_ok.
    broken.replace(broken.find("some RE 201"), 11, "some RE 202");
    broken.replace(broken.find("score 34"), 8, "score 100");
    broken.replace(broken.find("fx_short:"), 9, "fx_other:");
    harness::writeFile(package->dir / "broken.txt", broken);
    harness::Result r = package->verify({"--expect", package->dir / "broken.txt"});
    EXPECT_EQ(r.exitCode, 1);
    // Of the 13 rules, the wrong code and the wrong score fail and the two under the renamed entry
    // cannot be applied, which leaves 9 held. The rename adds two failures: fx_other has no
    // program and fx_short has no entry, so 4 failed.
    for (const char* line : {"\nexpectations: 9 held, 4 failed, 0 not checked\n",
                             "\n  FAILED fx_other: (entry) - expected, but no such solution is built (declare it in solutions/CMakeLists.txt)\n",
                             "\n  FAILED fx_ok: score 100 - the score is 34\n",
                             "\n  FAILED fx_re201: some RE 202 in group 3 - no test gave RE 202\n",
                             "\n  FAILED fx_short: (entry) - no expectation for this solution\n",
                             "\nverification FAILED: 0 problems, 4 failed expectations\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

// Three tests are spoiled in three ways: a generator that fails, an input the validator rejects
// and a wrong checksum. It uses its own package because the shared plan must stay intact.
TEST_F(VerifyPackage, ShowsThePackagesOwnFaults) {
    Package p;
    p.setTest(32, "gen dag 3");
    p.setTest(33, "gen diag 60");
    // The sum is overwritten in the map and then written out. Calling setTest for test 2 instead
    // would work out the right sum again.
    p.sums[2] = std::string(64, '0');
    p.writePlan();
    // Test 34 is left out on purpose, so no score exists and the score rule must be reported as
    // not checked instead of failed.
    harness::Result r = p.verify({"--tests", "1-33"}, "fx_ok");
    EXPECT_EQ(r.exitCode, 1);
    for (const char* line : {"\nproblems of the package\n  test 2: checksum ",
                             " differs from sha256sums (0000000000000000000000000000000000000000000000000000000000000000)\n"
                             "  test 32: \"gen dag 3\" failed (exit code 3): FAIL usage: gen row|diag K\n"
                             "  test 33: rejected by the validator: FAIL Integer 60 violates the range [1, 50] (stdin)\n",
                             "\n  not checked fx_ok: score 34 - no score: not every test was run\n",
                             "\nverification FAILED: 3 problems, 0 failed expectations\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

// The verdicts of a table, by cell, without the CPU times that a new run may change.
std::map<std::pair<size_t, int>, std::string> verdicts(const std::string& out) {
    std::map<std::pair<size_t, int>, std::string> v;
    for (const auto& cell : tableCells(out)) v[cell.first] = verdictOf(cell.second);
    return v;
}

// The cache line differs between a first and a repeated run, so it is cut off together with what
// follows. If it is missing, find gives npos and the whole text is returned.
std::string beforeCacheLine(const std::string& out) { return out.substr(0, out.find("outcome cache:")); }

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// The total of 204 is six solutions by 34 tests, so this fits runs of the complete plan with the
// default solutions.
std::string cacheLine(int reused) { return "\noutcome cache: " + std::to_string(reused) + " of 204 runs reused\n"; }

// The stand-in plan has only a few different tests among its 34, and a run on
// a test whose bytes were seen before is reused even in the same verification
// (one job at a time, so that no two such runs go at once).
TEST(VerifyPackageCache, ReusesOutcomesRerunsWhatChangedAndNeverTrustsADamagedEntry) {
    Package p;
    // Tests are the same for the cache when their bytes are the same, so they are counted by
    // checksum. Counting the plan's source lines could go wrong, since a file and a generated test
    // may hold the same bytes.
    std::set<std::string> different;
    for (const auto& sum : p.sums) different.insert(sum.second);
    const int distinct = int(different.size());
    harness::Result first = p.verify({"--jobs", "1"});
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    // For each of the six solutions the first run on a distinct test is really made and the
    // repeats are reused. With 7 distinct tests that is 204 - 42 = 162 reused.
    EXPECT_NE(first.out.find(cacheLine(204 - 6 * distinct)), std::string::npos) << first.out;

    harness::Result again = p.verify({"--jobs", "1"});
    EXPECT_EQ(again.exitCode, 0);
    // The text is compared with its CPU times, which can only match because the stored outcomes
    // are shown again.
    EXPECT_EQ(beforeCacheLine(again.out), beforeCacheLine(first.out));
    EXPECT_NE(again.out.find(cacheLine(204)), std::string::npos) << again.out;

    // Other bytes of one solution: its runs only are made again.
    const std::string shortOne = p.dir / "bin/fx_short";
    ASSERT_EQ(unlink(shortOne.c_str()), 0);
    // The added zero byte changes the content of the program but not what it does, so the verdicts
    // must stay while the stored outcomes no longer apply.
    harness::writeFile(shortOne, harness::readFile(harness::bin("verify_fixture")) + std::string(1, '\0'));
    ASSERT_EQ(chmod(shortOne.c_str(), 0755), 0);
    harness::Result changed = p.verify({"--jobs", "1"});
    EXPECT_EQ(changed.exitCode, 0);
    EXPECT_EQ(verdicts(changed.out), verdicts(first.out));
    // One solution is run again on the distinct tests, and the other five are reused throughout.
    EXPECT_NE(changed.out.find(cacheLine(204 - distinct)), std::string::npos) << changed.out;

    // Every entry damaged by one byte: none is trusted, everything runs again.
    for (const std::string& name : filesIn(p.dir / "verify-cache")) {
        std::string path = p.dir / ("verify-cache/" + name), bytes = harness::readFile(path);
        // The timings file is left as it is and does not count as an entry, and an empty file has
        // no middle byte to change.
        if (name == "timings.txt" || bytes.empty()) continue;
        // Flipping one bit changes the byte whatever its value, which writing a fixed value would
        // not guarantee.
        bytes[bytes.size() / 2] ^= 1;
        harness::writeFile(path, bytes);
    }
    harness::Result damaged = p.verify({"--jobs", "1"});
    EXPECT_EQ(damaged.exitCode, 0) << damaged.out;
    EXPECT_EQ(verdicts(damaged.out), verdicts(first.out));
    // The count is back at that of the very first run, so not one damaged entry was used.
    EXPECT_NE(damaged.out.find(cacheLine(204 - 6 * distinct)), std::string::npos) << damaged.out;

    harness::Result uncached = p.verify({"--jobs", "4", "--no-cache"});
    EXPECT_EQ(verdicts(uncached.out), verdicts(first.out));
    EXPECT_NE(uncached.out.find("\noutcome cache: not used, every run made\n"), std::string::npos) << uncached.out;
}

// A TL may be the busy machine's: where it breaks an expectation it is not
// kept, and the next verification runs it again.
TEST(VerifyPackageCache, RunsAgainATimeoutThatBrokeAnExpectation) {
    Package p;
    std::string rules = holding;
    const std::string loop = "fx_loop:\n  all OK, TL\n";
    // With TL no longer allowed, the timeout of fx_loop on test 20 breaks "all OK".
    rules.replace(rules.find(loop), loop.size(), "fx_loop:\n  all OK\n");
    harness::writeFile(p.dir / "expect.txt", rules);
    harness::Result first = p.verify({"--jobs", "1"}, "fx_ok,fx_loop");
    EXPECT_EQ(first.exitCode, 1) << first.out;
    harness::Result second = p.verify({"--jobs", "1"}, "fx_ok,fx_loop");
    EXPECT_EQ(verdicts(second.out), verdicts(first.out));
    // Two solutions by 34 tests are 68 runs. The one made again is fx_loop on test 20, whose
    // outcome was not kept.
    EXPECT_NE(second.out.find("\noutcome cache: 67 of 68 runs reused\n"), std::string::npos) << second.out;
}

TEST(VerifyPackageSetup, NamesACorrectSolutionWhoseAnswerTheCheckerRejects) {
    Package p;
    // fx_re201 and fx_unbalanced act here as correct solutions only, while fx_ok is the one
    // solution being judged. Tests 3 and 20 are the ones of this selection where they fail.
    harness::Result r = p.verify({"--tests", "1-3,20", "--jury", "fx_ok,fx_re201,fx_unbalanced"}, "fx_ok");
    EXPECT_EQ(r.exitCode, 1);
    // Problems are listed by test and, within a test, in the order of the --jury list.
    for (const char* line : {"\nproblems of the package\n"
                             "  test 3: the checker rejects the answer of fx_unbalanced: FAIL jury: row 1 is unbalanced\n"
                             "  test 20: the correct solution fx_re201 gave no answer (RE 201)\n"
                             "  test 20: the checker rejects the answer of fx_unbalanced: FAIL jury: row 1 is unbalanced\n\n",
                             "\nverification FAILED: 3 problems, 0 failed expectations\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

TEST_F(VerifyPackage, ChecksTheValidatorOnInvalidInputsAndCatchesOneThatTakesLfLineEnds) {
    // The table holds three inputs to reject and one to accept, and each of the 34 tests is
    // mutated in four ways, which makes 136.
    EXPECT_NE(result->out.find("\ninvalid inputs: 3 of 3 rejected as expected, 1 of 1 accepted\n"
                               "mutations of the valid tests: 136 of 136 rejected\n"),
              std::string::npos)
        << result->out;
    Package p;
    harness::writeFile(p.dir / "plan/invalid/inputs.txt", std::string(invalidInputs) +
                                                             "lf-line-ends \"1 1\\n1 1\\n\"  FAIL Expected EOLN (stdin)\n"
                                                             "cr-dropped \"1 1\\r\\n1 1\\n\"\n");
    harness::Result r = p.verify({"--tests", "1-3"}, "fx_ok");
    EXPECT_EQ(r.exitCode, 1);
    // One more case of each kind is counted and neither is met, hence 3 of 4 and 1 of 2. Three
    // tests were run, so there are 3 x 4 = 12 mutations.
    for (const char* line : {"\ninvalid inputs: 3 of 4 rejected as expected, 1 of 2 accepted\n"
                             "mutations of the valid tests: 12 of 12 rejected\n",
                             "\nproblems of the package\n"
                             "  invalid input lf-line-ends: accepted by the validator, expected \"FAIL Expected EOLN (stdin)\"\n"
                             "  accepted input cr-dropped: the validator said \"FAIL Expected EOLN (stdin)\" (exit code 3), "
                             "expected to be accepted\n\n",
                             "\nverification FAILED: 2 problems, 0 failed expectations\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

// Stress on the stand-ins: fx_tworow fails exactly when a row holds two or
// more cells, so its minimal test is two cells of one row renumbered into
// n = 2; the same seed gives the same tests and minimal tests whatever --jobs.
TEST(VerifyPackageStress, ShrinksToTheMinimalTestTheSameWayWhateverTheJobs) {
    Package p;
    ASSERT_EQ(symlink(harness::bin("verify_fixture").c_str(), (p.dir / "bin/fx_tworow").c_str()), 0);
    // Runs the stress with the given number of jobs and returns the text and minimal tests that
    // must not depend on it. The text is cut before the line that names the report files.
    auto stress = [&](const std::string& jobs) {
        harness::Result r = p.verify({"--stress", "16", "--seed", "5", "--jobs", jobs}, "fx_ok,fx_tworow,fx_unbalanced");
        // The exit code is 0 although fx_tworow fails, since a failing solution under stress is a
        // finding and not a fault of the package.
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.err.find("stress tests: 16"), std::string::npos) << r.err;
        std::string minimal = harness::readFile(p.dir / "stress/fx_tworow.txt");
        // Either order of the two cells is minimal, so both are accepted here. The comparison of
        // the two runs below still demands the same order in each.
        EXPECT_TRUE(minimal == "2 2\r\n1 1\r\n1 2\r\n" || minimal == "2 2\r\n1 2\r\n1 1\r\n") << minimal;
        return r.out.substr(0, r.out.find("\nreports: ")) + minimal + harness::readFile(p.dir / "stress/fx_unbalanced.txt");
    };
    std::string one = stress("1");
    for (const char* line : {"velmora stress: 16 random tests (seed 5, n <= 8, m <= 24), 3 solutions, jury fx_ok\n",
                             "\n  fx_ok: passed all 16\n", "\n  fx_tworow: failed ", ": RE 201; minimal: n = 2, m = 2 after ",
                             "\n    report: Runtime error 201 at 0040A1B2\n", "\nstress: no problem of the package"}) {
        EXPECT_NE(one.find(line), std::string::npos) << line << one;
    }
    // The second run writes to the same folder, so the minimal tests are read inside the lambda
    // before they can be overwritten.
    EXPECT_EQ(stress("4"), one);
    // The HTML page draws each minimal test: here two cells of row 1, one M and one W.
    std::string html = harness::readFile(p.dir / "report.html"), picture;
    // Searching from the file's name finds the picture that belongs to this minimal test and not
    // one of another solution. If the name is missing, `at` is npos and the next line fails.
    size_t at = html.find("stress/fx_tworow.txt");
    ASSERT_TRUE(between(html, "<details><summary>picture of the test</summary>", "</details>", at, picture)) << html;
    EXPECT_NE(picture.find("viewBox=\"0 0 2 2\""), std::string::npos) << picture;
    // Row 1 is y = 0, so its two cells are the unit squares at x = 0 and x = 1.
    for (const char* cell : {"M0 0h1v1h-1z", "M1 0h1v1h-1z"}) EXPECT_NE(picture.find(cell), std::string::npos) << picture;
    EXPECT_NE(picture.find("class=\"cells-M\""), std::string::npos) << picture;
    EXPECT_NE(picture.find("class=\"cells-W\""), std::string::npos) << picture;
    // A correct solution that fails is the package's problem.
    harness::Result r = p.verify({"--stress", "4", "--seed", "5", "--jury", "fx_ok,fx_tworow"}, "fx_ok");
    // The same failure that left the exit code at 0 above now makes it 1, because fx_tworow is in
    // the --jury list.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(": the correct solution fx_tworow gave no answer (RE 201)\n"), std::string::npos) << r.out;
}

TEST(VerifyPackageSetup, RunsTheBuildsListOfSolutionsAndFailsAnExpectedOneNotBuilt) {
    Package p;
    harness::writeFile(p.dir / "bin/solutions.txt", "# the build's list\nfx_ok\nfx_short\n");
    harness::writeFile(p.dir / "expect.txt", std::string(holding) + "fx_gone:\n  all OK\n");
    harness::Result r = p.verify({"--tests", "1-3"}, "built");
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    // The letters follow the order of solutions.txt. The entries for fx_loop and others do not
    // fail although the list leaves them out; unlike fx_gone, they have a program in bin/.
    for (const char* line : {"\n test  A        B\n", "\n  A   fx_ok\n  B   fx_short\n", "  FAILED fx_gone: (entry) - expected, but no such solution is built (declare it in solutions/CMakeLists.txt)\n",
                             "\nverification FAILED: 0 problems, 1 failed expectation\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

TEST_F(VerifyPackage, RefusesATestOutsideItsGroupsLimits) {
    Package p;
    std::string groups = harness::readFile(p.dir / "plan/groups.txt");
    // Only "n<=5000" is replaced, seven characters; the m in the search text makes sure the limit
    // found is the one followed by a limit on m.
    groups.replace(groups.find("n<=5000 m"), 7, "n<=30");
    harness::writeFile(p.dir / "plan/groups.txt", groups);
    // Size 40 breaks the new limit of 30 but is within the validator's 50, so the group check is
    // what has to catch it. Size 30 in test 6 lies exactly on the limit and is allowed.
    p.setTest(5, "gen diag 40");
    p.setTest(6, "gen row 30");
    harness::Result r = p.verify({"--tests", "1-19"}, "fx_ok");
    EXPECT_EQ(r.exitCode, 1);
    // Test 6 alone counts as reaching n = 30; test 5 goes beyond the limit and is not named there.
    // Group 3 gets its warning although none of its tests was selected.
    for (const char* line : {"\n  group 2: n = 30       tests 6\n  group 2: m = 5000     warning: no test reaches it\n"
                             "  group 3: m = 20000    warning: no test reaches it\n",
                             "\nproblems of the package\n  test 5: n = 40 is above the limit n <= 30 of group 2\n",
                             "\nverification FAILED: 1 problem, 0 failed expectations\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
    // The main package's tests hold to their groups and reach no group bound.
    EXPECT_NE(result->out.find("\n  group 2: n = 5000     warning: no test reaches it\n"), std::string::npos) << result->out;
}

// The page as a browser builds it: headless Chromium's DOM of the file.
std::string renderedPage(const std::string& page, const harness::TempDir& profile) {
    std::string chromium;
    for (const char* name : {"chromium", "chromium-browser"}) {
        // "command -v" prints the path of a program and fails if there is none, so the first of
        // the two names that exists is used.
        harness::Result which = harness::runWithInput("/bin/sh", "", {"-c", std::string("command -v ") + name});
        if (which.exitCode == 0) chromium = verify::trim(which.out);
        if (!chromium.empty()) break;
    }
    if (chromium.empty()) {
        // A missing browser fails the test instead of skipping it. The function returns a string,
        // so it cannot use a fatal assertion; the empty page then stops the caller at its count of
        // rows.
        ADD_FAILURE() << "no chromium on the path (bash scripts/install-deps installs it)";
        return "";
    }
    harness::Invocation browser;
    browser.program = chromium;
    // The profile folder belongs to the caller, so the browser neither reads nor changes a user's
    // own profile.
    browser.args = {"--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                    "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile.path()};
    if (geteuid() == 0) browser.args.push_back("--no-sandbox");  // its sandbox refuses to start as root
    // With --dump-dom the browser prints the document as it stands after loading, so the checks
    // see parsed markup and not the file's own text.
    browser.args.insert(browser.args.end(), {"--dump-dom", "file://" + page});
    browser.timeoutSeconds = 120;
    harness::Result r = harness::run(browser);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

TEST(VerifyPackageSetup, ThePageExplainsItselfInABrowser) {
    Package p;
    p.setTest(33, "gen diag 60");
    // Columns follow this list and not `solutions`, so fx_unbalanced is column 2 here and fx_short
    // column 3. The exit code is not checked, since the rejected test 33 is a fault by design.
    p.verify({"--tests", "1-3,20,33"}, "fx_ok,fx_re201,fx_unbalanced,fx_short");
    harness::TempDir profile;
    std::string dom = renderedPage(p.dir / "report.html", profile);
    std::map<int, std::string> rows = htmlRows(dom);
    // Tests 1, 2, 3, 20 and 33 were selected; the rejected one must have a row as well.
    ASSERT_EQ(rows.size(), 5u) << dom.substr(0, 2000);

    // What each cell says without hovering: verdict, time, memory, message.
    struct Seen {
        int test;
        size_t column;
        std::string verdict, message;
    } cells[] = {
        {3, 0, "OK", "ok 2 letters"},
        {3, 2, "WA", "wrong answer row 1 is unbalanced"},
        {20, 1, "RE 201", "Runtime error 201 at 0040A1B2"},
        {20, 3, "PE", "wrong output format expected 4 letters"},
    };
    for (const auto& c : cells) {
        std::vector<std::string> runs = runCells(rows[c.test]);
        ASSERT_GT(runs.size(), c.column) << rows[c.test];
        const std::string& cell = runs[c.column];
        // The verdict is followed by a time below one second, so its text has to go on with " 0.".
        EXPECT_NE(cell.find("<div class=\"v\">" + c.verdict + " 0."), std::string::npos) << cell;
        EXPECT_NE(cell.find(" ms CPU, "), std::string::npos) << cell;
        EXPECT_NE(cell.find(" MiB</div>"), std::string::npos) << cell;
        EXPECT_NE(cell.find("<div class=\"msg\">" + c.message + "</div>"), std::string::npos) << cell;
    }
    // Each row says what its test is for and holds the test's picture; the
    // rejected test is marked.
    for (const auto& row : rows) {
        // The words "test N" come from the comment that writePlan puts behind each plan line.
        const std::string purpose = "<td class=\"purpose\">test " + std::to_string(row.first) + "<div class=\"source\">";
        EXPECT_NE(row.second.find(purpose), std::string::npos) << row.second;
        EXPECT_NE(row.second.find("<details><summary>picture of the test</summary><svg"), std::string::npos) << row.first;
    }
    // The row's text starts right after class="test, so a second class shows up as its first
    // characters.
    EXPECT_EQ(rows[33].compare(0, 11, " rejected\" "), 0) << rows[33].substr(0, 200);
    EXPECT_NE(rows[33].find("rejected by the validator: FAIL Integer 60 violates the range [1, 50] (stdin)"),
              std::string::npos) << rows[33];
    EXPECT_EQ(rows[3].find("rejected"), std::string::npos);

    // The legend: one line for each verdict that occurs, none for others.
    std::string legend;
    size_t at = 0;
    ASSERT_TRUE(between(dom, "<table class=\"legend\">", "</table>", at, legend)) << dom;
    for (const char* line : {"<td class=\"ok\">OK</td><td>accepted: the checker finds the answer right</td>",
                             "<td class=\"wa\">WA</td><td>wrong answer: a row or column is unbalanced (checker exit code 1)</td>",
                             "<td class=\"pe\">PE</td>",
                             "<td class=\"re\">RE 201</td><td>range check error: an index outside its table</td>"}) {
        EXPECT_NE(legend.find(line), std::string::npos) << line << "\n" << legend;
    }
    // fx_loop was left out of this run, so no TL occurs and the legend must not explain one.
    EXPECT_EQ(legend.find(">TL<"), std::string::npos) << legend;
}

TEST(VerifyPackageSetup, SplitsTheTableToFitOneHundredColumns) {
    Package p;
    std::string list;
    // The names run from fx_a to fx_n, 14 solutions, which do not fit side by side in 100 columns.
    for (char c = 'a'; c <= 'n'; ++c) {
        std::string name = std::string("fx_") + c;  // a stand-in that answers right
        ASSERT_EQ(symlink(harness::bin("verify_fixture").c_str(), (p.dir / ("bin/" + name)).c_str()), 0);
        list += (list.empty() ? "" : ",") + name;
    }
    // The empty expectations file has no entries for these solutions, so the exit code is of no
    // interest here and is not checked.
    harness::Result r = p.verify({"--tests", "1-3", "--expect", "/dev/null"}, list);
    size_t tables = 0;
    for (const auto& line : textLines(r.out)) {
        EXPECT_LE(line.size(), 100u) << line;
        tables += line.compare(0, 6, " test ") == 0;
    }
    EXPECT_EQ(tables, 2u) << r.out;
    Cells cells = tableCells(r.out);
    // tableCells joins both tables by their column keys, so 14 x 3 = 42 cells show that no column
    // was lost or printed under another's key.
    EXPECT_EQ(cells.size(), 14u * 3) << r.out;
    for (const auto& cell : cells) EXPECT_EQ(verdictOf(cell.second), "OK");
    EXPECT_NE(r.out.find("\n  A   fx_a\n  B   fx_b\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  N   fx_n\n"), std::string::npos) << r.out;
}

TEST(VerifyPackageSetup, WritesAnyBytesARunPrintsAsValidUtf8) {
    Package p;
    ASSERT_EQ(symlink(harness::bin("verify_fixture").c_str(), (p.dir / "bin/fx_bytes").c_str()), 0);
    p.verify({"--tests", "1"}, "fx_bytes");
    nlohmann::json json = jsonReport(p.dir / "report.json");
    const auto& run = json.at("solutions").at(0).at("runs").at(0);
    // 0xFF and a lone 0xC3 read as Latin-1; the euro sign stays as it was.
    EXPECT_EQ(run.at("report"), "Runtime error \u00ff at \u20ac\u00c3(");
    EXPECT_EQ(run.at("outcome"), "RE 217");
}

TEST(VerifyPackageSetup, RefusesToStartWithAClearMessage) {
    Package p;
    harness::writeFile(p.dir / "bad.txt", "fx_ok:\n  sometimes OK\n");
    mkdir((p.dir / "badplan").c_str(), 0755);
    // The range and the points are right, so the unknown rule is the single fault and the message
    // must be about it.
    harness::writeFile(p.dir / "badplan/groups.txt", "1 1-34 100 any\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--frob"}, "verify_package: unknown option --frob (see --help)\n"},
        {{"--tests", "0-3"}, "verify_package: --tests expects test numbers and ranges of 1-34, e.g. 1-5,31\n"},
        {{"--bin", p.dir / "plan"}, "verify_package: cannot find the program " + (p.dir / "plan") + "/gen (build the package first)\n"},
        {{"--expect", p.dir / "bad.txt"},
         p.dir / "bad.txt" + ":2: unknown rule \"sometimes\" (expected all, some, no or score)\n"
                             "verify_package: the expectations cannot be read\n"},
        {{"--plan", p.dir / "badplan"},
         p.dir / "badplan/groups.txt:1: unknown rule \"any\" (expected \"all\" or \"each after <points>\")\n"
                 "verify_package: the group table cannot be read\n"},
    };
    // The arguments are added to a complete, valid command line, so each case differs from a
    // working call in one option.
    for (const auto& c : cases) {
        harness::Result r = p.verify(c.args);
        // Exit code 2 means that no verification took place, as opposed to 1 for one that failed.
        // The empty standard output confirms that no report was begun.
        EXPECT_EQ(r.exitCode, 2) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    // The package has no solutions.txt unless a test writes one, so leaving out --solutions is an
    // error here.
    harness::Result r = p.verify({}, "built");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "verify_package: cannot read the list of solutions " + (p.dir / "bin") +
                         "/solutions.txt (build the package first, or name them with --solutions)\n");
}

TEST(TestPicture, DrawsCellsByLetterUpTo200AndADensityMapBeyond) {
    // For n = 300 a square covers 5 x 5 cells, so cell (300, 300) falls into square 299 / 5 = 59
    // both ways. It holds one cell where the darkest square holds two, hence the opacity 1 / 2 =
    // 0.5.
    struct Case {
        std::string test, letters;
        std::vector<std::string> holds;
    } cases[] = {
        // Cell (row, column) is the unit square at x = column - 1, y = row - 1.
        {"3 3\r\n1 1\r\n3 2\r\n2 3\r\n", "MW?\r\n",
         {"viewBox=\"0 0 3 3\"", "<title>n = 3, 3 cells: M blue, W orange, no letter grey</title>",
          "class=\"cells-M\" fill=\"#2166ac\" d=\"M0 0h1v1h-1z\"", "class=\"cells-W\" fill=\"#e08214\" d=\"M1 2h1v1h-1z\"",
          "class=\"cells-?\" fill=\"#888888\" d=\"M2 1h1v1h-1z\""}},
        {"200 1\r\n200 200\r\n", "W\r\n", {"viewBox=\"0 0 200 200\"", "d=\"M199 199h1v1h-1z\""}},
        // n = 300: squares of 5 x 5 cells, 60 a side; two cells in the first, one in the last.
        {"300 3\r\n1 1\r\n5 5\r\n300 300\r\n", "MWM\r\n",
         {"viewBox=\"0 0 60 60\"", "<title>density map: n = 300, 3 cells; a square is 5 x 5 cells, the darkest holds 2</title>",
          "fill-opacity=\"0.5\" d=\"M59 59h1v1h-1z\"", "fill-opacity=\"1\" d=\"M0 0h1v1h-1z\""}},
        // Neighbouring squares of one shade are one run.
        {"640 2\r\n1 1\r\n1 11\r\n", "", {"fill-opacity=\"1\" d=\"M0 0h2v1h-2z\""}},
        {"no test here", "", {}},
    };
    for (const auto& c : cases) {
        std::string svg = verify::testPicture(c.test, c.letters);
        const std::string start = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
        // An empty list of pieces marks text that is not a test, for which the picture must be
        // empty.
        if (c.holds.empty()) EXPECT_EQ(svg, "");
        else EXPECT_EQ(svg.compare(0, start.size(), start), 0) << svg;
        for (const auto& piece : c.holds) EXPECT_NE(svg.find(piece), std::string::npos) << piece << "\n" << svg;
    }
}

// The lengths matter more than the texts. The 56-byte message leaves no room for the length field
// in its block, so padding spills into a second one. A million bytes fill exactly 15625 blocks of
// 64, so the padding is a block of its own.
TEST(Sha256, MatchesKnownDigests) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // A failure shows the length of the input, because printing a million letters would bury
        // the message.
        EXPECT_EQ(verify::sha256Hex(c.first), c.second) << c.first.size();
    }
}

}  // namespace
