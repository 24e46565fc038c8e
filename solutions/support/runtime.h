// The run-time support of the solution programs: 128-byte text files, integer
// reading, the I/O check, index and overflow checks, the assertion, the fault
// handler, the one-line failure report and the program's own large stack.
//
// Every failure ends the process at once with the report on standard output
// and the error number as exit code. The report's address is the offset of the
// detecting code within the program's image, so it is the same on every run of
// one build and differs between check sites.
#pragma once

#include <cstddef>
#include <cstdint>

namespace support {

// Error numbers of the support itself; system errors use the C library's errno.
enum ErrorNumber : int {
    errUnknownFileType = 105,
    errInvalidNumber = 106,
    errRange = 201,
    errStackOverflow = 202,
    errOverflow = 215,
    errAccess = 216,
    errAssertion = 227,
};

// The first I/O error noted since start, 0 while there is none.
extern int ioResult;

// Ends the run with the given error number, reported at the caller's address.
[[noreturn, gnu::cold]] void runError(int code);
// Shorthands for the index (201) and the overflow (215) checks.
[[noreturn, gnu::cold]] void rangeError();
[[noreturn, gnu::cold]] void overflowError();
// A failed assertion: the text, source name and line are handed over but, as no
// handler is installed, not shown; the report gives the support's own address.
[[noreturn, gnu::cold]] void assertionFailed(const char* text, const char* sourceName, int line);

// The I/O check: reports the first noted I/O error at the call site.
[[gnu::always_inline]] inline void ioCheck() {
    if (__builtin_expect(ioResult != 0, 0)) runError(ioResult);
}

// The two text files of a solution run.
void openInput(const char* name);   // notes errno when it cannot be opened
void createOutput(const char* name);  // notes errno, or 105 for a file of unknown type

constexpr int kBufferSize = 128;
// Stands after the data in the buffer: above 32 and not a digit, it ends both
// the scan over blanks and the scan over digits with the compare each makes.
constexpr unsigned char kAfterData = 0xFF;

// The input text file: one read call refills the buffer when it is empty.
struct InputFile {
    int fd = -1;
    int pos = 0;
    int len = 0;
    bool ended = false;  // end of data reached, or a read failed
    // Room behind the block for kAfterData and for the reading of 8 bytes at
    // once from the block's last byte.
    unsigned char buf[kBufferSize + 8] = {kAfterData};
};
extern InputFile input;

// Skips codes up to 32 from p, false at the byte 26: the end of the input,
// left unread.
[[gnu::always_inline]] inline bool skipBlanks(const unsigned char*& p) {
    unsigned c;
    while ((c = *p) <= 32) {
        if (c == 26) {
            input.pos = static_cast<int>(p - input.buf);
            return false;
        }
        ++p;
    }
    return true;
}

// What readInt's quick way leaves, from the token's first byte or the
// block's end: refilling, numerals of 8 to 10 digits, the other tokens.
std::int32_t readIntRest(const unsigned char* p);

// Reads one integer: blanks and control characters skipped, 0 at the end of the
// input, a token of at most 32 characters, decimal or hexadecimal; notes 106.
// Inline, since this is where a solution spends most of its time: the usual
// case, a numeral of up to 7 digits ended by a blank, is taken 8 bytes at
// once. kAfterData is neither a digit nor a blank, so a numeral taken here
// lies inside the block with its blank.
[[gnu::always_inline]] inline std::int32_t readInt() {
    const unsigned char* p = input.buf + input.pos;
    if (!skipBlanks(p)) return 0;
    constexpr std::uint64_t ones = 0x0101010101010101u;
    std::uint64_t bytes;
    __builtin_memcpy(&bytes, p, 8);
    const std::uint64_t nonDigits = ((bytes & 0xF0 * ones) ^ 0x30 * ones) |
                                    (((bytes + 0x06 * ones) & 0xF0 * ones) ^ 0x30 * ones);
    if (nonDigits != 0) {
        const int digits = __builtin_ctzll(nonDigits) >> 3;
        if (p[digits] <= 32) {  // so at least one digit
            // The digits as the last ones of an 8-digit numeral, then pairs,
            // fours and all eight combined by multiplication.
            std::uint64_t v = (bytes - 0x30 * ones) << (64 - 8 * digits);
            v = v * 10 + (v >> 8);
            v = ((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
                 ((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >> 32;
            input.pos = static_cast<int>(p + digits - input.buf);
            return static_cast<std::int32_t>(v);
        }
    }
    return readIntRest(p);
}

// The output text file: the buffer goes out by one write call when it is
// full and when the file is closed; a flush writes it at once only for a
// character device (a disk file gets its letters in 128-byte blocks).
struct OutputFile {
    int fd = -1;
    int pos = 0;
    bool device = false;
    char buf[128];
};
extern OutputFile output;
void writeBuffer();

inline void writeChar(char c) {
    if (output.fd < 0) return;
    if (output.pos == static_cast<int>(sizeof output.buf)) writeBuffer();
    output.buf[output.pos++] = c;
}
inline void flush() {
    if (output.device) writeBuffer();
}
void writeText(const char* text);
// Writes CR LF, then flushes.
void writeLineEnd();
// The steps every solution program shares, each I/O check at the caller's own
// address: opening "velmora.in" and creating "velmora.out"; one letter; the
// line end.
[[gnu::always_inline]] inline void openFiles() {
    openInput("velmora.in");
    ioCheck();
    createOutput("velmora.out");
    ioCheck();
}
[[gnu::always_inline]] inline void writeLetter(char c) {
    writeChar(c);
    flush();
    ioCheck();
}
[[gnu::always_inline]] inline void endLine() {
    writeLineEnd();
    ioCheck();
}

// The normal end: buffer written out, files closed, exit code 0.
[[noreturn]] void normalEnd();

// Runs the program's body on a stack of the given size (reserved up front,
// committed as used), under the fault handler that turns a stack overflow into
// 202 and any other access violation into 216. Does not return.
[[noreturn]] void runProgram(std::size_t stackBytes, void (*body)());
// The stack on which the program's deepest recursion holds exactly the given
// number of levels: measured on the program's own code when it is built
// (solutions/stack/), so that the depth does not rest on the compiler's frames.
// Defined beside each program that asks for it.
std::size_t stackForLevels(std::int64_t levels);

// Turns the index and overflow checks on or off for a build of one program.
template <bool Checked>
struct Checks {
    // A one-based index into a table of the given capacity.
    template <std::int64_t Capacity>
    [[gnu::always_inline]] static void index(std::int64_t i) {
        if constexpr (Checked) {
            if (__builtin_expect(i < 1 || i > Capacity, 0)) rangeError();
        }
    }
    // An index into a table whose first entry has the given number.
    template <std::int64_t Low, std::int64_t High>
    [[gnu::always_inline]] static void between(std::int64_t i) {
        if constexpr (Checked) {
            if (__builtin_expect(i < Low || i > High, 0)) rangeError();
        }
    }
    // Without checks the arithmetic wraps as 32-bit two's complement.
    [[gnu::always_inline]] static std::int32_t add(std::int32_t a, std::int32_t b) {
        std::int32_t r;
        if (__builtin_add_overflow(a, b, &r) && Checked) overflowError();
        return r;
    }
    [[gnu::always_inline]] static std::int32_t sub(std::int32_t a, std::int32_t b) {
        std::int32_t r;
        if (__builtin_sub_overflow(a, b, &r) && Checked) overflowError();
        return r;
    }
    [[gnu::always_inline]] static std::int32_t mul(std::int32_t a, std::int32_t b) {
        std::int32_t r;
        if (__builtin_mul_overflow(a, b, &r) && Checked) overflowError();
        return r;
    }
    [[gnu::always_inline]] static std::int32_t neg(std::int32_t a) { return sub(0, a); }
};

}  // namespace support
