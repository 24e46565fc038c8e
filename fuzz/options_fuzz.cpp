// Generator options by name: the fuzz input split at NUL bytes gives the
// command line of a generator that reads typed options (options_probe): it
// prints them (0) or fails naming an option (3).
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

int options_main(int argc, char** argv);  // tests/quorix_registration/options_probe.cpp, its entry renamed

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Case run;
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            run.args.push_back(arg);
            arg.clear();
        } else {
            arg.push_back(static_cast<char>(data[i]));
        }
    }
    if (size > 0) run.args.push_back(arg);
    fuzz::runCase("options_probe", options_main, run, {0, 3});
    return 0;
}
