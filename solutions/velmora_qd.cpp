// The reference solution.
#include "colouring.h"

int main() { velmora::Colouring<velmora::ReferenceShape>::main(); }
