// The reference without index and overflow checks, the assertion kept, on a
// 1 MiB stack at 12 bytes a level of `walk`: a trail of more than 87381 levels
// overflows it (202). The stack is sized when the program is built so that it
// holds exactly that many levels of this build's own `walk` (solutions/stack/).
#include "colouring.h"

namespace {
struct UncheckedSmallStackShape : velmora::ReferenceShape {
    static constexpr bool checks = false;
    static constexpr std::int64_t stackLevels = 1048576 / 12;
    static constexpr const char* sourceName = "velmora_qd_stack_overflow2";
    static constexpr int assertLine = 71;
};
}  // namespace

int main() { velmora::Colouring<UncheckedSmallStackShape>::main(); }
