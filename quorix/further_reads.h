// Further reads of InStream: 64-bit integers, reals, whole lines.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "verdicts.h"

inline long long InStream::readLong() {
    if (!strict && seekEof()) quit(_pe, "Unexpected end of file - int64 expected");
    takeToken(tokenBuffer);
    return stringToLongLong(tokenBuffer);
}

inline long long InStream::readLong(long long minv, long long maxv, const std::string& variableName) {
    long long v = readLong();
    if (minv <= v && v <= maxv) return v;
    rangeFailure("Integer", numberToText(v), numberToText(minv), numberToText(maxv), variableName);
}

// A real is one "%lf" conversion that takes the whole token: a second item
// scanned after it means something other than white space followed. A NUL
// inside the token would end the scan early, so such a token is never a real.
inline double InStream::stringToDouble(const std::string& token) {
    double value = 0;
    int items = 0;
    if (token.find('\0') == std::string::npos) {
        std::vector<char> word(token.size() + 1);
        items = std::sscanf(token.c_str(), "%lf%s", &value, word.data());
    }
    if (items != 1) quit(_pe, "Expected double, but \"" + token + "\" found");
    return value;
}

inline double InStream::readDouble() {
    if (!strict && seekEof()) quit(_pe, "Unexpected end of file - double expected");
    takeToken(tokenBuffer);
    return stringToDouble(tokenBuffer);
}

inline double InStream::readDouble(double minv, double maxv, const std::string& variableName) {
    double v = readDouble();
    if (v < minv || v > maxv)
        rangeFailure("Double", numberToText(v), numberToText(minv), numberToText(maxv), variableName);
    return v;
}

// The rest of the current line, without its line end. Strict mode requires
// CR LF after it; lenient mode takes a LF, CR LF, Ctrl-Z or the end of the file.
inline std::string InStream::readLine() {
    if (!file) quit(_pe, "Expected line");
    std::string line;
    int c = takeSigned();
    while (c != '\n' && c != '\r' && c != 26 && c != -1) {
        line.push_back(static_cast<char>(c));
        c = takeSigned();
    }
    unreadChar(c);
    if (strict) {
        readEoln();
    } else if (!eoln() && line.empty() && c == '\r') {
        // A CR without a LF is no line end, so the line before it stops in
        // front of it; the empty line read there then passes over the CR, so
        // that reading lines until eof() always comes to the end.
        skipChar();
    }
    return line;
}

inline void InStream::nextLine() { readLine(); }
