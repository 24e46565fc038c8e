// Reads n and then n integers one by one into a vector, as a validator does
// without the read of many values: the baseline of bench_reads.
#include "quorix.h"

int main() {
    registerValidation();
    int n = inputStream.readInt(1, 1000000, "n");
    inputStream.readEoln();
    std::vector<int> a;
    a.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (i > 0) inputStream.readSpace();
        a.push_back(inputStream.readInt(-1000000000, 1000000000, "a_i"));
    }
    inputStream.readEoln();
    inputStream.readEof();
    return a.empty() ? 1 : 0;
}
