/*
 * Parses the rules written for each solution and judges them against what the solutions did.
 * parseExpectations splits the text into entries and hands each rule line to parseRule, gathering
 * errors with their line numbers instead of stopping. checkExpectations then passes each rule with
 * the solution's outcomes to check, which answers held, failed or unchecked. Group names are
 * resolved to test ranges while parsing, so the checks need no group table.
 */
#include "expectations.h"

#include <sstream>

#include "groups.h"
#include "plan.h"
#include "text.h"

namespace verify {

namespace {

// Joins the words from index from up to, but not including, to; an empty range gives an empty
// string.
std::string joined(const std::vector<std::string>& w, size_t from, size_t to, const char* glue) {
    std::string s;
    for (size_t i = from; i < to; ++i) s += (i > from ? glue : "") + w[i];
    return s;
}

bool parseOutcomes(const std::string& text, std::vector<Verdict>& outcomes) {
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        Verdict v;
        if (!Verdict::parse(item, v)) return false;
        outcomes.push_back(v);
    }
    // No outcome at all is an error, so "all in 3" is refused rather than read as a rule that
    // nothing can match.
    return !outcomes.empty();
}

// Expects text without spaces, as parseRule joins the words after "in" with nothing between them:
// "group 2, 5-7" arrives as "group2,5-7".
bool parseTests(const std::string& text, const GroupTable& groups, std::vector<std::pair<int, int>>& tests) {
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.compare(0, 5, "group") == 0) {
            long long g;
            if (!parseInt(item.substr(5), 1, long(groups.groups.size()), g)) return false;
            // Group g sits at index g - 1 because parseGroups accepts only groups numbered 1, 2, 3
            // without gaps.
            tests.emplace_back(groups.groups[size_t(g) - 1].first, groups.groups[size_t(g) - 1].last);
        } else if (!parseRanges(item, 1, testCount, tests)) {
            return false;
        }
    }
    return !tests.empty();
}

// One rule line; an empty string means it was understood.
std::string parseRule(const std::vector<std::string>& w, const GroupTable& groups, Rule& rule) {
    // Needs at least one word; the caller skips blank lines. After an error the rule may be half
    // filled and must be dropped.
    rule.text = joined(w, 0, w.size(), " ");
    if (w[0] == "score") {
        rule.kind = Rule::Score;
        std::vector<std::pair<int, int>> range;
        if (w.size() != 2 || !parseRanges(w[1], 0, 100000, range) || range.size() != 1)
            return "expected \"score <N>\" or \"score <low>-<high>\"";
        rule.scoreLow = range[0].first;
        rule.scoreHigh = range[0].second;
        return "";
    }
    if (w[0] == "all") rule.kind = Rule::All;
    else if (w[0] == "some") rule.kind = Rule::Some;
    else if (w[0] == "no") rule.kind = Rule::None;
    else return "unknown rule \"" + w[0] + "\" (expected all, some, no or score)";
    // Finds the word that parts outcomes from tests, or stops at the end of the line. In "all OK,
    // WA in group 2" it stops at index 3: words 1 and 2 give "OK, WA", words 4 and 5 give
    // "group2". An "in" with nothing after it is an error, not a rule for every test.
    size_t in = 1;
    while (in < w.size() && w[in] != "in") ++in;
    if (!parseOutcomes(joined(w, 1, in, " "), rule.outcomes))
        return "expected outcomes such as \"OK, RE 201\" after \"" + w[0] + "\"";
    if (in == w.size()) rule.tests.emplace_back(1, testCount);
    else if (!parseTests(joined(w, in + 1, w.size(), ""), groups, rule.tests))
        return "expected tests such as \"3-19, 31\" or \"group 2\" after \"in\"";
    return "";
}

bool inTests(int test, const std::vector<std::pair<int, int>>& tests) {
    for (const auto& r : tests)
        if (test >= r.first && test <= r.second) return true;
    return false;
}

// The verdict seen is asked whether it matches the outcome of the rule, not the reverse; the
// direction counts, since a bare RE in a rule stands for any run-time error.
bool matchesAny(const Verdict& v, const std::vector<Verdict>& outcomes) {
    for (const auto& o : outcomes)
        if (v.matches(o)) return true;
    return false;
}

std::string outcomeList(const std::vector<Verdict>& outcomes) {
    std::string s;
    // Puts "or" before the last name and commas between the others, as in "OK, WA or TL".
    for (size_t i = 0; i < outcomes.size(); ++i) s += (i ? (i + 1 == outcomes.size() ? " or " : ", ") : "") + outcomes[i].name();
    return s;
}

RuleCheck check(const Rule& rule, const SolutionOutcomes& s) {
    // The state starts as Held, so the branches below only record a failure or a rule that could
    // not be checked.
    RuleCheck c;
    c.solution = s.name;
    c.rule = rule.text;
    if (rule.kind == Rule::Score) {
        if (!s.scored) {
            c.state = RuleCheck::Unchecked;
            c.detail = "no score: not every test was run";
        } else if (s.score < rule.scoreLow || s.score > rule.scoreHigh) {
            c.state = RuleCheck::Failed;
            c.detail = "the score is " + std::to_string(s.score);
        }
        return c;
    }
    std::vector<std::string> hits, misses;
    int considered = 0;
    for (const auto& tv : s.verdicts) {
        // A test that was not run counts neither for nor against the rule, so in a partial run the
        // rule is judged on the remaining tests alone.
        if (!inTests(tv.first, rule.tests) || tv.second.outcome == Outcome::NotRun) continue;
        ++considered;
        std::string what = "test " + std::to_string(tv.first) + ": " + tv.second.name();
        (matchesAny(tv.second, rule.outcomes) ? hits : misses).push_back(what);
    }
    // Without this, "all" and "no" would hold and "some" would fail on no evidence.
    if (considered == 0) {
        c.state = RuleCheck::Unchecked;
        c.detail = "none of its tests was run";
        return c;
    }
    auto list = [](const std::vector<std::string>& v) {
        std::string out;
        // Names at most five tests: of seven, the first five are listed, then "and 2 more".
        for (size_t i = 0; i < v.size() && i < 5; ++i) out += (i ? ", " : "") + v[i];
        if (v.size() > 5) out += ", and " + std::to_string(v.size() - 5) + " more";
        return out;
    };
    if (rule.kind == Rule::All && !misses.empty()) {
        c.state = RuleCheck::Failed;
        c.detail = list(misses);
    } else if (rule.kind == Rule::None && !hits.empty()) {
        c.state = RuleCheck::Failed;
        c.detail = list(hits);
    } else if (rule.kind == Rule::Some && hits.empty()) {
        c.state = RuleCheck::Failed;
        c.detail = "no test gave " + outcomeList(rule.outcomes);
    }
    return c;
}

}  // namespace

Expectations parseExpectations(const std::string& text, const std::string& fileName, const GroupTable& groups) {
    Expectations e;
    std::string current;
    std::vector<std::string> all = lines(text);
    for (size_t i = 0; i < all.size(); ++i) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::string line = all[i].substr(0, all[i].find('#'));
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        std::string where = fileName + ":" + std::to_string(i + 1) + ": ";
        if (w.size() == 1 && w[0].size() > 1 && w[0].back() == ':') {
            current = w[0].substr(0, w[0].size() - 1);
            // A repeated entry is reported, but its rules are still added to those of the first.
            if (e.bySolution.count(current)) e.errors.push_back(where + "a second entry for " + current);
            // Creates the entry even if no rule follows, so that a second heading for the same
            // solution is noticed. checkExpectations treats an entry without rules like a missing
            // one.
            e.bySolution[current];
            continue;
        }
        if (current.empty()) {
            e.errors.push_back(where + "a rule before the first \"<solution>:\" line");
            continue;
        }
        Rule rule;
        std::string error = parseRule(w, groups, rule);
        // A faulty rule is left out of the entry and shows only in errors, so a caller must look
        // there before relying on the checks.
        if (error.empty()) e.bySolution[current].push_back(rule);
        else e.errors.push_back(where + error);
    }
    return e;
}

// Lists the unbuilt solutions first, then the others in the order given. An entry whose solution
// is in neither list yields no check.
std::vector<RuleCheck> checkExpectations(const Expectations& expectations,
                                         const std::vector<SolutionOutcomes>& solutions,
                                         const std::vector<std::string>& unbuilt) {
    std::vector<RuleCheck> checks;
    for (const auto& name : unbuilt) {
        RuleCheck c;
        c.solution = name;
        c.rule = "(entry)";
        c.state = RuleCheck::Failed;
        c.detail = "expected, but no such solution is built (declare it in solutions/CMakeLists.txt)";
        checks.push_back(c);
    }
    for (const auto& s : solutions) {
        auto entry = expectations.bySolution.find(s.name);
        if (entry == expectations.bySolution.end() || entry->second.empty()) {
            RuleCheck c;
            c.solution = s.name;
            c.rule = "(entry)";
            c.state = RuleCheck::Failed;
            c.detail = "no expectation for this solution";
            checks.push_back(c);
            continue;
        }
        for (const auto& rule : entry->second) checks.push_back(check(rule, s));
    }
    return checks;
}

}  // namespace verify
