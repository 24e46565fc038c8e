// scripts/export's problem folder, read back and used as ejudge uses it: the
// tests are the plan's (their checksums), every answer is accepted by the
// exported check started as the judge starts it and a table of wrong ones is
// rejected with the judge's codes, the exported valuer gives every solution
// the score that verify_package gave it, and problem.cfg holds the settings
// the judge needs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "plan.h"
#include "process.h"
#include "sha256.h"

namespace {

const std::string source = VELMORA_SOURCE_DIR;

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

struct Export {
    harness::TempDir dir;
    std::string folder;
    harness::Result made;
    nlohmann::json verified;
    Export() : folder(dir.path() + "/velmora") {
        harness::Invocation s;
        s.program = "/bin/bash";
        s.args = {source + "/scripts/export", "--bin", harness::binDir(), folder};
        s.timeoutSeconds = 900;
        made = harness::run(s);
        harness::Invocation v;
        v.program = "verify_package";
        v.args = {"--jobs", "4", "--color", "never", "--json", dir.path() + "/report.json", "--html",
                  dir.path() + "/report.html"};
        v.timeoutSeconds = 900;  // every solution on every test, on a machine that may be busy
        harness::run(v);
        verified = nlohmann::json::parse(harness::readFile(dir.path() + "/report.json"), nullptr, false);
    }
};

const Export& exported() {
    static const Export e;
    return e;
}

std::string testFile(int number, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "/tests/%03d.%s", number, extension);
    return exported().folder + name;
}

// The check, started as the judge starts it: input, output, answer; standard input empty.
harness::Result check(const std::string& input, const std::string& output, const std::string& answer) {
    harness::Invocation s;
    s.program = exported().folder + "/check";
    s.args = {input, output, answer};
    s.closeInput = true;
    return harness::run(s);
}

// The valuer, started as the judge starts it: the results on standard input, two file names.
std::string value(const std::string& results) {
    harness::Invocation s;
    s.program = exported().folder + "/valuer";
    s.args = {"valuer-comment.txt", "valuer-judge-comment.txt"};
    s.input = results;
    harness::Result r = harness::run(s);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

TEST(Export, TestsAreThePlansAndEveryAnswerIsAccepted) {
    ASSERT_EQ(exported().made.exitCode, 0) << exported().made.out << exported().made.err;
    verify::Plan plan = verify::readPlan(source + "/plan");
    ASSERT_EQ(plan.sums.size(), 34u);
    for (const auto& sum : plan.sums) {
        int t = sum.first;
        EXPECT_EQ(verify::sha256Hex(harness::readFile(testFile(t, "dat"))), sum.second) << "test " << t;
        harness::Result r = check(testFile(t, "dat"), testFile(t, "ans"), testFile(t, "ans"));
        EXPECT_EQ(r.exitCode, 0) << "test " << t << ": " << r.out;
    }
    EXPECT_FALSE(exists(testFile(35, "dat")));
}

TEST(Export, CheckRejectsWrongAnswersWithTheJudgesCodes) {
    struct Case {
        const char* what;
        std::string output;
        int exitCode;
    } cases[] = {
        {"row 1 unbalanced", "MMW\r\n", 1},
        {"column 1 unbalanced", "WMW\r\n", 1},
        {"a balanced answer and more", "MWW\r\nMWW\r\n", 2},
        {"too few letters", "MW\r\n", 2},
        {"a letter other than M and W", "MWX\r\n", 2},
        {"nothing", "", 2},
    };
    // Test 1: the cells (1, 1), (1, 2), (2, 1).
    harness::TempDir dir;
    for (const Case& c : cases) {
        std::string output = dir.path() + "/velmora.out";
        harness::writeFile(output, c.output);
        harness::Result r = check(testFile(1, "dat"), output, testFile(1, "ans"));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << ": " << r.out;
    }
}

TEST(Export, ValuerGivesEverySolutionItsScore) {
    std::string allPassed = "34\n";
    for (int t = 1; t <= 34; ++t) allPassed += "0 1 " + std::to_string(t) + "\n";
    EXPECT_EQ(value(allPassed), "100");
    ASSERT_TRUE(exported().verified.is_object() && exported().verified.contains("solutions"))
        << "verify_package wrote no report";
    ASSERT_GE(exported().verified["solutions"].size(), 2u);
    for (const auto& solution : exported().verified["solutions"]) {
        const std::string name = solution["name"].get<std::string>();
        ASSERT_TRUE(solution["score"].is_number()) << name;
        EXPECT_EQ(value(solution["scorer_input"].get<std::string>()), std::to_string(solution["score"].get<int>()))
            << name;
    }
}

TEST(Export, ProblemSectionHoldsTheJudgesSettings) {
    std::map<std::string, std::string> keys;
    std::string cfg = harness::readFile(exported().folder + "/problem.cfg");
    std::size_t start = 0;
    while (start < cfg.size()) {
        std::size_t end = cfg.find('\n', start);
        if (end == std::string::npos) end = cfg.size();
        std::string line = cfg.substr(start, end - start);
        std::size_t eq = line.find(" = ");
        if (!line.empty() && line[0] != '#' && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 3);
        start = end + 1;
    }
    const std::map<std::string, std::string> expected = {
        {"short_name", "\"velmora\""}, {"use_stdin", "0"},           {"use_stdout", "0"},
        {"input_file", "\"velmora.in\""}, {"output_file", "\"velmora.out\""}, {"test_dir", "\"tests\""},
        {"test_pat", "\"%03d.dat\""},   {"corr_dir", "\"tests\""},        {"corr_pat", "\"%03d.ans\""},
        {"use_corr", "1"},              {"time_limit", "1"},              {"max_rss_size", "256M"},
        {"check_cmd", "\"check\""},     {"valuer_cmd", "\"valuer\""},     {"full_score", "100"},
    };
    for (const auto& e : expected) EXPECT_EQ(keys[e.first], e.second) << e.first;
    EXPECT_TRUE(keys.count("long_name") && keys.count("real_time_limit"));
    // An address-space limit must leave room for the solutions' stack of 10^9 bytes.
    if (keys.count("max_vm_size")) {
        std::string v = keys["max_vm_size"];
        double bytes = std::stod(v);
        char unit = v.back();
        bytes *= unit == 'G' ? 1 << 30 : unit == 'M' ? 1 << 20 : unit == 'K' ? 1 << 10 : 1;
        EXPECT_GE(bytes, 1.1e9) << v;
    }
    for (const char* file : {"README", "src/check.cpp", "src/quorix.h", "src/valuer.cpp", "statement/velmora.html",
                             "statement/jury.html"})
        EXPECT_TRUE(exists(exported().folder + "/" + file)) << file;
}

}  // namespace
