// verify_package's runs go through the project's one process runner
// (runner/run.h); these names keep the verifier's code short.
#pragma once

#include <string>
#include <vector>

#include "run.h"

namespace verify {

using Limits = runner::Limits;
using ProcessResult = runner::Result;
using Redirect = runner::Streams;

// Runs `program` with `args` in `dir` (which must exist). Never throws for a
// failing program; a program that cannot be executed ends with exit code 127.
inline ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::string& dir, const Redirect& io, const Limits& limits) {
    runner::Command c;
    c.program = program;
    c.args = args;
    c.dir = dir;
    c.io = io;
    c.limits = limits;
    return runner::run(c);
}

}  // namespace verify
