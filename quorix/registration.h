// Registration: the first thing a program built on the library does is to
// register as a checker, a validator or a generator. Registration binds the
// three global streams, sets where the verdict is reported, or seeds rnd.
#pragma once

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdlib.h>
#include <string>
#include <vector>

#include "options.h"
#include "state.h"
#include "verdicts.h"

namespace quorix_detail {

constexpr const char* version = "0.6.4";
constexpr const char* banner = "QUORIX %s, https://velmora.invalid/quorix by the velmora developers, 2026\n";
constexpr const char* usagePrefix = "Program must be run with the following arguments: ";
constexpr const char* usageArguments = "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]";

constexpr const char* features[] = {
    "Renamed class random -> class random_t",
    "Supported name parameter for read-and-validation methods, like readInt(1, 2, \"n\")",
    "Fixed bug in readDouble()",
    "Improved ensuref(), fixed nextLine to work in case of EOF, added startTest()",
    "Supported \"partially correct\", example: quitf(_pc(13), \"result=%d\", result)",
    "Added shuffle(begin, end), use it instead of random_shuffle(begin, end)",
    "Added readLine(const string& ptrn), fixed the logic of readLine() in the validation mode",
    "Package extended with samples of generators and validators",
    "Written the documentation for classes and public methods in quorix",
    "Implemented random routine to support generators, use registerGen() to switch it on",
    "Implemented strict mode to validate tests, use registerValidation() to switch it on",
    "Now fovra and dusko are return WA if answer is suffix or prefix of the output",
    "Added InStream::readLong() and removed InStream::readLongint()",
    "Now no footer added to each report by default (use directive FOOTER to switch on)",
    "Now every checker has a name, use setName(const char* format, ...) to set it",
    "Now it is compatible with TTS (by Kittens Computing)",
    "Added 'ensure(condition, message = \"\")' feature, it works like assert()",
    "Fixed compatibility with MS C++ 7.1",
    "Added footer with exit code information",
    "Added compatibility with EJUDGE (compile with EJUDGE directive)",
};

[[noreturn]] inline void printHelp() {
    setTextColour(11);
    std::printf(banner, version);
    std::printf("Checker name: \"%s\"\n", checkerTitle.c_str());
    setTextColour(7);
    std::printf("\n");
    std::printf("Latest features: \n");
    for (const char* feature : features) std::printf("*) %s\n", feature);
    std::printf("\n");
    std::printf("%s\n", usagePrefix);
    std::printf("    %s\n\n", usageArguments);
    std::exit(0);
}

}  // namespace quorix_detail

// Validator mode: inputStream on standard input, in strict mode.
inline void registerValidation() {
    inputStream.init(stdin, roleInput);
    inputStream.strict = true;
}

// Generator mode: seeds rnd from the arguments after the program name and
// keeps them for opt() (options.h).
inline void registerGen(int argc, char* argv[]) {
    rnd.seedFromArguments(argc, argv);
    quorix_detail::keepArguments(argc, argv);
}

// Checker mode: input file, output file, answer file, optional report file and "-appes".
inline void registerChecker(int argc, char* argv[]) {
    if (argc > 1 && argv[1] && std::strcmp(argv[1], "--help") == 0) quorix_detail::printHelp();
    if (argc == 4) {
        reportFileName.clear();
        xmlReport = false;
    } else if (argc == 5) {
        reportFileName = argv[4];
        xmlReport = false;
    } else if (argc == 6) {
        if (std::strcmp(argv[5], "-APPES") != 0 && std::strcmp(argv[5], "-appes") != 0)
            quit(_fail, std::string(quorix_detail::usagePrefix) + quorix_detail::usageArguments);
        reportFileName = argv[4];
        xmlReport = true;
    } else {
        quit(_fail, std::string(quorix_detail::usagePrefix) + quorix_detail::usageArguments +
                        "\nUse \"--help\" to get help information");
    }
    inputStream.init(argv[1], roleInput);
    outputStream.init(argv[2], roleOutput);
    answerStream.init(argv[3], roleAnswer);
}

// Interactor mode: the test from the named file (inputStream), the
// solution's output from standard input (outputStream, lenient), replies to
// the solution on standard output, line-buffered so that each line goes at
// once. Verdicts go to standard error and to the report file, if one is
// named; an accepting verdict reads nothing more from the solution.
inline void registerInteraction(int argc, char* argv[]) {
    quorix_detail::interacting() = true;
    if (argc < 2 || argc > 3)
        quit(_fail, std::string(quorix_detail::usagePrefix) + "<input-file> [<report-file>]");
    // A solution that has gone makes a reply fail instead of ending the interactor;
    // the read that follows meets the end of its output.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    reportFileName = argc == 3 ? argv[2] : "";
    xmlReport = false;
    inputStream.init(argv[1], roleInput);
    outputStream.init(stdin, roleOutput);
}

// The older form: the file names themselves, 3 to 5 of them.
inline void registerCheckerFiles(int count, ...) {
    if (count < 3 || count > 5)
        quit(_fail, std::string(quorix_detail::usagePrefix) + quorix_detail::usageArguments);
    // The program name's place stays null; the names are taken as the string literals they usually are.
    std::vector<char*> arguments(static_cast<std::size_t>(count) + 1, nullptr);
    std::va_list args;
    va_start(args, count);
    for (int i = 1; i <= count; ++i)
        arguments[static_cast<std::size_t>(i)] = const_cast<char*>(va_arg(args, const char*));
    va_end(args);
    registerChecker(count + 1, arguments.data());
}

// Names the checker; the help screen shows the name.
inline void setName(const char* format, ...) QUORIX_PRINTF(1, 2);
inline void setName(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    checkerTitle = quorix_detail::formatMessage(format, args);
    va_end(args);
}

// Sends everything printed from now on to the file named by the test number.
inline void startTest(int test) {
    char fileName[16];
    std::snprintf(fileName, sizeof fileName, "%d", test);
    // The result is deliberately not checked; the if only keeps the compiler
    // from warning about an ignored result.
    if (!std::freopen(fileName, "wt", stdout)) {
    }
}

// Guards that stand in for the C library's srand and rand: a program built on
// the library draws from rnd, seeded by registerGen, so that a test generator
// gives the same tests on every platform.
[[noreturn]] inline void quorixSrandGuard(unsigned int) {
    quitf(_fail, "Don't use srand(), you should use 'registerGen(argc, argv);' to initialize generator seed");
}

[[noreturn]] inline int quorixRandGuard() { quitf(_fail, "Don't use rand(), use rnd.next()"); }

// std::srand and std::rand reach the guards too (the macros below turn them
// into std::quorixSrandGuard and std::quorixRandGuard), both in the program and
// in library headers included after this one that call them in templates.
namespace std {
using ::quorixRandGuard;
using ::quorixSrandGuard;
}  // namespace std

// Calls of srand(...) and rand(...) are routed to the guards by function-like
// macros. The headers that declare the two functions or call them in their
// text (<stdlib.h>, <cstdlib>, <algorithm>) are included above, before the
// macros exist, so that including them again later changes nothing; the
// macros leave every other use of the two names (using-declarations, a
// function's address) alone, since those are not followed by a parenthesis.
#define srand(...) quorixSrandGuard(__VA_ARGS__)
#define rand(...) quorixRandGuard(__VA_ARGS__)
