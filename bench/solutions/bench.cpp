// Benchmark of the reference solution on the largest tests beside a baseline
// that only reads the test and writes m letters, and beside the floor within
// the reference's rules (floor.cpp): median wall time over several runs, peak
// memory, and (where valgrind is installed) instructions.
#include <random>
#include <set>
#include <utility>

#include "measure.h"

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

}  // namespace

int main(int argc, char** argv) {
    std::string bin = VELMORA_BIN_DIR;
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    std::vector<Case> cases = {randomCase("random n 100000, m 100000", 100000, 100000, 1),
                               randomCase("random n 317, m 100000", 317, 100000, 2), trailCase(100000)};
    char templ[] = "/tmp/velmora-bench-XXXXXX";
    std::string dir = mkdtemp(templ);

    std::printf("reference solution benchmark, median of %d runs\n", runs);
    for (const Case& c : cases) {
        std::ofstream(dir + "/velmora.in", std::ios::binary) << c.text;
        std::printf("%s\n", c.name.c_str());
        bench::Figures ref = bench::measure({bin + "/velmora_qd"}, dir, "", runs);
        bench::Figures base = bench::measure({bin + "/bench_solutions_baseline"}, dir, "", runs);
        bench::Figures floor = bench::measure({bin + "/bench_solutions_floor"}, dir, "", runs);
        bench::printRow("velmora_qd", ref, c.m);
        bench::printRow("baseline", base, c.m);
        bench::printRow("floor", floor, c.m);
        bench::printRatios(ref, base);
        bench::printRatios(ref, floor, "to floor");
    }
    std::string cleanup = "rm -rf '" + dir + "'";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
