// The benchmark's floor within the rules: the least a program does that keeps
// the reference's rules, written as plainly and tightly as it goes. It reads
// "velmora.in" by one read call per 128-byte block (codes up to 32 skipped,
// the byte 26 the end, tokens of at most 32 characters, decimal or
// hexadecimal, 106 for anything else, the I/O check after every pair); keeps
// the tables of the method at their capacities, one-based, every index and
// every sum checked (201, 215); builds the edges, the pairing, the corner
// edge and the lists in the order the method gives; walks the trails with one
// recursion level per edge; and writes the letters into a 128-byte buffer
// with a flush and an I/O check after each. What it leaves out costs nothing
// a cell: the report line (it only exits with the error number), the fault
// handler and the thread with its own stack (the main thread's holds the
// deepest walk).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

constexpr i64 kPoints = 100000, kLines = 100001, kSlots = 400002, kVertices = 400002, kHeads = 200002;

// The tables, one-based, one after another in one block: one base address
// for them all.
enum : i64 {
    xsAt = 0,
    ysAt = xsAt + kPoints,
    pointEdgeAt = ysAt + kPoints,
    rowVertexAt = pointEdgeAt + kPoints,
    columnVertexAt = rowVertexAt + kLines,
    edgeFromAt = columnVertexAt + kLines,
    edgeToAt = edgeFromAt + kSlots,
    twinAt = edgeToAt + kSlots,
    nextEdgeAt = twinAt + kSlots,
    colourAt = nextEdgeAt + kSlots,
    degreeAt = colourAt + kSlots,
    headAt = degreeAt + kVertices,
    storeSize = headAt + kHeads,
};
i32 store[storeSize];
i32 slots = 0;

int inFd = -1, outFd = -1, ioError = 0;
bool ended = false, device = false;
unsigned char in[128 + 8] = {0xFF};  // 0xFF after the data ends both scans
const unsigned char* cur = in;
const unsigned char* end = in;
char out[128];
int outPos = 0;

void note(int code) {
    if (ioError == 0) ioError = code;
}
void writeOut() {
    if (outPos == 0) return;
    ssize_t done = write(outFd, out, static_cast<size_t>(outPos));
    if (done < 0) note(errno);
    else if (done < outPos) note(ENOSPC);
    outPos = 0;
}
[[noreturn, gnu::cold, gnu::noinline]] void fail(int code) {
    if (outFd >= 0) writeOut();
    _exit(code);
}
inline void ioCheck() {
    if (__builtin_expect(ioError != 0, 0)) fail(ioError);
}
// Entry i of the table at At, checked against the table's capacity.
template <i64 At, i64 Capacity>
[[gnu::always_inline]] inline i32& at(i64 i) {
    if (__builtin_expect(static_cast<std::uint64_t>(i - 1) >= Capacity, 0)) fail(201);
    return store[At + i - 1];
}
// The same where an earlier check already covers the index.
template <i64 At>
[[gnu::always_inline]] inline i32& known(i64 i) {
    return store[At + i - 1];
}
inline i32 add(i32 a, i32 b) {
    i32 r;
    if (__builtin_add_overflow(a, b, &r)) fail(215);
    return r;
}

bool refill() {
    if (ended) return false;
    ssize_t got;
    do got = read(inFd, in, 128);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        if (got < 0 && errno != EPIPE) note(errno);
        ended = true;
        got = 0;
    }
    in[got] = 0xFF;
    cur = in;
    end = in + got;
    return got > 0;
}

// A whole token, across blocks, converted by the full rules.
[[gnu::noinline]] i32 readToken(const unsigned char* p) {
    unsigned char t[32];
    int n = 0;
    for (cur = p; n < 32; ++cur) {
        if (cur == end && !refill()) break;
        if (*cur <= 32) break;
        t[n++] = *cur;
    }
    const unsigned char* s = t;
    const unsigned char* e = t + n;
    bool negative = s < e && *s == '-';
    if (s < e && (*s == '-' || *s == '+')) ++s;
    std::uint64_t v = 0;
    bool ok = s < e;
    if (s < e && (*s == '$' || *s == 'x' || *s == 'X' || (e - s >= 2 && *s == '0' && (s[1] == 'x' || s[1] == 'X')))) {
        s += *s == '0' ? 2 : 1;
        ok = s < e;
        for (int significant = 0; ok && s < e; ++s) {
            unsigned c = *s, d = c - '0' <= 9 ? c - '0' : (c | 32) - 'a' <= 5 ? (c | 32) - 'a' + 10 : 99;
            if (v != 0 || d != 0) ++significant;
            ok = d < 16 && significant <= 8;
            v = v << 4 | d;
        }
    } else {
        for (; ok && s < e; ++s) {
            unsigned d = *s - unsigned{'0'};
            v = v * 10 + d;
            ok = d <= 9 && v <= (negative ? 2147483648u : 2147483647u);
        }
    }
    if (!ok) {
        note(106);
        return 0;
    }
    return static_cast<i32>(negative ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v));
}

inline i32 readInt() {
    const unsigned char* p = cur;
    for (;;) {
        unsigned c;
        while ((c = *p) <= 32) {
            if (c == 26) {
                cur = p;
                return 0;
            }
            ++p;
        }
        if (p != end) break;
        if (!refill()) return 0;
        p = cur;
    }
    constexpr std::uint64_t ones = 0x0101010101010101u;
    std::uint64_t bytes;
    __builtin_memcpy(&bytes, p, 8);
    std::uint64_t nonDigits = ((bytes & 0xF0 * ones) ^ 0x30 * ones) | (((bytes + 0x06 * ones) & 0xF0 * ones) ^ 0x30 * ones);
    if (nonDigits != 0) {
        int digits = __builtin_ctzll(nonDigits) >> 3;
        if (p[digits] <= 32) {
            std::uint64_t v = (bytes - 0x30 * ones) << (64 - 8 * digits);
            v = v * 10 + (v >> 8);
            v = ((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
                 ((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >> 32;
            cur = p + digits;
            return static_cast<i32>(v);
        }
    }
    return readToken(p);
}

inline void put(char c) {
    if (outPos == 128) writeOut();
    out[outPos++] = c;
    if (device) writeOut();
    ioCheck();
}

// u and v come from the line tables: a vertex number of the fill, or 0 for a
// coordinate beyond n, which the check of `head` stops; `degree` is larger.
[[gnu::always_inline]] inline i32 addEdge(i32 u, i32 v) {
    i32 k = add(slots, 1);
    i32 k1 = add(k, 1);
    slots = k1;
    at<edgeFromAt, kSlots>(k) = u, known<edgeToAt>(k) = v, known<twinAt>(k) = k1;
    at<edgeFromAt, kSlots>(k1) = v, known<edgeToAt>(k1) = u, known<twinAt>(k1) = k;
    known<nextEdgeAt>(k) = at<headAt, kHeads>(u), known<headAt>(u) = k;
    known<nextEdgeAt>(k1) = at<headAt, kHeads>(v), known<headAt>(v) = k1;
    known<degreeAt>(u) = add(known<degreeAt>(u), 1);
    known<degreeAt>(v) = add(known<degreeAt>(v), 1);
    return k;
}

[[gnu::noinline]] void walk(i32 v, i32 c) {
    i32& first = at<headAt, kHeads>(v);
    i32 e = first;
    while (e > 0 && at<colourAt, kSlots>(e) != 0) e = known<nextEdgeAt>(e);
    if (e == 0) {
        first = 0;
        return;
    }
    first = known<nextEdgeAt>(e);
    known<colourAt>(e) = c;
    at<colourAt, kSlots>(known<twinAt>(e)) = c;
    if (c == INT32_MIN) fail(215);
    walk(known<edgeToAt>(e), -c);
    asm volatile("" ::: "memory");
}

template <i64 At, i64 Capacity>
void zero() {  // plain vector stores, as the reference's
    i64 i = 1;
    for (; i + 15 <= Capacity; i += 16) {
        for (i64 k = 0; k < 16; ++k) known<At>(i + k) = 0;
        asm volatile("" ::: "memory");
    }
    for (; i <= Capacity; ++i) known<At>(i) = 0;
}

}  // namespace

int main() {
    inFd = open("velmora.in", O_RDONLY);
    if (inFd < 0) fail(errno);
    outFd = open("velmora.out", O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (outFd < 0) fail(errno);
    struct stat st;
    device = fstat(outFd, &st) == 0 && S_ISCHR(st.st_mode);
    i32 n = readInt(), m = readInt();
    ioCheck();
    // Once n + 1 fits the line tables, every vertex number (at most
    // 2(n + 1) = 200002) fits every vertex table.
    const i32 lines = add(n, 1);
    at<rowVertexAt, kLines>(lines);
    const i32 vertices = add(lines, lines);
    for (i32 i = 1; i <= lines; ++i) known<rowVertexAt>(i) = i, known<columnVertexAt>(i) = add(lines, i);
    zero<degreeAt, kVertices>();
    zero<headAt, kHeads>();
    for (i64 i = 1; i <= m; ++i) {
        i32 x = readInt();
        at<xsAt, kPoints>(i) = x;
        i32 y = known<ysAt>(i) = readInt();
        ioCheck();
        known<pointEdgeAt>(i) = addEdge(at<rowVertexAt, kLines>(x), at<columnVertexAt, kLines>(y));
    }
    for (i32 i = 1; i <= n; ++i)
        if (known<degreeAt>(known<rowVertexAt>(i)) & 1) addEdge(known<rowVertexAt>(i), vertices);
    for (i32 i = 1; i <= n; ++i)
        if (known<degreeAt>(known<columnVertexAt>(i)) & 1) addEdge(known<columnVertexAt>(i), lines);
    if ((known<degreeAt>(lines) & 1) != (known<degreeAt>(vertices) & 1)) fail(227);
    if (known<degreeAt>(lines) & 1) addEdge(lines, vertices);
    zero<colourAt, kSlots>();
    for (i32 v = 1; v <= vertices; ++v)
        if (known<headAt>(v) != 0) walk(v, -1);
    for (i64 i = 1, points = m; i <= points; ++i) {
        i32 c = at<colourAt, kSlots>(known<pointEdgeAt>(i));
        if (static_cast<std::uint32_t>(c + 1) > 2) fail(201);
        put("M?W"[c + 1]);
    }
    put('\r');
    put('\n');
    writeOut();
    close(outFd);
    return 0;
}
