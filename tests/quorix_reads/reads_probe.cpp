// Reads one quorix stream with the operations named by the arguments and
// prints what each returns, one line each, so that a test sees every result
// and the library's own verdict line in one run.
//
//   reads_probe <binding> <operation>...
// bindings: strict (validator mode on standard input), lenient (standard
//           input), output (the file "f" as the contestant's output), missing
//           (an input file that does not exist)
// operations: long, longIn <min> <max> <name>, double, doubleIn <min> <max> <name>,
//             toDouble <text>, line, nextLine, eof, token <pattern> <name>,
//             lineOf <pattern> <name>, ints <count> <min> <max> <name>,
//             longs <count> <min> <max> <name>, doubles <count> <min> <max> <name>,
//             tokens <count> <pattern> <name>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "probe_binding.h"

namespace {

void show(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

std::string real(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string text(long long v) { return std::to_string(v); }
std::string text(double v) { return real(v); }
std::string text(const std::string& v) { return "[" + v + "]"; }

// The values of a read of many, on one line.
template <typename T>
void showAll(const std::vector<T>& values) {
    std::string line = std::to_string(values.size()) + ":";
    for (const T& v : values) line += " " + text(v);
    show(line);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 100;
    InStream& s = probe::bindStream(argv[1]);
    auto arg = [&](int i) -> std::string {
        if (i >= argc) std::exit(100);
        return argv[i];
    };
    for (int i = 2; i < argc; ++i) {
        std::string op = argv[i];
        if (op == "long") show(std::to_string(s.readLong()));
        else if (op == "longIn") {
            show(std::to_string(s.readLong(std::atoll(arg(i + 1).c_str()), std::atoll(arg(i + 2).c_str()), arg(i + 3))));
            i += 3;
        } else if (op == "double") show(real(s.readDouble()));
        else if (op == "doubleIn") {
            show(real(s.readDouble(std::atof(arg(i + 1).c_str()), std::atof(arg(i + 2).c_str()), arg(i + 3))));
            i += 3;
        } else if (op == "toDouble") show(real(s.stringToDouble(arg(++i))));
        else if (op == "line") show("[" + s.readLine() + "]");
        else if (op == "nextLine") { s.nextLine(); show("next"); }
        else if (op == "eof") show(s.eof() ? "true" : "false");
        else if (op == "token") {
            show("[" + s.readToken(arg(i + 1), arg(i + 2)) + "]");
            i += 2;
        } else if (op == "lineOf") {
            show("[" + s.readLine(arg(i + 1), arg(i + 2)) + "]");
            i += 2;
        } else if (op == "ints" || op == "longs" || op == "doubles") {
            int count = std::atoi(arg(i + 1).c_str());
            if (op == "ints") {
                std::vector<int> v = s.readInts(count, std::atoi(arg(i + 2).c_str()), std::atoi(arg(i + 3).c_str()), arg(i + 4));
                showAll(std::vector<long long>(v.begin(), v.end()));
            } else if (op == "longs") {
                showAll(s.readLongs(count, std::atoll(arg(i + 2).c_str()), std::atoll(arg(i + 3).c_str()), arg(i + 4)));
            } else {
                showAll(s.readDoubles(count, std::atof(arg(i + 2).c_str()), std::atof(arg(i + 3).c_str()), arg(i + 4)));
            }
            i += 4;
        } else if (op == "tokens") {
            showAll(s.readTokens(std::atoi(arg(i + 1).c_str()), arg(i + 2), arg(i + 3)));
            i += 3;
        } else {
            std::fprintf(stderr, "unknown operation %s\n", op.c_str());
            return 100;
        }
    }
    return 0;
}
