// The checker's command line: the fuzz input split at NUL bytes gives the
// arguments. Files named "test", "output" and "answer" lie in the working
// folder; a '/' in an argument becomes '_', so every name stays inside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

int checker_main(int argc, char** argv);  // checker.cpp, its entry renamed

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Case run;
    std::string arg;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            run.args.push_back(arg);
            arg.clear();
        } else {
            arg.push_back(data[i] == '/' ? '_' : static_cast<char>(data[i]));
        }
    }
    if (size == 0) run.args.clear();
    run.files = {{"test", "2 2\r\n1 1\r\n2 2\r\n"}, {"answer", "MW\r\n"}, {"output", "WM\r\n"}};
    fuzz::runCase("checker", checker_main, run, {0, 1, 2, 3});
    return 0;
}
