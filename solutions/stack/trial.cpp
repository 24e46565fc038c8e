// The stack of a trial run: a stack variant's own code linked with this file
// instead of its measured stack, for calibrate.cpp. Run without arguments it
// prints the number of levels the program asks for and ends; run with one
// argument it is the program on a stack of that many bytes.
#include <cstdio>
#include <cstdlib>

#include "support/runtime.h"

namespace {

const char* stackArgument = nullptr;

// The C library hands the program's arguments to its constructors as well.
[[gnu::constructor]] void keepArgument(int argc, char** argv) {
    if (argc > 1) stackArgument = argv[1];
}

}  // namespace

std::size_t support::stackForLevels(std::int64_t levels) {
    if (stackArgument == nullptr) {
        std::printf("%lld\n", static_cast<long long>(levels));
        std::exit(0);
    }
    return std::strtoull(stackArgument, nullptr, 10);
}
