// The rejecting side of the validator: the plan's table of malformed inputs
// (plan/invalid/inputs.txt), each with the exact verdict line the validator
// must print, the edge cases it must accept, and automatic mutations of every
// valid test, each of which it must reject.
//
// A table line is  <name> "<input>" [<verdict line>]; in the input and the
// verdict \r \n \t \\ \" and \xHH stand for their bytes; '#' starts a comment
// line; no verdict means the input must be accepted.
#pragma once

#include <string>
#include <vector>

namespace verify {

struct InputCheck {
    std::string what;      // "invalid input tab", "test 5 with the last CR dropped"
    std::string bytes;     // the validator's standard input
    bool fromTable = false;
    bool mustAccept = false;
    std::string verdict;   // for a table case that must be rejected: the exact line
};

struct InvalidTable {
    std::vector<InputCheck> cases;
    std::vector<std::string> errors;   // "<file>:<line>: <what>"
};

InvalidTable parseInvalidInputs(const std::string& text, const std::string& fileName);
// invalid/inputs.txt of a plan folder.
InvalidTable readInvalidInputs(const std::string& planDir);

// The mutations of one valid test: the last CR dropped, one cell line
// doubled, m + 1, one space doubled (those that the test's bytes allow).
std::vector<InputCheck> mutationsOf(int test, const std::string& bytes);

// What is wrong with the validator's answer to a check (its exit code and
// standard output), or "" when it answered as it must.
std::string judgeInputCheck(const InputCheck& check, int exitCode, const std::string& out);

// Escapes control bytes and bytes above 126 as the table writes them.
std::string escapedBytes(const std::string& bytes);

struct InvalidSummary {
    bool run = false;
    int rejected = 0, rejecting = 0;     // table cases to reject, and how many were rejected as expected
    int accepted = 0, accepting = 0;     // table cases to accept
    int mutationsRejected = 0, mutations = 0;
};

}  // namespace verify
