// Backtracking over the cells in input order, "M" before "W", keeping every
// row and column within ceil(count / 2) of each letter; writes the first
// complete assignment and ends from inside the search. No checks.
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int64_t kPoints = 100000;
constexpr std::int64_t kLines = 100000;

// One static block, one-based tables in this order: x, y, choice, the row
// counts (then limits), the column counts (then limits), the letter counts of
// rows and of columns (letter 0 or 1, then the line).
enum : std::int64_t {
    xAt = 0,
    yAt = xAt + kPoints,
    choiceAt = yAt + kPoints,
    rowLimitAt = choiceAt + kPoints,
    columnLimitAt = rowLimitAt + kLines,
    rowLettersAt = columnLimitAt + kLines,
    columnLettersAt = rowLettersAt + 2 * kLines,
    tablesEnd = columnLettersAt + 2 * kLines,
};
std::int32_t store[tablesEnd];

std::int32_t& x(std::int64_t i) { return store[xAt + i - 1]; }
std::int32_t& y(std::int64_t i) { return store[yAt + i - 1]; }
std::int32_t& choice(std::int64_t i) { return store[choiceAt + i - 1]; }
std::int32_t& rowLimit(std::int64_t i) { return store[rowLimitAt + i - 1]; }
std::int32_t& columnLimit(std::int64_t i) { return store[columnLimitAt + i - 1]; }
std::int32_t& rowLetters(std::int64_t c, std::int64_t i) { return store[rowLettersAt + c * kLines + i - 1]; }
std::int32_t& columnLetters(std::int64_t c, std::int64_t i) { return store[columnLettersAt + c * kLines + i - 1]; }

std::int32_t n = 0, m = 0;

[[gnu::noinline]] void search(std::int32_t k) {
    if (k > m) {
        for (std::int64_t i = 1; i <= m; ++i) {
            support::writeLetter(choice(i) == 0 ? 'M' : 'W');
        }
        support::endLine();
        support::normalEnd();
    }
    for (std::int32_t c = 0; c <= 1; ++c) {
        if (rowLetters(c, x(k)) + 1 <= rowLimit(x(k)) && columnLetters(c, y(k)) + 1 <= columnLimit(y(k))) {
            ++rowLetters(c, x(k));
            ++columnLetters(c, y(k));
            choice(k) = c;
            search(k + 1);
            --rowLetters(c, x(k));
            --columnLetters(c, y(k));
        }
    }
}

void run() {
    support::openFiles();
    for (std::int64_t i = rowLimitAt; i < tablesEnd; ++i) store[i] = 0;
    n = support::readInt();
    m = support::readInt();
    support::ioCheck();
    for (std::int64_t i = 1; i <= m; ++i) {
        x(i) = support::readInt();
        y(i) = support::readInt();
        support::ioCheck();
        ++rowLimit(x(i));
        ++columnLimit(y(i));
    }
    for (std::int64_t i = 1; i <= n; ++i) {
        rowLimit(i) = rowLimit(i) / 2 + rowLimit(i) % 2;
        columnLimit(i) = columnLimit(i) / 2 + columnLimit(i) % 2;
    }
    search(1);
    support::writeText("Impossible");
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1000000000, run); }
