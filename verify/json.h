// The one way the verifier writes JSON: a library's document, with every text
// first made valid UTF-8 so that writing it never fails.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace verify {

using Json = nlohmann::ordered_json;

// The text as valid UTF-8: valid sequences stay as they are, and each byte
// that is not part of one becomes the character of the same number (its
// Latin-1 reading), so that nothing is lost.
std::string validUtf8(const std::string& bytes);

}  // namespace verify
