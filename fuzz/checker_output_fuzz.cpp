// The checker with the fuzz input as the contestant's output, against a fixed
// small test and its jury answer: every ending is a verdict (0 to 3).
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

int checker_main(int argc, char** argv);  // checker.cpp, its entry renamed

namespace {

// Four cells on a 3 x 3 grid; a balanced colouring exists, and so do
// unbalanced ones of the right length.
const char* const test = "3 4\r\n1 1\r\n1 2\r\n2 1\r\n3 3\r\n";
const char* const answer = "MWWM\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Case run;
    run.args = {"test", "output", "answer"};
    run.files = {{"test", test}, {"answer", answer}, {"output", std::string(reinterpret_cast<const char*>(data), size)}};
    fuzz::runCase("checker", checker_main, run, {0, 1, 2, 3});
    return 0;
}
