// The guide's generator: options by name and the further draws of rnd.
//   guide_generator n=<count> [max=<largest value>]   (or -n <count> -max <value>)
#include "quorix.h"

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    registerGen(argc, argv);                       // the seed comes from every argument
    int n = opt<int>("n");                         // required
    long long max = opt("max", 1000000000000LL);   // with a default
    ensure(1 <= n && n <= 10 && n <= max, "need 1 <= n <= 10 and n <= max");

    std::vector<long long> a = rnd.distinct(n, 1LL, max);  // n distinct values, ascending
    shuffle(a.begin(), a.end());
    for (long long x : a) std::printf("%lld ", x);
    // One draw per statement: the order of a call's arguments is the compiler's.
    int die = rnd.next(1, 6);
    int large = rnd.nextSkewed(1, 100, 2);   // the largest of 3 draws
    int small = rnd.nextSkewed(1, 100, -2);  // the smallest of 3 draws
    std::printf("\n%d %d %d\n", die, large, small);
    for (int part : rnd.partition(10, 3)) std::printf("%d ", part);  // 3 positive parts, sum 10
    for (int x : rnd.permutation(4)) std::printf("%d ", x);          // 1 ... 4 in random order
    std::vector<int> primes = {2, 3, 5, 7};
    int prime = rnd.any(primes);
    double real = rnd.next(0.0, 1.0);        // in [0, 1)
    long long big = rnd.next(5000000000LL);  // in [0, 5000000000)
    std::printf("\n%d %.6f %lld\n", prime, real, big);
    return 0;
}
