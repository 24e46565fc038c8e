// Reading a test the way the second correct solution and the wrong ones do:
// both files opened, n and m read, then every cell into one-based tables,
// each read I/O-checked. n, m or a coordinate outside the limits ends the
// run with 201, so nothing outside the tables is ever touched.
#pragma once

#include <cstdint>

#include "support/runtime.h"

namespace velmora {

constexpr std::int32_t kMaxN = 100000;
constexpr std::int32_t kMaxM = 100000;

struct CellInput {
    std::int32_t n = 0, m = 0;
    std::int32_t row[kMaxM + 1], column[kMaxM + 1];

    void read() {
        support::openFiles();
        n = support::readInt();
        m = support::readInt();
        support::ioCheck();
        if (n < 1 || n > kMaxN || m < 1 || m > kMaxM) support::rangeError();
        for (std::int32_t i = 1; i <= m; ++i) {
            row[i] = support::readInt();
            column[i] = support::readInt();
            support::ioCheck();
            if (row[i] < 1 || row[i] > n || column[i] < 1 || column[i] > n) support::rangeError();
        }
    }
};

}  // namespace velmora
