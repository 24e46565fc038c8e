// Reads of InStream checked against a pattern: one token or one line that
// must have the form the pattern text describes.
#pragma once

#include <string>

#include "patterns.h"
#include "verdicts.h"

namespace quorix_detail {

// The pattern is built before anything is read, so an illegal pattern text
// fails even where nothing is left to read. A mismatch quotes the pattern
// text exactly as the caller gave it, spaces included.
template <class Read>
std::string readMatching(InStream& in, const std::string& ptrn, const std::string& variableName, const char* item,
                         const char* namedItem, Read read) {
    pattern p(ptrn);
    std::string value = read();
    if (p.matches(value)) return value;
    std::string shown = "\"" + abbreviate(value) + "\"";
    std::string tail = "doesn't correspond to pattern \"" + ptrn + "\"";
    if (variableName.empty()) in.quit(_pe, std::string(item) + " " + shown + " " + tail);
    in.quit(_pe, std::string(namedItem) + " [name=" + variableName + "] equals to " + shown + ", " + tail);
}

}  // namespace quorix_detail

inline std::string InStream::readToken(const std::string& ptrn, const std::string& variableName) {
    return quorix_detail::readMatching(*this, ptrn, variableName, "Token", "Token parameter",
                                       [this] { return readToken(); });
}

inline std::string InStream::readLine(const std::string& ptrn, const std::string& variableName) {
    return quorix_detail::readMatching(*this, ptrn, variableName, "Line", "Line", [this] { return readLine(); });
}
