/*
 * Moves whole files in and out as raw bytes, and cuts short texts into words, lines, numbers and
 * ranges. The parsers report bad input by returning false. parseRanges builds on trim and
 * parseInt, so its numbers obey the same limits.
 */
#include "text.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace verify {

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    // An empty file still counts as read: only bad() is tested, and the text is then empty.
    return !in.bad();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing first flushes the buffer, so a write that fails only then still turns the result
    // false.
    return static_cast<bool>(out);
}

bool fileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Keeps a last line that has no newline; "a\n" gives one line, not a second empty one.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool parseInt(const std::string& word, long long low, long long high, long long& value) {
    // At most 18 characters keeps v below 10^18, so the sum cannot overflow a long long.
    if (word.empty() || word.size() > 18) return false;
    size_t i = word[0] == '-' ? 1 : 0;
    if (i == word.size()) return false;
    long long v = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
        v = v * 10 + (word[i] - '0');
    }
    if (word[0] == '-') v = -v;
    if (v < low || v > high) return false;
    // Set only on success; a refused word leaves the caller's value alone.
    value = v;
    return true;
}

bool parseRanges(const std::string& text, int low, int high, std::vector<std::pair<int, int>>& ranges) {
    std::string part;
    std::istringstream in(text);
    bool any = false;
    while (std::getline(in, part, ',')) {
        part = trim(part);
        // The search starts at 1 so that a leading minus stays a sign: "-3-5" splits into -3 and
        // 5.
        size_t dash = part.find('-', 1);
        long long a, b;
        if (dash == std::string::npos) {
            if (!parseInt(part, low, high, a)) return false;
            b = a;
        } else if (!parseInt(part.substr(0, dash), low, high, a) ||
                   !parseInt(part.substr(dash + 1), low, high, b) || b < a) {
            return false;
        }
        // Ranges are appended without clearing the list, so those before a bad part remain when
        // the result is false.
        ranges.emplace_back(int(a), int(b));
        any = true;
    }
    return any;
}

}  // namespace verify
