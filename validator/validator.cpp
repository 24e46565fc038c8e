// The test validator of velmora: accepts a well-formed test silently, or
// rejects it with one verdict line and exit code 3. All reading and all
// reporting of read errors is the library's strict mode; the validator adds
// the order of the items, the ranges and the test for repeated cells.
#include <cstdint>
#include <vector>

#include "quorix.h"

namespace {

const int maxN = 100000;
const int maxM = 100000;

// The cells seen so far. Membership is all the validator asks of the set, so
// it is an open-addressing hash table sized once for m cells: no allocation
// per cell, and a repeated cell is found the moment its line is read.
class CellSet {
public:
    explicit CellSet(int m) {
        std::size_t capacity = 16;
        while (capacity < static_cast<std::size_t>(m) * 2) capacity <<= 1;
        slots_.assign(capacity, 0);
        mask_ = capacity - 1;
    }

    // Returns false when the cell was seen before.
    bool insert(int x, int y) {
        // Coordinates are positive, so a key is never 0, the empty slot.
        std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
                            static_cast<std::uint32_t>(y);
        std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & mask_;
        while (slots_[i] != 0) {
            if (slots_[i] == key) return false;
            i = (i + 1) & mask_;
        }
        slots_[i] = key;
        return true;
    }

private:
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
};

}  // namespace

int main() {
    registerValidation();
    int n = inputStream.readInt(1, maxN);
    inputStream.readSpace();
    std::int64_t bound = static_cast<std::int64_t>(n) * n;
    if (bound > maxM) bound = maxM;
    int m = inputStream.readInt(1, static_cast<int>(bound));
    inputStream.readEoln();
    CellSet cells(m);
    for (int i = 0; i < m; ++i) {
        int x = inputStream.readInt(1, n);
        inputStream.readSpace();
        int y = inputStream.readInt(1, n);
        if (!cells.insert(x, y)) quitf(_fail, "point (%d, %d) appears in input at least twice", x, y);
        inputStream.readEoln();
    }
    inputStream.readEof();
    return 0;
}
