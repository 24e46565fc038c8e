// The reference with the five slot tables and the degree table cut to 200000
// entries: more than 100000 edges, or n = 100000, end in run-time error 201.
#include "colouring.h"

namespace {
struct SmallTablesShape : velmora::ReferenceShape {
    static constexpr std::int64_t slotCapacity = 200000;
    static constexpr std::int64_t degreeCapacity = 200000;
    static constexpr const char* sourceName = "velmora_qd_range_check";
    static constexpr int assertLine = 74;
};
}  // namespace

int main() { velmora::Colouring<SmallTablesShape>::main(); }
