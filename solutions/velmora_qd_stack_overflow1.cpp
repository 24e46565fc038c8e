// The reference on a 1 MiB stack at 16 bytes a level of `walk`: a trail of
// more than 65536 levels overflows it (202). The stack is sized when the
// program is built so that it holds exactly that many levels of this build's
// own `walk` (solutions/stack/).
#include "colouring.h"

namespace {
struct SmallStackShape : velmora::ReferenceShape {
    static constexpr std::int64_t stackLevels = 1048576 / 16;
    static constexpr const char* sourceName = "velmora_qd_stack_overflow1";
    static constexpr int assertLine = 73;
};
}  // namespace

int main() { velmora::Colouring<SmallStackShape>::main(); }
