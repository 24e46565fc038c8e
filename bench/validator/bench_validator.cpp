// Benchmark of the validator on the largest valid tests, beside a baseline
// that only reads its input and counts line ends, and beside the floor: a
// minimal validator within the same rules (floor.cpp), measured in the same
// run.
//   bench_validator [runs]
#include <set>
#include <utility>

#include "measure.h"
#include "quorix.h"

namespace {

// Lines end in CR LF, and binary mode keeps those bytes as they are. The stream is a temporary,
// closed at the end of its statement, so the file is complete before its path is returned.
std::string writeTest(const std::string& path, int n, const std::vector<std::pair<int, int>>& cells) {
    std::string s = std::to_string(n) + " " + std::to_string(cells.size()) + "\r\n";
    for (const auto& c : cells) s += std::to_string(c.first) + " " + std::to_string(c.second) + "\r\n";
    std::ofstream(path, std::ios::binary) << s;
    return path;
}

// Draws cells until m different ones are found, so m must not exceed n * n or the loop never ends.
// With n = 317 there are 100489 cells for m = 100000, and near the end only about one draw in 200
// finds a free one.
std::vector<std::pair<int, int>> randomCells(int n, int m, random_t& rnd) {
    std::set<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> cells;
    while (static_cast<int>(cells.size()) < m) {
        std::pair<int, int> c{rnd.next(n) + 1, rnd.next(n) + 1};
        // The set only rejects repeats; the vector keeps the order of drawing, so the test is not
        // sorted.
        if (seen.insert(c).second) cells.push_back(c);
    }
    return cells;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    std::string binDir = VELMORA_BIN_DIR;
    char dirTemplate[] = "/tmp/velmora-bench-XXXXXX";
    std::string dir = mkdtemp(dirTemplate);
    random_t rnd;
    std::vector<std::pair<int, int>> full;
    // 316 * 316 = 99856 is the largest full square within 100000 cells; 317 * 317 = 100489 would
    // pass it.
    for (int x = 1; x <= 316; ++x)
        for (int y = 1; y <= 316; ++y) full.push_back({x, y});
    struct Test { std::string title; std::string path; long long cells; };
    std::vector<std::pair<int, int>> stair;
    // Steps right and down in turn: (1,1), (1,2), (2,2), (2,3) and so on. The last, i = 99998,
    // gives (50000,50000), so n = 50000 is just enough.
    for (int i = 0; i < 99999; ++i) stair.push_back({i / 2 + 1, (i + 1) / 2 + 1});
    std::vector<Test> tests = {
        {"random n=100000 m=100000", writeTest(dir + "/random", 100000, randomCells(100000, 100000, rnd)), 100000},
        {"random n=317 m=100000", writeTest(dir + "/n317", 317, randomCells(317, 100000, rnd)), 100000},
        {"full grid n=316", writeTest(dir + "/full", 316, full), 316 * 316},
        {"one long trail (staircase) n=50000 m=99999", writeTest(dir + "/stair", 50000, stair), 99999},
    };
    std::printf("validator benchmark, median of %d runs\n", runs);
    for (const auto& t : tests) {
        std::printf("%s\n", t.title.c_str());
        // All three programs read the same file, one after another, so the ratios below compare
        // equal input.
        bench::Figures v = bench::measure({binDir + "/validator"}, "", t.path, runs);
        bench::Figures b = bench::measure({binDir + "/bench_validator_baseline"}, "", t.path, runs);
        bench::Figures f = bench::measure({binDir + "/bench_validator_floor"}, "", t.path, runs);
        bench::printRow("validator", v, t.cells);
        bench::printRow("baseline", b, t.cells);
        bench::printRow("floor", f, t.cells);
        bench::printRatios(v, b);
        bench::printRatios(v, f, "to floor");
    }
    std::string cleanup = "rm -rf " + dir;
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
