// A contestant's mistake: the trail walk on the cells alone, without the
// extra row and column. Each walk alternates its letters, but where lines
// have odd degree a walk ends away from its start, and a line where several
// walks end with the same letter comes out unbalanced.
#include "trail_graph.h"

namespace {

velmora::CellInput in;
velmora::TrailGraph graph;

void run() {
    in.read();
    graph.addCells(in);
    graph.buildSlots();
    for (std::int32_t v = 1; v <= graph.vertices(); ++v)
        while (graph.nextSlot[v] < graph.firstSlot[v + 1]) graph.walk(v, -1);
    graph.writeLetters(in.m);
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
