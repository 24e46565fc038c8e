// Every command of the package answers --help and -h with its usage and exit
// code 0; the scripts do so without building, installing or running anything
// (build tools on the path are stand-ins that leave a mark when called).
#include <dirent.h>
#include <gtest/gtest.h>

#include <string>

#include "process.h"

namespace {

const std::string source = VELMORA_SOURCE_DIR;

// Runs a script (a path under the checkout, started with bash) or a built
// program with `flag`, the build tools replaced by stand-ins that leave a mark.
harness::Result help(const std::string& command, const std::string& flag) {
    harness::Invocation s;
    s.program = "/bin/bash";
    s.args = {"-c",
              "mkdir tools && for t in cmake ctest make apt-get sudo g++ clang++ ninja; do"
              "  printf '#!/bin/sh\\ntouch \"%s/called-%s\"\\nexit 1\\n' \"$PWD\" \"$t\" > tools/$t && chmod +x tools/$t;"
              "done; PATH=\"$PWD/tools:$PATH\" exec \"$@\"",
              "help"};
    if (command.find('/') == std::string::npos) s.args.push_back(harness::bin(command));
    else s.args.insert(s.args.end(), {"bash", command});
    s.args.push_back(flag);
    return harness::run(s);
}

TEST(Help, EveryCommandAnswersWithItsUsageAndExitCodeZero) {
    const std::string verifyUsage = harness::readFile(source + "/verify/usage.txt");
    struct Case {
        std::string command;
        std::string firstLine;
        std::string holds;  // a piece the usage must show
    } cases[] = {
        {source + "/scripts/build", "Configures and builds the package", "scripts/build [BUILD_DIR]"},
        {source + "/scripts/test", "Builds everything and runs all tests.", "scripts/test --sanitize"},
        {source + "/scripts/package", "The package's main job", "\n" + verifyUsage},
        {source + "/scripts/install-deps", "Installs, from Debian's packages", "scripts/install-deps --help"},
        {source + "/scripts/dist", "Writes the library as one self-contained header", "scripts/dist [OUT_DIR]"},
        {source + "/scripts/statement", "Renders the statement for printing", "scripts/statement [OUT_DIR]"},
        {source + "/scripts/export", "Writes the problem folder for the ejudge judging system", "scripts/export --bin BIN [DIR]"},
        {source + "/plan/make-tests", "Makes every test of plan.txt", "plan/make-tests --print BIN_DIR"},
        {source + "/fuzz/run", "Builds the fuzz targets", "--max-len N"},
        {"gen", "usage: gen random|block|full|rows|perm|odd|stair", "\n  stair <n> <m> "},
        {"verify_package", "usage: verify_package [options]", "\n  --solutions A,B,..."},
    };
    // Every script under scripts/ is among the cases.
    if (DIR* d = opendir((source + "/scripts").c_str())) {
        while (dirent* e = readdir(d)) {
            std::string path = source + "/scripts/" + e->d_name;
            if (e->d_name[0] == '.') continue;
            bool listed = false;
            for (const auto& c : cases) listed = listed || c.command == path;
            EXPECT_TRUE(listed) << path << " has no help case here";
        }
        closedir(d);
    }
    for (const auto& c : cases) {
        for (const std::string flag : {"--help", "-h"}) {
            harness::Result r = help(c.command, flag);
            const std::string what = c.command + " " + flag;
            EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.err;
            EXPECT_EQ(r.out.compare(0, c.firstLine.size(), c.firstLine), 0) << what << "\n" << r.out;
            EXPECT_NE(r.out.find(c.holds), std::string::npos) << what << "\n" << r.out;
            EXPECT_EQ(r.err, "") << what;
            for (const auto& f : r.files) ADD_FAILURE() << what << " left " << f.first;
        }
    }
}

}  // namespace
