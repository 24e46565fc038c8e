// The scorer's test groups, read from the plan's group table (plan/groups.txt):
// one line a group, "<group> <first>-<last> <points> <rule> [<limit> ...]",
// '#' starts a comment. The rule is "all" or "each after <points>"; a limit is
// "n<=N" or "m<=N", a bound of the group's own beyond the problem's.
#pragma once

#include <string>
#include <vector>

namespace verify {

struct GroupLimit {
    char what = 'n';          // 'n' or 'm'
    long long most = 0;       // the greatest value the group allows

    std::string text() const { return std::string(1, what) + " <= " + std::to_string(most); }
};

struct TestGroup {
    int number = 0;           // 1, 2, … in the order the scorer adds them
    int first = 0, last = 0;  // its tests
    int points = 0;
    bool eachTest = false;    // false: "all"; true: "each after <threshold>"
    int threshold = 0;        // the points the groups before must give, for "each after"
    std::vector<GroupLimit> limits;

    bool holds(int test) const { return test >= first && test <= last; }
    // How the group scores, for the table's group lines: "30 points, all tests".
    std::string scoring() const;
};

struct GroupTable {
    std::vector<TestGroup> groups;       // in order, numbered 1, 2, …
    std::vector<std::string> errors;     // "<file>:<line>: <what>"; empty when the table is sound

    // The number of the group that holds a test, or 0.
    int groupOf(int test) const;
};

// Reads a group table; the tests must be 1 … testCount, each in one group,
// in order, and the points must add up to 100. Stops at the first faulty line.
GroupTable parseGroups(const std::string& text, const std::string& fileName);

// Reads groups.txt of a plan folder.
GroupTable readGroups(const std::string& planDir);

}  // namespace verify
