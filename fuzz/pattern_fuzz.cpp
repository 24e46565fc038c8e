// The pattern program with the fuzz input on standard input: a run ends
// normally (0) or with the library's verdict (3).
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

int pattern_trial_main(int argc, char** argv);  // pattern_trial.cpp, its entry renamed

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Case run;
    run.files.push_back({"text", std::string(reinterpret_cast<const char*>(data), size)});
    run.stdinFile = "text";
    fuzz::runCase("pattern_trial", pattern_trial_main, run, {0, 3});
    return 0;
}
