// The bipartite multigraph of a test as velmora_full and the wrong solutions
// built on trails hold it: rows 1 … n and the extra row n + 1 on one side,
// columns and the extra column on the other; edge i is cell i, the pairing
// edges come after the cells. Each vertex's edges lie in one stretch of a
// slot array, looked at front to back, so each slot is passed over once.
// Room for 3m + 1 edges: m cells on pairwise different rows and columns,
// m = 100000, need 300000, the most a valid test can.
#pragma once

#include <cstdint>

#include "cell_input.h"

namespace velmora {

constexpr std::int32_t kMaxEdges = 3 * kMaxM + 1;
constexpr std::int32_t kMaxVertices = 2 * (kMaxN + 1);

struct TrailGraph {
    std::int32_t n = 0, edges = 0;
    std::int32_t edgeA[kMaxEdges + 1], edgeB[kMaxEdges + 1];
    std::int8_t colour[kMaxEdges + 1];            // 0 unused, -1 "M", +1 "W"
    std::int32_t degree[kMaxVertices + 2];
    std::int32_t firstSlot[kMaxVertices + 2];     // v's slots: firstSlot[v] … firstSlot[v + 1] - 1
    std::int32_t nextSlot[kMaxVertices + 2];      // v's first slot not yet looked at
    std::int32_t slotEdge[2 * kMaxEdges + 1];

    std::int32_t extraRow() const { return n + 1; }
    std::int32_t column(std::int32_t c) const { return n + 1 + c; }
    std::int32_t extraColumn() const { return 2 * (n + 1); }
    std::int32_t vertices() const { return 2 * (n + 1); }

    void addEdge(std::int32_t a, std::int32_t b) {
        ++edges;
        edgeA[edges] = a;
        edgeB[edges] = b;
        ++degree[a];
        ++degree[b];
    }

    void addCells(const CellInput& in) {
        n = in.n;
        for (std::int32_t i = 1; i <= in.m; ++i) addEdge(in.row[i], column(in.column[i]));
    }

    // Odd rows to the extra column, odd columns to the extra row; both extras
    // then have m's parity, and one edge between them evens them out.
    void pairOddLines() {
        for (std::int32_t r = 1; r <= n; ++r)
            if (degree[r] % 2) addEdge(r, extraColumn());
        for (std::int32_t c = 1; c <= n; ++c)
            if (degree[column(c)] % 2) addEdge(extraRow(), column(c));
        if (degree[extraRow()] % 2) addEdge(extraRow(), extraColumn());
    }

    // Lays out the slots once every edge is added.
    void buildSlots() {
        firstSlot[1] = 1;
        for (std::int32_t v = 1; v <= vertices(); ++v) firstSlot[v + 1] = firstSlot[v] + degree[v];
        for (std::int32_t v = 1; v <= vertices(); ++v) nextSlot[v] = firstSlot[v];
        for (std::int32_t e = 1; e <= edges; ++e) {
            slotEdge[nextSlot[edgeA[e]]++] = e;
            slotEdge[nextSlot[edgeB[e]]++] = e;
        }
        for (std::int32_t v = 1; v <= vertices(); ++v) nextSlot[v] = firstSlot[v];
    }

    // The next unused edge at v, passed over for good; 0 when none is left.
    std::int32_t takeEdge(std::int32_t v) {
        std::int32_t& s = nextSlot[v];
        while (s < firstSlot[v + 1] && colour[slotEdge[s]] != 0) ++s;
        return s < firstSlot[v + 1] ? slotEdge[s++] : 0;
    }

    std::int32_t across(std::int32_t e, std::int32_t v) const { return edgeA[e] == v ? edgeB[e] : edgeA[e]; }

    // One trail from v, coloured c, -c, c, … until the vertex it reaches has
    // no unused edge left: back at v when every degree is even.
    void walk(std::int32_t v, std::int8_t c) {
        for (std::int32_t e; (e = takeEdge(v)) != 0; c = static_cast<std::int8_t>(-c)) {
            colour[e] = c;
            v = across(e, v);
        }
    }

    void writeLetters(std::int32_t m) const {
        for (std::int32_t i = 1; i <= m; ++i) support::writeLetter(colour[i] < 0 ? 'M' : 'W');
        support::endLine();
    }
};

}  // namespace velmora
