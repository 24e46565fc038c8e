/*
 * Reads the group table line by line and accepts it only as an unbroken sequence of groups.
 * parseLine checks one line by itself; parseGroups then compares it with the lines before and,
 * after the last, checks the end and the sum of points. Other code relies on this order: group g
 * is found at index g - 1. Errors are returned inside the table, so a caller must look at them
 * before using the groups.
 */
#include "groups.h"

#include "plan.h"
#include "text.h"

namespace verify {

namespace {

const int totalPoints = 100;

// "n<=5000" or "m<=20000"; the bound lies within the problem's limits.
bool parseLimit(const std::string& word, GroupLimit& limit) {
    // Four characters are the shortest limit, such as "n<=5"; the size test also comes before any
    // character is read.
    if (word.size() < 4 || (word[0] != 'n' && word[0] != 'm') || word.compare(1, 2, "<=") != 0) return false;
    limit.what = word[0];
    return parseInt(word.substr(3), 1, 100000, limit.most);
}

// One group line; an empty string means it was understood.
std::string parseLine(const std::vector<std::string>& w, TestGroup& g) {
    // Fills g as it goes, so after an error g is incomplete.
    long long value;
    if (w.size() < 4) return "expected \"<group> <first>-<last> <points> <rule> [<limit> ...]\"";
    if (!parseInt(w[0], 1, 100, value)) return "group number \"" + w[0] + "\" is not a number of 1 or more";
    g.number = int(value);
    std::vector<std::pair<int, int>> range;
    if (!parseRanges(w[1], 1, testCount, range) || range.size() != 1)
        return "tests \"" + w[1] + "\" are not one range of 1-" + std::to_string(testCount) + ", e.g. 3-19";
    g.first = range[0].first;
    g.last = range[0].second;
    if (!parseInt(w[2], 0, totalPoints, value)) return "points \"" + w[2] + "\" are not a number of 0-100";
    g.points = int(value);
    // Limits start at word 4 after "all", but at word 6 after "each after 30", which takes up
    // words 3 to 5.
    size_t next = 4;
    if (w[3] == "each") {
        if (w.size() < 6 || w[4] != "after" || !parseInt(w[5], 0, totalPoints, value))
            return "expected \"each after <points>\" after the points";
        g.eachTest = true;
        g.threshold = int(value);
        next = 6;
    } else if (w[3] != "all") {
        return "unknown rule \"" + w[3] + "\" (expected \"all\" or \"each after <points>\")";
    }
    for (size_t i = next; i < w.size(); ++i) {
        GroupLimit limit;
        if (!parseLimit(w[i], limit)) return "limit \"" + w[i] + "\" is not \"n<=N\" or \"m<=N\" with N in 1-100000";
        // Each of n and m may be limited once, so a group has at most two limits.
        for (const auto& l : g.limits)
            if (l.what == limit.what) return "two limits on " + std::string(1, limit.what);
        g.limits.push_back(limit);
    }
    return "";
}

}  // namespace

std::string TestGroup::scoring() const {
    if (!eachTest) return std::to_string(points) + " points" + (points ? ", all tests" : "");
    int size = last - first + 1;
    // A share is named only when it is a whole number: 40 points over 20 tests give "2 points a
    // test", while 30 over 20 are "shared by the tests".
    std::string share = points % size == 0 ? std::to_string(points / size) + " points a test"
                                           : std::to_string(points) + " points shared by the tests";
    return share + ", from " + std::to_string(threshold) + " points on";
}

int GroupTable::groupOf(int test) const {
    for (const auto& g : groups)
        if (g.holds(test)) return g.number;
    return 0;
}

GroupTable parseGroups(const std::string& text, const std::string& fileName) {
    GroupTable table;
    std::vector<std::string> all = lines(text);
    // nextTest is the first test that no group holds yet: after a group 1-2 it is 3, and the next
    // group must start there. This rules out both gaps and overlaps.
    int nextTest = 1, points = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<std::string> w = words(all[i].substr(0, all[i].find('#')));
        if (w.empty()) continue;
        const std::string where = fileName + ":" + std::to_string(i + 1) + ": ";
        TestGroup g;
        std::string error = parseLine(w, g);
        // The number and the start are checked only if the line itself parsed, so one line gives
        // one error.
        if (error.empty() && g.number != int(table.groups.size()) + 1)
            error = "group " + std::to_string(g.number) + " where group " + std::to_string(table.groups.size() + 1) +
                    " comes next";
        else if (error.empty() && g.first != nextTest)
            error = "group " + std::to_string(g.number) + " starts at test " + std::to_string(g.first) +
                    " where test " + std::to_string(nextTest) + " comes next";
        if (!error.empty()) {
            // The lines after a faulty one would only repeat its fault.
            table.errors.push_back(where + error);
            // The groups before the faulty line stay in the table, and the totals below are not
            // checked, as they would be wrong for a table cut short.
            return table;
        }
        nextTest = g.last + 1;
        points += g.points;
        table.groups.push_back(g);
    }
    // parseLine admits no test above testCount, so a mismatch here means the last tests have no
    // group. An empty table fails both this check and the sum of the points.
    if (nextTest != testCount + 1)
        table.errors.push_back(fileName + ": the groups end at test " + std::to_string(nextTest - 1) +
                               ", not at test " + std::to_string(testCount));
    if (points != totalPoints)
        table.errors.push_back(fileName + ": the points add up to " + std::to_string(points) + ", not to " +
                               std::to_string(totalPoints));
    return table;
}

GroupTable readGroups(const std::string& planDir) {
    const std::string file = planDir + "/groups.txt";
    std::string text;
    // An unreadable file gives a table with no groups and one error, so callers handle it like a
    // faulty table.
    if (!readFile(file, text)) {
        GroupTable table;
        table.errors.push_back("cannot read the group table " + file);
        return table;
    }
    return parseGroups(text, file);
}

}  // namespace verify
