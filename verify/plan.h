// The test plan: which command or committed file makes each test, what the
// test is for, and the checksum its bytes must have.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace verify {

const int testCount = 34;

struct PlanTest {
    int number = 0;
    bool generated = false;            // true: gen arguments; false: a committed file
    std::string path;                  // the file, relative to the plan folder
    std::vector<std::string> genArgs;
    std::string source;                // the source as written: "gen ..." or "file ..."
    std::string description;           // the text after '#', trimmed
};

struct Plan {
    std::map<int, PlanTest> tests;     // by test number
    std::map<int, std::string> sums;   // expected SHA-256 by test number
    std::vector<std::string> problems; // what is wrong with the plan itself
};

// Reads plan.txt and sha256sums of the plan folder. Never throws: every
// fault becomes a line in `problems`, naming the file and the line.
Plan readPlan(const std::string& planDir);

}  // namespace verify
