// The validator with the fuzz input as its standard input: it accepts (0) or
// rejects with a verdict (3).
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

int validator_main();  // validator.cpp, its entry renamed

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Case run;
    run.files.push_back({"test", std::string(reinterpret_cast<const char*>(data), size)});
    run.stdinFile = "test";
    fuzz::runCase("validator", [](int, char**) { return validator_main(); }, run, {0, 3});
    return 0;
}
