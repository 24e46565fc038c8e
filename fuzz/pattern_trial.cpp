// A small program on quorix that exercises the pattern language on whatever
// it is given: the first line of standard input is a pattern text, every
// further line a subject. It prints, per subject, 1 when the pattern matches
// it and 0 when not; then three strings generated from the pattern (and from
// a copy of it, which must give the same), unless the pattern can produce
// more than a million characters. An illegal pattern, or one that cannot be
// generated from, ends the run with the library's verdict.
//
//   pattern_trial [seed arguments...] < text
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "quorix.h"

namespace {

// The most characters one generated string can have. An unbounded element
// stops generation where it is met, so it adds nothing.
long long longestGenerated(const pattern& root) {
    long long longest = 0;
    std::vector<std::pair<const pattern*, long long>> work{{&root, 0}};
    while (!work.empty()) {
        const pattern* node = work.back().first;
        long long length = work.back().second;
        work.pop_back();
        if (node->to == INT_MAX) continue;
        length += std::max(node->to, 0);
        longest = std::max(longest, length);
        for (const pattern& child : node->children) work.push_back({&child, length});
    }
    return longest;
}

}  // namespace

int main(int argc, char* argv[]) {
    registerGen(argc, argv);
    inputStream.init(stdin, roleInput);
    std::string text = inputStream.readLine();
    pattern p(text);
    while (!inputStream.eof()) std::printf("%d\n", p.matches(inputStream.readLine()) ? 1 : 0);

    const long long generationLimit = 1000000;
    if (longestGenerated(p) <= generationLimit) {
        pattern copy(p);
        random_t second = rnd;
        for (int i = 0; i < 3; ++i) {
            std::string made = p.next(rnd);
            ensure(copy.next(second) == made, "a copy of the pattern generates something else");
            std::fwrite(made.data(), 1, made.size(), stdout);
            std::fputc('\n', stdout);
        }
    }
    return 0;
}
