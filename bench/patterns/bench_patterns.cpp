// Benchmark of pattern matching and generation on subjects up to 100000
// characters: time and instructions per character at several lengths, and
// how the cost per character changes from the shortest to the longest
// subject (about 1 when the cost grows linearly). Figures are printed, never
// judged.
//   bench_patterns [runs]
// Parsing is measured too, per element of a long pattern text, up to 400000
// elements. Beside each figure stands the floor (floor.h), a minimal pattern
// within the same rules, measured in the same run, and the ratio to it.
// Instructions are counted by callgrind on this program run once for one
// case (--once <case> <length> <work> <floor>), with the work done and
// without it; the difference is the work's own count. The run ends without
// taking down the rest of its data, so that only the work's own freeing is
// counted.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "floor.h"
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
// many characters, or parse a pattern of that many elements (then counted
// per element, not per character).
enum Kind { matching, generating, parsing };

struct Case {
    const char* title;
    Kind kind;
    std::string (*ptrn)(std::size_t length);
    std::string alphabet;  // of the subject
    std::string head;      // the subject's start
    bool perElement;       // the length counts elements of a pattern text, not characters
};

std::string counted(const char* set, std::size_t n) { return std::string(set) + "{" + std::to_string(n) + "}"; }

const std::vector<Case> cases = {
    {"matching [a-z]{1,100000}", matching, [](std::size_t) { return std::string("[a-z]{1,100000}"); }, letters, "", false},
    {"matching [0-9]+", matching, [](std::size_t) { return std::string("[0-9]+"); }, digits, "", false},
    {"matching ten words, each with [a-z]*, by the last", matching,
     [](std::size_t) { return wordAlternation("[a-z]*"); }, letters, "juliet", false},
    {"generating [a-z]{n}", generating, [](std::size_t n) { return counted("[a-z]", n); }, "", "", false},
    {"generating [0-9]{n}", generating, [](std::size_t n) { return counted("[0-9]", n); }, "", "", false},
    {"generating ten words, each with [a-z]{n}", generating,
     [](std::size_t n) { return wordAlternation(counted("[a-z]", n)); }, "", "", false},
    {"parsing a sequence of n elements", parsing, [](std::size_t n) { return randomText(n, letters, ""); }, "", "", true},
    {"parsing n/2 nested groups", parsing,
     [](std::size_t n) { return std::string(n / 2, '(') + "a" + std::string(n / 2 - 1, ')') + ")"; }, "", "", false},
    {"parsing a chain of n [a-c] sets", parsing,
     [](std::size_t n) {
         std::string p;
         for (std::size_t i = 0; i < n; ++i) p += "[a-c]";
         return p;
     },
     "", "", true},
    {"parsing an alternation of n ab words", parsing,
     [](std::size_t n) {
         std::string p = "ab";
         for (std::size_t i = 1; i < n; ++i) p += "|ab";
         return p;
     },
     "", "", true},
};

// One piece of work of a case, ready to run again and again, on the library
// or on the floor.
struct Work {
    const Case& c;
    std::size_t length;
    bool onFloor;
    pattern p;
    floor_patterns::Node f;
    std::string subject;  // the subject to match, or the text to parse
    random_t r;

    Work(const Case& kase, std::size_t n, bool floor)
        : c(kase),
          length(n),
          onFloor(floor),
          p(kase.kind == parsing || floor ? std::string("x") : kase.ptrn(n)),
          subject(kase.kind == matching ? randomText(n, kase.alphabet, kase.head)
                                        : kase.kind == parsing ? kase.ptrn(n) : "") {
        if (floor && kase.kind != parsing) floor_patterns::parse(kase.ptrn(n), f);
    }

    // How many characters were matched or made, or elements parsed (at
    // least the length when all went well), so that the work cannot be dropped.
    std::size_t run() {
        if (onFloor) {
            if (c.kind == generating) return floor_patterns::next(f, r).size();
            if (c.kind == matching) return floor_patterns::matches(f, subject) ? subject.size() : 0;
            floor_patterns::Node parsed;
            floor_patterns::parse(subject, parsed);
            return parsed.children.empty() && parsed.chars.empty() ? 0 : length;
        }
        if (c.kind == generating) return p.next(r).size();
        if (c.kind == parsing) return pattern(subject).children.empty() ? 0 : length;
        return p.matches(subject) ? subject.size() : 0;
    }
};

int runOnce(int index, std::size_t length, bool work, bool floor) {
    Work w(cases.at(static_cast<std::size_t>(index)), length, floor);
    int status = work && w.run() < length ? 1 : 0;
    std::fflush(stdout);
    std::_Exit(status);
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
double instructionsPerChar(int index, std::size_t length, bool floor) {
    std::string self = std::string(VELMORA_BIN_DIR) + "/bench_patterns";
    auto count = [&](const char* work) {
        return bench::countInstructions(
            {self, "--once", std::to_string(index), std::to_string(length), work, floor ? "1" : "0"}, "", "");
    };
    long long with = count("1"), without = count("0");
    if (with < 0 || without < 0) return -1;
    return static_cast<double>(with - without) / static_cast<double>(length);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 6 && std::string(argv[1]) == "--once")
        return runOnce(std::atoi(argv[2]), static_cast<std::size_t>(std::atoll(argv[3])), argv[4][0] == '1',
                       argv[5][0] == '1');
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    bool counting = bench::haveValgrind();
    std::printf("pattern benchmark, median of %d runs%s\n", runs, counting ? "" : " (no callgrind: no instruction counts)");
    std::printf("  (each line: the library, then the floor, a minimal pattern within the same rules, and the ratio to it)\n");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        std::vector<std::size_t> lengths = {12500, 25000, 50000, 100000};
        if (c.kind == parsing) lengths.push_back(400000);
        const char* unit = c.perElement ? "elements" : "chars";
        std::printf("%s\n", c.title);
        double firstTime = 0, lastTime = 0, firstCount = -1, lastCount = -1;
        for (std::size_t length : lengths) {
            Work lib(c, length, false), fl(c, length, true);
            double t = nsPerChar(lib, runs), ft = nsPerChar(fl, runs);
            double n = counting ? instructionsPerChar(static_cast<int>(i), length, false) : -1;
            double fn = counting ? instructionsPerChar(static_cast<int>(i), length, true) : -1;
            std::printf("  %7zu %-8s %8.2f ns %8.1f instr   floor %8.2f ns %8.1f instr   ratio time %.2fx", length, unit,
                        t, n, ft, fn, t / ft);
            if (n >= 0 && fn > 0) std::printf(", instructions %.2fx", n / fn);
            std::printf("\n");
            if (length == lengths.front()) firstTime = t, firstCount = n;
            lastTime = t, lastCount = n;
        }
        // Linear growth keeps the cost per character flat.
        std::printf("  per-%s cost at %zu against %zu: time %.2fx", c.perElement ? "element" : "char", lengths.back(),
                    lengths.front(), lastTime / firstTime);
        if (firstCount > 0) std::printf(", instructions %.2fx", lastCount / firstCount);
        double ratio = firstCount > 0 ? lastCount / firstCount : lastTime / firstTime;
        std::printf(" -> %s\n", ratio < (firstCount > 0 ? 1.2 : 2.0) ? "linear" : "NOT linear");
    }
    return 0;
}
