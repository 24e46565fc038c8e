// Reads of many values on the fuzz input, as a validator (strict) or a
// checker (lenient) reads, by the first byte's lowest bit: counts of 32- and
// 64-bit integers, reals and pattern-checked tokens (reads_probe). A run ends
// after its reads (0) or with the input's verdict (3).
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

int reads_main(int argc, char** argv);  // tests/quorix_reads/reads_probe.cpp, its entry renamed

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Case run;
    run.args = {(data[0] & 1) ? "strict" : "lenient", "ints", "3", "-1000", "1000", "a", "longs", "2",
                "-9223372036854775808", "9223372036854775807", "b", "doubles", "2", "-1e9", "1e9", "d",
                "tokens", "3", "[a-z]{1,5}|[0-9]+", "w", "eof"};
    run.files.push_back({"input", std::string(reinterpret_cast<const char*>(data) + 1, size - 1)});
    run.stdinFile = "input";
    fuzz::runCase("reads_probe", reads_main, run, {0, 3});
    return 0;
}
