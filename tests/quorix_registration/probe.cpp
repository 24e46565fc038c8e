// A small program built on quorix for the process tests. The first argument
// picks what it does; the rest are its data. It is built twice in each of
// C++17 and C++20: with the library included before the standard headers and
// after them, since the srand/rand guards must survive both orders.
#ifdef PROBE_STANDARD_FIRST
#if __has_include(<bits/stdc++.h>)
#include <bits/stdc++.h>
#endif
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdlib.h>

#include "quorix.h"
#else
#include "quorix.h"

#if __has_include(<bits/stdc++.h>)
#include <bits/stdc++.h>
#endif
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdlib.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void printStateAtExit() { std::fprintf(stderr, "%llx\n", static_cast<unsigned long long>(rnd.state)); }

// registerCheckerFiles with as many names as were given (up to six).
void registerFiles(int count, char** names) {
    auto n = [&](int i) { return static_cast<const char*>(names[i]); };
    switch (count) {
        case 0: registerCheckerFiles(0); break;
        case 1: registerCheckerFiles(1, n(0)); break;
        case 2: registerCheckerFiles(2, n(0), n(1)); break;
        case 3: registerCheckerFiles(3, n(0), n(1), n(2)); break;
        case 4: registerCheckerFiles(4, n(0), n(1), n(2), n(3)); break;
        case 5: registerCheckerFiles(5, n(0), n(1), n(2), n(3), n(4)); break;
        default: registerCheckerFiles(6, n(0), n(1), n(2), n(3), n(4), n(5)); break;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string what = argc > 1 ? argv[1] : "";
    if (what == "srand") srand(12345u);
    if (what == "rand") std::printf("%d\n", rand());
    if (what == "std-srand") std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (what == "std-rand") std::printf("%d\n", std::rand() % 6);
    if (what == "ensure") {
        bool pass = argc > 2 && std::strcmp(argv[2], "pass") == 0;
        if (argc > 3) ensure(pass, argv[3]);
        else ensure(pass);
        std::printf("passed\n");
    }
    if (what == "next") {
        std::atexit(printStateAtExit);
        std::printf("%d\n", rnd.next(argc > 2 ? std::atoi(argv[2]) : 0));
    }
    // The further draws with bounds that may be refused: range <from> <to>,
    // real <from> <to>, distinct <k> <from> <to>, partition <sum> <k>,
    // permutation <n>, any-empty; each prints its result.
    auto number = [&](int i) { return argc > i ? std::atoll(argv[i]) : 0LL; };
    if (what == "range") std::printf("%lld\n", rnd.next(number(2), number(3)));
    if (what == "real") std::printf("%.6f\n", rnd.next(argc > 3 ? std::atof(argv[2]) : 0, argc > 3 ? std::atof(argv[3]) : 0));
    if (what == "distinct") std::printf("%zu\n", rnd.distinct(static_cast<int>(number(2)), number(3), number(4)).size());
    if (what == "partition") std::printf("%zu\n", rnd.partition(number(2), static_cast<int>(number(3))).size());
    if (what == "permutation") std::printf("%zu\n", rnd.permutation(static_cast<int>(number(2))).size());
    if (what == "unsigned-range") std::printf("%zu\n", rnd.next(static_cast<int>(number(2)), static_cast<std::size_t>(number(3))));
    if (what == "any-empty") std::printf("%d\n", rnd.any(std::string()));
    if (what == "start-test") {
        std::printf("before\n");
        startTest(3);
        std::printf("three\n");
        startTest(-12);
        std::printf("minus twelve\n");
    }
    if (what == "files") {
        registerFiles(argc - 2, argv + 2);
        int in = inputStream.readInt();
        int out = outputStream.readInt();
        int ans = answerStream.readInt();
        quitf(_ok, "%d %d %d", in, out, ans);
    }
    return 0;
}
