// The reference on a 1 MiB stack: a long enough trail overflows it (202).
#include "colouring.h"

namespace {
struct SmallStackShape : velmora::ReferenceShape {
    static constexpr std::size_t stackBytes = 1048576;
    static constexpr const char* sourceName = "velmora_qd_stack_overflow1";
    static constexpr int assertLine = 73;
};
}  // namespace

int main() { velmora::Colouring<SmallStackShape>::main(); }
