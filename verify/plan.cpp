/*
 * Loads the test plan from two text files and gathers faults as messages instead of stopping at
 * the first. readPlan fills plan.tests from plan.txt, then plan.sums from sha256sums, and last
 * looks for tests without a checksum. A faulty line is reported and skipped, so the lines after it
 * are still read. A file that cannot be read ends the work with what was gathered until then.
 */
#include "plan.h"

#include "text.h"

namespace verify {

namespace {

std::string where(const std::string& file, size_t line) { return file + ":" + std::to_string(line) + ": "; }

// A line "7 gen 5 3 # small" gives number 7, genArgs "5" and "3", source "gen 5 3" and description
// "small".
void readTests(const std::string& text, Plan& plan) {
    const std::string file = "plan.txt";
    std::vector<std::string> all = lines(text);
    for (size_t i = 0; i < all.size(); ++i) {
        std::string line = all[i];
        std::string description;
        size_t hash = line.find('#');
        // The description is cut off before the line is split, so a '#' cannot be part of a path
        // or an argument.
        if (hash != std::string::npos) {
            description = trim(line.substr(hash + 1));
            line = line.substr(0, hash);
        }
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        long long number;
        if (!parseInt(w[0], 1, testCount, number)) {
            plan.problems.push_back(where(file, i + 1) + "test number \"" + w[0] + "\" is not one of 1-" +
                                    std::to_string(testCount) +
                                    " (the scorer's groups fix the tests: replace one instead of adding one)");
            continue;
        }
        PlanTest t;
        t.number = int(number);
        t.description = description;
        // "gen" needs at least one argument and "file" exactly one path, so a path with a blank in
        // it is refused.
        if (w.size() >= 2 && w[1] == "gen" && w.size() >= 3) {
            t.generated = true;
            t.genArgs.assign(w.begin() + 2, w.end());
        } else if (w.size() == 3 && w[1] == "file") {
            t.path = w[2];
        } else {
            plan.problems.push_back(where(file, i + 1) + "expected \"file <path>\" or \"gen <arguments>\" after the test number");
            continue;
        }
        for (size_t k = 1; k < w.size(); ++k) t.source += (k > 1 ? " " : "") + w[k];
        // The first listing of a test is kept and a later one is dropped.
        if (plan.tests.count(t.number)) {
            plan.problems.push_back(where(file, i + 1) + "test " + std::to_string(t.number) + " is listed twice");
            continue;
        }
        plan.tests[t.number] = t;
    }
    // A test whose only line was refused above is reported here as well.
    for (int n = 1; n <= testCount; ++n)
        if (!plan.tests.count(n)) plan.problems.push_back(file + ": test " + std::to_string(n) + " is missing");
}

// Capital hex digits are refused.
bool isHex64(const std::string& s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void readSums(const std::string& text, Plan& plan) {
    const std::string file = "sha256sums";
    std::vector<std::string> all = lines(text);
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<std::string> w = words(all[i]);
        if (w.empty()) continue;
        // A leading zero is dropped before parsing: "07" is read as "7", while "00" becomes "0"
        // and falls outside the range.
        long long number;
        // The name is the test number in two digits, as sha256sum prints it.
        if (w.size() != 2 || !isHex64(w[0]) || w[1].size() != 2 || !parseInt(w[1][0] == '0' ? w[1].substr(1) : w[1], 1, testCount, number)) {
            plan.problems.push_back(where(file, i + 1) + "expected \"<64 hex digits>  <two-digit test number>\"");
            continue;
        }
        if (plan.sums.count(int(number))) {
            plan.problems.push_back(where(file, i + 1) + "test " + w[1] + " has two checksums");
            continue;
        }
        plan.sums[int(number)] = w[0];
    }
}

}  // namespace

Plan readPlan(const std::string& planDir) {
    Plan plan;
    std::string text;
    if (!readFile(planDir + "/plan.txt", text)) {
        plan.problems.push_back("cannot read " + planDir + "/plan.txt");
        return plan;
    }
    readTests(text, plan);
    if (!readFile(planDir + "/sha256sums", text)) {
        plan.problems.push_back("cannot read " + planDir + "/sha256sums");
        return plan;
    }
    readSums(text, plan);
    // A checksum without a test needs no check here, because readTests has already reported that
    // test as missing.
    for (const auto& t : plan.tests)
        if (!plan.sums.count(t.first)) plan.problems.push_back("sha256sums: no checksum for test " + std::to_string(t.first));
    return plan;
}

}  // namespace verify
