// The library's reproducible generator: a 48-bit linear congruential
// generator with the parameters of the POSIX drand48 family. Its sequence
// depends only on its state, never on the clock or the C library's rand().
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "result_code.h"

class random_t {
public:
    static constexpr std::uint64_t multiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t addend = 0xBULL;
    static constexpr std::uint64_t mask = (1ULL << 48) - 1;
    static constexpr std::uint64_t defaultSeed = 0x363296344BF00A53ULL;
    // Added after each argument when seeding: the multiplier divided by the addend.
    static constexpr std::uint64_t argumentStep = multiplier / addend;

    random_t() : state(defaultSeed) {}

    // One step; the top 31 bits of the new 48-bit state.
    long long nextBits() {
        state = (state * multiplier + addend) & mask;
        return static_cast<long long>(state >> 17);
    }

    // Uniform in [0, n); n must be positive. A failed call leaves the state as it was.
    int next(int n) {
        if (n <= 0) libraryFail("random_t::next(int n): n must be positive");
        if ((n & -n) == n) return static_cast<int>((static_cast<long long>(n) * nextBits()) >> 31);
        for (;;) {
            long long bits = nextBits();
            long long value = bits % n;
            // The sum wraps negative in 32-bit arithmetic when the draw's block of
            // n values would run past 2^31 - 1; such a draw is rejected.
            std::int32_t sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits - value + (n - 1)));
            if (sum >= 0) return static_cast<int>(value);
        }
    }

    // Re-derives the state from the arguments after the program name. Each
    // byte enters sign-extended, the products between bytes keep all 64 bits,
    // and only the final state is cut to 48 bits.
    void seedFromArguments(int argc, char* argv[]) {
        std::uint64_t s = defaultSeed;
        for (int i = 1; i < argc; ++i) {
            for (const char* p = argv[i]; *p; ++p) {
                std::uint32_t u = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*p)));
                s = s * (multiplier * u) + addend;
            }
            s += argumentStep;
        }
        state = s & mask;
    }

    std::uint64_t state;
};

namespace quorix_detail {
// The process-wide generator rnd, defined with the rest of the global state (state.h).
inline random_t& globalRandom();
}  // namespace quorix_detail

// Puts the range in a random order drawn from rnd: from the last position
// down to the second, position i is swapped with position rnd.next(i + 1).
// A range of n elements takes n - 1 draws; an empty or one-element range none.
template <typename RandomIt>
void shuffle(RandomIt begin, RandomIt end) {
    using Distance = typename std::iterator_traits<RandomIt>::difference_type;
    for (Distance i = (end - begin) - 1; i > 0; --i)
        std::iter_swap(begin + i, begin + quorix_detail::globalRandom().next(static_cast<int>(i + 1)));
}
