// A generator that reads its options by name and prints them with the seed
// its whole command line gave:
//   options_probe n=<int> [m=<64-bit>] [name=<text>] [p=<real>] [flag=<bool>] [u=<unsigned>]
// (or -n <int> and so on); "has" as the first argument prints hasOpt for
// every further argument instead.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "quorix.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "has") {
        for (int i = 2; i < argc; ++i) std::printf("%s %d\n", argv[i], hasOpt(argv[i]) ? 1 : 0);
        return 0;
    }
    int n = opt<int>("n");
    long long m = opt("m", -1LL);
    std::string name = opt("name", "none");
    double p = opt("p", 0.5);
    bool flag = opt("flag", false);
    unsigned u = opt("u", 7u);
    std::printf("n=%d m=%lld name=%s p=%g flag=%d u=%u seed=%" PRIx64 "\n", n, m, name.c_str(), p, flag ? 1 : 0, u,
                rnd.state);
    return 0;
}
