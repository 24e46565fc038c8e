// Input streams: the reader of one text source (a named file or standard
// input), its byte layer, the strict and lenient tests for the end of the file
// and of a line, tokens, and integer reads with their failure messages.
//
// Reads never return an error: every failure hands a verdict and a message to
// the stream's quit (verdicts.h), which decides by the stream's role whose
// fault it is and ends the process.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "result_code.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

// QUORIX_RARE keeps the rare paths (a failure's message, a long token) out
// of line, so that the common path of a read stays short; QUORIX_INLINE puts
// that short path of the hottest reads into the caller's loop, where it saves
// a call and the registers a call saves.
#if defined(__GNUC__)
#define QUORIX_RARE __attribute__((noinline, cold))
#define QUORIX_INLINE inline __attribute__((always_inline))
#else
#define QUORIX_RARE
#define QUORIX_INLINE inline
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

// Gives a byte back to the stream. When the byte is the one just taken from
// the stream's buffer (the usual case), glibc's push-back only steps its read
// position back; doing that here skips the stream lock that ungetc takes.
QUORIX_INLINE void ungetByte(int c, std::FILE* f) {
#if defined(__GLIBC__)
    if (f->_IO_read_ptr > f->_IO_read_base && static_cast<unsigned char>(f->_IO_read_ptr[-1]) == static_cast<unsigned char>(c)) {
        --f->_IO_read_ptr;
        return;
    }
#endif
    std::ungetc(c, f);
}

inline bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether a byte taken as a signed character ends a token: a blank, or -1
// (the end of the file or the byte 255). One compare settles the usual case,
// a byte above the space.
inline bool endsToken(int c) { return static_cast<unsigned>(c + 1) <= 33u && (c == -1 || isBlank(c)); }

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
    QUORIX_INLINE void unreadChar(int c) {
        int b = static_cast<signed char>(c);
        if (file && b != -1) quorix_detail::ungetByte(b, file);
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

    // In strict mode a CR LF is taken at once; anything else is given back
    // and reported out of line.
    QUORIX_INLINE void readEoln() {
        std::FILE* f = file;
        if (strict && f) {
            int c = static_cast<signed char>(quorix_detail::getByte(f));
            if (c == '\r') {
                int d = static_cast<signed char>(quorix_detail::getByte(f));
                if (d == '\n') return;
                noEoln(c, d);
            }
            noEoln(c);
        }
        if (!eoln()) noEoln();
    }

    char readChar(char expected) {
        char b = static_cast<char>(takeSigned());
        if (b == expected) return b;
        unexpectedChar(b, expected);
    }

    void readSpace() { readChar(' '); }

    // --- Tokens and integers.

    std::string readToken() {
        takeToken(tokenBuffer);
        return tokenBuffer;
    }

    long long stringToLongLong(const std::string& token) { return toLongLong(token.data(), token.size()); }

    QUORIX_INLINE int readInt() {
        if (!strict && seekEof()) quit(_pe, "Unexpected end of file - int32 expected");
        std::size_t len = 0;
        const char* token = takeShortToken(len);
        long long v = toLongLong(token, len);
        if (v < -2147483647LL - 1 || v > 2147483647LL) notInt32(token, len);
        return static_cast<int>(v);
    }

    QUORIX_INLINE int readInt(int minv, int maxv, const std::string& variableName) {
        int v = readInt();
        if (minv <= v && v <= maxv) return v;
        intRangeFailure(v, minv, maxv, variableName);
    }

    // The unnamed form, without building an empty name per call.
    QUORIX_INLINE int readInt(int minv, int maxv) {
        int v = readInt();
        if (minv <= v && v <= maxv) return v;
        intRangeFailure(v, minv, maxv, std::string());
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
    std::string readToken(const std::string& ptrn, const std::string& variableName = "");
    std::string readLine(const std::string& ptrn, const std::string& variableName = "");

    // --- Reads of many values (many_reads.h).
    std::vector<int> readInts(int count, int minv, int maxv, const std::string& variableName = "");
    std::vector<long long> readLongs(int count, long long minv, long long maxv, const std::string& variableName = "");
    std::vector<double> readDoubles(int count, double minv, double maxv, const std::string& variableName = "");
    std::vector<std::string> readTokens(int count, const std::string& ptrn, const std::string& variableName = "");

    // Reports a failure of this stream and ends the process (verdicts.h).
    [[noreturn]] void quit(ResultCode code, const char* message);
    [[noreturn]] void quit(ResultCode code, const std::string& message);

private:
    [[noreturn]] QUORIX_RARE void noEoln() { quit(_pe, "Expected EOLN"); }

    // A strict line end that was not one: the CR and the byte after it, or
    // the one byte that was no CR, go back as eoln() gives them back.
    [[noreturn]] QUORIX_RARE void noEoln(int cr, int d) {
        unreadChar(d);
        noEoln(cr);
    }

    [[noreturn]] QUORIX_RARE void noEoln(int c) {
        unreadChar(c);
        noEoln();
    }

    [[noreturn]] QUORIX_RARE void unexpectedChar(char b, char expected) {
        std::string message = "Unexpected character ";
        if (b == '\n' || b == '\r') {
            message += '#';
            message += std::to_string(static_cast<int>(b));
        } else {
            message += '\'';
            message += b;
            message += '\'';
        }
        message += ", but '";
        message += expected;
        message += "' expected";
        quit(_pe, message);
    }

    // The next byte as a signed character: the end of the file and the byte 255 are both -1.
    int takeSigned() { return file ? static_cast<signed char>(quorix_detail::getByte(file)) : -1; }

    // Reads one token into buf.
    void takeToken(std::string& buf) {
        std::size_t len = 0;
        const char* token = takeShortToken(len);
        if (token != buf.data()) buf.assign(token, len);
    }

    // Reads one token. A short one (a number, as a rule) stays in a small
    // buffer of the stream's and costs no allocation; a longer one grows in
    // tokenBuffer. Returns the token's bytes and sets len. The handle is
    // held in a local while the token is built: a store into the buffer
    // could otherwise alias the stream's members and force a reload per byte.
    QUORIX_INLINE const char* takeShortToken(std::size_t& len) {
        if (!strict) skipBlanks();
        std::FILE* f = file;
        int c = f ? static_cast<signed char>(quorix_detail::getByte(f)) : -1;
        if (c == -1 || c == 26) quit(_pe, "Unexpected end of file - token expected");
        if (quorix_detail::isBlank(c)) quit(_pe, "Unexpected white-space - token expected");
        char* out = shortToken;
        char* const full = shortToken + sizeof shortToken;
        do {
            if (out == full) return takeLongToken(f, c, len);
            *out++ = static_cast<char>(c);
            c = static_cast<signed char>(quorix_detail::getByte(f));
        } while (!quorix_detail::endsToken(c));
        unreadChar(c);
        len = static_cast<std::size_t>(out - shortToken);
        return shortToken;
    }

    // The rest of a token that has filled the small buffer; c is its next byte.
    QUORIX_RARE const char* takeLongToken(std::FILE* f, int c, std::size_t& len) {
        tokenBuffer.assign(shortToken, sizeof shortToken);
        do {
            tokenBuffer.push_back(static_cast<char>(c));
            c = static_cast<signed char>(quorix_detail::getByte(f));
        } while (c != -1 && !quorix_detail::isBlank(c));
        unreadChar(c);
        len = tokenBuffer.size();
        return tokenBuffer.data();
    }

    // The strict integer syntax on a token of len bytes. A numeral of 1 to
    // 18 characters that starts with a digit other than 0, or is "0", cannot
    // overflow and is converted here; everything else (leading zeros, a lone
    // '-', "-0", long numerals, failures) takes the full way.
    QUORIX_INLINE long long toLongLong(const char* token, std::size_t len) {
        if (len - 1 < 18) {
            bool negative = token[0] == '-';
            const char* p = token + (negative ? 1 : 0);
            const char* const end = token + len;
            unsigned first = p < end ? static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0' : 10;
            if (first - 1 < 9) {
                unsigned long long value = first;
                for (++p; p < end; ++p) {
                    unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
                    if (d > 9) notInteger(token, len);
                    value = value * 10 + d;
                }
                long long signedValue = static_cast<long long>(value);
                return negative ? -signedValue : signedValue;
            }
            if (len == 1 && first == 0) return 0;
        }
        return toLongLongFull(token, len);
    }

    QUORIX_RARE long long toLongLongFull(const char* token, std::size_t len) {
        if (len == 20 && std::memcmp(token, "-9223372036854775808", 20) == 0)
            return static_cast<long long>(-9223372036854775807LL - 1);
        if (len > 20) notInteger(token, len);
        bool negative = len >= 2 && token[0] == '-';
        std::size_t start = negative ? 1 : 0;
        std::size_t digits = start;
        while (digits < len && token[digits] == '0') ++digits;
        std::size_t leadingZeros = digits - start;
        unsigned long long value = 0;
        for (std::size_t i = start; i < len; ++i) {
            unsigned d = static_cast<unsigned>(static_cast<unsigned char>(token[i])) - '0';
            if (d > 9) notInteger(token, len);
            value = value * 10 + d;
        }
        if (len == 0) notInteger(token, len);
        long long signedValue = static_cast<long long>(value);
        if (signedValue < 0) notInteger(token, len);
        if (leadingZeros != 0) {
            if (!(signedValue == 0 && !negative && leadingZeros == 1)) notInteger(token, len);
        } else if (negative) {
            signedValue = -signedValue;
        }
        if (len >= 19 && std::to_string(signedValue) != std::string(token, len))
            quit(_pe, "Expected int64, but \"" + std::string(token, len) + "\" found");
        return signedValue;
    }

    [[noreturn]] QUORIX_RARE void notInt32(const char* token, std::size_t len) {
        quit(_pe, "Expected int32, but \"" + std::string(token, len) + "\" found");
    }

    [[noreturn]] QUORIX_RARE void intRangeFailure(int v, int minv, int maxv, const std::string& variableName) {
        rangeFailure("Integer", numberToText(v), numberToText(minv), numberToText(maxv), variableName);
    }

    [[noreturn]] QUORIX_RARE void notInteger(const char* token, std::size_t len) {
        quit(_pe, "Expected integer, but \"" + std::string(token, len) + "\" found");
    }

    [[noreturn]] void rangeFailure(const char* kind, const std::string& v, const std::string& minv,
                                   const std::string& maxv, const std::string& variableName) {
        if (variableName.empty())
            quit(_pe, std::string(kind) + " " + v + " violates the range [" + minv + ", " + maxv + "]");
        quit(_pe, std::string(kind) + " parameter [name=" + variableName + "] equals to " + v +
                      ", violates the range [" + minv + ", " + maxv + "]");
    }

    char shortToken[64] = {};
    std::string tokenBuffer;
};

// InStream::quit is defined with the verdicts (state.h brings them in);
// included last, so that this header stands alone.
#include "state.h"
