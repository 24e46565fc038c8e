// Runs one program with its standard input, output and error on files in a
// folder (no pipes, so nothing of a huge input or output sits in this
// process twice) and reports, besides the exit status, the child's peak
// resident memory.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "process.h"
#include "run.h"

namespace robustness {

struct Measured {
    int exitCode = -1;  // -1 when ended by a signal
    int signal = 0;
    long peakKb = 0;
};

// Runs program (a name under the build's bin folder) in dir with args;
// standard input is dir/stdinName ("" for /dev/null); standard output and
// error go to dir/stdout and dir/stderr.
inline Measured runMeasured(const std::string& dir, const std::string& program, const std::vector<std::string>& args,
                            const std::string& stdinName = "") {
    runner::Command c;
    c.program = harness::bin(program);
    c.args = args;
    c.dir = dir;
    if (!stdinName.empty()) c.io.stdinFile = dir + "/" + stdinName;
    c.io.stdoutFile = dir + "/stdout";
    c.io.stderrFile = dir + "/stderr";
    runner::Result r = runner::run(c);
    if (!r.started) throw std::runtime_error(r.fault);
    Measured m;
    m.exitCode = r.exitCode;
    m.signal = r.signal;
    m.peakKb = long(r.peakKiB);
    return m;
}

}  // namespace robustness
