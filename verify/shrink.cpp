/*
 * Turns a test into text and back, and cuts a failing test down for as long as a caller's
 * predicate says that it still fails. The predicate alone decides: the current test is replaced
 * only by a candidate that it accepted. Each accepted step removes a cell or lowers some
 * coordinate or n, so the passes come to an end.
 */
#include "shrink.h"

#include <algorithm>
#include <map>

#include "bounds.h"

namespace verify {

std::string SmallTest::text() const {
    std::string s = std::to_string(n) + " " + std::to_string(cells.size()) + "\r\n";
    for (const auto& c : cells) s += std::to_string(c.first) + " " + std::to_string(c.second) + "\r\n";
    return s;
}

bool readSmallTest(const std::string& bytes, SmallTest& test) {
    TestShape shape = shapeOf(bytes);
    if (!shape.read || shape.n < 1 || shape.n > 100000) return false;
    // shapeOf has checked that the numbers are there; read them again in order.
    test = SmallTest{};
    test.n = int(shape.n);
    size_t pos = 0;
    std::vector<long long> numbers;
    // Bytes other than digits only separate numbers, and reading stops after n, m and the m pairs.
    // With m = 3 that makes 8 numbers, and the second cell is numbers[4] and numbers[5].
    while (pos < bytes.size() && numbers.size() < size_t(2 + 2 * shape.m)) {
        if (bytes[pos] >= '0' && bytes[pos] <= '9') {
            long long v = 0;
            while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9') v = v * 10 + (bytes[pos++] - '0');
            numbers.push_back(v);
        } else {
            ++pos;
        }
    }
    if (numbers.size() != size_t(2 + 2 * shape.m)) return false;
    for (long long i = 0; i < shape.m; ++i) test.cells.push_back({int(numbers[2 + 2 * i]), int(numbers[3 + 2 * i])});
    return true;
}

namespace {

// The test with the row (or column) numbers renumbered 1, 2, … in their order.
SmallTest closeGaps(const SmallTest& t, bool rows) {
    // The map holds each used number once in rising order, so rows 3, 7, 7, 9 become 1, 2, 2, 3.
    std::map<int, int> renumber;
    for (const auto& c : t.cells) renumber[rows ? c.first : c.second] = 0;
    int next = 0;
    for (auto& r : renumber) r.second = ++next;
    SmallTest out = t;
    for (auto& c : out.cells) (rows ? c.first : c.second) = renumber[rows ? c.first : c.second];
    return out;
}

int largestCoordinate(const SmallTest& t) {
    int most = 1;
    for (const auto& c : t.cells) most = std::max({most, c.first, c.second});
    return most;
}

}  // namespace

Shrunk shrinkTest(const SmallTest& failing, const StillFails& stillFails) {
    Shrunk s;
    s.test = failing;
    auto attempt = [&](const SmallTest& candidate) {
        ++s.runs;
        if (!stillFails(candidate)) return false;
        s.test = candidate;
        return true;
    };
    for (bool changed = true; changed;) {
        changed = false;
        // After a removal the next cell has slid to index i, so i moves on only when the cell has
        // to stay. The last cell left is never removed.
        for (size_t i = 0; i < s.test.cells.size() && s.test.cells.size() > 1;) {
            SmallTest candidate = s.test;
            candidate.cells.erase(candidate.cells.begin() + long(i));
            if (attempt(candidate)) changed = true;
            else ++i;
        }
        for (bool rows : {true, false}) {
            SmallTest candidate = closeGaps(s.test, rows);
            // An unchanged candidate is skipped: it would fail again and keep the loop going for
            // ever.
            if (candidate.cells != s.test.cells && attempt(candidate)) changed = true;
        }
        // n down to the largest coordinate at once, else one at a time.
        SmallTest lower = s.test;
        lower.n = largestCoordinate(s.test);
        if (lower.n < s.test.n && attempt(lower)) changed = true;
        for (lower = s.test; lower.n > largestCoordinate(s.test); lower = s.test) {
            --lower.n;
            if (!attempt(lower)) break;
            changed = true;
        }
    }
    return s;
}

}  // namespace verify
