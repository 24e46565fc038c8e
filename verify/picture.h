// A test drawn as a picture for the HTML report: one self-contained SVG.
#pragma once

#include <string>

namespace verify {

// The largest n drawn cell by cell; beyond it the picture is a density map.
const long long pictureCellLimit = 200;

// The n x n grid of a test with its marked cells, each coloured by its letter
// of `letters` (the reference's answer: M, W, anything else grey), when n is
// at most pictureCellLimit; for a larger n a density map, squares of k x k
// cells shaded by how many cells they hold. Empty when the bytes hold no test.
std::string testPicture(const std::string& testBytes, const std::string& letters);

}  // namespace verify
