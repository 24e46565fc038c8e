// A contestant's mistake: the rows are fixed first (each row alternates in
// input order), then each column is patched greedily: while it has two
// letters more of one kind, a cell of that letter whose row can spare it is
// flipped. Where no such cell is left the column stays unbalanced.
#include "cell_input.h"

namespace {

using velmora::kMaxM;
using velmora::kMaxN;
velmora::CellInput in;
std::int32_t byColumn[kMaxM + 1];
std::int32_t start[kMaxN + 2];
std::int32_t rowBalance[kMaxN + 1], columnBalance[kMaxN + 1];  // M minus W
std::int32_t sign[kMaxM + 1];                                   // +1 "M", -1 "W"

void run() {
    in.read();
    for (std::int32_t i = 1; i <= in.m; ++i) {
        sign[i] = rowBalance[in.row[i]] > 0 ? -1 : 1;
        rowBalance[in.row[i]] += sign[i];
        columnBalance[in.column[i]] += sign[i];
        ++start[in.column[i] + 1];
    }
    start[1] = 1;
    for (std::int32_t c = 2; c <= in.n + 1; ++c) start[c] += start[c - 1];
    for (std::int32_t i = 1; i <= in.m; ++i) byColumn[start[in.column[i]]++] = i;

    for (std::int32_t k = 1; k <= in.m; ++k) {
        std::int32_t i = byColumn[k], c = in.column[i], r = in.row[i];
        std::int32_t surplus = columnBalance[c] > 1 ? 1 : columnBalance[c] < -1 ? -1 : 0;
        if (surplus != 0 && sign[i] == surplus && rowBalance[r] == surplus) {
            sign[i] = -sign[i];
            rowBalance[r] -= 2 * surplus;
            columnBalance[c] -= 2 * surplus;
        }
    }
    for (std::int32_t i = 1; i <= in.m; ++i) support::writeLetter(sign[i] > 0 ? 'M' : 'W');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
