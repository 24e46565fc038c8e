// One solution program with the fuzz input as "velmora.in". Its endings are
// 0 and its run-time error numbers (the C library's errno for files).
//
// A program without index checks is fuzzed only within its capacities (and
// the backtracking one only on tests small enough to end): the child first
// reads the test with the programs' own integer reading, and a test beyond
// the limits SOLUTION_MAX_N, SOLUTION_MAX_M ends the run unexamined.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"
#include "support/internal.h"
#include "support/runtime.h"

int solution_main();  // the solution's source, its entry renamed

#ifndef SOLUTION_NAME
#error SOLUTION_NAME names the solution program
#endif

namespace {

// Whether the test lies within the limits: n and m in range and every
// coordinate between 1 and n, as the programs' reading sees them. Leaves
// the run-time support as it was at start.
bool withinLimits() {
#if defined(SOLUTION_MAX_N) && defined(SOLUTION_MAX_M)
    support::openInput("velmora.in");
    std::int32_t n = support::readInt();
    std::int32_t m = support::readInt();
    bool ok = support::ioResult == 0 && n >= 1 && n <= SOLUTION_MAX_N && m >= 1 && m <= SOLUTION_MAX_M;
    for (std::int32_t i = 0; ok && i < 2 * m; ++i) {
        std::int32_t c = support::readInt();
        ok = support::ioResult == 0 && c >= 1 && c <= n;
    }
    if (support::input.fd >= 0) close(support::input.fd);
    support::input = support::InputFile{};
    support::ioResult = 0;
    return ok;
#else
    return true;
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Case run;
    run.files.push_back({"velmora.in", std::string(reinterpret_cast<const char*>(data), size)});
    fuzz::runCase(
        SOLUTION_NAME, [](int, char**) { return withinLimits() ? solution_main() : 0; }, run,
        {0, 2, 21, 28, 105, 106, 201, 202, 215, 216, 227});
    return 0;
}
