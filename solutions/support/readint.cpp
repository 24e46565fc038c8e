// Reading one integer from the input text file.
#include "internal.h"
#include "runtime.h"

namespace support {

namespace {

constexpr int kMaxToken = 32;

int hexDigit(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits, at most 8 significant, taken as a 32-bit two's-complement
// pattern; false when there are none or too many, or another character comes.
bool convertHex(const unsigned char* s, int len, std::uint32_t& value) {
    if (len == 0) return false;
    int significant = 0;
    value = 0;
    for (int i = 0; i < len; ++i) {
        int d = hexDigit(s[i]);
        if (d < 0) return false;
        if (value != 0 || d != 0) ++significant;
        if (significant > 8) return false;
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    return true;
}

// Decimal digits up to the magnitude of the 32-bit range on the given side.
bool convertDecimal(const unsigned char* s, int len, bool negative, std::uint32_t& value) {
    if (len == 0) return false;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t v = 0;
    for (int i = 0; i < len; ++i) {
        unsigned d = static_cast<unsigned>(s[i]) - '0';
        if (d > 9) return false;
        v = v * 10 + d;
        if (v > limit) return false;
    }
    value = static_cast<std::uint32_t>(v);
    return true;
}

// An optional sign, then a decimal number or a hexadecimal one after "$", "x",
// "X", "0x" or "0X".
bool convert(const unsigned char* s, int len, std::int32_t& result) {
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        ++s;
        --len;
    }
    std::uint32_t value;
    bool ok;
    if (len >= 1 && (s[0] == '$' || s[0] == 'x' || s[0] == 'X'))
        ok = convertHex(s + 1, len - 1, value);
    else if (len >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        ok = convertHex(s + 2, len - 2, value);
    else
        ok = convertDecimal(s, len, negative, value);
    if (!ok) return false;
    result = static_cast<std::int32_t>(negative ? 0u - value : value);
    return true;
}

// A token that the quick way below does not take: read and converted in full.
[[gnu::noinline]] std::int32_t readToken(int pos) {
    unsigned char token[kMaxToken];
    int len = 0;
    while (len < kMaxToken) {  // codes up to 32, the byte 26 among them, end the token
        if (pos == input.len) {
            input.pos = pos;
            bool more = refillInput();
            pos = input.pos;
            if (!more) break;
        }
        unsigned char c = input.buf[pos];
        if (c <= 32) break;
        token[len++] = c;
        ++pos;
    }
    input.pos = pos;
    std::int32_t value = 0;
    if (!convert(token, len, value)) {
        noteError(errInvalidNumber);
        return 0;
    }
    return value;
}

}  // namespace

std::int32_t readIntRest(const unsigned char* p) {
    while (p == input.buf + input.len) {
        if (!refillInput()) return 0;
        p = input.buf;
        if (!skipBlanks(p)) return 0;
    }
    // Up to 10 digits ended by a blank inside the block; a token that goes on
    // in the next block is left to the full reading.
    const unsigned char* q = p;
    std::uint64_t v = 0;
    for (unsigned d; (d = *q - unsigned{'0'}) <= 9; ++q) v = v * 10 + d;
    if (*q <= 32 && q - p <= 10 && v <= 2147483647u) {
        input.pos = static_cast<int>(q - input.buf);
        return static_cast<std::int32_t>(v);
    }
    return readToken(static_cast<int>(p - input.buf));
}

}  // namespace support
