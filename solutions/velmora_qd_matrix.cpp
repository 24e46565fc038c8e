// Cell matrices in place of edge lists: a mark and a colour per cell of the
// grid with its extra row and column (no corner edge), and a recursive walk
// that takes every unused edge of a line, going on after each nested call.
// For n, m up to 5000; no checks.
#include <cstdint>

#include "support/runtime.h"

namespace {

constexpr std::int64_t kPoints = 5000;
constexpr std::int64_t kSide = 5001;  // lines per side, the extra one included

// The 32-bit tables in one block (x, y, rowDegree, columnDegree), the two byte
// matrices in another (cellMark, cellColour), each stored row by row.
enum : std::int64_t {
    xAt = 0,
    yAt = xAt + kPoints,
    rowDegreeAt = yAt + kPoints,
    columnDegreeAt = rowDegreeAt + kSide,
    numbersEnd = columnDegreeAt + kSide,
    cellMarkAt = 0,
    cellColourAt = cellMarkAt + kSide * kSide,
    bytesEnd = cellColourAt + kSide * kSide,
};
std::int32_t numbers[numbersEnd];
std::int8_t bytes[bytesEnd];

std::int32_t& x(std::int64_t i) { return numbers[xAt + i - 1]; }
std::int32_t& y(std::int64_t i) { return numbers[yAt + i - 1]; }
std::int32_t& rowDegree(std::int64_t i) { return numbers[rowDegreeAt + i - 1]; }
std::int32_t& columnDegree(std::int64_t i) { return numbers[columnDegreeAt + i - 1]; }
std::int8_t& cellMark(std::int64_t r, std::int64_t c) { return bytes[cellMarkAt + (r - 1) * kSide + c - 1]; }
std::int8_t& cellColour(std::int64_t r, std::int64_t c) { return bytes[cellColourAt + (r - 1) * kSide + c - 1]; }

std::int32_t n = 0, m = 0, lines = 0;

void mark(std::int32_t r, std::int32_t c) {
    cellMark(r, c) = 1;
    ++rowDegree(r);
    ++columnDegree(c);
}

// The cell of line v (side 1 a row, side 2 a column) and line i of the other side.
[[gnu::noinline]] void walkMatrix(std::int32_t side, std::int32_t v, std::int32_t c) {
    for (std::int32_t i = 1; i <= lines; ++i) {
        std::int32_t r = side == 1 ? v : i;
        std::int32_t k = side == 1 ? i : v;
        if (cellMark(r, k) == 1 && cellColour(r, k) == 0) {
            cellColour(r, k) = static_cast<std::int8_t>(c);
            walkMatrix(3 - side, i, -c);
        }
    }
}

void run() {
    support::openFiles();
    n = support::readInt();
    m = support::readInt();
    support::ioCheck();
    for (std::int64_t i = cellMarkAt; i < cellColourAt; ++i) bytes[i] = 0;
    for (std::int64_t i = rowDegreeAt; i < numbersEnd; ++i) numbers[i] = 0;
    for (std::int64_t i = 1; i <= m; ++i) {
        x(i) = support::readInt();
        y(i) = support::readInt();
        support::ioCheck();
        mark(x(i), y(i));
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        if (rowDegree(i) % 2 != 0) mark(i, n + 1);
        if (columnDegree(i) % 2 != 0) mark(n + 1, i);
    }
    lines = n + 1;
    for (std::int64_t i = cellColourAt; i < bytesEnd; ++i) bytes[i] = 0;
    for (std::int32_t side = 1; side <= 2; ++side)
        for (std::int32_t v = 1; v <= lines; ++v)
            if ((side == 1 ? rowDegree(v) : columnDegree(v)) > 0) walkMatrix(side, v, -1);
    static const char letterTable[] = {'M', '?', 'W'};
    for (std::int64_t i = 1; i <= m; ++i) {
        support::writeLetter(letterTable[cellColour(x(i), y(i)) + 1]);
    }
    support::endLine();
}

}  // namespace

int main() { support::runProgram(1048576, run); }
