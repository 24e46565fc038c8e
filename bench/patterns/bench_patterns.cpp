// Benchmark of pattern matching and generation on subjects up to 100000
// characters: time and instructions per character at several lengths, and
// how the cost per character changes from the shortest to the longest
// subject (about 1 when the cost grows linearly). Figures are printed, never
// judged.
//   bench_patterns [runs]
// Parsing is measured too, per character of a long pattern text.
// Instructions are counted by callgrind on this program run once for one
// case (--once <case> <length> <work>), with the work done and without it;
// the difference is the work's own count.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "measure.h"
#include "quorix.h"

namespace {

const char* const words[] = {"alpha", "bravo", "charlie", "delta", "echo",
                             "foxtrot", "golf", "hotel", "india", "juliet"};

// Ten words, each followed by the given tail.
std::string wordAlternation(const std::string& tail) {
    std::string p;
    for (const char* w : words) p += (p.empty() ? "" : "|") + std::string(w) + tail;
    return p;
}

std::string randomText(std::size_t length, const std::string& alphabet, const std::string& head) {
    random_t r;
    std::string s = head;
    while (s.size() < length) s += alphabet[static_cast<std::size_t>(r.next(static_cast<int>(alphabet.size())))];
    return s;
}

const std::string letters = "abcdefghijklmnopqrstuvwxyz", digits = "0123456789";

// What a case does with its length: match a subject that long, generate that
// many characters, or parse a pattern of that many elements.
enum Kind { matching, generating, parsing };

struct Case {
    const char* title;
    Kind kind;
    std::string (*ptrn)(std::size_t length);
    std::string alphabet;  // of the subject
    std::string head;      // the subject's start
};

std::string counted(const char* set, std::size_t n) { return std::string(set) + "{" + std::to_string(n) + "}"; }

const std::vector<Case> cases = {
    {"matching [a-z]{1,100000}", matching, [](std::size_t) { return std::string("[a-z]{1,100000}"); }, letters, ""},
    {"matching [0-9]+", matching, [](std::size_t) { return std::string("[0-9]+"); }, digits, ""},
    {"matching ten words, each with [a-z]*, by the last", matching,
     [](std::size_t) { return wordAlternation("[a-z]*"); }, letters, "juliet"},
    {"generating [a-z]{n}", generating, [](std::size_t n) { return counted("[a-z]", n); }, "", ""},
    {"generating [0-9]{n}", generating, [](std::size_t n) { return counted("[0-9]", n); }, "", ""},
    {"generating ten words, each with [a-z]{n}", generating,
     [](std::size_t n) { return wordAlternation(counted("[a-z]", n)); }, "", ""},
    {"parsing a sequence of n elements", parsing, [](std::size_t n) { return randomText(n, letters, ""); }, "", ""},
    {"parsing n/2 nested groups", parsing,
     [](std::size_t n) { return std::string(n / 2, '(') + "a" + std::string(n / 2 - 1, ')') + ")"; }, "", ""},
};

// One piece of work of a case, ready to run again and again.
struct Work {
    const Case& c;
    std::size_t length;
    pattern p;
    std::string subject;
    random_t r;

    Work(const Case& kase, std::size_t n)
        : c(kase),
          length(n),
          p(kase.kind == parsing ? std::string("x") : kase.ptrn(n)),
          subject(kase.kind == matching ? randomText(n, kase.alphabet, kase.head)
                                        : kase.kind == parsing ? kase.ptrn(n) : "") {}

    // How many characters were matched or made (at least the length when all
    // went well), so that the work cannot be dropped.
    std::size_t run() {
        if (c.kind == generating) return p.next(r).size();
        if (c.kind == parsing) return pattern(subject).children.size() == 1 ? subject.size() : 0;
        return p.matches(subject) ? subject.size() : 0;
    }
};

int runOnce(int index, std::size_t length, bool work) {
    Work w(cases.at(static_cast<std::size_t>(index)), length);
    return work && w.run() < length ? 1 : 0;
}

double nsPerChar(Work& w, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        if (w.run() < w.length) std::printf("  (the work did not cover all %zu characters)\n", w.length);
        times.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] / static_cast<double>(w.length);
}

// Instructions of the work alone, per character; negative when not counted.
double instructionsPerChar(int index, std::size_t length) {
    std::string self = std::string(VELMORA_BIN_DIR) + "/bench_patterns";
    auto count = [&](const char* work) {
        return bench::countInstructions({self, "--once", std::to_string(index), std::to_string(length), work}, "", "");
    };
    long long with = count("1"), without = count("0");
    if (with < 0 || without < 0) return -1;
    return static_cast<double>(with - without) / static_cast<double>(length);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::string(argv[1]) == "--once")
        return runOnce(std::atoi(argv[2]), static_cast<std::size_t>(std::atoll(argv[3])), argv[4][0] == '1');
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    bool counting = bench::haveValgrind();
    const std::vector<std::size_t> lengths = {12500, 25000, 50000, 100000};
    std::printf("pattern benchmark, median of %d runs%s\n", runs, counting ? "" : " (no callgrind: no instruction counts)");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::printf("%s\n", cases[i].title);
        double firstTime = 0, lastTime = 0, firstCount = -1, lastCount = -1;
        for (std::size_t length : lengths) {
            Work w(cases[i], length);
            double t = nsPerChar(w, runs);
            double n = counting ? instructionsPerChar(static_cast<int>(i), length) : -1;
            std::printf("  %7zu chars  %8.2f ns/char", length, t);
            if (n >= 0) std::printf("  %8.1f instructions/char", n);
            std::printf("\n");
            if (length == lengths.front()) firstTime = t, firstCount = n;
            lastTime = t, lastCount = n;
        }
        // Linear growth keeps the cost per character flat.
        std::printf("  per-char cost at %zu against %zu: time %.2fx", lengths.back(), lengths.front(), lastTime / firstTime);
        if (firstCount > 0) std::printf(", instructions %.2fx", lastCount / firstCount);
        double ratio = firstCount > 0 ? lastCount / firstCount : lastTime / firstTime;
        std::printf(" -> %s\n", ratio < (firstCount > 0 ? 1.2 : 2.0) ? "linear" : "NOT linear");
    }
    return 0;
}
