// A contestant's mistake: the rows are fixed first (each row alternates in
// input order), then each column is patched greedily: while it has two
// letters more of one kind, a cell of that letter whose row can spare it is
// flipped. Where no such cell is left the column stays unbalanced.
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int32_t kMaxN = 100000;
constexpr std::int32_t kMaxM = 100000;
std::int32_t cellRow[kMaxM + 1], cellColumn[kMaxM + 1];
std::int32_t byColumn[kMaxM + 1];
std::int32_t start[kMaxN + 2];
std::int32_t rowBalance[kMaxN + 1], columnBalance[kMaxN + 1];  // M minus W
std::int32_t sign[kMaxM + 1];                                   // +1 "M", -1 "W"

void run() {
    support::openFiles();
    std::int32_t n = support::readInt();
    std::int32_t m = support::readInt();
    support::ioCheck();
    if (n < 1 || n > kMaxN || m < 1 || m > kMaxM) support::rangeError();
    for (std::int32_t i = 1; i <= m; ++i) {
        cellRow[i] = support::readInt();
        cellColumn[i] = support::readInt();
        support::ioCheck();
        if (cellRow[i] < 1 || cellRow[i] > n || cellColumn[i] < 1 || cellColumn[i] > n) support::rangeError();
        sign[i] = rowBalance[cellRow[i]] > 0 ? -1 : 1;
        rowBalance[cellRow[i]] += sign[i];
        columnBalance[cellColumn[i]] += sign[i];
        ++start[cellColumn[i] + 1];
    }
    start[1] = 1;
    for (std::int32_t c = 2; c <= n + 1; ++c) start[c] += start[c - 1];
    for (std::int32_t i = 1; i <= m; ++i) byColumn[start[cellColumn[i]]++] = i;

    for (std::int32_t k = 1; k <= m; ++k) {
        std::int32_t i = byColumn[k], c = cellColumn[i], r = cellRow[i];
        std::int32_t surplus = columnBalance[c] > 1 ? 1 : columnBalance[c] < -1 ? -1 : 0;
        if (surplus != 0 && sign[i] == surplus && rowBalance[r] == surplus) {
            sign[i] = -sign[i];
            rowBalance[r] -= 2 * surplus;
            columnBalance[c] -= 2 * surplus;
        }
    }
    for (std::int32_t i = 1; i <= m; ++i) support::writeLetter(sign[i] > 0 ? 'M' : 'W');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
