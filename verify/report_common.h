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
std::string checksLine(const Report& report);
std::string resultLine(const Report& report);
std::string trimRight(const std::string& s);

}  // namespace verify
