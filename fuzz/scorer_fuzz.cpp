// The scorer with the fuzz input as the judge results on standard input: it
// prints a score and exits 0 (43 only for a broken built-in test set).
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

int scorer_main();  // scorer/main.cpp, its entry renamed

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Case run;
    run.files.push_back({"results", std::string(reinterpret_cast<const char*>(data), size)});
    run.stdinFile = "results";
    fuzz::runCase("scorer", [](int, char**) { return scorer_main(); }, run, {0});
    return 0;
}
