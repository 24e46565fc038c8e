// The programs built against the one-file library run side by side with the
// ordinary build's on the inputs that the fuzzing campaign kept for them
// (fuzz/corpus): every run must print the same bytes and end with the same
// exit code. The tests marked ONE_FILE check the rest a second time.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "process.h"

namespace {

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Subject {
    const char* program;
    const char* corpus;  // under fuzz/corpus: one standard input per file
    std::vector<std::string> args;
};

TEST(OneFile, ProgramsBehaveAsTheOrdinaryBuild) {
    const std::vector<Subject> subjects = {
        {"validator", "validator", {}},
        {"pattern_trial", "pattern", {}},
        {"pattern_trial", "pattern", {"another", "seed"}},
    };
    for (const Subject& s : subjects) {
        std::vector<std::string> inputs = filesIn(std::string(VELMORA_SOURCE_DIR) + "/fuzz/corpus/" + s.corpus);
        ASSERT_GT(inputs.size(), 10u) << s.corpus;
        for (const std::string& input : inputs) {
            harness::Invocation run;
            run.args = s.args;
            run.input = harness::readFile(input);
            run.program = harness::bin(s.program);
            harness::Result ordinary = harness::run(run);
            run.program = std::string(VELMORA_ONE_FILE_BIN_DIR) + "/" + s.program;
            harness::Result oneFile = harness::run(run);
            EXPECT_EQ(oneFile.out, ordinary.out) << s.program << " < " << input;
            EXPECT_EQ(oneFile.exitCode, ordinary.exitCode) << s.program << " < " << input;
        }
    }
}

}  // namespace
