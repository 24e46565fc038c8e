// The validator's floor: the least a validator can do within the rules the
// validator keeps. Bytes come one at a time from the C library's stream,
// with the terminating byte given back; each number is built as a token and
// converted from it in the strict syntax; spaces, CR LF and the end of the
// input are checked byte by byte; the cells go into a hash set. What it
// leaves out is only what the rules do not ask for: the messages (a rejected
// test just exits with 3), the library's streams and its other modes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void reject() { std::exit(3); }

int take() { return static_cast<signed char>(getc_unlocked(stdin)); }

// Gives back the byte just taken: stepping the stream's read position back,
// as the library does, where the C library is glibc.
void giveBack(int c) {
#if defined(__GLIBC__)
    if (stdin->_IO_read_ptr > stdin->_IO_read_base) {
        --stdin->_IO_read_ptr;
        return;
    }
#endif
    ungetc(c, stdin);
}

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One integer token in [lo, hi].
int readInt(int lo, int hi) {
    char token[12];
    int len = 0;
    int c = take();
    if (c == -1 || c == 26 || isBlank(c)) reject();
    do {
        if (len == 11) reject();  // no 32-bit numeral is longer
        token[len++] = static_cast<char>(c);
        c = take();
    } while (c != -1 && !isBlank(c));
    if (c != -1) giveBack(c);
    bool negative = token[0] == '-';
    int i = negative ? 1 : 0;
    if (i == len || (token[i] == '0' && (len - i > 1 || negative))) reject();
    long long v = 0;
    for (; i < len; ++i) {
        unsigned d = static_cast<unsigned>(token[i] - '0');
        if (d > 9) reject();
        v = v * 10 + d;
    }
    if (negative) v = -v;
    if (v < lo || v > hi) reject();
    return static_cast<int>(v);
}

void readSpace() {
    if (take() != ' ') reject();
}

void readEoln() {
    if (take() != '\r' || take() != '\n') reject();
}

}  // namespace

int main() {
    int n = readInt(1, 100000);
    readSpace();
    long long bound = static_cast<long long>(n) * n;
    int m = readInt(1, static_cast<int>(bound < 100000 ? bound : 100000));
    readEoln();
    std::size_t capacity = 16;
    while (capacity < static_cast<std::size_t>(m) * 2) capacity <<= 1;
    std::vector<std::uint64_t> slots(capacity, 0);
    for (int i = 0; i < m; ++i) {
        int x = readInt(1, n);
        readSpace();
        int y = readInt(1, n);
        std::uint64_t key = (static_cast<std::uint64_t>(x) << 32) | static_cast<std::uint32_t>(y);
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & (capacity - 1);
        while (slots[at] != 0) {
            if (slots[at] == key) reject();
            at = (at + 1) & (capacity - 1);
        }
        slots[at] = key;
        readEoln();
    }
    int c = take();
    if (c != -1 && c != 26) reject();
    return 0;
}
