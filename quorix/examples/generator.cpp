// An example generator for the made-up problem of the example checker. It
// writes <count> tests to the files "1" ... "<count>": lists of 2 to 1000
// integers that hold both extremes, -1000 and 1000, at random places.
// Every argument seeds the generator, so further arguments give other tests
// and the same arguments always give the same tests.
//   example_generator <count> [<more words to vary the seed>]
#include "quorix.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    registerGen(argc, argv);
    int count = argc > 1 ? std::atoi(argv[1]) : 0;
    ensure(1 <= count && count <= 100, "usage: example_generator <count from 1 to 100> [<more words>]");

    for (int test = 1; test <= count; ++test) {
        startTest(test);  // standard output now goes to the file named by the test number
        int n = 2 + rnd.next(999);
        std::vector<int> a(static_cast<std::size_t>(n));
        a[0] = -1000;
        a[1] = 1000;
        for (int i = 2; i < n; ++i) a[static_cast<std::size_t>(i)] = rnd.next(2001) - 1000;
        shuffle(a.begin(), a.end());  // the extremes move to random places

        // Written byte for byte with CR LF, the line end that the validator's strict mode demands.
        std::printf("%d\r\n", n);
        for (int i = 0; i < n; ++i) std::printf("%s%d", i > 0 ? " " : "", a[static_cast<std::size_t>(i)]);
        std::printf("\r\n");
    }
    return 0;
}
