// The report as the terminal shows it: the table of verdicts grouped by the
// scorer's groups, the score row, the bounds, the problems and the failed
// expectations.
#include <algorithm>

#include "report.h"
#include "report_common.h"

namespace verify {

namespace {

// These are terminal colour codes: 32 is green, 31 red, and "1;41" bold on a red background. An
// unknown kind gives an empty code, which textReport's paint takes as a request for no colour at
// all.
std::string colourCode(const std::string& kind) {
    if (kind == "ok") return "32";
    if (kind == "wa") return "31";
    if (kind == "pe") return "33";
    if (kind == "re") return "35";
    if (kind == "tl") return "36";
    if (kind == "ml" || kind == "ol") return "34";
    if (kind == "fl") return "1;41";
    return "";
}

// Counts bytes, not characters, and never cuts: a text that is already too long is returned whole
// and pushes what follows to the right.
std::string padded(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

std::string rightAligned(const std::string& s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

}  // namespace

std::string textReport(const Report& report, bool colour) {
    // The colour codes take up bytes but no room on the screen. Widths must therefore be worked
    // out on the plain text, before it is painted.
    auto paint = [&](const std::string& text, const std::string& code) {
        return colour && !code.empty() ? "\x1b[" + code + "m" + text + "\x1b[0m" : text;
    };
    std::string out = summaryLine(report) + "\n" + confinementLine(report) + "\n\n";

    // The solutions are columns under short keys (A, B, ...), named in a key
    // below; as many columns as fit in 100 characters make one table, and
    // further solutions go into the next table.
    const size_t first = 7, lineWidth = 100;
    std::vector<size_t> widths;
    for (const auto& s : report.solutions) {
        // One width is added per solution, so the number of widths so far is the index of the
        // current solution and yields its key.
        size_t w = columnKey(widths.size()).size();
        for (const auto& r : s.runs) w = std::max(w, r.second.cell().size());
        // The column is as wide as its widest cell or its key, plus a gap of two spaces.
        widths.push_back(w + 2);
    }
    for (size_t from = 0; from < widths.size();) {
        // The first column is taken even if it is too wide, so each table makes progress. The last
        // column's gap is trimmed and does not count: with widths of 8, eleven columns take 7 + 88
        // - 2 = 93 characters, while a twelfth would make 101 and goes to the next table.
        size_t to = from, used = first;
        while (to < widths.size() && (to == from || used + widths[to] - 2 <= lineWidth)) used += widths[to++];
        if (from > 0) out += "\n";
        std::string header = padded(" test", first);
        for (size_t i = from; i < to; ++i) header += padded(columnKey(i), widths[i]);
        out += trimRight(header) + "\n";
        for (const auto& g : report.groups.groups) {
            std::string rows;
            for (const auto& t : report.tests) {
                if (report.groups.groupOf(t.number) != g.number || !t.selected) continue;
                // Five places for the number and two spaces make up the 7 characters of the first
                // column.
                std::string row = rightAligned(std::to_string(t.number), 5) + "  ";
                for (size_t i = from; i < to; ++i) {
                    auto run = report.solutions[i].runs.find(t.number);
                    // A named object, because the reference below must have something to refer to
                    // when the solution has no run on this test.
                    RunInfo none;
                    const RunInfo& r = run == report.solutions[i].runs.end() ? none : run->second;
                    std::string cell = padded(r.cell(), widths[i]);
                    // Only the text is painted and the padding stays outside the colour codes;
                    // otherwise trimRight could not remove the blanks at the end of the row.
                    row += paint(cell.substr(0, r.cell().size()), colourCode(r.verdict.kind())) + cell.substr(r.cell().size());
                }
                rows += trimRight(row) + "\n";
            }
            if (!rows.empty()) out += groupLine(g) + "\n" + rows;
        }
        std::string scores = padded("score", first);
        for (size_t i = from; i < to; ++i) scores += padded(scoreText(report.solutions[i]), widths[i]);
        out += trimRight(scores) + "\n";
        // Carries on with the first solution that did not fit.
        from = to;
    }
    out += "\n";
    for (size_t i = 0; i < report.solutions.size(); ++i)
        out += "  " + padded(columnKey(i), 4) + report.solutions[i].name + "\n";
    std::string legend = verdictLegend(report);
    if (!legend.empty()) out += "\nverdicts\n" + legend;

    out += "\nbounds\n";
    for (const auto& b : report.bounds) {
        std::string reach = b.tests.empty() ? paint("warning: no test reaches it", "33") : "tests " + testList(b.tests);
        // A character that starts with the byte C2 takes two bytes but one place on the screen, so
        // the width grows by one. A bound of 10 characters with one of these has 11 bytes and is
        // padded to 23, which shows as 22.
        out += "  " + padded(b.bound, 22 + (b.bound.find('\xC2') != std::string::npos ? 1 : 0)) + reach + "\n";
    }
    if (!report.allTestsMade) out += "  (over the tests made only, not the whole plan)\n";
    if (report.invalid.run) (out += '\n') += invalidLine(report) + "\n" + mutationsLine(report) + "\n";

    if (!report.problems.empty()) {
        (out += '\n') += paint("problems of the package", "31") + "\n";
        for (const auto& p : report.problems) out += "  " + p + "\n";
    }
    (out += '\n') += checksLine(report) + "\n";
    for (const auto& c : report.checks) {
        // Held expectations are left out here; the HTML page and the JSON file list them too.
        if (c.state == RuleCheck::Held) continue;
        bool failed = c.state == RuleCheck::Failed;
        out += "  " + (failed ? paint("FAILED", "31") : std::string("not checked")) + " " + c.solution + ": " + c.rule +
               " - " + c.detail + "\n";
    }
    (out += '\n') += paint(resultLine(report), report.passed() ? "32" : "1;31") + "\n";
    if (report.cacheUsed)
        out += "outcome cache: " + std::to_string(report.runsReused) + " of " + std::to_string(report.runsTotal) +
               " runs reused\n";
    else
        out += "outcome cache: not used, every run made\n";
    if (!report.workDir.empty()) out += "run folders kept in " + report.workDir + "\n";
    return out;
}

}  // namespace verify
