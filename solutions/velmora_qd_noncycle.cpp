// The reference without the corner edge between the two extra vertices: for
// m odd, walks may end away from their start and leave edges uncoloured.
#include "colouring.h"

namespace {
struct NoCornerShape : velmora::ReferenceShape {
    static constexpr bool cornerEdge = false;
    static constexpr const char* sourceName = "velmora_qd_noncycle";
    static constexpr int assertLine = 74;
};
}  // namespace

int main() { velmora::Colouring<NoCornerShape>::main(); }
