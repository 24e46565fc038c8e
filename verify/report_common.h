// Texts that the table, the JSON file and the HTML page share.
#pragma once

#include <string>
#include <vector>

#include "report.h"

namespace verify {

// "1, 2, 5-9": test numbers with runs of consecutive numbers joined.
std::string testList(const std::vector<int>& tests);
// "group 2: tests 3-19, 30 points, all tests"
std::string groupLine(const TestGroup& group);
// The score as shown in the score row, "-" when there is none.
std::string scoreText(const SolutionInfo& s);
std::string summaryLine(const Report& report);
// The output limit and whether every run had a sandbox (or why not).
std::string confinementLine(const Report& report);
std::string checksLine(const Report& report);
// "invalid inputs: 44 of 44 rejected as expected, 4 of 4 accepted"
std::string invalidLine(const Report& report);
// "mutations of the valid tests: 136 of 136 rejected"
std::string mutationsLine(const Report& report);
std::string resultLine(const Report& report);
std::string trimRight(const std::string& s);

// A stress run: its first line, one solution's outcome, its last line.
std::string stressSummaryLine(const Report& report);
std::string stressOutcome(const StressInfo& info, const StressSolution& s);
std::string stressResultLine(const Report& report);

// The key of the i-th solution's column: A, B, ..., Z, AA, AB, ...
std::string columnKey(size_t i);

// One line of the legend: a verdict as the cells show it, and what it means.
struct LegendEntry {
    std::string verdict;   // "OK", "RE 201", "RE SIG9", ...
    std::string kind;      // its colour class: ok, wa, ...
    std::string meaning;
};
// Every verdict that occurs among the runs, in the order OK, WA, PE, RE (by
// number, then signals), TL, ML, FL, not run.
std::vector<LegendEntry> legend(const Report& report);
// The legend as the terminal shows it, one indented line an entry.
std::string verdictLegend(const Report& report);

}  // namespace verify
