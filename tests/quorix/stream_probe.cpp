// Drives one quorix stream through a list of operations given as arguments and
// prints what each returns, one line per operation, so that the tests see every
// result and the library's own verdict line in one run.
//
//   stream_probe <binding> <operation>...
// bindings: as tests/harness/probe_binding.h lists them
// operations: int, int:<min>:<max>[:<name>], token, ll:<text>, eof, seekEof, eoln,
//             seekEoln, readEof, readEoln, space, char:<c>, cur, next, skip, reset,
//             close, done (prints "done" and exits 0)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "probe_binding.h"

namespace {

void show(const std::string& what) { std::printf("%s\n", what.c_str()); }
void show(bool value) { show(std::string(value ? "true" : "false")); }

std::vector<std::string> fields(const std::string& op) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t colon = op.find(':', start);
        parts.push_back(op.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 100;
    InStream& s = probe::bindStream(argv[1]);
    for (int i = 2; i < argc; ++i) {
        std::string op = argv[i];
        std::vector<std::string> f = fields(op);
        const std::string& name = f[0];
        if (name == "int" && f.size() == 1) show(std::to_string(s.readInt()));
        else if (name == "int") show(std::to_string(s.readInt(std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), f.size() > 3 ? f[3] : "")));
        else if (name == "token") show(s.readToken());
        else if (name == "ll") show(std::to_string(s.stringToLongLong(op.substr(3))));
        else if (name == "eof") show(s.eof());
        else if (name == "seekEof") show(s.seekEof());
        else if (name == "eoln") show(s.eoln());
        else if (name == "seekEoln") show(s.seekEoln());
        else if (name == "readEof") { s.readEof(); show(std::string("readEof")); }
        else if (name == "readEoln") { s.readEoln(); show(std::string("readEoln")); }
        else if (name == "space") { s.readSpace(); show(std::string("space")); }
        else if (name == "char") show(std::string(1, s.readChar(op.size() > 5 ? op[5] : ':')));
        else if (name == "cur") show(std::to_string(static_cast<int>(s.curChar())));
        else if (name == "next") show(std::to_string(s.nextChar()));
        else if (name == "skip") { s.skipChar(); show(std::string("skip")); }
        else if (name == "reset") { s.reset(); show(std::string("reset")); }
        else if (name == "close") { s.close(); show(std::string("close")); }
        else if (name == "done") { show(std::string("done")); return 0; }
        else { std::fprintf(stderr, "unknown operation %s\n", op.c_str()); return 100; }
    }
    return 0;
}
