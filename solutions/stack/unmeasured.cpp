// The stack of a stack variant's code in a build that does not measure it
// (the fuzz targets, whose instrumented frames are larger anyway): 16 bytes a
// level and 64 KiB for the rest.
#include "support/runtime.h"

std::size_t support::stackForLevels(std::int64_t levels) {
    return static_cast<std::size_t>(levels) * 16 + 64 * 1024;
}
