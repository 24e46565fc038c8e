// The sandbox's cost: verify_package's wall time with every run in a sandbox
// against --no-sandbox, and the cost of one run (the reference on a small
// test) plain, in the sandbox, and a bare bubblewrap start, all measured in
// the same run of this program.
//   bench_sandbox [runs of one program (default 40)] [verifications each (default 1)]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "run.h"
#include "sandbox.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median wall time of `runs` runs of the command, in a fresh folder
// holding `input` as velmora.in each time.
double medianRun(runner::Command c, const std::string& dir, const std::string& input, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        std::ofstream(dir + "/velmora.in", std::ios::binary) << input;
        c.dir = dir;
        runner::Result r = runner::run(c);
        if (!r.started || !r.fault.empty() || r.exitCode != 0) {
            std::fprintf(stderr, "bench_sandbox: a run of %s failed (%s, exit code %d)\n", c.program.c_str(),
                         r.fault.c_str(), r.exitCode);
            std::exit(1);
        }
        times.push_back(r.wallSeconds);
        unlink((dir + "/velmora.out").c_str());
    }
    return median(times);
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    int verifications = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const std::string bin = VELMORA_BIN_DIR, source = VELMORA_SOURCE_DIR;
    std::string why;
    std::unique_ptr<runner::Sandbox> sandbox = runner::Sandbox::open(bin + "/velmora_sandbox", why);
    if (!sandbox) {
        std::printf("no sandbox on this machine (%s): nothing to compare\n", why.c_str());
        return 0;
    }
    char templ[] = "/tmp/velmora-bench-XXXXXX";
    std::string dir = mkdtemp(templ);

    std::printf("one run of velmora_qd on a test of 3 cells, median of %d\n", runs);
    const std::string test = "2 3\r\n1 1\r\n1 2\r\n2 1\r\n";
    runner::Command plain;
    plain.program = bin + "/velmora_qd";
    plain.limits.cpuSeconds = 1;
    plain.limits.wallSeconds = 10;
    runner::Command boxed = plain;
    boxed.sandbox = sandbox.get();
    boxed.limits.memoryBytes = 256 << 20;
    runner::Command bare;
    bare.program = "/usr/bin/bwrap";
    bare.args = {"--unshare-all", "--die-with-parent", "--ro-bind", "/", "/", "/bin/true"};
    double p = medianRun(plain, dir, test, runs), s = medianRun(boxed, dir, test, runs), b = medianRun(bare, dir, test, runs);
    std::printf("  plain          %8.2f ms\n  sandbox        %8.2f ms   overhead %.2f ms per run (%.1fx)\n"
                "  bare bwrap     %8.2f ms   (bubblewrap alone starting /bin/true)\n",
                p * 1000, s * 1000, (s - p) * 1000, s / p, b * 1000);

    std::printf("verify_package on the package (every test, every solution), %d each, alternating\n", verifications);
    std::vector<double> withBox, without;
    for (int i = 0; i < verifications; ++i)
        for (bool box : {true, false}) {
            runner::Command v;
            v.program = bin + "/verify_package";
            v.dir = source;
            v.args = {"--no-cache", "--json", dir + "/report.json", "--html", dir + "/report.html"};
            if (!box) v.args.push_back("--no-sandbox");
            runner::Result r = runner::run(v);
            (box ? withBox : without).push_back(r.wallSeconds);
            if (r.exitCode != 0) std::printf("  (verify_package ended with exit code %d)\n", r.exitCode);
        }
    double vb = median(withBox), vn = median(without);
    std::printf("  sandbox        %8.2f s\n  --no-sandbox   %8.2f s\n  ratio          %8.2fx\n", vb, vn, vb / vn);
    std::string cleanup = "rm -rf '" + dir + "'";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
