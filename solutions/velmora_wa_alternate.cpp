// A contestant's mistake: the letters alternate in input order, M W M W …,
// whatever the rows and columns. Balanced only by luck.
#include "cell_input.h"

namespace {

velmora::CellInput in;

void run() {
    in.read();
    for (std::int32_t i = 1; i <= in.m; ++i) support::writeLetter(i % 2 ? 'M' : 'W');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
