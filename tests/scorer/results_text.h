// The judge results of one submission as the judging system writes them: a
// count, then one record of outcome code and two further integers per test.
#pragma once

#include <set>
#include <string>

namespace scorertest {

// R records, every test passed except the listed ones (outcome code 1).
inline std::string resultsText(int count, const std::set<int>& failing = {}) {
    std::string text = std::to_string(count) + "\n";
    for (int t = 1; t <= count; ++t) text += failing.count(t) ? "1 0 0\n" : "0 0 0\n";
    return text;
}

}  // namespace scorertest
