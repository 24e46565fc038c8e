// The report as one self-contained HTML page: the coloured table with each
// run's details on hover, the score row, the bounds, the problems and the
// expectation checks. No scripts, no external files.
#include "json.h"
#include "report.h"
#include "report_common.h"

namespace verify {

namespace {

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

const char* style =
    "body{font-family:sans-serif;margin:1.5em}"
    "table{border-collapse:collapse;margin-bottom:1.5em}"
    "td,th{border:1px solid #bbb;padding:.2em .6em;font-family:monospace;white-space:nowrap}"
    "th{background:#eee}tr.group td{background:#f6f6f6;font-family:sans-serif;font-weight:bold}"
    "td.ok{background:#c8f0c8}td.wa{background:#f6b8b8}td.pe{background:#f6e0a0}"
    "td.re{background:#e6c0f0}td.tl{background:#b8e6f0}td.ml{background:#c0ccf6}"
    "td.fl{background:#c00;color:#fff}td.none{color:#888}"
    ".failed{color:#b00;font-weight:bold}.warn{color:#a60}.passed{color:#070;font-weight:bold}";

}  // namespace

std::string htmlReport(const Report& r) {
    std::string h = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>velmora package verification</title>\n<style>";
    h += style;
    h += "</style></head><body>\n<h1>velmora package verification</h1>\n<p>" + escaped(summaryLine(r)) + "</p>\n";
    h += "<p class=\"" + std::string(r.passed() ? "passed" : "failed") + "\">" + escaped(resultLine(r)) + "</p>\n";

    h += "<table>\n<tr><th>test</th>";
    for (const auto& s : r.solutions) h += "<th title=\"" + escaped(s.name) + "\">" + escaped(shortName(s.name)) + "</th>";
    h += "</tr>\n";
    for (const auto& g : r.groups.groups) {
        std::string rows;
        for (const auto& t : r.tests) {
            if (r.groups.groupOf(t.number) != g.number || !t.selected) continue;
            rows += "<tr><td title=\"" + escaped(t.plan.source + (t.plan.description.empty() ? "" : " - " + t.plan.description)) +
                    "\">" + std::to_string(t.number) + "</td>";
            for (const auto& s : r.solutions) {
                auto run = s.runs.find(t.number);
                RunInfo none;
                const RunInfo& x = run == s.runs.end() ? none : run->second;
                rows += "<td class=\"" + x.verdict.kind() + "\" title=\"" + escaped(x.details()) + "\">" +
                        escaped(x.cell()) + "</td>";
            }
            rows += "</tr>\n";
        }
        if (rows.empty()) continue;
        h += "<tr class=\"group\"><td colspan=\"" + std::to_string(r.solutions.size() + 1) + "\">" +
             escaped(groupLine(g)) + "</td></tr>\n" + rows;
    }
    h += "<tr><th>score</th>";
    for (const auto& s : r.solutions) h += "<th>" + escaped(scoreText(s)) + "</th>";
    h += "</tr>\n</table>\n";

    h += "<h2>Bounds</h2>\n<table>\n";
    for (const auto& b : r.bounds)
        h += "<tr><td>" + escaped(b.bound) + "</td><td" +
             (b.tests.empty() ? " class=\"warn\">warning: no test reaches it" : ">tests " + escaped(testList(b.tests))) +
             "</td></tr>\n";
    h += "</table>\n";

    if (!r.problems.empty()) {
        h += "<h2 class=\"failed\">Problems of the package</h2>\n<ul>\n";
        for (const auto& p : r.problems) h += "<li>" + escaped(p) + "</li>\n";
        h += "</ul>\n";
    }
    h += "<h2>Expectations</h2>\n<p>" + escaped(checksLine(r)) + "</p>\n<table>\n<tr><th>solution</th><th>rule</th><th>state</th><th>detail</th></tr>\n";
    for (const auto& c : r.checks) {
        std::string state = c.state == RuleCheck::Held ? "held" : c.state == RuleCheck::Failed ? "FAILED" : "not checked";
        h += "<tr><td>" + escaped(c.solution) + "</td><td>" + escaped(c.rule) + "</td><td" +
             (c.state == RuleCheck::Failed ? " class=\"failed\"" : "") + ">" + state + "</td><td>" + escaped(c.detail) +
             "</td></tr>\n";
    }
    h += "</table>\n</body></html>\n";
    return h;
}

}  // namespace verify
