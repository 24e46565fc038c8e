// A contestant's mistake: the cells sorted by row, then by column, and the
// letters alternated along that order. Every row comes out balanced; a
// column only when the rows before it happen to leave it so.
#include "cell_input.h"

namespace {

using velmora::kMaxM;
using velmora::kMaxN;
velmora::CellInput in;
std::int32_t byColumn[kMaxM + 1], byRow[kMaxM + 1];
std::int32_t start[kMaxN + 2];
char letter[kMaxM + 1];

// Orders `from` stably by key into `to` (counting sort over 1 … n).
void sortBy(const std::int32_t* key, const std::int32_t* from, std::int32_t* to) {
    for (std::int32_t v = 0; v <= in.n + 1; ++v) start[v] = 0;
    for (std::int32_t i = 1; i <= in.m; ++i) ++start[key[from[i]] + 1];
    start[1] = 1;
    for (std::int32_t v = 2; v <= in.n + 1; ++v) start[v] += start[v - 1];
    for (std::int32_t i = 1; i <= in.m; ++i) to[start[key[from[i]]]++] = from[i];
}

void run() {
    in.read();
    for (std::int32_t i = 1; i <= in.m; ++i) byRow[i] = i;
    sortBy(in.column, byRow, byColumn);
    sortBy(in.row, byColumn, byRow);
    for (std::int32_t k = 1; k <= in.m; ++k) letter[byRow[k]] = k % 2 ? 'M' : 'W';
    for (std::int32_t i = 1; i <= in.m; ++i) support::writeLetter(letter[i]);
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
