// The test generator of velmora: writes one valid test to standard output,
// CR LF line ends, chosen by its arguments. The random seed comes from all the
// arguments, so the same command line gives the same bytes everywhere.
// `gen --help` lists the shapes (the table below) and the modifying words.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "quorix.h"
#include "shapes.h"

namespace {

const int maxN = 100000;
const int maxM = 100000;

const char* const usage =
    "usage: gen random|block|full|rows|perm|odd|stair <numbers...> [shuffled] [transposed] [tag=<text>]";

// A decimal argument without sign or leading zeros.
int number(const std::vector<std::string>& words, std::size_t i, const char* name) {
    if (i >= words.size()) quitf(_fail, "%s is missing; %s", name, usage);
    const std::string& w = words[i];
    bool ok = !w.empty() && w.size() <= 9 && (w[0] != '0' || w.size() == 1);
    for (char c : w) ok = ok && c >= '0' && c <= '9';
    if (!ok) quitf(_fail, "%s must be a number, not \"%s\"", name, w.c_str());
    return std::stoi(w);
}

struct Request {
    int n = 0;
    gen::Cells cells;
    std::size_t used = 0;  // words taken by the shape and its numbers
};

// One shape: its name, the names of its numbers after n (m first, where it has
// one) and how it builds the cells from n and those numbers.
struct Shape {
    const char* name;
    std::vector<const char*> numbers;
    const char* what;
    gen::Cells (*make)(int n, const std::vector<int>& v);
};

const Shape shapes[] = {
    {"random", {"m"}, "m cells drawn from the whole grid", [](int n, const std::vector<int>& v) {
         gen::Lines all = gen::consecutive(1, n);
         return gen::sample(all, all, v[0]);
     }},
    {"block", {"m", "h", "w"}, "m cells drawn from an h x w block at a random place", [](int n, const std::vector<int>& v) {
         int h = v[1], w = v[2];
         ensuref(h >= 1 && h <= n && w >= 1 && w <= n, "the block %d x %d does not fit into n = %d", h, w, n);
         // One draw a statement: the order of the draws must not be the compiler's choice.
         int top = 1 + rnd.next(n - h + 1);
         int left = 1 + rnd.next(n - w + 1);
         return gen::sample(gen::consecutive(top, h), gen::consecutive(left, w), v[0]);
     }},
    {"full", {}, "every cell of the grid (n <= 316)", [](int n, const std::vector<int>&) {
         ensuref(static_cast<std::int64_t>(n) * n <= maxM, "the full grid of n = %d has more than %d cells", n, maxM);
         gen::Lines all = gen::consecutive(1, n);
         return gen::sample(all, all, n * n);
     }},
    {"rows", {"m", "r"}, "m cells on r random rows", [](int n, const std::vector<int>& v) {
         ensuref(v[1] >= 1 && v[1] <= n, "r = %d is outside [1, n]", v[1]);
         gen::Lines rows = gen::someLines(n, v[1]);
         return gen::sample(rows, gen::consecutive(1, n), v[0]);
     }},
    {"perm", {"m"}, "m cells on pairwise distinct rows and columns", [](int n, const std::vector<int>& v) { return gen::bands(n, v[0], 1); }},
    {"odd", {"m", "d"}, "d wrapped diagonals over random lines (d odd): odd lines", [](int n, const std::vector<int>& v) {
         ensuref(v[1] % 2 == 1, "d = %d must be odd", v[1]);
         return gen::bands(n, v[0], v[1]);
     }},
    {"stair", {"m"}, "the staircase (1,1), (1,2), (2,2), ...: one long trail", [](int n, const std::vector<int>& v) { return gen::staircase(n, v[0]); }},
};

// Builds the shape that the first words name.
Request build(const std::vector<std::string>& words) {
    const Shape* shape = nullptr;
    for (const Shape& s : shapes)
        if (!words.empty() && words[0] == s.name) shape = &s;
    if (!shape) quitf(_fail, "%s (see gen --help)", usage);
    Request r;
    r.n = number(words, 1, "n");
    ensuref(r.n >= 1 && r.n <= maxN, "n = %d is outside [1, %d]", r.n, maxN);
    std::vector<int> v;
    for (const char* name : shape->numbers) v.push_back(number(words, 2 + v.size(), name));
    if (!v.empty()) {
        int m = v[0];
        ensuref(m >= 1 && m <= maxM && m <= static_cast<std::int64_t>(r.n) * r.n,
                "m = %d is outside [1, min(n*n, %d)]", m, maxM);
    }
    r.cells = shape->make(r.n, v);
    r.used = 2 + v.size();
    return r;
}

void printHelp() {
    std::printf("%s\n\nWrites one valid test (n, m, then m cells, CR LF line ends) to standard output.\n"
                "The seed comes from all the arguments: the same words give the same bytes.\n\nshapes:\n",
                usage);
    for (const Shape& s : shapes) {
        std::string words = std::string(s.name) + " <n>";
        for (const char* number : s.numbers) words += std::string(" <") + number + ">";
        std::printf("  %-24s %s\n", words.c_str(), s.what);
    }
    std::printf("\nthen any of:\n"
                "  %-24s %s\n  %-24s %s\n  %-24s %s\n\n"
                "A request that cannot give a valid test ends with a FAIL line and exit code 3.\n",
                "shuffled", "the cells in random order (else row by row, or along the shape)", "transposed",
                "rows and columns swapped", "tag=<text>", "nothing but a different seed, for another test of the same kind");
}

void write(const Request& r) {
    std::string text = std::to_string(r.n) + " " + std::to_string(r.cells.size()) + "\r\n";
    for (const gen::Cell& c : r.cells) text += std::to_string(c.x) + " " + std::to_string(c.y) + "\r\n";
    // The line ends are written as they are, untranslated on every platform.
    quorix_detail::setBinary(stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        printHelp();
        return 0;
    }
    registerGen(argc, argv);
    std::vector<std::string> words(argv + 1, argv + argc);
    Request r = build(words);
    for (std::size_t i = r.used; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "shuffled") {
            shuffle(r.cells.begin(), r.cells.end());
        } else if (w == "transposed") {
            for (gen::Cell& c : r.cells) std::swap(c.x, c.y);
        } else if (w.rfind("tag=", 0) != 0) {
            quitf(_fail, "unknown word \"%s\"; %s", w.c_str(), usage);
        }
    }
    write(r);
}
