// Compiles only when every draw of rnd takes the common integer types
// unambiguously and returns the type it was given: a 64-bit bound is never
// narrowed to the 32-bit next(int), and a real is no count.
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "quorix.h"

namespace {

template <typename T>
auto countDraw(int) -> decltype(rnd.next(std::declval<T>()), std::true_type());
template <typename T>
std::false_type countDraw(...);

template <typename T, typename Expected>
void oneBound() {
    static_assert(std::is_same<decltype(rnd.next(std::declval<T>())), Expected>::value, "next(n) keeps n's type");
    static_assert(std::is_same<decltype(rnd.next(std::declval<T>(), std::declval<T>())), Expected>::value,
                  "next(from, to) keeps the type");
    static_assert(std::is_same<decltype(rnd.nextSkewed(std::declval<T>(), std::declval<T>(), 1)), Expected>::value,
                  "nextSkewed keeps the type");
    static_assert(std::is_same<decltype(rnd.distinct(1, std::declval<T>(), std::declval<T>())),
                               std::vector<Expected> >::value,
                  "distinct keeps the type");
    static_assert(std::is_same<decltype(rnd.partition(std::declval<T>(), 2)), std::vector<Expected> >::value,
                  "partition keeps the type");
}

}  // namespace

int main() {
    oneBound<int, int>();
    oneBound<unsigned, unsigned>();
    oneBound<long, long>();
    oneBound<long long, long long>();
    oneBound<unsigned long long, unsigned long long>();
    oneBound<std::size_t, std::size_t>();
    // Literal bounds and mixed types take the wider type.
    static_assert(std::is_same<decltype(rnd.next(5000000000LL)), long long>::value, "a 64-bit literal stays 64-bit");
    static_assert(std::is_same<decltype(rnd.next(1, 10)), int>::value, "int range");
    static_assert(std::is_same<decltype(rnd.next(1, 10LL)), long long>::value, "mixed range");
    static_assert(std::is_same<decltype(rnd.next(0, std::size_t(9))), std::size_t>::value, "index range");
    static_assert(std::is_same<decltype(rnd.next(0.0, 1.0)), double>::value, "real range");
    static_assert(std::is_same<decltype(rnd.any(std::vector<long long>())), const long long&>::value, "element");
    static_assert(!decltype(countDraw<double>(0))::value, "rnd.next(2.5) does not compile");
    static_assert(decltype(countDraw<short>(0))::value, "a short bound is a count");
    return 0;
}
