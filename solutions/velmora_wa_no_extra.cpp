// A contestant's mistake: the trail walk on the cells alone, without the
// extra row and column. Each walk alternates its letters, but where lines
// have odd degree a walk ends away from its start, and a line where several
// walks end with the same letter comes out unbalanced.
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int32_t kMaxN = 100000;
constexpr std::int32_t kMaxM = 100000;
std::int32_t cellRow[kMaxM + 1], cellColumn[kMaxM + 1];
std::int8_t colour[kMaxM + 1];
std::int32_t firstSlot[2 * kMaxN + 2], nextSlot[2 * kMaxN + 2];
std::int32_t slotCell[2 * kMaxM + 1];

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
        ++firstSlot[cellRow[i] + 1];
        ++firstSlot[n + cellColumn[i] + 1];
    }
    const std::int32_t vertices = 2 * n;
    firstSlot[1] = 1;
    for (std::int32_t v = 2; v <= vertices + 1; ++v) firstSlot[v] += firstSlot[v - 1];
    for (std::int32_t v = 1; v <= vertices + 1; ++v) nextSlot[v] = firstSlot[v];
    for (std::int32_t i = 1; i <= m; ++i) {
        slotCell[nextSlot[cellRow[i]]++] = i;
        slotCell[nextSlot[n + cellColumn[i]]++] = i;
    }
    for (std::int32_t v = 1; v <= vertices; ++v) nextSlot[v] = firstSlot[v];

    for (std::int32_t start = 1; start <= vertices; ++start) {
        for (;;) {
            std::int32_t v = start;
            std::int8_t c = -1;
            bool any = false;
            for (;;) {
                std::int32_t& s = nextSlot[v];
                while (s < firstSlot[v + 1] && colour[slotCell[s]] != 0) ++s;
                if (s == firstSlot[v + 1]) break;
                std::int32_t i = slotCell[s++];
                colour[i] = c;
                any = true;
                v = v == cellRow[i] ? n + cellColumn[i] : cellRow[i];
                c = static_cast<std::int8_t>(-c);
            }
            if (!any) break;
        }
    }
    for (std::int32_t i = 1; i <= m; ++i) support::writeLetter(colour[i] < 0 ? 'M' : 'W');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
