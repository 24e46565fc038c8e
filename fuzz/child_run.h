// Runs one whole program per fuzz input in a forked child, so that the
// program's own exit (a verdict, a report, an error number) is an ordinary
// ending and every run starts from fresh global state. The child's coverage
// counters are copied back into the fuzzer's process before the child ends,
// so the fuzzer is guided by what the program itself executed.
//
// A run is a finding when the child is ended by a signal (a sanitizer report
// ends it with SIGABRT), exits with a code the program never uses, runs past
// the time limit or grows past the memory limit; the fuzzer process then
// aborts, and the fuzzer keeps the input.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

// The renamed entry of the program under test.
using Entry = int (*)(int argc, char** argv);

struct Case {
    std::vector<std::string> args;                             // after the program name
    std::vector<std::pair<std::string, std::string>> files;    // written into the working folder first
    std::string stdinFile;                                     // one of the files as standard input; empty: none
};

// Runs the case; returns only when the run ended acceptably.
void runCase(const char* program, Entry entry, const Case& run, std::initializer_list<int> acceptedExitCodes);

}  // namespace fuzz
