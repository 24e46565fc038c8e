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
//             lineOf <pattern> <name>
#include <cstdio>
#include <cstdlib>
#include <string>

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
        } else {
            std::fprintf(stderr, "unknown operation %s\n", op.c_str());
            return 100;
        }
    }
    return 0;
}
