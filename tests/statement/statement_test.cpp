// The statement as scripts/statement renders it: the examples shown in the
// HTML page and in the PDF's text are the plan's files that the statement
// names (line ends aside), the answers shown are accepted by the checker, the
// PDF has A4 pages and no browser header or footer, and the note for the jury
// is a page of its own, marked, and absent from the contestants' page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"

namespace {

const std::string source = VELMORA_SOURCE_DIR;

harness::Result shell(const std::string& command) {
    harness::Invocation s;
    s.program = "/bin/bash";
    s.args = {"-c", command};
    return harness::run(s);
}

// A file's text as a page shows it: LF line ends, no line end after the last line.
std::string shown(std::string text) {
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    while (!lf.empty() && lf.back() == '\n') lf.pop_back();
    return lf;
}

std::vector<std::string> lines(const std::string& text, bool trimmed) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (trimmed) {
            line.erase(0, line.find_first_not_of(" \f"));
            line.erase(line.find_last_not_of(" \f") + 1);
            if (!line.empty()) out.push_back(line);
        } else {
            out.push_back(line);
        }
        start = end + 1;
    }
    return out;
}

// Every piece of text between `open` and the next `close`.
std::vector<std::string> between(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> found;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        std::size_t end = text.find(close, at);
        if (end == std::string::npos) break;
        found.push_back(text.substr(at, end - at));
        at = end;  // a close may begin the next open, as a line end does the next line
    }
    return found;
}

// Whether the text holds `parts` numbers joined by slashes, such as a page
// counter ("1/2", two parts) or a date ("12/22/26", three).
bool holdsSlashed(const std::string& text, int parts) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t start = 0; start < text.size(); ++start) {
        if (!digit(text[start]) || (start > 0 && digit(text[start - 1]))) continue;
        std::size_t at = start;
        int seen = 0;
        for (;;) {
            std::size_t first = at;
            while (at < text.size() && digit(text[at])) ++at;
            if (at == first) break;
            if (++seen == parts) return true;
            if (at >= text.size() || text[at] != '/') break;
            ++at;
        }
    }
    return false;
}

struct Rendered {
    harness::TempDir dir;
    harness::Result run;
    std::string html, jury, pdfText, pdfInfo;
    Rendered() {
        run = shell("bash '" + source + "/scripts/statement' '" + dir.path() + "'");
        html = harness::readFile(dir.path() + "/velmora.html");
        jury = harness::readFile(dir.path() + "/jury.html");
        pdfText = shell("pdftotext -layout '" + dir.path() + "/velmora.pdf' -").out;
        pdfInfo = shell("pdfinfo -f 1 -l 1000 '" + dir.path() + "/velmora.pdf'").out;
    }
};

const Rendered& rendered() {
    static const Rendered r;
    return r;
}

// The sample files that the statement names, in its order.
std::vector<std::string> sampleFiles() {
    return between(harness::readFile(source + "/statement/statement.md"), "{.sample src=\"", "\"}");
}

TEST(Statement, ShowsThePlansSamples) {
    ASSERT_EQ(rendered().run.exitCode, 0) << rendered().run.out << rendered().run.err;
    std::vector<std::string> files = sampleFiles();
    ASSERT_EQ(files.size(), 4u) << "two examples, each an input and an answer";

    std::vector<std::string> expected;
    for (const std::string& f : files) expected.push_back(shown(harness::readFile(source + "/" + f)));
    EXPECT_EQ(between(rendered().html, "<pre class=\"sample\"><code>", "</code></pre>"), expected);

    // In the PDF, each sample's lines follow one another in the statement's order.
    std::vector<std::string> pdf = lines(rendered().pdfText, true);
    std::size_t at = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::vector<std::string> want = lines(expected[i], false);
        bool found = false;
        for (; !found && at + want.size() <= pdf.size(); ++at)
            found = std::equal(want.begin(), want.end(), pdf.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_TRUE(found) << files[i] << " not in the PDF's text after the samples before it:\n" << rendered().pdfText;
    }
}

TEST(Statement, ShownAnswersAreAccepted) {
    std::vector<std::string> files = sampleFiles();
    for (std::size_t i = 0; i + 1 < files.size(); i += 2) {
        std::string test = source + "/" + files[i], answer = source + "/" + files[i + 1];
        harness::Invocation s;
        s.program = "checker";
        s.args = {test, answer, answer};
        harness::Result r = harness::run(s);
        EXPECT_EQ(r.exitCode, 0) << files[i + 1] << ": " << r.out;
    }
}

TEST(Statement, PdfIsA4WithoutBrowserHeaderOrFooter) {
    std::vector<std::string> sizes;
    for (const std::string& line : between(rendered().pdfInfo, "\nPage ", "\n"))
        if (line.find(" size:") != std::string::npos) sizes.push_back(line);
    ASSERT_FALSE(sizes.empty()) << rendered().pdfInfo;
    for (const std::string& size : sizes) EXPECT_NE(size.find("(A4)"), std::string::npos) << size;
    // The browser's header holds the date and the page's title, its footer the address and "1/3".
    EXPECT_EQ(rendered().pdfText.find("file:"), std::string::npos);
    EXPECT_EQ(rendered().pdfText.find("velmora.html"), std::string::npos);
    EXPECT_FALSE(holdsSlashed(rendered().pdfText, 2));
    EXPECT_FALSE(holdsSlashed(rendered().pdfText, 3));
}

TEST(Statement, JuryNoteIsAPageOfItsOwn) {
    EXPECT_NE(rendered().jury.find("not for contestants"), std::string::npos);
    EXPECT_NE(rendered().jury.find("bipartite"), std::string::npos);
    for (const std::string* page : {&rendered().html, &rendered().pdfText}) {
        EXPECT_EQ(page->find("bipartite"), std::string::npos);
        EXPECT_EQ(page->find("for the jury"), std::string::npos);
    }
}

}  // namespace
