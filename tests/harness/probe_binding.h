// How the stream probes (small programs built on quorix that the tests run)
// bind the stream they read, by their first argument:
//   strict                 validator mode on standard input
//   lenient                standard input, as a checker reads
//   input:<file>           a named file as the test input
//   output:<file>          a named file as the contestant's output
//   output-strict:<file>   the same in strict mode
//   answer:<file>          a named file as the jury's answer
//   output                 the file "f" as the contestant's output
//   missing                an input file that does not exist
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "quorix.h"

namespace probe {

inline InStream& bindStream(const std::string& binding) {
    auto after = [&](const std::string& prefix, std::string& rest) {
        if (binding.rfind(prefix, 0) != 0) return false;
        rest = binding.substr(prefix.size());
        return true;
    };
    std::string file;
    if (binding == "strict") {
        registerValidation();
        return inputStream;
    }
    if (binding == "lenient") {
        inputStream.init(stdin, roleInput);
        return inputStream;
    }
    if (binding == "output") file = "f";
    if (!file.empty() || after("output:", file)) {
        outputStream.init(file, roleOutput);
        return outputStream;
    }
    if (after("output-strict:", file)) {
        outputStream.init(file, roleOutput);
        outputStream.strict = true;
        return outputStream;
    }
    if (after("answer:", file)) {
        answerStream.init(file, roleAnswer);
        return answerStream;
    }
    if (binding == "missing") file = "no-such-file";
    if (!file.empty() || after("input:", file)) {
        inputStream.init(file, roleInput);
        return inputStream;
    }
    std::fprintf(stderr, "unknown binding %s\n", binding.c_str());
    std::exit(100);
}

}  // namespace probe
