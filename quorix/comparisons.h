// Ready comparisons for checkers: the contestant's whole output against the
// jury's answer as a sequence of integers, reals, tokens or lines. Each ends
// the run: _ok with a short summary, _wa naming the first difference (its
// position, from 1, and both values, abbreviated as abbreviate() does), or _pe where the output
// ends before the answer does. Output beyond the answer's last value is
// caught by the end-of-output check of every accepting verdict.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "further_reads.h"
#include "real_compare.h"
#include "verdicts.h"

namespace quorix_detail {

// A jury's answer that is not there is the checker's failure, never an empty answer.
inline void requireAnswer() {
    if (!answerStream.file) answerStream.quit(_fail, "File not found: \"" + answerStream.name + "\"");
}

// "1 number", "3 numbers".
inline std::string countOf(std::size_t n, const char* item) {
    return std::to_string(n) + " " + item + (n == 1 ? "" : "s");
}

[[noreturn]] inline void outputEnds(std::size_t expected, std::size_t found, const char* item) {
    quit(_pe, "the answer has " + countOf(expected, item) + ", the output only " + std::to_string(found));
}

// The values come as they are to be shown.
[[noreturn]] inline void differs(const char* item, std::size_t index, const std::string& expected,
                                 const std::string& found, const std::string& more = "") {
    quit(_wa, std::string(item) + " " + std::to_string(index + 1) + " differs: expected " + expected + ", found " +
                  found + more);
}

inline std::string inQuotes(const std::string& text) { return "\"" + abbreviate(text) + "\""; }

[[noreturn]] inline void accepted(std::size_t n, const char* item, const std::string& only) {
    quit(_ok, n == 1 ? countOf(n, item) + ": " + only : countOf(n, item));
}

}  // namespace quorix_detail

// Integers of up to 64 bits, compared by value.
[[noreturn]] inline void compareIntegers() {
    quorix_detail::requireAnswer();
    std::vector<long long> expected;
    while (!answerStream.seekEof()) expected.push_back(answerStream.readLong());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (outputStream.seekEof()) quorix_detail::outputEnds(expected.size(), i, "number");
        long long found = outputStream.readLong();
        if (found != expected[i])
            quorix_detail::differs("number", i, std::to_string(expected[i]), std::to_string(found));
    }
    quorix_detail::accepted(expected.size(), "number", expected.empty() ? "" : std::to_string(expected[0]));
}

// Reals, each accepted by realsMatch(expected, found, maxError); the messages
// quote both numbers as written.
[[noreturn]] inline void compareReals(double maxError) {
    quorix_detail::requireAnswer();
    std::vector<std::string> written;
    std::vector<double> expected;
    while (!answerStream.seekEof()) {
        written.push_back(answerStream.readToken());
        expected.push_back(answerStream.stringToDouble(written.back()));
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (outputStream.seekEof()) quorix_detail::outputEnds(expected.size(), i, "number");
        std::string token = outputStream.readToken();
        double found = outputStream.stringToDouble(token);
        if (!realsMatch(expected[i], found, maxError)) {
            char error[64];
            std::snprintf(error, sizeof error, ", error %g", realError(expected[i], found));
            quorix_detail::differs("number", i, abbreviate(written[i]), abbreviate(token), error);
        }
    }
    quorix_detail::accepted(expected.size(), "number", written.empty() ? "" : abbreviate(written[0]));
}

namespace quorix_detail {

// Texts read by read(stream) while more(stream): the answer's, then as many of the output's.
template <typename More, typename Read>
[[noreturn]] void compareTexts(const char* item, More more, Read read) {
    requireAnswer();
    std::vector<std::string> expected;
    while (more(answerStream)) expected.push_back(read(answerStream));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!more(outputStream)) outputEnds(expected.size(), i, item);
        std::string found = read(outputStream);
        if (found != expected[i]) differs(item, i, inQuotes(expected[i]), inQuotes(found));
    }
    accepted(expected.size(), item, expected.empty() ? "" : inQuotes(expected[0]));
}

}  // namespace quorix_detail

// Tokens, compared byte for byte.
[[noreturn]] inline void compareTokens() {
    quorix_detail::compareTexts("token", [](InStream& s) { return !s.seekEof(); },
                                [](InStream& s) { return s.readToken(); });
}

// Lines as readLine() gives them (a LF, CR LF, Ctrl-Z or the end of the
// file ends one), compared byte for byte, blanks included.
[[noreturn]] inline void compareLines() {
    quorix_detail::compareTexts("line", [](InStream& s) { return !s.eof(); }, [](InStream& s) { return s.readLine(); });
}
