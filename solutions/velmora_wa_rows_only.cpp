// A contestant's mistake: every row alternates its letters in input order,
// so the rows are balanced, and the columns are never looked at.
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int32_t kMaxN = 100000;
std::int32_t rowCells[kMaxN + 1];

void run() {
    support::openFiles();
    std::int32_t n = support::readInt();
    std::int32_t m = support::readInt();
    support::ioCheck();
    if (n < 1 || n > kMaxN) support::rangeError();
    for (std::int32_t i = 1; i <= m; ++i) {
        std::int32_t x = support::readInt();
        support::readInt();
        support::ioCheck();
        if (x < 1 || x > n) support::rangeError();
        support::writeLetter(rowCells[x]++ % 2 ? 'W' : 'M');
    }
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
