// The committed expectations: per solution, which outcomes must (or must
// not) appear on which tests, and what score it must get.
//
//   <solution>:
//       all <outcomes> [in <tests>]    every such test has one of the outcomes
//       some <outcomes> [in <tests>]   at least one such test has one of them
//       no <outcomes> [in <tests>]     no such test has any of them
//       score <N> | score <A>-<B>      the scorer's total
//
// <outcomes> is a comma-separated list of verdict names (OK, WA, PE, TL, ML,
// FL, RE, RE 201, RE SIG11; RE alone is any run-time error), <tests> a
// comma-separated list of test numbers, ranges "3-19" and groups "group 2".
// '#' starts a comment; without "in" a rule covers every test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "groups.h"
#include "verdict.h"

namespace verify {

struct Rule {
    enum Kind { All, Some, None, Score } kind = All;
    std::vector<Verdict> outcomes;
    std::vector<std::pair<int, int>> tests;  // inclusive ranges; all tests when "in" is absent
    int scoreLow = 0, scoreHigh = 0;
    std::string text;                        // the rule as written, for messages
};

struct Expectations {
    std::map<std::string, std::vector<Rule>> bySolution;
    std::vector<std::string> errors;         // "<file>:<line>: <what>"
};

// "group N" in a rule stands for the tests of group N of the table.
Expectations parseExpectations(const std::string& text, const std::string& fileName, const GroupTable& groups);

// What one solution did: its verdict on each test that was run, and its
// score when every test was run.
struct SolutionOutcomes {
    std::string name;
    std::map<int, Verdict> verdicts;
    bool scored = false;
    int score = 0;
};

struct RuleCheck {
    std::string solution;
    std::string rule;
    enum State { Held, Failed, Unchecked } state = Held;
    std::string detail;                      // why it failed or was not checked
};

// Checks every rule of every solution that was run; a solution without an
// entry fails with "no expectation", and so does the entry of each solution
// in `unbuilt` (expected, but the build has no such program).
std::vector<RuleCheck> checkExpectations(const Expectations& expectations,
                                         const std::vector<SolutionOutcomes>& solutions,
                                         const std::vector<std::string>& unbuilt = {});

}  // namespace verify
