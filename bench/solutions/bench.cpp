// Benchmark of the reference solution on the largest tests beside a baseline
// that only reads the test and writes m letters: median wall time over
// several runs, peak memory, and (where valgrind is installed) instructions.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
    std::string name;
    std::string text;
    long m;
};

std::string layout(int n, const std::vector<std::pair<int, int>>& cells) {
    std::string s = std::to_string(n) + " " + std::to_string(cells.size()) + "\r\n";
    for (auto [x, y] : cells) s += std::to_string(x) + " " + std::to_string(y) + "\r\n";
    return s;
}

Case randomCase(const std::string& name, int n, int m, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> coord(1, n);
    std::set<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> cells;
    while (static_cast<int>(cells.size()) < m) {
        std::pair<int, int> c{coord(gen), coord(gen)};
        if (seen.insert(c).second) cells.push_back(c);
    }
    return {name, layout(n, cells), m};
}

// The staircase (1,1), (1,2), (2,2), ...: one closed trail of every edge.
Case trailCase(int m) {
    std::vector<std::pair<int, int>> cells;
    for (int j = 0; j < m; ++j) cells.push_back({j / 2 + 1, (j + 1) / 2 + 1});
    return {"one trail, m " + std::to_string(m), layout(m / 2 + 2, cells), m};
}

struct Run {
    double seconds;
    long peakKiB;
    int status;
};

// Runs the program in dir, standard output and error discarded.
Run runOnce(const std::string& program, const std::string& dir, const std::vector<std::string>& prefix = {}) {
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        int sink = open("/dev/null", O_WRONLY);
        if (sink >= 0) dup2(sink, 1);
        std::vector<char*> argv;
        for (const auto& p : prefix) argv.push_back(const_cast<char*>(p.c_str()));
        argv.push_back(const_cast<char*>(program.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Instructions of one run counted by valgrind's cachegrind, or -1 without it.
long long instructions(const std::string& program, const std::string& dir) {
    std::string log = dir + "/cachegrind.log";
    std::string command = "cd '" + dir + "' && valgrind --tool=cachegrind --cache-sim=no " +
                          "--cachegrind-out-file=/dev/null --log-file=cachegrind.log '" + program +
                          "' >/dev/null 2>&1";
    std::fflush(stdout);
    if (std::system(command.c_str()) != 0) return -1;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        auto at = line.find("I   refs:");
        if (at == std::string::npos) at = line.find("I refs:");
        if (at == std::string::npos) continue;
        std::string digits;
        for (char c : line.substr(at)) if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stoll(digits);
    }
    return -1;
}

struct Figures {
    double medianSeconds;
    long peakKiB;
    long long instructions;
    int status;
};

Figures measure(const std::string& program, const std::string& dir, int runs, bool countInstructions) {
    std::vector<double> times;
    long peak = 0;
    int status = 0;
    for (int i = 0; i < runs; ++i) {
        Run r = runOnce(program, dir);
        times.push_back(r.seconds);
        peak = std::max(peak, r.peakKiB);
        status = r.status;
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], peak, countInstructions ? instructions(program, dir) : -1, status};
}

}  // namespace

int main(int argc, char** argv) {
    std::string bin = BENCH_BIN_DIR;
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    bool valgrind = std::system("valgrind --version >/dev/null 2>&1") == 0;

    std::vector<Case> cases = {randomCase("random n 100000, m 100000", 100000, 100000, 1),
                               randomCase("random n 317, m 100000", 317, 100000, 2), trailCase(100000)};
    char templ[] = "/tmp/velmora-bench-XXXXXX";
    std::string dir = mkdtemp(templ);

    std::printf("%-28s %-11s %10s %10s %14s %8s\n", "test", "program", "median ms", "peak MiB",
                "instructions", "per m");
    for (const Case& c : cases) {
        std::ofstream(dir + "/velmora.in", std::ios::binary) << c.text;
        Figures base = measure(bin + "/bench_solutions_baseline", dir, runs, valgrind);
        Figures ref = measure(bin + "/velmora_qd", dir, runs, valgrind);
        for (auto [name, f] : {std::pair<const char*, Figures>{"baseline", base}, {"velmora_qd", ref}}) {
            std::printf("%-28s %-11s %10.2f %10.1f %14lld %8.0f%s\n", c.name.c_str(), name, f.medianSeconds * 1000,
                        f.peakKiB / 1024.0, f.instructions,
                        f.instructions < 0 ? 0.0 : static_cast<double>(f.instructions) / static_cast<double>(c.m),
                        f.status == 0 ? "" : "  (failed)");
        }
        std::printf("%-28s %-11s %10.2fx %9.2fx %13.2fx\n", "", "ratio", ref.medianSeconds / base.medianSeconds,
                    static_cast<double>(ref.peakKiB) / static_cast<double>(base.peakKiB),
                    base.instructions > 0 ? static_cast<double>(ref.instructions) / static_cast<double>(base.instructions)
                                          : 0.0);
    }
    std::system(("rm -rf '" + dir + "'").c_str());
    if (!valgrind) std::printf("(valgrind not installed: no instruction counts)\n");
    return 0;
}
