// Ends its run with one verdict chosen by its arguments, so that the tests see
// the console line, the report file and the exit code of every way to end.
//
//   verdict_probe [report=<file>] [xml] [output=<file>] [input=<file>] [answer=<file>] <action> <args>
// actions: quit <code> <message>          the global quit
//          quitf <code> <message>         quitf with "%s"
//          format <code> <format> <int>   quitf with a caller's format and one int
//          stream <input|answer> <code> <message>   quit on that stream
//          ensuref <message>              ensuref(true, ...) then ensuref(false, "%s", message)
//          ensure [<message>]             ensure(true), then ensure(false[, message])
//          libraryFail <message>
//          long <length>                  quitf(_wa, "%s", a message of that many letters)
//          exitcode <code>                prints resultExitCode(code) and returns
#include <cstdio>
#include <cstdlib>
#include <string>

#include "quorix.h"

int main(int argc, char* argv[]) {
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("report=", 0) == 0) reportFileName = a.substr(7);
        else if (a == "xml") xmlReport = true;
        else if (a.rfind("output=", 0) == 0) outputStream.init(a.substr(7), roleOutput);
        else if (a.rfind("input=", 0) == 0) inputStream.init(a.substr(6), roleInput);
        else if (a.rfind("answer=", 0) == 0) answerStream.init(a.substr(7), roleAnswer);
        else break;
    }
    if (i >= argc) return 100;
    std::string action = argv[i];
    auto arg = [&](int k) { return i + k < argc ? std::string(argv[i + k]) : std::string(); };
    auto code = [&](int k) { return std::atoi(arg(k).c_str()); };
    if (action == "quit") quit(code(1), arg(2));
    if (action == "quitf") quitf(code(1), "%s", arg(2).c_str());
    if (action == "format") quitf(code(1), arg(2).c_str(), code(3));
    if (action == "stream") (arg(1) == "answer" ? answerStream : inputStream).quit(code(2), arg(3));
    if (action == "ensuref") {
        ensuref(true, "%s", "never shown");
        ensuref(false, "%s", arg(1).c_str());
    }
    if (action == "ensure") {
        ensure(true);
        if (i + 1 < argc) ensure(false, arg(1));
        ensure(false);
    }
    if (action == "libraryFail") libraryFail(arg(1));
    if (action == "long") quitf(_wa, "%s", std::string(static_cast<std::size_t>(std::atol(arg(1).c_str())), 'x').c_str());
    if (action == "exitcode") {
        std::printf("%d\n", resultExitCode(code(1)));
        return 0;
    }
    return 100;
}
