// The balanced two-colouring by closed trails, shared by the five programs
// that use it. Rows and columns are the two sides of a bipartite multigraph
// with one extra vertex per side; odd lines are joined to the other side's
// extra vertex (and the extras to each other) so that every degree is even,
// then closed trails are walked with alternating colours -1 and +1.
//
// A Shape gives what the five programs differ in: table capacities, whether
// index and overflow checks are made, whether the corner edge is added, the
// stack (its size, or the levels of `walk` it holds) and the assertion's
// source name and line.
#pragma once

#include <cstdint>

#include "support/runtime.h"

namespace velmora {

// The reference's shape; the variants derive from it and change one thing.
struct ReferenceShape {
    static constexpr std::int64_t pointCapacity = 100000;
    static constexpr std::int64_t lineCapacity = 100001;  // lines per side
    static constexpr std::int64_t slotCapacity = 400002;
    static constexpr std::int64_t degreeCapacity = 400002;
    static constexpr std::int64_t headCapacity = 200002;
    static constexpr bool checks = true;
    static constexpr bool cornerEdge = true;
    static constexpr std::size_t stackBytes = 1000000000;
    // Above 0: the stack instead holds exactly this many levels of `walk`.
    static constexpr std::int64_t stackLevels = 0;
    static constexpr const char* sourceName = "velmora_qd";
    static constexpr int assertLine = 72;
};

template <class Shape>
class Colouring {
    using C = support::Checks<Shape::checks>;

    // All tables lie one after another in one static block, one-based, in this
    // order; so where a build without checks steps past a table's end, it
    // lands in the next table, the same way on every run.
    enum : std::int64_t {
        xAt = 0,
        yAt = xAt + Shape::pointCapacity,
        pointEdgeAt = yAt + Shape::pointCapacity,
        vertexOfAt = pointEdgeAt + Shape::pointCapacity,
        edgeFromAt = vertexOfAt + 2 * Shape::lineCapacity,
        edgeToAt = edgeFromAt + Shape::slotCapacity,
        twinAt = edgeToAt + Shape::slotCapacity,
        nextEdgeAt = twinAt + Shape::slotCapacity,
        colourAt = nextEdgeAt + Shape::slotCapacity,
        degreeAt = colourAt + Shape::slotCapacity,
        headAt = degreeAt + Shape::degreeCapacity,
        tablesEnd = headAt + Shape::headCapacity,
    };
    static inline std::int32_t store[tablesEnd];

    template <std::int64_t At, std::int64_t Capacity>
    [[gnu::always_inline]] static std::int32_t& table(std::int64_t i) {
        C::template index<Capacity>(i);
        return store[At + i - 1];
    }
    static std::int32_t& x(std::int64_t i) { return table<xAt, Shape::pointCapacity>(i); }
    static std::int32_t& y(std::int64_t i) { return table<yAt, Shape::pointCapacity>(i); }
    static std::int32_t& pointEdge(std::int64_t i) { return table<pointEdgeAt, Shape::pointCapacity>(i); }
    static std::int32_t& edgeFrom(std::int64_t i) { return table<edgeFromAt, Shape::slotCapacity>(i); }
    static std::int32_t& edgeTo(std::int64_t i) { return table<edgeToAt, Shape::slotCapacity>(i); }
    static std::int32_t& twin(std::int64_t i) { return table<twinAt, Shape::slotCapacity>(i); }
    static std::int32_t& nextEdge(std::int64_t i) { return table<nextEdgeAt, Shape::slotCapacity>(i); }
    static std::int32_t& colour(std::int64_t i) { return table<colourAt, Shape::slotCapacity>(i); }
    static std::int32_t& degree(std::int64_t i) { return table<degreeAt, Shape::degreeCapacity>(i); }
    static std::int32_t& head(std::int64_t i) { return table<headAt, Shape::headCapacity>(i); }
    static std::int32_t& vertexOf(std::int64_t side, std::int64_t i) {
        C::template index<2>(side);
        C::template index<Shape::lineCapacity>(i);
        return store[vertexOfAt + (side - 1) * Shape::lineCapacity + i - 1];
    }
    // Sixteen entries at a time with a compiler barrier between, so that the
    // zeroing stays plain vector stores: a call of memset would clear these
    // tables with a string instruction that callgrind counts once a byte.
    template <std::int64_t At, std::int64_t Capacity>
    static void zero() {
        constexpr std::int64_t blocks = Capacity / 16;
        for (std::int64_t b = 0; b < blocks; ++b) {
            for (std::int64_t k = 1; k <= 16; ++k) table<At, Capacity>(16 * b + k) = 0;
            asm volatile("" ::: "memory");
        }
        for (std::int64_t i = 16 * blocks + 1; i <= Capacity; ++i) table<At, Capacity>(i) = 0;
    }

    static inline std::int32_t n = 0, m = 0, lines = 0, slots = 0;

    static std::int32_t addEdge(std::int32_t sideA, std::int32_t indexA, std::int32_t sideB,
                                std::int32_t indexB) {
        std::int32_t u = vertexOf(sideA, indexA);
        std::int32_t v = vertexOf(sideB, indexB);
        slots = C::add(slots, 1);
        std::int32_t k = slots;
        edgeFrom(k) = u;
        edgeTo(k) = v;
        twin(k) = C::add(k, 1);
        slots = C::add(slots, 1);
        edgeFrom(C::add(k, 1)) = v;
        edgeTo(C::add(k, 1)) = u;
        twin(C::add(k, 1)) = k;
        // Each slot goes to the front of its vertex's list as it is made, so
        // the lists are those that threading the slots in increasing order
        // gives: the latest made first. (`head` is the smaller table: once u
        // and v have passed its check, they pass that of `degree`.)
        nextEdge(k) = head(u);
        head(u) = k;
        nextEdge(C::add(k, 1)) = head(v);
        head(v) = C::add(k, 1);
        degree(u) = C::add(degree(u), 1);
        degree(v) = C::add(degree(v), 1);
        return k;
    }

    // One level per edge of the trail: the nested call is the last action, and
    // the barrier after it keeps the compiler from turning it into a jump, so
    // the recursion stays as deep as the trail is long.
    [[gnu::noinline]] static void walk(std::int32_t v, std::int32_t c) {
        while (head(v) > 0 && colour(head(v)) != 0) head(v) = nextEdge(head(v));
        std::int32_t e = head(v);
        if (e == 0) return;
        head(v) = nextEdge(e);
        colour(e) = c;
        colour(twin(e)) = c;
        walk(edgeTo(e), C::neg(c));
        asm volatile("" ::: "memory");
    }

    static char letter(std::int32_t c) {
        static const char letterTable[] = {'M', '?', 'W'};
        C::template between<-1, 1>(c);
        return letterTable[c + 1];
    }

public:
    // The whole run: files, reading woven into the building of the graph,
    // pairing, walks, letters.
    static void run() {
        support::openFiles();
        n = support::readInt();
        m = support::readInt();
        support::ioCheck();

        lines = C::add(n, 1);
        for (std::int32_t s = 1; s <= 2; ++s)
            for (std::int64_t i = 1; i <= lines; ++i)
                vertexOf(s, i) = C::add(C::mul(C::sub(s, 1), lines), static_cast<std::int32_t>(i));
        slots = 0;
        zero<degreeAt, Shape::degreeCapacity>();
        zero<headAt, Shape::headCapacity>();

        for (std::int64_t i = 1; i <= m; ++i) {
            std::int32_t xi = support::readInt();
            x(i) = xi;
            y(i) = support::readInt();
            support::ioCheck();
            pointEdge(i) = addEdge(1, x(i), 2, y(i));
        }

        for (std::int32_t s = 1; s <= 2; ++s)
            for (std::int32_t i = 1; i <= n; ++i)
                if (degree(vertexOf(s, i)) & 1) addEdge(s, i, C::sub(3, s), lines);
        const std::int32_t vertices = C::mul(2, lines);
        if ((degree(lines) & 1) != (degree(vertices) & 1))
            support::assertionFailed("Assertion failure", Shape::sourceName, Shape::assertLine);
        if (Shape::cornerEdge && (degree(lines) & 1)) addEdge(1, lines, 2, lines);

        zero<colourAt, Shape::slotCapacity>();
        for (std::int32_t v = 1; v <= vertices; ++v)
            if (head(v) != 0) walk(v, -1);

        for (std::int64_t i = 1, points = m; i <= points; ++i) support::writeLetter(letter(colour(pointEdge(i))));
        support::endLine();
    }

    [[noreturn]] static void main() {
        if constexpr (Shape::stackLevels > 0)
            support::runProgram(support::stackForLevels(Shape::stackLevels), &run);
        else
            support::runProgram(Shape::stackBytes, &run);
    }
};

}  // namespace velmora
