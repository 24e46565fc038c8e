// A small program on the solutions' run-time support, for what no test input
// of a solution reaches: it reads numbers and writes them back, or fails in
// the way its argument names.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/runtime.h"

namespace {

std::string mode;
int count = 0;

// Reads `count` numbers from "velmora.in", each written to "velmora.out" in
// decimal and a space, with an I/O check after each.
void readBack() {
    support::openInput("velmora.in");
    support::ioCheck();
    support::createOutput("velmora.out");
    support::ioCheck();
    for (int i = 0; i < count; ++i) {
        std::string text = std::to_string(support::readInt()) + " ";
        support::writeText(text.c_str());
        support::ioCheck();
    }
}

volatile int sink;

[[gnu::noinline]] int deep(int depth) {
    if (depth < 0) return 0;
    volatile char frame[64];
    frame[0] = static_cast<char>(depth);
    int r = deep(depth + 1) + frame[0];
    return r;
}

void body() {
    if (mode == "read") readBack();
    else if (mode == "assert") support::assertionFailed("Assertion failure", "probe", 1);
    else if (mode == "range") support::Checks<true>::index<5>(sink + 6);
    else if (mode == "overflow") sink = support::Checks<true>::add(2147483647, sink + 1);
    else if (mode == "access") sink = *reinterpret_cast<volatile int*>(static_cast<std::uintptr_t>(sink + 16));
    else if (mode == "stack") sink = deep(sink);
    else if (mode == "letters") {
        // Letters in the output buffer are written before the report.
        support::createOutput("velmora.out");
        for (int i = 0; i < count; ++i) support::writeChar('M');
        support::runError(support::errRange);
    }
}

}  // namespace

int main(int argc, char** argv) {
    mode = argc > 1 ? argv[1] : "";
    count = argc > 2 ? std::atoi(argv[2]) : 0;
    support::runProgram(1048576, body);
}
