// A second correct solution, written apart from colouring.h: the same idea
// (rows and columns as the two sides of a bipartite multigraph, odd lines
// joined to an extra vertex of the other side, the extras joined when m is
// odd, closed trails coloured alternately), with adjacency in one array per
// vertex range, an iterative walk and tables for the worst valid input:
// m = 100000 cells on pairwise different rows and columns need 300000 edges.
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int32_t kMaxN = 100000;
constexpr std::int32_t kMaxM = 100000;
constexpr std::int32_t kMaxVertices = 2 * (kMaxN + 1);
constexpr std::int32_t kMaxEdges = 3 * kMaxM + 1;

std::int32_t cellRow[kMaxM + 1], cellColumn[kMaxM + 1];
std::int32_t edgeA[kMaxEdges + 1], edgeB[kMaxEdges + 1];  // row-side and column-side vertex
std::int8_t edgeColour[kMaxEdges + 1];                     // 0 unused, -1 "M", +1 "W"
std::int32_t degree[kMaxVertices + 2];
std::int32_t firstSlot[kMaxVertices + 2];                  // a vertex's slots: firstSlot[v] … firstSlot[v + 1] - 1
std::int32_t nextSlot[kMaxVertices + 2];                   // the first slot of v not yet looked at
std::int32_t slotEdge[2 * kMaxEdges + 1];
std::int32_t edges = 0;

void addEdge(std::int32_t a, std::int32_t b) {
    ++edges;
    edgeA[edges] = a;
    edgeB[edges] = b;
    ++degree[a];
    ++degree[b];
}

// Walks one trail from v, colouring its edges c, -c, c, … until v's
// unused edges run out, which closes the trail since every degree is even.
void walk(std::int32_t v, std::int8_t c) {
    for (;;) {
        std::int32_t& s = nextSlot[v];
        while (s < firstSlot[v + 1] && edgeColour[slotEdge[s]] != 0) ++s;
        if (s == firstSlot[v + 1]) return;
        std::int32_t e = slotEdge[s++];
        edgeColour[e] = c;
        v = edgeA[e] == v ? edgeB[e] : edgeA[e];
        c = static_cast<std::int8_t>(-c);
    }
}

void run() {
    support::openFiles();
    std::int32_t n = support::readInt();
    std::int32_t m = support::readInt();
    support::ioCheck();
    if (n < 1 || n > kMaxN || m < 1 || m > kMaxM) support::rangeError();
    const std::int32_t extraRow = n + 1, columnBase = n + 1, extraColumn = 2 * (n + 1);

    for (std::int32_t i = 1; i <= m; ++i) {
        cellRow[i] = support::readInt();
        cellColumn[i] = support::readInt();
        support::ioCheck();
        if (cellRow[i] < 1 || cellRow[i] > n || cellColumn[i] < 1 || cellColumn[i] > n) support::rangeError();
        addEdge(cellRow[i], columnBase + cellColumn[i]);
    }
    // Odd rows to the extra column, odd columns to the extra row; both extras
    // then have m's parity, and one edge between them evens them out.
    for (std::int32_t r = 1; r <= n; ++r)
        if (degree[r] % 2) addEdge(r, extraColumn);
    for (std::int32_t c = 1; c <= n; ++c)
        if (degree[columnBase + c] % 2) addEdge(extraRow, columnBase + c);
    if (degree[extraRow] % 2) addEdge(extraRow, extraColumn);

    const std::int32_t vertices = extraColumn;
    firstSlot[1] = 1;
    for (std::int32_t v = 1; v <= vertices; ++v) firstSlot[v + 1] = firstSlot[v] + degree[v];
    for (std::int32_t v = 1; v <= vertices + 1; ++v) nextSlot[v] = firstSlot[v];
    for (std::int32_t e = 1; e <= edges; ++e) {
        slotEdge[nextSlot[edgeA[e]]++] = e;
        slotEdge[nextSlot[edgeB[e]]++] = e;
    }
    for (std::int32_t v = 1; v <= vertices; ++v) nextSlot[v] = firstSlot[v];
    for (std::int32_t v = 1; v <= vertices; ++v) walk(v, -1);

    for (std::int32_t i = 1; i <= m; ++i) support::writeLetter(edgeColour[i] < 0 ? 'M' : 'W');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
