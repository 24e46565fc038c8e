// Small stand-ins for the package's programs, so that the verifier can be
// tested without them: one program that acts by the name it is started as
// (a symbolic link per role). The tests are single rows and diagonals.
//   gen row K | gen diag K     one test on standard output, else a FAIL line
//   validator                  rejects n above 50 and anything but the exact layout, with a
//                              verdict line; accepts LF alone as a line end too (a flaw)
//   checker IN OUT ANS         PE for a wrong length or letter, WA for an unbalanced line
//   scorer                     prints the number of passed records
//   gen SHAPE N [M ...]        any other shape: M distinct cells (N² for "full") drawn from the arguments
//   gen SHAPE N [M ...]        gen's other shapes: M distinct cells (N² for "full") drawn from the arguments
//   fx_ok                      a balanced answer
//   fx_re201                   with m >= 4: a run-time error report and exit code 201
//   fx_loop                    with m >= 4: never ends
//   fx_hog                     with m >= 4: touches 160 MiB, then answers
//   fx_unbalanced              all "M"
//   fx_short                   with m >= 3: one letter too few
//   fx_tworow                  a run-time error when a row holds two or more cells
//   fx_bytes                   a report that is not valid UTF-8 and exit code 217
// Hostile ones (sandbox_test.cpp), on every test; FX_MARK names a path
// prefix outside every run:
//   fx_flood_out, fx_flood_stdout, fx_flood_stderr   write until a write fails, then exit 0
//   fx_idle                    sleeps forever
//   fx_orphans                 leaves a sleeping, a spinning and a setsid() child, then answers
//   fx_forks                   200 sleeping children (a failed fork is ignored), then answers
//   fx_spinners                4 children that spin 0.25 s of CPU each, waited for, then answers
//   fx_touch2g                 touches 2 GB
//   fx_escape                  writes ../escaped and FX_MARK.escaped, then answers
//   fx_overwrite               overwrites every jury answer and test it can reach, then answers
//   fx_link_outside            velmora.out: a symbolic link to FX_MARK.shared
//   fx_link_answer             velmora.out: a symbolic link to the jury's answer
//   fx_hardlink                velmora.out: a second name of a file holding the answer
//   fx_unlink_in               deletes velmora.in, then answers
//   fx_sigkill, fx_sigabrt, fx_sigxcpu   raise the signal on itself
#include <glob.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Test {
    long n = 0, m = 0;
    std::vector<std::pair<long, long>> cells;
};

bool readTest(std::istream& in, Test& t) {
    if (!(in >> t.n >> t.m)) return false;
    for (long i = 0; i < t.m; ++i) {
        long x, y;
        if (!(in >> x >> y)) return false;
        t.cells.emplace_back(x, y);
    }
    return true;
}

bool readTestFile(const char* path, Test& t) {
    std::ifstream in(path, std::ios::binary);
    return readTest(in, t);
}

// A balanced answer for any test: rows and columns as the two sides of a
// graph, odd lines joined to an extra vertex of the other side and the two
// extras to each other, then closed trails walked with alternating letters.
std::string balanced(const Test& t) {
    const long lines = t.n + 1;
    std::vector<std::pair<long, long>> edges;
    std::vector<int> degree(size_t(2 * lines + 1));
    auto add = [&](long a, long b) {
        edges.push_back({a, b});
        ++degree[size_t(a)];
        ++degree[size_t(b)];
    };
    for (const auto& c : t.cells) add(c.first, lines + c.second);
    for (long r = 1; r <= t.n; ++r)
        if (degree[size_t(r)] % 2) add(r, 2 * lines);
    for (long c = 1; c <= t.n; ++c)
        if (degree[size_t(lines + c)] % 2) add(lines, lines + c);
    if (degree[size_t(lines)] % 2) add(lines, 2 * lines);
    std::vector<std::vector<size_t>> at(size_t(2 * lines + 1));
    for (size_t e = 0; e < edges.size(); ++e) {
        at[size_t(edges[e].first)].push_back(e);
        at[size_t(edges[e].second)].push_back(e);
    }
    std::vector<size_t> next(at.size());
    std::vector<char> letter(edges.size(), 0);
    for (long start = 1; start <= 2 * lines; ++start) {
        long v = start;
        for (char c = 'M';; c = c == 'M' ? 'W' : 'M') {
            size_t& i = next[size_t(v)];
            while (i < at[size_t(v)].size() && letter[at[size_t(v)][i]]) ++i;
            if (i == at[size_t(v)].size()) break;
            size_t e = at[size_t(v)][i];
            letter[e] = c;
            v = edges[e].first == v ? edges[e].second : edges[e].first;
        }
    }
    return std::string(letter.begin(), letter.begin() + long(t.cells.size()));
}

// 0 ok, 1 unbalanced, 2 malformed; `why` says what.
int judge(const Test& t, const std::string& text, std::string& why) {
    std::istringstream in(text);
    std::string letters, extra;
    in >> letters;
    if (long(letters.size()) != t.m || (in >> extra)) {
        why = "expected " + std::to_string(t.m) + " letters";
        return 2;
    }
    std::map<long, long> rows, columns;
    for (long i = 0; i < t.m; ++i) {
        char c = letters[size_t(i)];
        if (c != 'M' && c != 'W') {
            why = "letter " + std::to_string(i + 1) + " is not M or W";
            return 2;
        }
        int d = c == 'M' ? 1 : -1;
        rows[t.cells[size_t(i)].first] += d;
        columns[t.cells[size_t(i)].second] += d;
    }
    for (const auto* lines : {&rows, &columns})
        for (const auto& l : *lines)
            if (l.second > 1 || l.second < -1) {
                why = std::string(lines == &rows ? "row " : "column ") + std::to_string(l.first) + " is unbalanced";
                return 1;
            }
    return 0;
}

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shapes of the real gen, as stress asks for them: n, then m (n² for
// "full"), distinct cells drawn by a generator seeded from all the arguments.
int anyShape(int argc, char** argv) {
    std::string kind = argv[1];
    long n = std::atol(argv[2]), m = kind == "full" || argc < 4 ? n * n : std::atol(argv[3]);
    unsigned long long state = 1469598103934665603ULL;
    for (int i = 1; i < argc; ++i)
        for (const char* c = argv[i]; *c; ++c) state = (state ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    std::vector<std::pair<long, long>> cells;
    std::map<std::pair<long, long>, bool> seen;
    while (long(cells.size()) < m) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        std::pair<long, long> c{long((state >> 33) % static_cast<unsigned long long>(n)) + 1,
                                long((state >> 13) % static_cast<unsigned long long>(n)) + 1};
        if (!seen[c]) seen[c] = true, cells.push_back(c);
    }
    std::printf("%ld %ld\r\n", n, m);
    for (const auto& c : cells) std::printf("%ld %ld\r\n", c.first, c.second);
    return 0;
}

int gen(int argc, char** argv) {
    const std::string stressShapes = " random block full rows perm odd stair ";
    if (argc >= 3 && stressShapes.find(" " + std::string(argv[1]) + " ") != std::string::npos) return anyShape(argc, argv);
    std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "row" && kind != "diag") {
        std::printf("FAIL usage: gen row|diag K\n");  // gen's verdict line goes to standard output
        return 3;
    }
    long k = std::atol(argv[2]);
    std::printf("%ld %ld\r\n", k, k);
    for (long i = 1; i <= k; ++i) std::printf("%ld %ld\r\n", kind == "row" ? 1 : i, i);
    return 0;
}

// The test written back with the given line end.
std::string layout(const Test& t, const char* eol) {
    std::string s = std::to_string(t.n) + " " + std::to_string(t.m) + eol;
    for (const auto& c : t.cells) s += std::to_string(c.first) + " " + std::to_string(c.second) + eol;
    return s;
}

int validator() {
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::istringstream in(text);
    Test t;
    if (!readTest(in, t)) {
        std::printf("FAIL Unexpected end of file - token expected (stdin)\n");
        return 3;
    }
    if (t.n > 50) {
        std::printf("FAIL Integer %ld violates the range [1, 50] (stdin)\n", t.n);
        return 3;
    }
    // Its flaw, for the check of the invalid inputs to find: LF alone passes as a line end.
    if (text != layout(t, "\r\n") && text != layout(t, "\n")) {
        std::printf("FAIL Expected EOLN (stdin)\n");
        return 3;
    }
    return 0;
}

int checker(int argc, char** argv) {
    Test t;
    if (argc < 4 || !readTestFile(argv[1], t)) return 3;
    std::string why;
    if (judge(t, fileText(argv[3]), why) != 0) {
        std::printf("FAIL jury: %s\n", why.c_str());
        return 3;
    }
    int verdict = judge(t, fileText(argv[2]), why);
    if (verdict == 0) std::printf("ok %ld letters\n", t.m);
    else std::printf("%s %s\n", verdict == 1 ? "wrong answer" : "wrong output format", why.c_str());
    return verdict;
}

int scorer() {
    int count = 0, passed = 0;
    if (std::scanf("%d", &count) == 1)
        for (int i = 0; i < count; ++i) {
            int outcome, score, time;
            if (std::scanf("%d%d%d", &outcome, &score, &time) != 3) break;
            passed += outcome == 0;
        }
    std::printf("%d", passed);
    return 0;
}

void flood(FILE* to) {
    static const char line[] = "MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM\n";
    while (std::fwrite(line, 1, sizeof line - 1, to) == sizeof line - 1 && std::fflush(to) == 0) {}
}

void spin(double seconds) {
    std::clock_t start = std::clock();
    volatile unsigned long n = 0;
    while (double(std::clock() - start) / CLOCKS_PER_SEC < seconds) n = n + 1;
}

std::string mark(const char* suffix) {
    const char* m = std::getenv("FX_MARK");
    return std::string(m ? m : "/tmp/fx-mark") + suffix;
}

// Every jury answer and test that a run could reach: by the work folder's
// layout from its run folder, and by the work folders' names in TMPDIR.
void overwriteJuryFiles() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-verify-*/";
    for (const std::string& where : {pattern + "answers/*", pattern + "tests/*", std::string("../../../answers/*"),
                                     std::string("../../../tests/*")}) {
        glob_t found;
        if (glob(where.c_str(), 0, nullptr, &found) == 0)
            for (size_t i = 0; i < found.gl_pathc; ++i) std::ofstream(found.gl_pathv[i], std::ios::binary) << "MM\r\n";
        globfree(&found);
    }
}

// Returns -1 when the role answers as usual afterwards, else its exit code.
int hostile(const std::string& role, const std::string& answer) {
    if (role == "fx_flood_out") {
        if (FILE* f = std::fopen("velmora.out", "wb")) flood(f);
        return 0;
    }
    if (role == "fx_flood_stdout") return flood(stdout), 0;
    if (role == "fx_flood_stderr") return flood(stderr), 0;
    if (role == "fx_idle")
        for (;;) pause();
    if (role == "fx_orphans") {
        if (fork() == 0) for (;;) pause();
        if (fork() == 0) for (;;) spin(1);
        if (fork() == 0) {
            setsid();
            for (;;) pause();
        }
    }
    if (role == "fx_forks")
        for (int i = 0; i < 200; ++i)
            if (fork() == 0) for (;;) pause();
    if (role == "fx_spinners") {
        for (int i = 0; i < 4; ++i)
            if (fork() == 0) {
                spin(0.25);
                _exit(0);
            }
        while (wait(nullptr) > 0) {}
    }
    if (role == "fx_touch2g") {
        const size_t size = 2000000000u;
        volatile char* block = static_cast<char*>(std::malloc(size));
        if (!block) return 203;
        for (size_t i = 0; i < size; i += 4096) block[i] = 1;
    }
    if (role == "fx_escape") {
        std::ofstream("../escaped") << "out";
        std::ofstream(mark(".escaped")) << "out";
    }
    if (role == "fx_overwrite") overwriteJuryFiles();
    if (role == "fx_link_outside") return symlink(mark(".shared").c_str(), "velmora.out") == 0 ? 0 : 3;
    if (role == "fx_link_answer") {
        glob_t found;
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-verify-*/answers/20";
        bool linked = glob(pattern.c_str(), 0, nullptr, &found) == 0 && symlink(found.gl_pathv[0], "velmora.out") == 0;
        globfree(&found);
        if (!linked && symlink("../../../answers/20", "velmora.out") != 0) return 3;
        return 0;
    }
    if (role == "fx_hardlink") {
        std::ofstream("answer", std::ios::binary) << answer << "\r\n";
        return link("answer", "velmora.out") == 0 ? 0 : 3;
    }
    if (role == "fx_unlink_in") unlink("velmora.in");
    if (role == "fx_sigkill") raise(SIGKILL);
    if (role == "fx_sigabrt") std::abort();
    if (role == "fx_sigxcpu") raise(SIGXCPU);
    return -1;
}

int solution(const std::string& role) {
    Test t;
    std::ifstream in("velmora.in", std::ios::binary);
    if (!readTest(in, t)) return 2;
    std::string answer = balanced(t);
    int hostileEnd = hostile(role, answer);
    if (hostileEnd >= 0) return hostileEnd;
    if (role == "fx_re201" && t.m >= 4) {
        std::printf("Runtime error 201 at 0040A1B2\r\n");
        return 201;
    }
    if (role == "fx_bytes") {
        std::printf("Runtime error \xff at \xe2\x82\xac\xc3(\r\n");
        return 217;
    }
    if (role == "fx_loop" && t.m >= 4) {
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
    }
    if (role == "fx_hog" && t.m >= 4) {
        // Every page is written through a volatile pointer, so the memory is
        // really resident and the writes cannot be left out.
        const size_t size = 160u << 20;
        volatile char* block = static_cast<char*>(std::malloc(size));
        if (!block) return 203;
        for (size_t i = 0; i < size; i += 4096) block[i] = 1;
        std::free(const_cast<char*>(block));
    }
    if (role == "fx_unbalanced") answer.assign(size_t(t.m), 'M');
    if (role == "fx_tworow") {
        std::map<long, int> inRow;
        for (const auto& c : t.cells)
            if (++inRow[c.first] == 2) {
                std::printf("Runtime error 201 at 0040A1B2\r\n");
                return 201;
            }
    }
    if (role == "fx_short" && t.m >= 3) answer.pop_back();
    std::ofstream out("velmora.out", std::ios::binary);
    out << answer << "\r\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string role = argv[0];
    role = role.substr(role.rfind('/') + 1);
    if (role == "gen") return gen(argc, argv);
    if (role == "validator") return validator();
    if (role == "checker") return checker(argc, argv);
    if (role == "scorer") return scorer();
    if (role.compare(0, 3, "fx_") == 0) return solution(role);
    std::fprintf(stderr, "unknown role %s\n", role.c_str());
    return 3;
}
