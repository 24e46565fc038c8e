// Builds the pattern given as the first argument, then for each further
// argument "=<subject>" prints 1 or 0 for a match, and for "next" prints one
// string generated from rnd at its default seed. Failures are the library's
// own verdict lines.
#include <cstdio>
#include <string>

#include "quorix.h"

int main(int argc, char* argv[]) {
    if (argc < 2) return 100;
    pattern p(argv[1]);
    for (int i = 2; i < argc; ++i) {
        std::string op = argv[i];
        std::string line;
        if (op == "next") line = p.next(rnd);
        else if (!op.empty() && op[0] == '=') line = p.matches(op.substr(1)) ? "1" : "0";
        else return 100;
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    std::puts("built");
    return 0;
}
