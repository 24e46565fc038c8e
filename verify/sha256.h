// SHA-256 of a byte string, as the hex text that the plan's checksum list holds.
#pragma once

#include <string>

namespace verify {

// The 64 lower-case hex digits of the SHA-256 digest of the bytes.
std::string sha256Hex(const std::string& bytes);

}  // namespace verify
