// The library's reproducible generator: a 48-bit linear congruential
// generator with the parameters of the POSIX drand48 family. Its sequence
// depends only on its state, never on the clock or the C library's rand().
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "result_code.h"

namespace quorix_detail {

// The integer types a draw takes: every one but bool.
template <typename T>
struct isDrawInteger
    : std::integral_constant<bool, std::is_integral<T>::value && !std::is_same<T, bool>::value> {};

template <typename T>
bool isNegative(T value, std::true_type) { return value < 0; }
template <typename T>
bool isNegative(T, std::false_type) { return false; }
template <typename T>
bool isNegative(T value) { return isNegative(value, std::is_signed<T>()); }

// An integer's two's-complement bits in 64 bits: differences of these are
// exact distances between values of any two integer types.
template <typename T>
unsigned long long toBits(T value) {
    return isNegative(value) ? static_cast<unsigned long long>(static_cast<long long>(value))
                             : static_cast<unsigned long long>(value);
}

template <typename T>
std::string integerText(T value) {
    return isNegative(value) ? std::to_string(static_cast<long long>(value))
                             : std::to_string(static_cast<unsigned long long>(value));
}

// Whether a > b as numbers, whatever the two types.
template <typename A, typename B>
bool exceeds(A a, B b) {
    if (isNegative(a) != isNegative(b)) return isNegative(b);
    if (isNegative(a)) return static_cast<long long>(a) > static_cast<long long>(b);
    return static_cast<unsigned long long>(a) > static_cast<unsigned long long>(b);
}

}  // namespace quorix_detail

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

    // --- Draws built on next(int) and nextBits; quorix/README.md states the
    // draws each takes, so that generators stay reproducible.

    // 64 bits from three steps: b1 * 2^33 + b2 * 2^2 + (b3 >> 29).
    unsigned long long nextBits64() {
        unsigned long long b1 = static_cast<unsigned long long>(nextBits());
        unsigned long long b2 = static_cast<unsigned long long>(nextBits());
        unsigned long long b3 = static_cast<unsigned long long>(nextBits());
        return (b1 << 33) | (b2 << 2) | (b3 >> 29);
    }

    // Uniform in [0, n) for every other integer type: the draw of next(int)
    // while n is below 2^31, the 64-bit draw of below() beyond it.
    template <typename T>
    typename std::enable_if<quorix_detail::isDrawInteger<T>::value, T>::type next(T n) {
        if (quorix_detail::isNegative(n) || n == 0) libraryFail("random_t::next(int n): n must be positive");
        return static_cast<T>(below(static_cast<unsigned long long>(n)));
    }

    // A real bound is no count: next(0.0, x) draws a real.
    template <typename T>
    typename std::enable_if<std::is_floating_point<T>::value, T>::type next(T n) = delete;

    // Uniform in the closed range [from, to], of the two types' common type:
    // from + an offset drawn as by next(to - from + 1).
    template <typename A, typename B>
    typename std::enable_if<quorix_detail::isDrawInteger<A>::value && quorix_detail::isDrawInteger<B>::value,
                            typename std::common_type<A, B>::type>::type
    next(A from, B to) {
        typedef typename std::common_type<A, B>::type R;
        checkRange("random_t::next(from, to)", from, to);
        return static_cast<R>(quorix_detail::toBits(from) + upTo(quorix_detail::toBits(to) - quorix_detail::toBits(from)));
    }

    // A real in [from, to) from two steps: u = (b1 >> 5) * 2^27 + (b2 >> 4),
    // 53 bits; the result is from + (to - from) * u / 2^53, or the largest
    // double below to where rounding reaches to.
    double next(double from, double to) {
        if (!(from < to) || !std::isfinite(to - from))
            libraryFail("random_t::next(from, to): the reals need from < to, both finite");
        unsigned long long b1 = static_cast<unsigned long long>(nextBits());
        unsigned long long b2 = static_cast<unsigned long long>(nextBits());
        double unit = static_cast<double>(((b1 >> 5) << 27) | (b2 >> 4)) / 9007199254740992.0;
        double value = from + (to - from) * unit;
        return value < to ? value : std::nextafter(to, from);
    }

    // Skewed towards to (weight > 0: the largest of weight + 1 draws of
    // next(from, to)) or towards from (weight < 0: the smallest of
    // -weight + 1 draws); weight 0 is next(from, to).
    template <typename A, typename B>
    typename std::enable_if<quorix_detail::isDrawInteger<A>::value && quorix_detail::isDrawInteger<B>::value,
                            typename std::common_type<A, B>::type>::type
    nextSkewed(A from, B to, int weight) {
        checkRange("random_t::nextSkewed(from, to, weight)", from, to);
        typename std::common_type<A, B>::type best = next(from, to);
        long long extra = weight < 0 ? -static_cast<long long>(weight) : weight;
        for (long long i = 0; i < extra; ++i) {
            typename std::common_type<A, B>::type v = next(from, to);
            if (weight > 0 ? best < v : v < best) best = v;
        }
        return best;
    }

    // An element of a non-empty container, at index next(size).
    template <typename Container>
    auto any(const Container& c) -> decltype(*std::begin(c)) {
        auto first = std::begin(c);
        auto size = std::distance(first, std::end(c));
        if (size <= 0) libraryFail("random_t::any(c): the container is empty");
        std::advance(first, next(size));
        return *first;
    }

    // k distinct values of [from, to] in ascending order, by k draws
    // (Floyd's method): for j = span - k + 1 ... span, where span = to - from,
    // t = the offset drawn in [0, j] as by next(0, j); t is taken, or j when t
    // was taken before.
    template <typename A, typename B>
    typename std::enable_if<quorix_detail::isDrawInteger<A>::value && quorix_detail::isDrawInteger<B>::value,
                            std::vector<typename std::common_type<A, B>::type> >::type
    distinct(int k, A from, B to) {
        typedef typename std::common_type<A, B>::type R;
        checkRange("random_t::distinct(k, from, to)", from, to);
        unsigned long long span = quorix_detail::toBits(to) - quorix_detail::toBits(from);
        if (k < 0 || (k > 0 && static_cast<unsigned long long>(k) - 1 > span))
            libraryFail("random_t::distinct(k, from, to): k = " + std::to_string(k) +
                        " values do not fit in the range");
        std::set<unsigned long long> taken;
        for (unsigned long long j = span - (static_cast<unsigned long long>(k) - 1), i = 0;
             i < static_cast<unsigned long long>(k); ++i, ++j) {
            unsigned long long t = upTo(j);
            if (!taken.insert(t).second) taken.insert(j);
        }
        std::vector<R> values;
        values.reserve(taken.size());
        for (std::set<unsigned long long>::const_iterator it = taken.begin(); it != taken.end(); ++it)
            values.push_back(static_cast<R>(quorix_detail::toBits(from) + *it));
        return values;
    }

    // first, first + 1, ..., first + n - 1 in random order: the ascending
    // values shuffled as shuffle() does, n - 1 draws from this generator.
    std::vector<int> permutation(int n, int first = 1);

    // sum as k positive parts in random order: the k - 1 cuts are
    // distinct(k - 1, 1, sum - 1); part i runs from cut i - 1 to cut i.
    template <typename T>
    typename std::enable_if<quorix_detail::isDrawInteger<T>::value, std::vector<T> >::type partition(T sum, int k) {
        if (k < 1 || quorix_detail::exceeds(k, sum))
            libraryFail("random_t::partition(sum, k): " + quorix_detail::integerText(sum) + " has no " +
                        std::to_string(k) + " positive parts");
        std::vector<T> cuts = k == 1 ? std::vector<T>() : distinct(k - 1, T(1), T(sum - 1));
        std::vector<T> parts;
        parts.reserve(static_cast<std::size_t>(k));
        T last = 0;
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            parts.push_back(static_cast<T>(cuts[i] - last));
            last = cuts[i];
        }
        parts.push_back(static_cast<T>(sum - last));
        return parts;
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

private:
    // Uniform in [0, count), count >= 1: next(int) for a count below 2^31;
    // beyond it, u = nextBits64() until u >= 2^64 mod count, then u mod count.
    unsigned long long below(unsigned long long count) {
        if (count <= 2147483647ULL) return static_cast<unsigned long long>(next(static_cast<int>(count)));
        unsigned long long floor = (0 - count) % count;
        for (;;) {
            unsigned long long u = nextBits64();
            if (u >= floor) return u % count;
        }
    }

    // Uniform in [0, span]; the whole 64-bit range is one nextBits64().
    unsigned long long upTo(unsigned long long span) { return span + 1 == 0 ? nextBits64() : below(span + 1); }

    template <typename A, typename B>
    void checkRange(const char* call, A from, B to) {
        typedef typename std::common_type<A, B>::type R;
        if (quorix_detail::exceeds(from, to))
            libraryFail(std::string(call) + ": from = " + quorix_detail::integerText(from) + " exceeds to = " +
                        quorix_detail::integerText(to));
        // A negative bound has no value of an unsigned common type.
        if (std::is_unsigned<R>::value && quorix_detail::isNegative(from))
            libraryFail(std::string(call) + ": from = " + quorix_detail::integerText(from) +
                        " is below an unsigned to");
    }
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

inline std::vector<int> random_t::permutation(int n, int first) {
    if (n < 0) libraryFail("random_t::permutation(n): n = " + std::to_string(n) + " is negative");
    std::vector<int> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = first + i;
    for (int i = n - 1; i > 0; --i) std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(next(i + 1))]);
    return values;
}

// libraryFail is defined with the verdicts (state.h brings them in);
// included last, so that this header stands alone.
#include "state.h"
