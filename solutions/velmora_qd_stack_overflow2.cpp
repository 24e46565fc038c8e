// The reference without index and overflow checks, the assertion kept, on a
// 1 MiB stack: a long enough trail overflows it (202).
#include "colouring.h"

namespace {
struct UncheckedSmallStackShape : velmora::ReferenceShape {
    static constexpr bool checks = false;
    static constexpr std::size_t stackBytes = 1048576;
    static constexpr const char* sourceName = "velmora_qd_stack_overflow2";
    static constexpr int assertLine = 71;
};
}  // namespace

int main() { velmora::Colouring<UncheckedSmallStackShape>::main(); }
