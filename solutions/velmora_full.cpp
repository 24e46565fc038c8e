// A second correct solution, written apart from colouring.h: the graph of
// trail_graph.h with its pairing edges, and an iterative walk from every
// vertex, so it needs no deep stack. Its tables fit the worst valid input.
#include "trail_graph.h"

namespace {

velmora::CellInput in;
velmora::TrailGraph graph;

void run() {
    in.read();
    graph.addCells(in);
    graph.pairOddLines();
    graph.buildSlots();
    // Every degree is even, so each walk closes at its start and uses it up.
    for (std::int32_t v = 1; v <= graph.vertices(); ++v) graph.walk(v, -1);
    graph.writeLetters(in.m);
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
