// A contestant's mistake: the right graph (extra row and column, the edge
// between them), walked by a recursive search that takes every unused edge
// of a vertex, one nested call per edge, on an ordinary 8 MiB stack. Each
// level keeps its vertex and its colour across
// the nested call, so a level takes more than the bare return address, and a
// long enough trail overflows the stack (run-time error 202).
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int32_t kMaxN = 100000;
constexpr std::int32_t kMaxM = 100000;
constexpr std::int32_t kMaxEdges = 3 * kMaxM + 1;
std::int32_t cellRow[kMaxM + 1], cellColumn[kMaxM + 1];
std::int32_t edgeTo[2 * kMaxEdges + 1], nextEdge[2 * kMaxEdges + 1];  // slots 2e - 1 and 2e of edge e
std::int32_t colour[kMaxEdges + 1];
std::int32_t head[2 * kMaxN + 3], degree[2 * kMaxN + 3];
std::int32_t edges = 0;

void addEdge(std::int32_t a, std::int32_t b) {
    ++edges;
    edgeTo[2 * edges - 1] = b;
    nextEdge[2 * edges - 1] = head[a];
    head[a] = 2 * edges - 1;
    edgeTo[2 * edges] = a;
    nextEdge[2 * edges] = head[b];
    head[b] = 2 * edges;
    ++degree[a];
    ++degree[b];
}

// The edges taken from v get colour c, the walks that they lead to -c.
[[gnu::noinline]] void walk(std::int32_t v, std::int32_t c) {
    while (head[v] != 0) {
        std::int32_t s = head[v];
        head[v] = nextEdge[s];
        std::int32_t e = (s + 1) / 2;
        if (colour[e] != 0) continue;
        colour[e] = c;
        walk(edgeTo[s], -c);
        asm volatile("" ::: "memory");
    }
}

void run() {
    support::openFiles();
    std::int32_t n = support::readInt();
    std::int32_t m = support::readInt();
    support::ioCheck();
    if (n < 1 || n > kMaxN || m < 1 || m > kMaxM) support::rangeError();
    const std::int32_t lines = n + 1;
    for (std::int32_t i = 1; i <= m; ++i) {
        cellRow[i] = support::readInt();
        cellColumn[i] = support::readInt();
        support::ioCheck();
        if (cellRow[i] < 1 || cellRow[i] > n || cellColumn[i] < 1 || cellColumn[i] > n) support::rangeError();
        addEdge(cellRow[i], lines + cellColumn[i]);
    }
    for (std::int32_t r = 1; r <= n; ++r)
        if (degree[r] % 2) addEdge(r, 2 * lines);
    for (std::int32_t c = 1; c <= n; ++c)
        if (degree[lines + c] % 2) addEdge(lines, lines + c);
    if (degree[lines] % 2) addEdge(lines, 2 * lines);
    for (std::int32_t v = 1; v <= 2 * lines; ++v) walk(v, -1);
    for (std::int32_t i = 1; i <= m; ++i) support::writeLetter(colour[i] < 0 ? 'M' : 'W');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(8 << 20, run); }
