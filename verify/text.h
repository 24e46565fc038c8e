// Small file and text helpers shared by the verifier's pieces.
#pragma once

#include <string>
#include <vector>

namespace verify {

// The whole file, or false when it cannot be read.
bool readFile(const std::string& path, std::string& bytes);
bool writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

// Blank-separated words of a line.
std::vector<std::string> words(const std::string& line);
std::vector<std::string> lines(const std::string& text);  // LF or CR LF ends
std::string trim(const std::string& s);

// A decimal integer that fills the whole word, within [low, high].
bool parseInt(const std::string& word, long long low, long long high, long long& value);

// "1-5,7,31-34" as a list of inclusive ranges of numbers in [low, high].
bool parseRanges(const std::string& text, int low, int high, std::vector<std::pair<int, int>>& ranges);

}  // namespace verify
