// Reads of InStream checked against a pattern: one token or one line that
// must have the form the pattern text describes.
#pragma once

#include <string>

#include "patterns.h"
#include "verdicts.h"

namespace quorix_detail {

// Ends the run for a value that does not match its pattern. The message
// quotes the pattern text exactly as the caller gave it, spaces included.
[[noreturn]] inline void patternMismatch(InStream& in, const std::string& value, const std::string& ptrn,
                                         const std::string& variableName, const char* item, const char* namedItem) {
    std::string shown = "\"" + abbreviate(value) + "\"";
    std::string tail = "doesn't correspond to pattern \"" + ptrn + "\"";
    if (variableName.empty()) in.quit(_pe, std::string(item) + " " + shown + " " + tail);
    in.quit(_pe, std::string(namedItem) + " [name=" + variableName + "] equals to " + shown + ", " + tail);
}

// The pattern is built before anything is read, so an illegal pattern text
// fails even where nothing is left to read.
template <class Read>
std::string readMatching(InStream& in, const std::string& ptrn, const std::string& variableName, const char* item,
                         const char* namedItem, Read read) {
    pattern p(ptrn);
    std::string value = read();
    if (!p.matches(value)) patternMismatch(in, value, ptrn, variableName, item, namedItem);
    return value;
}

}  // namespace quorix_detail

inline std::string InStream::readToken(const std::string& ptrn, const std::string& variableName) {
    return quorix_detail::readMatching(*this, ptrn, variableName, "Token", "Token parameter",
                                       [this] { return readToken(); });
}

inline std::string InStream::readLine(const std::string& ptrn, const std::string& variableName) {
    return quorix_detail::readMatching(*this, ptrn, variableName, "Line", "Line", [this] { return readLine(); });
}
