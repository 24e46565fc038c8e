// The generator, its seeding from the command line and shuffle, in process:
// exact values from the default seed and from seeded states, and a
// cross-check against the C library's nrand48 on the same 48-bit state.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "quorix.h"

namespace {

std::vector<long long> bits(random_t& r, int count) {
    std::vector<long long> v;
    for (int i = 0; i < count; ++i) v.push_back(r.nextBits());
    return v;
}

TEST(Random, DrawsFromTheDefaultSeed) {
    random_t r;
    EXPECT_EQ(r.state, 0x363296344BF00A53ULL);
    EXPECT_EQ(bits(r, 3), (std::vector<long long>{657276543, 1772661396, 705084821}));

    random_t s;
    std::vector<int> v;
    for (int n : {6, 6, 6, 8, 100}) v.push_back(s.next(n));
    EXPECT_EQ(v, (std::vector<int>{3, 0, 5, 7, 0}));
}

// next(n) for a single n, repeated from the default seed: the values and the state afterwards.
TEST(Random, NextDrawsAndRejections) {
    struct Case {
        int n;
        std::vector<int> values;
        std::uint64_t stateAfter;
    };
    const Case cases[] = {
        // next(1) is always 0 but still takes a step each time.
        {1, {0, 0}, 0xd351552960c5ULL},
        // A power of two takes the top bits of one draw.
        {1 << 30, {328638271}, 0x4e5a7cfef762ULL},
        // Just above 2^30 the second draw (1772661396) wraps the 32-bit sum and is dropped.
        {(1 << 30) + 1, {657276543, 705084821, 414333100, 495622138, 483090980}, 0x3996c449e9b4ULL},
    };
    for (const Case& c : cases) {
        random_t r;
        std::vector<int> v;
        for (std::size_t i = 0; i < c.values.size(); ++i) v.push_back(r.next(c.n));
        EXPECT_EQ(v, c.values) << "n = " << c.n;
        EXPECT_EQ(r.state, c.stateAfter) << "n = " << c.n;
    }
}

TEST(Random, RegisterGenSeedsFromTheArguments) {
    struct Case {
        std::vector<std::string> args;  // after the program name
        std::uint64_t state;
        std::vector<long long> draws;
    };
    const Case cases[] = {
        {{}, 0x96344bf00a53ULL, {657276543, 1772661396, 705084821}},
        {{"1"}, 0xff52756e83eaULL, {1002105125, 227379124, 2101440714}},
        {{""}, 0x9634d491368bULL, {799892860, 1806946303, 1495090837}},
        {{"ab"}, 0x8cd73c3d47b7ULL, {897761692, 1058348894, 284811096}},
        {{"a", "b"}, 0x0ef515ff0067ULL, {2110198897, 1169527092, 1972967031}},
        {{"b", "a"}, 0xfdb433d6f5e0ULL, {1988628214, 89585785, 1289143588}},
        {{"10", "20"}, 0xdc765f670233ULL, {1157445100, 1678390609, 1848193383}},
        // Bytes of 0x80 and above enter sign-extended (0x80 taken as 128 would give 0x2d3f081cd7c3).
        {{"\x80"}, 0xca19092580c3ULL, {24490549, 443357275, 173392002}},
        {{"\xff", "x"}, 0x5bb81584e663ULL, {58320619, 946228456, 1210888515}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> storage{"generator"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : storage) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        rnd.nextBits();  // a used generator: registerGen starts over from the default seed
        registerGen(static_cast<int>(storage.size()), argv.data());
        EXPECT_EQ(rnd.state, c.state) << "arguments: " << c.args.size();
        EXPECT_EQ(bits(rnd, 3), c.draws) << "arguments: " << c.args.size();
    }
}

// nrand48 steps the same 48-bit generator (its state in three 16-bit words,
// low word first) and returns the same top 31 bits.
TEST(Random, NextBitsAgreesWithNrand48) {
    for (std::uint64_t start : {0ULL, 1ULL, 0xFFFFFFFFFFFFULL, 0x96344bf00a53ULL, 0xff52756e83eaULL,
                                0x800000000000ULL, 0x123456789abcULL}) {
        random_t r;
        r.state = start;
        unsigned short words[3] = {static_cast<unsigned short>(start), static_cast<unsigned short>(start >> 16),
                                   static_cast<unsigned short>(start >> 32)};
        for (int i = 0; i < 1000; ++i) {
            long expected = nrand48(words);
            ASSERT_EQ(r.nextBits(), expected) << std::hex << "from " << start << ", draw " << std::dec << i;
        }
        std::uint64_t words48 = words[0] | (static_cast<std::uint64_t>(words[1]) << 16) |
                                (static_cast<std::uint64_t>(words[2]) << 32);
        EXPECT_EQ(r.state, words48);
    }
}

TEST(Random, ShuffleDrawsFromRnd) {
    rnd = random_t();
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    shuffle(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 6, 2, 9, 7, 5, 8, 3, 10, 4}));

    rnd = random_t();
    char letters[] = "abcde";
    shuffle(letters, letters + 5);
    EXPECT_STREQ(letters, "abced");

    // Nothing to move, nothing drawn.
    rnd = random_t();
    std::string one = "x";
    shuffle(one.begin(), one.end());
    shuffle(one.begin(), one.begin());
    EXPECT_EQ(one, "x");
    EXPECT_EQ(rnd.state, random_t::defaultSeed);
}

}  // namespace
