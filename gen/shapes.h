// The sets of cells the generator can build. Every draw comes from rnd, and no
// result depends on the order in which a hash set keeps its entries, so a test
// is the same bytes on every platform.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_set>
#include <utility>
#include <vector>

#include "quorix.h"

namespace gen {

struct Cell {
    int x, y;  // row, column
    bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
};

using Cells = std::vector<Cell>;
using Lines = std::vector<int>;

// The lines first, first + 1, ..., first + count - 1.
inline Lines consecutive(int first, int count) {
    Lines lines(static_cast<std::size_t>(count));
    std::iota(lines.begin(), lines.end(), first);
    return lines;
}

// count distinct lines out of 1 ... n, in random order.
inline Lines someLines(int n, int count) {
    Lines all = consecutive(1, n);
    for (int i = 0; i < count; ++i)
        std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(i + rnd.next(n - i))]);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

// m distinct cells drawn uniformly from rows × columns, row by row.
inline Cells sample(const Lines& rows, const Lines& columns, int m) {
    const std::int64_t w = static_cast<std::int64_t>(columns.size());
    const std::int64_t count = static_cast<std::int64_t>(rows.size()) * w;
    ensuref(m <= count, "%d cells do not fit into %lld", m, static_cast<long long>(count));
    std::vector<std::int64_t> chosen;
    if (count <= 2000000) {
        // Dense enough to list every cell: the first m of a partial shuffle.
        std::vector<std::int64_t> all(static_cast<std::size_t>(count));
        std::iota(all.begin(), all.end(), std::int64_t{0});
        for (int i = 0; i < m; ++i)
            std::swap(all[static_cast<std::size_t>(i)],
                      all[static_cast<std::size_t>(i + rnd.next(static_cast<int>(count - i)))]);
        chosen.assign(all.begin(), all.begin() + m);
    } else {
        // At least 20 cells per wanted one: drawing until m are distinct is quick.
        std::unordered_set<std::int64_t> seen;
        while (static_cast<int>(chosen.size()) < m) {
            // Two statements: the order of the draws must not be the compiler's choice.
            std::int64_t cell = rnd.next(static_cast<int>(rows.size())) * w;
            cell += rnd.next(static_cast<int>(w));
            if (seen.insert(cell).second) chosen.push_back(cell);
        }
    }
    Cells cells;
    cells.reserve(chosen.size());
    for (std::int64_t c : chosen)
        cells.push_back({rows[static_cast<std::size_t>(c / w)], columns[static_cast<std::size_t>(c % w)]});
    std::sort(cells.begin(), cells.end());
    return cells;
}

// m cells on d wrapped diagonals of a k × k pattern over k random rows and k
// random columns, k = ceil(m / d): row i holds the columns i, i + 1, ...,
// i + d - 1 (mod k). For d = 1 that is a permutation; for odd d every full
// row and column has an odd number of cells.
inline Cells bands(int n, int m, int d) {
    int k = (m + d - 1) / d;
    ensuref(d <= k, "%d diagonals need at least %d cells", d, d * d);
    ensuref(k <= n, "%d diagonals of %d cells need %d rows, more than n = %d", d, m, k, n);
    Lines rows = someLines(n, k), columns = someLines(n, k);
    Cells cells;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < d && static_cast<int>(cells.size()) < m; ++j)
            cells.push_back({rows[static_cast<std::size_t>(i)], columns[static_cast<std::size_t>((i + j) % k)]});
    return cells;
}

// The staircase (1,1), (1,2), (2,2), (2,3), ...: each cell shares its row with
// one neighbour and its column with the other, so all m cells lie on one trail.
inline Cells staircase(int n, int m) {
    ensuref(m / 2 + 1 <= n, "a staircase of %d cells needs n >= %d", m, m / 2 + 1);
    Cells cells;
    for (int i = 0; i < m; ++i) cells.push_back({i / 2 + 1, (i + 1) / 2 + 1});
    return cells;
}

}  // namespace gen
