// A contestant's mistake: the right graph (extra row and column, the edge
// between them), walked by a recursive search that takes every unused edge
// of a vertex, one nested call per edge, on an ordinary 8 MiB stack. Each
// level keeps its vertex and its colour across the nested call, so a level
// takes more than the bare return address, and a deep enough recursion
// overflows the stack (run-time error 202).
#include "trail_graph.h"

namespace {

velmora::CellInput in;
velmora::TrailGraph graph;

// The edges taken from v get colour c, the searches they lead to -c.
[[gnu::noinline]] void search(std::int32_t v, std::int8_t c) {
    for (std::int32_t e; (e = graph.takeEdge(v)) != 0;) {
        graph.colour[e] = c;
        search(graph.across(e, v), static_cast<std::int8_t>(-c));
        asm volatile("" ::: "memory");
    }
}

void run() {
    in.read();
    graph.addCells(in);
    graph.pairOddLines();
    graph.buildSlots();
    for (std::int32_t v = 1; v <= graph.vertices(); ++v) search(v, -1);
    graph.writeLetters(in.m);
}

}  // namespace

int main() { support::runProgram(8 << 20, run); }
