// The group table of the plan: its reader refuses every malformed table with
// a line naming the fault, and the statement's scoring table says what the
// plan's table says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups.h"
#include "process.h"
#include "text.h"

namespace {

// Feeds one-line variations of a good four-row table to parseGroups and compares the error lists
// exactly, then reads the plan's own groups.txt through readGroups. That table is compared first
// with fixed text and then, row by row, with the Markdown table in the statement. Both comparisons
// start from planDir and stop at once when the table has errors, because they go on to use its
// groups.
const std::string planDir = std::string(VELMORA_SOURCE_DIR) + "/plan";

// The plan's table, with one line replaced by `line` (or a line added).
std::string withLine(size_t group, const std::string& line) {
    // The rows cover tests 1-34 without a gap and their points add up to 0 + 30 + 30 + 40 = 100,
    // so a fault found after one change comes from that change.
    const std::vector<std::string> rows = {"1 1-2 0 all", "2 3-19 30 all n<=5000 m<=5000", "3 20-30 30 all m<=20000",
                                           "4 31-34 40 each after 60"};
    std::string text = "# groups\n";
    for (size_t i = 0; i < rows.size(); ++i) text += (i + 1 == group ? line : rows[i]) + "\n";
    if (group > rows.size()) text += line + "\n";
    return text;
}

// The first case is the unchanged row and must give no error. The lists are compared whole, so
// follow-up errors fail too: the row "2 3-19 30" must yield its own message and no complaint about
// the points or the next group.
TEST(GroupTable, RefusesEveryMalformedTableWithItsLine) {
    const struct {
        size_t group;
        std::string line;
        std::vector<std::string> errors;
    } cases[] = {
        {2, "2 3-19 30 all n<=5000 m<=5000", {}},
        {2, "2 3-19 30", {"t:3: expected \"<group> <first>-<last> <points> <rule> [<limit> ...]\""}},
        {2, "x 3-19 30 all", {"t:3: group number \"x\" is not a number of 1 or more"}},
        {2, "3 3-19 30 all", {"t:3: group 3 where group 2 comes next"}},
        {2, "2 3-35 30 all", {"t:3: tests \"3-35\" are not one range of 1-34, e.g. 3-19"}},
        {2, "2 3-5,7 30 all", {"t:3: tests \"3-5,7\" are not one range of 1-34, e.g. 3-19"}},
        {2, "2 4-19 30 all", {"t:3: group 2 starts at test 4 where test 3 comes next"}},
        {2, "2 3-19 thirty all", {"t:3: points \"thirty\" are not a number of 0-100"}},
        {2, "2 3-19 30 most", {"t:3: unknown rule \"most\" (expected \"all\" or \"each after <points>\")"}},
        {4, "4 31-34 40 each", {"t:5: expected \"each after <points>\" after the points"}},
        {2, "2 3-19 30 all n<5000", {"t:3: limit \"n<5000\" is not \"n<=N\" or \"m<=N\" with N in 1-100000"}},
        {2, "2 3-19 30 all x<=5", {"t:3: limit \"x<=5\" is not \"n<=N\" or \"m<=N\" with N in 1-100000"}},
        {2, "2 3-19 30 all n<=0", {"t:3: limit \"n<=0\" is not \"n<=N\" or \"m<=N\" with N in 1-100000"}},
        {2, "2 3-19 30 all n<=5 n<=6", {"t:3: two limits on n"}},
        {4, "4 31-33 40 each after 60", {"t: the groups end at test 33, not at test 34"}},
        {3, "3 20-30 20 all", {"t: the points add up to 90, not to 100"}},
        {5, "5 35-36 0 all", {"t:6: tests \"35-36\" are not one range of 1-34, e.g. 3-19"}},
    };
    for (const auto& c : cases) {
        verify::GroupTable t = verify::parseGroups(withLine(c.group, c.line), "t");
        EXPECT_EQ(t.errors, c.errors) << c.line;
    }
    // An empty table has no faulty line, so both messages concern the table as a whole and carry
    // no line number.
    EXPECT_EQ(verify::parseGroups("", "t").errors,
              (std::vector<std::string>{"t: the groups end at test 0, not at test 34", "t: the points add up to 0, not to 100"}));
    // readGroups takes the plan folder and adds the file name itself.
    EXPECT_EQ(verify::readGroups("/nonexistent").errors,
              (std::vector<std::string>{"cannot read the group table /nonexistent/groups.txt"}));
}

TEST(GroupTable, ThePlansTableIsTheScorersFourGroups) {
    verify::GroupTable t = verify::readGroups(planDir);
    ASSERT_EQ(t.errors, std::vector<std::string>{});
    std::vector<std::string> shown;
    for (const auto& g : t.groups) {
        std::string limits;
        for (const auto& l : g.limits) limits += ", " + l.text();
        shown.push_back(std::to_string(g.number) + ": " + std::to_string(g.first) + "-" + std::to_string(g.last) + ", " +
                        g.scoring() + limits);
    }
    // Group 4 shows 10 points a test because its 40 points are shared by the four tests 31-34.
    // Group 1 is worth 0 points and shows no rule.
    EXPECT_EQ(shown, (std::vector<std::string>{"1: 1-2, 0 points", "2: 3-19, 30 points, all tests, n <= 5000, m <= 5000",
                                               "3: 20-30, 30 points, all tests, m <= 20000",
                                               "4: 31-34, 10 points a test, from 60 points on"}));
    // Tests 19 and 20 are the two sides of a group border, and 35 lies past the last group, which
    // gives 0.
    EXPECT_EQ(t.groupOf(19), 2);
    EXPECT_EQ(t.groupOf(20), 3);
    EXPECT_EQ(t.groupOf(35), 0);
}

// The cells of a row of a Markdown table, trimmed.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    // Starting at 1 skips the row's leading bar, which would otherwise give an empty first cell.
    size_t at = 1;
    // A cell is taken when its closing bar is found, so text after the last bar is dropped: "| 1 |
    // 2 |" gives "1" and "2".
    for (size_t bar; (bar = row.find('|', at)) != std::string::npos; at = bar + 1) cells.push_back(verify::trim(row.substr(at, bar - at)));
    return cells;
}

// "n ≤ 5000, m ≤ 20 000" as the table's limits "n<=5000 m<=20000"; the
// statement's words for no limits as none.
std::string limitsOf(std::string text) {
    if (text == "the examples" || text == "none") return "";
    std::string out;
    // The UTF-8 bytes of the sign for less than or equal.
    const std::string le = "\xE2\x89\xA4";
    for (size_t at; (at = text.find(le)) != std::string::npos;) text.replace(at, le.size(), "<=");
    // Dropping the spaces joins "20 000" into one number, and the comma then supplies the single
    // space between two limits.
    for (char c : text)
        if (c == ',') out += ' ';
        else if (c != ' ') out += c;
    return out;
}

TEST(GroupTable, TheStatementsScoringTableAgrees) {
    verify::GroupTable t = verify::readGroups(planDir);
    ASSERT_EQ(t.errors, std::vector<std::string>{});
    std::string statement = harness::readFile(std::string(VELMORA_SOURCE_DIR) + "/statement/statement.md");
    std::vector<std::string> rows;
    bool inScoring = false;
    for (const auto& line : verify::lines(statement)) {
        // A second-level heading switches the flag on or off, so rows of tables in other sections
        // are not collected. A "### " heading does not match and leaves the flag as it was.
        if (line.compare(0, 3, "## ") == 0) inScoring = line == "## Scoring";
        else if (inScoring && line.compare(0, 2, "| ") == 0 && line.compare(0, 7, "| group") != 0) rows.push_back(line);
    }
    // This has to stop the test, since the loop below uses one index for both rows and groups.
    ASSERT_EQ(rows.size(), t.groups.size()) << "the statement's scoring table has another number of groups";
    for (size_t i = 0; i < rows.size(); ++i) {
        const verify::TestGroup& g = t.groups[i];
        std::vector<std::string> c = cellsOf(rows[i]);
        ASSERT_EQ(c.size(), 5u) << rows[i];
        std::string limits;
        // Written in the same form as the result of limitsOf, with one space between limits and
        // nothing for a group without them.
        for (const auto& l : g.limits) limits += (limits.empty() ? "" : " ") + std::string(1, l.what) + "<=" + std::to_string(l.most);
        EXPECT_EQ(c[0], std::to_string(g.number)) << rows[i];
        // The statement joins the two test numbers with an en dash, given here as its UTF-8 bytes.
        EXPECT_EQ(c[1], std::to_string(g.first) + "\xE2\x80\x93" + std::to_string(g.last)) << rows[i];
        EXPECT_EQ(limitsOf(c[2]), limits) << rows[i];
        EXPECT_EQ(c[3], std::to_string(g.points)) << rows[i];
        if (g.eachTest) {
            // For tests 31-34 with 40 points this is 40 / (34 - 31 + 1) = 10.
            std::string share = std::to_string(g.points / (g.last - g.first + 1)) + " for each passed test";
            EXPECT_EQ(c[4].compare(0, share.size(), share), 0) << rows[i];
            EXPECT_NE(c[4].find("counted only with " + std::to_string(g.threshold) + " points"), std::string::npos) << rows[i];
        } else {
            // A group worth 0 points has an em dash in this cell.
            EXPECT_EQ(c[4], g.points ? "for the whole group" : "\xE2\x80\x94") << rows[i];
        }
    }
}

}  // namespace
