// A contestant's mistake: every row alternates its letters in input order,
// so the rows are balanced, and the columns are never looked at.
#include "cell_input.h"

namespace {

velmora::CellInput in;
std::int32_t rowCells[velmora::kMaxN + 1];

void run() {
    in.read();
    for (std::int32_t i = 1; i <= in.m; ++i) support::writeLetter(rowCells[in.row[i]]++ % 2 ? 'W' : 'M');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
