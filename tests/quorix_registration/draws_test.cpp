// The draws built on next(int) and nextBits: each takes exactly the steps the
// guide states (so generators stay reproducible), keeps to its range, and
// gives the values pinned here from the default seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "quorix.h"

namespace {

// The same draw as next(int) wherever the count fits in 31 bits, whatever the types.
TEST(Draws, SmallCountsDrawAsNextInt) {
    // Each range below holds exactly count values, so every generator must stay in lockstep with
    // the reference. (1 << 30) + 1 is included because next(int) drops some draws there.
    for (int count : {1, 6, 100, 1 << 20, (1 << 30) + 1, 2147483647}) {
        random_t a, b, c, d, e, reference;
        for (int i = 0; i < 20; ++i) {
            int expected = reference.next(count);
            ASSERT_EQ(a.next(static_cast<long long>(count)), expected) << count;
            ASSERT_EQ(b.next(static_cast<std::size_t>(count)), static_cast<std::size_t>(expected)) << count;
            ASSERT_EQ(c.next(1, count), 1 + expected) << count;
            ASSERT_EQ(d.next(-5LL, count - 6LL), -5 + expected) << count;
            ASSERT_EQ(e.next(10u, static_cast<unsigned>(count) + 9u), 10u + static_cast<unsigned>(expected)) << count;
        }
        // Equal values alone would miss a step taken after the last draw, so the state is compared
        // too.
        EXPECT_EQ(a.state, reference.state) << count;
        EXPECT_EQ(e.state, reference.state) << count;
    }
}

// Beyond 2^31 - 1 a draw takes three steps per try: b1 * 2^33 + b2 * 4 + (b3 >> 29).
TEST(Draws, SixtyFourBitCounts) {
    random_t r, steps;
    unsigned long long b1 = static_cast<unsigned long long>(steps.nextBits());
    unsigned long long b2 = static_cast<unsigned long long>(steps.nextBits());
    unsigned long long b3 = static_cast<unsigned long long>(steps.nextBits());
    // The three parts fill 64 bits without overlap: 31 bits from bit 33 up, 31 from bit 2, and the
    // top 2 of b3.
    EXPECT_EQ(r.nextBits64(), (b1 << 33) + (b2 << 2) + (b3 >> 29));
    EXPECT_EQ(r.state, steps.state);

    random_t d;
    std::vector<long long> v;
    for (int i = 0; i < 3; ++i) v.push_back(d.next(5000000000LL));
    EXPECT_EQ(v, (std::vector<long long>{316521041, 3511483570LL, 49958890}));

    // Values far beyond 32 bits on both sides of zero come out.
    random_t w;
    // Each outer band of 100 million is about 1/60 of the range, so 2000 draws should land in it
    // some 33 times.
    long long lowest = 0, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        long long x = w.next(-3000000000LL, 3000000000LL);
        ASSERT_TRUE(-3000000000LL <= x && x <= 3000000000LL) << x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_LT(lowest, -2900000000LL);
    EXPECT_GT(highest, 2900000000LL);
    random_t full, fullSteps;
    // The full range has 2^64 values, a count that itself does not fit in 64 bits, so the raw draw
    // must come back unchanged.
    EXPECT_EQ(static_cast<unsigned long long>(full.next(0ULL, ~0ULL)), fullSteps.nextBits64());
}

TEST(Draws, Reals) {
    random_t r, steps;
    unsigned long long b1 = static_cast<unsigned long long>(steps.nextBits());
    unsigned long long b2 = static_cast<unsigned long long>(steps.nextBits());
    // 26 bits of b1 above 27 bits of b2 make a 53-bit integer, which a double holds exactly;
    // dividing by 2^53 gives a fraction in [0, 1).
    EXPECT_EQ(r.next(2.0, 6.0), 2.0 + 4.0 * static_cast<double>(((b1 >> 5) << 27) | (b2 >> 4)) / 9007199254740992.0);
    EXPECT_EQ(r.state, steps.state);

    random_t d;
    std::vector<double> v;
    for (int i = 0; i < 3; ++i) v.push_back(d.next(0.0, 1.0));
    EXPECT_EQ(v, (std::vector<double>{0.30606823899537006, 0.32833070873287595, 0.19293888763983635}));
    // The upper end is never reached, even where rounding would give it.
    random_t t;
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is the next double after 1.0, so 1.0 is the only value allowed, though
        // any fraction above one half would round up to the bound.
        double x = t.next(1.0, 1.0000000000000002);
        ASSERT_EQ(x, 1.0);
    }
}

TEST(Draws, SkewedIsTheLargestOrSmallestOfSeveral) {
    for (int weight : {-3, -1, 0, 1, 4}) {
        random_t r, plain;
        for (int i = 0; i < 50; ++i) {
            int best = plain.next(1, 1000);
            // A weight w takes |w| + 1 draws in all; weight 0 is a plain draw.
            for (int k = 0; k < (weight < 0 ? -weight : weight); ++k) {
                int x = plain.next(1, 1000);
                best = weight > 0 ? std::max(best, x) : std::min(best, x);
            }
            ASSERT_EQ(r.nextSkewed(1, 1000, weight), best) << weight;
        }
    }
    random_t d;
    // The four draws are 544, 397, 822 and 101, so weight 3 gives the largest and -3 the smallest.
    EXPECT_EQ(d.nextSkewed(1, 1000, 3), 822);
    EXPECT_EQ(d.nextSkewed(1, 1000, -3), 101);
}

TEST(Draws, ElementOfAContainer) {
    std::vector<int> v{10, 20, 30, 40, 50, 60, 70};
    random_t r, index;
    for (int i = 0; i < 30; ++i) ASSERT_EQ(r.any(v), v[static_cast<std::size_t>(index.next(7))]);
    // A braced list, not a string literal, whose terminating zero would count as a third element.
    const char letters[] = {'x', 'y'};
    random_t a, b;
    EXPECT_EQ(a.any(letters), letters[b.next(2)]);
}

TEST(Draws, DistinctValues) {
    random_t d;
    EXPECT_EQ(d.distinct(4, -10LL, 10000000000LL),
              (std::vector<long long>{2893511820LL, 3911985636LL, 5799751023LL, 7748874816LL}));
    // The extremes are an empty result and k = 10, which must return the whole range.
    for (int k : {0, 1, 5, 10}) {
        random_t r;
        std::vector<int> v = r.distinct(k, 1, 10);
        ASSERT_EQ(v.size(), static_cast<std::size_t>(k));
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        // is_sorted accepts equal neighbours, so distinctness needs its own check.
        EXPECT_EQ(std::adjacent_find(v.begin(), v.end()), v.end());
        for (int x : v) EXPECT_TRUE(1 <= x && x <= 10);
    }
    // Floyd's method: k draws, the i-th in [0, span - k + 1 + i].
    random_t r, steps;
    r.distinct(3, 0, 99);
    // The span is 99 - 0, so the first of three draws ends at 99 - 3 + 1 = 97.
    steps.next(0, 97);
    steps.next(0, 98);
    steps.next(0, 99);
    EXPECT_EQ(r.state, steps.state);
}

TEST(Draws, PermutationAndPartition) {
    random_t r;
    // shuffle draws from the global rnd, which must start at the same default seed as r for the
    // orders to agree.
    rnd = random_t();
    std::vector<int> shuffled{1, 2, 3, 4, 5};
    shuffle(shuffled.begin(), shuffled.end());
    EXPECT_EQ(r.permutation(5), shuffled);
    EXPECT_EQ(r.permutation(0), std::vector<int>());
    random_t z;
    EXPECT_EQ(z.permutation(3, 0).size(), 3u);

    random_t d;
    EXPECT_EQ(d.partition(10, 4), (std::vector<int>{1, 6, 2, 1}));
    // With k = 1 the only part is the whole sum; with k = 20 every part is forced to 1.
    for (int k : {1, 2, 7, 20}) {
        random_t p;
        std::vector<long long> parts = p.partition(20LL, k);
        ASSERT_EQ(parts.size(), static_cast<std::size_t>(k));
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0LL), 20);
        for (long long x : parts) EXPECT_GE(x, 1);
    }
}

}  // namespace
