// The ready-made checkers on the fuzz input as the contestant's output: the
// first byte picks the comparison (integers, reals, tokens or lines), the
// jury's answer is fixed and good, so every ending is accepted (0), a wrong
// answer (1) or a presentation error (2), never a failure.
#include <cstddef>
#include <cstdint>
#include <string>

#include "child_run.h"

// quorix/examples/compare_*.cpp, their entries renamed
int compare_integers_main(int argc, char** argv);
int compare_reals_main(int argc, char** argv);
int compare_tokens_main(int argc, char** argv);
int compare_lines_main(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    struct Kind {
        const char* name;
        fuzz::Entry entry;
        const char* answer;
    };
    const Kind kinds[] = {
        {"compare_integers", compare_integers_main, "1 -2 9223372036854775807\r\n"},
        {"compare_reals", compare_reals_main, "0.5 -1e-3 1000000\n"},
        {"compare_tokens", compare_tokens_main, "yes no 42\n"},
        {"compare_lines", compare_lines_main, "a b\r\n\r\nc\n"},
    };
    const Kind& kind = kinds[data[0] % 4];
    fuzz::Case run;
    run.args = {"input", "output", "answer"};
    run.files = {{"input", ""}, {"answer", kind.answer},
                 {"output", std::string(reinterpret_cast<const char*>(data) + 1, size - 1)}};
    fuzz::runCase(kind.name, kind.entry, run, {0, 1, 2});
    return 0;
}
