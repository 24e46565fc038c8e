// Input streams: the reader of one text source (a named file or standard
// input), its byte layer, the strict and lenient tests for the end of the file
// and of a line, tokens, and integer reads with their failure messages.
//
// Reads never return an error: every failure hands a verdict and a message to
// the stream's quit (verdicts.h), which decides by the stream's role whose
// fault it is and ends the process.
#pragma once

#include <cstdio>
#include <string>

#include "result_code.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace quorix_detail {

// Bytes are taken one at a time through the C library's buffered stream; the
// library is single-threaded, so the unlocked forms serve where they exist.
inline int getByte(std::FILE* f) {
#if defined(_POSIX_C_SOURCE) || defined(__unix__) || defined(__APPLE__)
    return getc_unlocked(f);
#else
    return std::getc(f);
#endif
}

inline void setBinary(std::FILE* f) {
#if defined(_WIN32)
    _setmode(_fileno(f), _O_BINARY);
#else
    (void)f;
#endif
}

inline bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace quorix_detail

enum StreamRole : int { roleInput = 0, roleOutput = 1, roleAnswer = 2 };

// The decimal text of a number as range messages show it.
inline std::string numberToText(int value) { return std::to_string(value); }
inline std::string numberToText(long long value) { return std::to_string(value); }
inline std::string numberToText(long value) { return std::to_string(value); }
inline std::string numberToText(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

class pattern;

class InStream {
public:
    std::FILE* file = nullptr;
    std::string name;
    StreamRole role = roleInput;
    bool opened = false;
    bool stdfile = false;
    bool strict = false;

    InStream() = default;
    InStream(const InStream&) = delete;
    InStream& operator=(const InStream&) = delete;

    void init(const std::string& fileName, StreamRole streamRole) {
        opened = false;
        name = fileName;
        stdfile = false;
        role = streamRole;
        reset();
    }

    void init(std::FILE* handle, StreamRole streamRole) {
        opened = false;
        name = "untitled";
        if (handle == stdin) { name = "stdin"; stdfile = true; }
        else if (handle == stdout) { name = "stdout"; stdfile = true; }
        else if (handle == stderr) { name = "stderr"; stdfile = true; }
        file = handle;
        role = streamRole;
        reset();
    }

    void reset() {
        if (opened) {
            if (stdfile) quit(_fail, "Can't reset standard handle");
            close();
        }
        if (!stdfile) {
            file = std::fopen(name.c_str(), "rb");
            if (!file && role == roleOutput) quit(_pe, "File not found: \"" + name + "\"");
        }
        opened = true;
        if (file) quorix_detail::setBinary(file);
    }

    // Closes the bound file. A file that could not be opened has nothing to
    // close, and a closed handle is forgotten so that it is never closed twice.
    void close() {
        if (opened && file) {
            std::fclose(file);
            file = nullptr;
        }
        opened = false;
    }

    // --- The byte layer. A stream without a file behaves as at its end.

    char curChar() {
        int c = takeSigned();
        unreadChar(c);
        return static_cast<char>(c);
    }

    int nextChar() { return file ? quorix_detail::getByte(file) : -1; }
    int readChar() { return nextChar(); }
    void skipChar() { takeSigned(); }

    // Gives the byte back as a signed character: -1, and so the byte 255, is dropped.
    void unreadChar(int c) {
        int b = static_cast<signed char>(c);
        if (file && b != -1) std::ungetc(b, file);
    }

    void skipBlanks() {
        int c;
        do c = takeSigned(); while (quorix_detail::isBlank(c));
        unreadChar(c);
    }

    // --- Tests for the end of the file and of the line; they never fail.

    bool eof() {
        if (!file) return true;
        if (std::feof(file)) return true;
        int c = takeSigned();
        if (c == -1 || c == 26) return true;
        unreadChar(c);
        return false;
    }

    bool seekEof() {
        if (!file) return true;
        skipBlanks();
        return eof();
    }

    bool eoln() {
        if (!file) return !strict;
        int c = takeSigned();
        if (!strict && (c == -1 || c == 26 || c == '\n')) return true;
        if (c == '\r') {
            int d = takeSigned();
            if (d == '\n') return true;
            unreadChar(d);
        }
        unreadChar(c);
        return false;
    }

    bool seekEoln() {
        if (!file) return true;
        int c;
        do c = takeSigned(); while (c == ' ' || c == '\t');
        unreadChar(c);
        return eoln();
    }

    void readEof() {
        if (!eof()) quit(_pe, "Expected EOF");
    }

    void readEoln() {
        if (!eoln()) quit(_pe, "Expected EOLN");
    }

    char readChar(char expected) {
        char b = static_cast<char>(takeSigned());
        if (b == expected) return b;
        std::string got;
        if (b == '\n' || b == '\r') got = "#" + std::to_string(static_cast<int>(b));
        else got = std::string("'") + b + "'";
        quit(_pe, "Unexpected character " + got + ", but '" + std::string(1, expected) + "' expected");
    }

    void readSpace() { readChar(' '); }

    // --- Tokens and integers.

    std::string readToken() {
        takeToken(tokenBuffer);
        return tokenBuffer;
    }

    long long stringToLongLong(const std::string& token) {
        if (token == "-9223372036854775808") return static_cast<long long>(-9223372036854775807LL - 1);
        std::size_t len = token.size();
        if (len > 20) notInteger(token);
        bool negative = len >= 2 && token[0] == '-';
        std::size_t i = negative ? 1 : 0;
        unsigned long long value = 0;
        int leadingZeros = 0;
        bool nonZeroSeen = false;
        for (; i < len; ++i) {
            char c = token[i];
            if (c < '0' || c > '9') notInteger(token);
            if (c == '0' && !nonZeroSeen) ++leadingZeros;
            else nonZeroSeen = true;
            value = value * 10 + static_cast<unsigned long long>(c - '0');
        }
        if (len == 0) notInteger(token);
        long long signedValue = static_cast<long long>(value);
        if (signedValue < 0) notInteger(token);
        if (leadingZeros != 0) {
            if (!(signedValue == 0 && !negative && leadingZeros == 1)) notInteger(token);
        } else if (negative) {
            signedValue = -signedValue;
        }
        if (len >= 19 && std::to_string(signedValue) != token)
            quit(_pe, "Expected int64, but \"" + token + "\" found");
        return signedValue;
    }

    int readInt() {
        if (!strict && seekEof()) quit(_pe, "Unexpected end of file - int32 expected");
        takeToken(tokenBuffer);
        long long v = stringToLongLong(tokenBuffer);
        if (v < -2147483647LL - 1 || v > 2147483647LL)
            quit(_pe, "Expected int32, but \"" + tokenBuffer + "\" found");
        return static_cast<int>(v);
    }

    int readInt(int minv, int maxv, const std::string& variableName = "") {
        int v = readInt();
        if (minv <= v && v <= maxv) return v;
        rangeFailure("Integer", numberToText(v), numberToText(minv), numberToText(maxv), variableName);
    }

    // --- Further reads (further_reads.h).
    long long readLong();
    long long readLong(long long minv, long long maxv, const std::string& variableName = "");
    double stringToDouble(const std::string& token);
    double readDouble();
    double readDouble(double minv, double maxv, const std::string& variableName = "");
    std::string readLine();
    void nextLine();

    // --- Reads checked against a pattern (pattern_reads.h).
    std::string readToken(const std::string& ptrn, const std::string& variableName);
    std::string readLine(const std::string& ptrn, const std::string& variableName);

    // Reports a failure of this stream and ends the process (verdicts.h).
    [[noreturn]] void quit(ResultCode code, const char* message);
    [[noreturn]] void quit(ResultCode code, const std::string& message);

private:
    // The next byte as a signed character: the end of the file and the byte 255 are both -1.
    int takeSigned() { return file ? static_cast<signed char>(quorix_detail::getByte(file)) : -1; }

    // Reads one token into buf (reused, so that numbers cost no allocation).
    void takeToken(std::string& buf) {
        if (!strict) skipBlanks();
        int c = takeSigned();
        if (c == -1 || c == 26) quit(_pe, "Unexpected end of file - token expected");
        if (quorix_detail::isBlank(c)) quit(_pe, "Unexpected white-space - token expected");
        buf.clear();
        do {
            buf.push_back(static_cast<char>(c));
            c = takeSigned();
        } while (c != -1 && !quorix_detail::isBlank(c));
        unreadChar(c);
    }

    [[noreturn]] void notInteger(const std::string& token) {
        quit(_pe, "Expected integer, but \"" + token + "\" found");
    }

    [[noreturn]] void rangeFailure(const char* kind, const std::string& v, const std::string& minv,
                                   const std::string& maxv, const std::string& variableName) {
        if (variableName.empty())
            quit(_pe, std::string(kind) + " " + v + " violates the range [" + minv + ", " + maxv + "]");
        quit(_pe, std::string(kind) + " parameter [name=" + variableName + "] equals to " + v +
                      ", violates the range [" + minv + ", " + maxv + "]");
    }

    std::string tokenBuffer;
};
