// A table of runs of one stream probe: the binding, the bytes it reads (on
// standard input, or in the file "f" for bindings that name it), the
// operations, and every byte expected on standard output with the exit code.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"

namespace harness {

struct ProbeCase {
    const char* title;
    std::string binding;
    std::string input;
    std::vector<std::string> ops;
    std::string out;
    int exitCode;
};

inline void expectProbeCases(const std::string& program, const std::vector<ProbeCase>& cases) {
    for (const ProbeCase& c : cases) {
        Invocation invocation;
        invocation.program = program;
        invocation.args = {c.binding};
        invocation.args.insert(invocation.args.end(), c.ops.begin(), c.ops.end());
        bool readsFileF = c.binding == "output" ||
                          (c.binding.size() >= 2 && c.binding.compare(c.binding.size() - 2, 2, ":f") == 0);
        if (readsFileF) invocation.files["f"] = c.input;
        else invocation.input = c.input;
        Result r = run(invocation);
        EXPECT_EQ(visible(r.out), visible(c.out)) << c.title;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.title;
        EXPECT_EQ(r.err, "") << c.title;
    }
}

}  // namespace harness
