// The report as one self-contained HTML page that explains itself: the table
// of verdicts with each run's CPU time, memory and message in its cell, what
// each test is for, a mark on a rejected test, the test's picture in its row,
// a legend of the verdicts that occur, then the bounds, the problems and the
// expectation checks. No scripts, no external files.
#include "json.h"
#include "report.h"
#include "report_common.h"

namespace verify {

namespace {

// Goes through the text once, so the ampersand of an entity it has just written is not escaped
// again. The apostrophe is left as it is, which means that a value put into an attribute must
// stand in double quotes, as the attributes on this page do.
std::string escaped(const std::string& s) {
    std::string e;
    for (char c : validUtf8(s)) {
        if (c == '&') e += "&amp;";
        else if (c == '<') e += "&lt;";
        else if (c == '>') e += "&gt;";
        else if (c == '"') e += "&quot;";
        else e += c;
    }
    return e;
}

// A solution's short name with break points after its underscores, so that
// narrow columns can wrap the header.
std::string breakable(const std::string& name) {
    std::string b;
    // The name is escaped before the break tags go in; the other way round the tags themselves
    // would be escaped and shown as text. None of the entities holds an underscore, so no break
    // can split one.
    for (char c : escaped(name)) b += c == '_' ? std::string("_<wbr>") : std::string(1, c);
    return b;
}

// The short class names (ok, wa, pe and so on) have to match what a verdict's kind() and a legend
// entry's kind deliver, since the cells take their class straight from there. A kind without a
// rule here still shows, but without a background.
const char* style =
    "body{font-family:sans-serif;margin:1.5em}"
    "table{border-collapse:collapse;margin-bottom:1.5em}"
    "td,th{border:1px solid #bbb;padding:.2em .5em;vertical-align:top}"
    "th{background:#eee;font-weight:normal}th b{font-size:1.1em}"
    "tr.group td{background:#f6f6f6;font-weight:bold}"
    "td.run{font-family:monospace;min-width:7em;max-width:16em}"
    "td.run .v{font-weight:bold}td.run .used{font-size:.8em;color:#333}"
    "td.run .msg{font-size:.8em;color:#222;overflow-wrap:anywhere;margin-top:.2em}"
    "td.test{font-weight:bold;text-align:right}td.purpose{max-width:28em;font-size:.9em}"
    ".source{font-family:monospace;font-size:.85em;color:#555}"
    "tr.rejected td.test,tr.rejected td.purpose{background:#fbdada}"
    ".mark{color:#b00;font-weight:bold}"
    "details summary{cursor:pointer;color:#246;font-size:.85em}details svg{display:block;margin:.3em 0}"
    ".ok{background:#c8f0c8}.wa{background:#f6b8b8}.pe{background:#f6e0a0}"
    ".re{background:#e6c0f0}.tl{background:#b8e6f0}.ml,.ol{background:#c0ccf6}"
    ".fl{background:#c00;color:#fff}.none{color:#888}"
    "table.legend td:first-child{font-family:monospace;font-weight:bold;white-space:nowrap}"
    ".failed{color:#b00;font-weight:bold}.warn{color:#a60}.passed{color:#070;font-weight:bold}"
    "@media print{details svg{display:none}}";

// The description, source and verdict are text and get escaped; the picture is markup to be drawn
// and goes in as it is.
std::string purposeCell(const TestInfo& t) {
    std::string c = "<td class=\"purpose\">" + escaped(t.plan.description.empty() ? "(no description)" : t.plan.description) +
                    "<div class=\"source\">" + escaped(t.plan.source) + "</div>";
    // The two marks exclude each other: a test that was not made never reached the validator, so
    // its missing acceptance must not read as a rejection.
    if (!t.made) c += "<div class=\"mark\">not made</div>";
    else if (!t.accepted) c += "<div class=\"mark\">rejected by the validator: " + escaped(t.validatorVerdict) + "</div>";
    // A test that was not made has no bytes to compare, so this mark is kept to tests that exist.
    // It can stand next to a rejection.
    if (t.made && !t.checksumOk) c += "<div class=\"mark\">checksum differs from sha256sums</div>";
    if (!t.picture.empty())
        c += "<details><summary>picture of the test</summary>" + t.picture + "</details>";
    return c + "</td>";
}

// A cell has up to three layers: the verdict, what the run used, and the message if there is one.
// A run without an outcome gets a grey dash and nothing else.
std::string runCell(const RunInfo& x) {
    if (x.verdict.outcome == Outcome::NotRun) return "<td class=\"run none\">-</td>";
    std::string c = "<td class=\"run " + x.verdict.kind() + "\"><div class=\"v\">" + escaped(x.cell()) +
                    "</div><div class=\"used\">" + escaped(x.used()) + "</div>";
    std::string m = x.message();
    if (!m.empty()) c += "<div class=\"msg\">" + escaped(m) + "</div>";
    return c + "</td>";
}

// Goes over all the tests once for each group, so rows follow the order of the groups and, within
// one, the order of the tests.
std::string runTable(const Report& r) {
    std::string h = "<table class=\"runs\">\n<tr><th>test</th><th>what it is for</th>";
    // The column shows the key and the short name; the full name is in the tooltip.
    for (size_t i = 0; i < r.solutions.size(); ++i)
        h += "<th title=\"" + escaped(r.solutions[i].name) + "\"><b>" + columnKey(i) + "</b><br>" +
             breakable(shortName(r.solutions[i].name)) + "</th>";
    h += "</tr>\n";
    for (const auto& g : r.groups.groups) {
        // The rows are collected before the group's heading is written, so that a group with no
        // selected test leaves no empty heading behind.
        std::string rows;
        for (const auto& t : r.tests) {
            if (r.groups.groupOf(t.number) != g.number || !t.selected) continue;
            bool rejected = !t.made || !t.accepted;
            // The explicit std::string is needed because two character pointers cannot be added.
            // The id, such as test-7, lets a link lead straight to a row.
            rows += std::string("<tr class=\"") + (rejected ? "test rejected" : "test") + "\" id=\"test-" +
                    std::to_string(t.number) + "\"><td class=\"test\">" + std::to_string(t.number) +
                    (rejected ? "<div class=\"mark\">&#x2717;</div>" : "") + "</td>" + purposeCell(t);
            // A solution without a run on this test still gets a cell, from a default RunInfo;
            // leaving it out would shift the later columns to the left.
            for (const auto& s : r.solutions) {
                auto run = s.runs.find(t.number);
                rows += runCell(run == s.runs.end() ? RunInfo{} : run->second);
            }
            rows += "</tr>\n";
        }
        if (rows.empty()) continue;
        // The heading spans the solutions' columns and the two before them, test and purpose: with
        // 3 solutions that is 5.
        h += "<tr class=\"group\"><td colspan=\"" + std::to_string(r.solutions.size() + 2) + "\">" +
             escaped(groupLine(g)) + "</td></tr>\n" + rows;
    }
    h += "<tr class=\"score\"><th colspan=\"2\">score</th>";
    for (const auto& s : r.solutions) h += "<th>" + escaped(scoreText(s)) + "</th>";
    return h + "</tr>\n</table>\n";
}

std::string legendTable(const Report& r) {
    // When no verdict occurred, the heading and the explanation are dropped along with the table.
    std::vector<LegendEntry> entries = legend(r);
    if (entries.empty()) return "";
    std::string h = "<h2>Legend</h2>\n<p>Each cell: the verdict and the CPU seconds, what the run used (CPU time and "
                    "peak resident memory), and what was said: the run-time error report, the checker's line, how the "
                    "run was stopped. The verdicts of this run:</p>\n<table class=\"legend\">\n";
    for (const auto& e : entries)
        h += "<tr><td class=\"" + e.kind + "\">" + escaped(e.verdict) + "</td><td>" + escaped(e.meaning) + "</td></tr>\n";
    return h + "</table>\n";
}

}  // namespace

// A stress run and an ordinary run share the head and the sections from the bounds on; between
// them stands either the stress table or the table of runs with its legend.
std::string htmlReport(const Report& r) {
    std::string h = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>velmora package verification</title>\n<style>";
    h += style;
    h += "</style></head><body>\n<h1>velmora package verification</h1>\n<p>" + escaped(summaryLine(r)) + "<br>" +
         escaped(confinementLine(r)) + "</p>\n";
    h += "<p class=\"" + std::string(r.passed() ? "passed" : "failed") + "\">" + escaped(resultLine(r)) + "</p>\n";
    if (r.stress.run) {
        h += "<h2>Stress</h2>\n<p>" + escaped(stressSummaryLine(r)) + "</p>\n<table>\n<tr><th>solution</th><th>outcome</th>"
             "<th>first failing test</th><th>minimal test</th><th>checker</th></tr>\n";
        for (const auto& s : r.stress.solutions) {
            // A minimal test is shown for a solution that failed and is not meant to be correct. A
            // first of 0 means that no test failed.
            std::string minimal = s.first && !s.correct ? s.shrunk.text() : "";
            // The picture belongs to the minimal test and is left out without one. In the last
            // column the run's own report takes precedence over the checker's line.
            h += "<tr><td>" + escaped(s.name) + "</td><td>" + escaped(stressOutcome(r.stress, s)) + "</td><td>" +
                 escaped(s.firstSource) + "</td><td><pre>" + escaped(minimal) + "</pre>" + escaped(s.file) +
                 (minimal.empty() || s.picture.empty()
                      ? ""
                      : "<details><summary>picture of the test</summary>" + s.picture + "</details>") +
                 "</td><td>" +
                 escaped(s.report.empty() ? s.checker : s.report) + "</td></tr>\n";
        }
        h += "</table>\n";
    } else {
        h += runTable(r) + legendTable(r);
    }

    h += "<h2>Bounds</h2>\n<table>\n";
    // The opening cell tag is left unfinished on purpose: each branch closes it, one with the
    // warning class before the bracket and one without, so both must supply the bracket.
    for (const auto& b : r.bounds)
        h += "<tr><td>" + escaped(b.bound) + "</td><td" +
             (b.tests.empty() ? " class=\"warn\">warning: no test reaches it" : ">tests " + escaped(testList(b.tests))) +
             "</td></tr>\n";
    h += "</table>\n";
    if (r.invalid.run) h += "<h2>Invalid inputs</h2>\n<p>" + escaped(invalidLine(r)) + "<br>" + escaped(mutationsLine(r)) + "</p>\n";

    if (!r.problems.empty()) {
        h += "<h2 class=\"failed\">Problems of the package</h2>\n<ul>\n";
        for (const auto& p : r.problems) h += "<li>" + escaped(p) + "</li>\n";
        h += "</ul>\n";
    }
    h += "<h2>Expectations</h2>\n<p>" + escaped(checksLine(r)) + "</p>\n<table>\n<tr><th>solution</th><th>rule</th><th>state</th><th>detail</th></tr>\n";
    for (const auto& c : r.checks) {
        // Whatever is neither held nor failed reads as not checked. The state is one of three
        // fixed words and needs no escaping.
        std::string state = c.state == RuleCheck::Held ? "held" : c.state == RuleCheck::Failed ? "FAILED" : "not checked";
        h += "<tr><td>" + escaped(c.solution) + "</td><td>" + escaped(c.rule) + "</td><td" +
             (c.state == RuleCheck::Failed ? " class=\"failed\"" : "") + ">" + state + "</td><td>" + escaped(c.detail) +
             "</td></tr>\n";
    }
    h += "</table>\n</body></html>\n";
    return h;
}

}  // namespace verify
