#include "json.h"

namespace verify {

namespace {

// The length of the valid UTF-8 sequence at s[i], or 0 when there is none:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
size_t sequenceAt(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) return 1;
    size_t length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    unsigned char second = byte(i + 1);
    if (b == 0xE0 && second < 0xA0) return 0;   // overlong
    if (b == 0xED && second > 0x9F) return 0;   // a surrogate
    if (b == 0xF0 && second < 0x90) return 0;   // overlong
    if (b == 0xF4 && second > 0x8F) return 0;   // beyond U+10FFFF
    return length;
}

}  // namespace

std::string validUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t length = sequenceAt(bytes, i);
        if (length) {
            out.append(bytes, i, length);
            i += length;
        } else {
            unsigned char b = static_cast<unsigned char>(bytes[i++]);
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

}  // namespace verify
