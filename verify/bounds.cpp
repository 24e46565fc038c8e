/*
 * Reduces the raw text of tests to a few numbers and compares these with limits, the fixed ones
 * and those of the groups. shapeOf finds n, m and the extremes of the coordinates; the other
 * functions take shapes by test number and skip those whose read flag is false. The two reach
 * functions keep a bound that no test meets, with an empty list, while groupLimitViolations adds a
 * line only where a limit is passed.
 */
#include "bounds.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace verify {

namespace {

const long long maxN = 100000;
const long long maxM = 100000;

// Reads the next decimal integer, skipping everything that cannot start one.
bool nextNumber(const std::string& s, size_t& pos, long long& value) {
    while (pos < s.size() && !(s[pos] >= '0' && s[pos] <= '9') && s[pos] != '-') ++pos;
    if (pos >= s.size()) return false;
    char* end = nullptr;
    value = std::strtoll(s.c_str() + pos, &end, 10);
    size_t next = static_cast<size_t>(end - s.c_str());
    // strtoll converts nothing at a '-' without a digit behind it, so the search resumes one byte
    // further: "- 7" gives 7.
    if (next == pos) { ++pos; return nextNumber(s, pos, value); }
    pos = next;
    return true;
}

struct Bound {
    const char* name;
    std::function<bool(const TestShape&)> reached;
};

}  // namespace

TestShape shapeOf(const std::string& bytes) {
    TestShape t;
    size_t pos = 0;
    // m is checked before it serves as the loop count. On this and the later early return read
    // stays false, though some numbers may already be filled in.
    if (!nextNumber(bytes, pos, t.n) || !nextNumber(bytes, pos, t.m) || t.m < 1 || t.m > maxM) return t;
    for (long long i = 0; i < t.m; ++i) {
        long long x, y;
        if (!nextNumber(bytes, pos, x) || !nextNumber(bytes, pos, y)) return t;
        // The first point sets all four extremes, since the zeros of a new TestShape would win
        // every minimum against positive coordinates.
        t.minX = i ? std::min(t.minX, x) : x;
        t.maxX = i ? std::max(t.maxX, x) : x;
        t.minY = i ? std::min(t.minY, y) : y;
        t.maxY = i ? std::max(t.maxY, y) : y;
    }
    t.read = true;
    return t;
}

std::vector<BoundReach> boundsReached(const std::map<int, TestShape>& shapes) {
    // The square is taken only up to n = 316, where it is 99856; 317 squared is 100489, already
    // above maxM. So n = 300 asks for m = 90000 and n = 400 for m = 100000, and a huge positive n
    // cannot overflow.
    const Bound bounds[] = {
        {"n = 1", [](const TestShape& t) { return t.n == 1; }},
        {"n = 100000", [](const TestShape& t) { return t.n == maxN; }},
        {"m = 1", [](const TestShape& t) { return t.m == 1; }},
        {"m = 100000", [](const TestShape& t) { return t.m == maxM; }},
        {"m = min(n\xC2\xB2, 100000)", [](const TestShape& t) { return t.m == (t.n > 316 ? maxM : std::min(t.n * t.n, maxM)); }},
        {"x = 1", [](const TestShape& t) { return t.minX == 1; }},
        {"x = n", [](const TestShape& t) { return t.maxX == t.n; }},
        {"x = 100000", [](const TestShape& t) { return t.maxX == maxN; }},
        {"y = 1", [](const TestShape& t) { return t.minY == 1; }},
        {"y = n", [](const TestShape& t) { return t.maxY == t.n; }},
        {"y = 100000", [](const TestShape& t) { return t.maxY == maxN; }},
    };
    std::vector<BoundReach> out;
    for (const auto& b : bounds) {
        BoundReach r;
        r.bound = b.name;
        for (const auto& s : shapes)
            if (s.second.read && b.reached(s.second)) r.tests.push_back(s.first);
        out.push_back(r);
    }
    return out;
}

namespace {

long long valueOf(const GroupLimit& limit, const TestShape& t) { return limit.what == 'n' ? t.n : t.m; }

}  // namespace

std::vector<BoundReach> groupBoundsReached(const GroupTable& groups, const std::map<int, TestShape>& shapes) {
    std::vector<BoundReach> out;
    for (const auto& g : groups.groups)
        for (const auto& limit : g.limits) {
            BoundReach r;
            r.bound = "group " + std::to_string(g.number) + ": " + limit.what + " = " + std::to_string(limit.most);
            for (const auto& s : shapes)
                if (g.holds(s.first) && s.second.read && valueOf(limit, s.second) == limit.most) r.tests.push_back(s.first);
            out.push_back(r);
        }
    return out;
}

std::vector<std::string> groupLimitViolations(const GroupTable& groups, const std::map<int, TestShape>& shapes) {
    std::vector<std::string> out;
    for (const auto& s : shapes) {
        int g = groups.groupOf(s.first);
        // groupOf gives 0 for a test in no group, which must not reach the index g - 1 below.
        if (g == 0 || !s.second.read) continue;
        for (const auto& limit : groups.groups[size_t(g) - 1].limits)
            if (valueOf(limit, s.second) > limit.most)
                out.push_back("test " + std::to_string(s.first) + ": " + limit.what + " = " +
                              std::to_string(valueOf(limit, s.second)) + " is above the limit " + limit.text() +
                              " of group " + std::to_string(g));
    }
    return out;
}

}  // namespace verify
