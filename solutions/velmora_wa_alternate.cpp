// A contestant's mistake: the letters alternate in input order, M W M W …,
// whatever the rows and columns. Balanced only by luck.
#include <cstdint>

#include "support/runtime.h"

namespace {

void run() {
    support::openFiles();
    std::int32_t n = support::readInt();
    std::int32_t m = support::readInt();
    support::ioCheck();
    (void)n;
    for (std::int32_t i = 1; i <= m; ++i) {
        support::readInt();
        support::readInt();
        support::ioCheck();
    }
    for (std::int32_t i = 1; i <= m; ++i) support::writeLetter(i % 2 ? 'M' : 'W');
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1 << 20, run); }
