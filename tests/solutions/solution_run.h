// Tests of the solution programs: test inputs, runs in a fresh folder, and
// the checks of an answer line.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "process.h"

namespace solutions {

struct Grid {
    int n = 0;
    std::vector<std::pair<int, int>> cells;

    // The test in the validator's exact layout.
    std::string text() const {
        std::string s = std::to_string(n) + " " + std::to_string(cells.size()) + "\r\n";
        for (auto [x, y] : cells) s += std::to_string(x) + " " + std::to_string(y) + "\r\n";
        return s;
    }
};

// m distinct cells of an n x n grid, drawn at random.
inline Grid randomTest(int n, int m, std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    std::uniform_int_distribution<int> coord(1, n);
    std::set<std::pair<int, int>> seen;
    Grid t{n, {}};
    while (static_cast<int>(t.cells.size()) < m) {
        std::pair<int, int> c{coord(gen), coord(gen)};
        if (seen.insert(c).second) t.cells.push_back(c);
    }
    return t;
}

// A staircase (1,1), (1,2), (2,2), (2,3), ...: with its extra edges one closed
// trail through every edge, walked from row 1 as one recursion of its length.
inline Grid longTrail(int m) {
    Grid t{m / 2 + 2, {}};
    for (int j = 0; j < m; ++j) t.cells.push_back({j / 2 + 1, (j + 1) / 2 + 1});
    return t;
}

// Cells on pairwise different rows and columns.
inline Grid diagonal(int m) {
    Grid t{m, {}};
    for (int i = 1; i <= m; ++i) t.cells.push_back({i, i});
    return t;
}

// Tests within every variant's capacities, none with a trail near the 1 MiB
// stacks' limit (at most 3m edges), m even and odd.
inline std::vector<Grid> agreementTests() {
    return {randomTest(1000, 5000, 8), randomTest(50000, 20000, 9), randomTest(99999, 20000, 10),
            longTrail(20000),          randomTest(1000, 4999, 11),  randomTest(20, 201, 12),
            diagonal(15001)};
}

inline harness::Result solve(const std::string& program, const std::string& input) {
    harness::Invocation invocation;
    invocation.program = program;
    invocation.files["velmora.in"] = input;
    invocation.closeInput = true;
    return harness::run(invocation);
}

// Whether the letters are m of "M"/"W" with every row and column balanced.
inline ::testing::AssertionResult balanced(const Grid& t, const std::string& letters) {
    if (letters.size() != t.cells.size())
        return ::testing::AssertionFailure() << "length " << letters.size() << ", want " << t.cells.size();
    std::map<int, int> rows, columns;
    for (size_t i = 0; i < letters.size(); ++i) {
        int d = letters[i] == 'M' ? 1 : letters[i] == 'W' ? -1 : 99;
        if (d == 99) return ::testing::AssertionFailure() << "letter " << letters[i] << " at " << i;
        rows[t.cells[i].first] += d;
        columns[t.cells[i].second] += d;
    }
    for (auto& [r, d] : rows)
        if (d > 1 || d < -1) return ::testing::AssertionFailure() << "row " << r << " off by " << d;
    for (auto& [c, d] : columns)
        if (d > 1 || d < -1) return ::testing::AssertionFailure() << "column " << c << " off by " << d;
    return ::testing::AssertionSuccess();
}

// The report line for an error number, its 8 address digits upper-case hex.
inline ::testing::AssertionResult isReport(const std::string& out, int code) {
    char head[32];
    std::snprintf(head, sizeof head, "Runtime error %3d at ", code);
    bool ok = out.size() == 31 && out.compare(0, 21, head) == 0 && out.compare(29, 2, "\r\n") == 0;
    for (size_t i = 21; ok && i < 29; ++i) ok = (out[i] >= '0' && out[i] <= '9') || (out[i] >= 'A' && out[i] <= 'F');
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "report \"" << harness::visible(out) << "\", want error " << code;
}

// A successful run: exactly the letters and CR LF, nothing on standard output.
inline std::string answerOf(const harness::Result& r) {
    EXPECT_EQ(r.exitCode, 0) << harness::visible(r.out);
    EXPECT_EQ(r.out, "");
    const std::string& f = r.file("velmora.out");
    EXPECT_TRUE(f.size() >= 2 && f.compare(f.size() - 2, 2, "\r\n") == 0) << harness::visible(f);
    return f.size() >= 2 ? f.substr(0, f.size() - 2) : f;
}

}  // namespace solutions
