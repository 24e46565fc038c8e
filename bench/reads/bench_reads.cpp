// Benchmark of reading 10^6 integers into a vector with readInts, beside
// reading them one by one (readSpace and readInt in a loop), measured in the
// same run on the same test.
//   bench_reads [runs]
#include "measure.h"
#include "quorix.h"

int main(int argc, char* argv[]) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    std::string binDir = VELMORA_BIN_DIR;
    char dirTemplate[] = "/tmp/velmora-bench-XXXXXX";
    std::string dir = mkdtemp(dirTemplate);
    const int n = 1000000;
    random_t r;
    std::string test = std::to_string(n) + "\r\n";
    for (int i = 0; i < n; ++i) {
        if (i > 0) test += ' ';
        test += std::to_string(r.next(-1000000000, 1000000000));
    }
    test += "\r\n";
    std::string path = dir + "/test";
    std::ofstream(path, std::ios::binary) << test;

    std::printf("reading 10^6 integers into a vector (%zu bytes), median of %d runs\n", test.size(), runs);
    bench::Figures all = bench::measure({binDir + "/bench_reads_all"}, "", path, runs);
    bench::Figures each = bench::measure({binDir + "/bench_reads_each"}, "", path, runs);
    bench::printRow("readInts", all, n);
    bench::printRow("one by one", each, n);
    bench::printRatios(all, each);
    std::string cleanup = "rm -rf " + dir;
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
