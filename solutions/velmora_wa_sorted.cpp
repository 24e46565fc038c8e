// A contestant's mistake: the cells sorted by row, then by column, and the
// letters alternated along that order. Every row comes out balanced; a
// column only when the rows before it happen to leave it so.
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int32_t kMaxN = 100000;
constexpr std::int32_t kMaxM = 100000;
std::int32_t cellRow[kMaxM + 1], cellColumn[kMaxM + 1];
std::int32_t byColumn[kMaxM + 1], byRow[kMaxM + 1];
std::int32_t start[kMaxN + 2];
char letter[kMaxM + 1];

// Orders `from` stably by key into `to` (counting sort over 1 … n).
void sortBy(const std::int32_t* key, const std::int32_t* from, std::int32_t* to, std::int32_t n, std::int32_t m) {
    for (std::int32_t v = 0; v <= n + 1; ++v) start[v] = 0;
    for (std::int32_t i = 1; i <= m; ++i) ++start[key[from[i]] + 1];
    start[1] = 1;
    for (std::int32_t v = 2; v <= n + 1; ++v) start[v] += start[v - 1];
    for (std::int32_t i = 1; i <= m; ++i) to[start[key[from[i]]]++] = from[i];
}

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
        byRow[i] = i;
    }
    sortBy(cellColumn, byRow, byColumn, n, m);
    sortBy(cellRow, byColumn, byRow, n, m);
    for (std::int32_t k = 1; k <= m; ++k) letter[byRow[k]] = k % 2 ? 'M' : 'W';
    for (std::int32_t i = 1; i <= m; ++i) support::writeLetter(letter[i]);
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
