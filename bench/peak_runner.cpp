// Runs one program and prints its peak resident memory in KiB. The benchmarks
// start the program through this small process: a child inherits the memory
// high-water mark of the process it was started from, so measuring from the
// benchmark itself would count the benchmark's own test data.
//   bench_peak_runner <program> <args...>      (prints "<KiB>" on standard error)
#include <cstdio>

#include "run.h"

int main(int argc, char* argv[]) {
    if (argc < 2) return 100;
    runner::Command c;
    c.program = argv[1];
    c.args.assign(argv + 2, argv + argc);
    c.io.inherit = true;
    runner::Result r = runner::run(c);
    std::fprintf(stderr, "peak-kib %lld\n", r.peakKiB);
    if (!r.started) return 127;
    return r.signal ? 128 + r.signal : r.exitCode;
}
