// Generator options by name, as a whole process: the values a generator
// reads, the failure naming the option, and the seed, which still comes
// from every argument.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "process.h"
#include "quorix.h"

namespace {

std::string seedOf(std::vector<std::string> args) {
    args.insert(args.begin(), "options_probe");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    random_t r;
    r.seedFromArguments(static_cast<int>(argv.size()), argv.data());
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIx64, r.state);
    return text;
}

TEST(Options, ByName) {
    struct Case {
        std::vector<std::string> args;
        std::string out;  // without the seed, for a run that succeeds
        int exitCode;
    };
    const std::string fail = "FAIL Option ";
    const Case cases[] = {
        {{"n=10"}, "n=10 m=-1 name=none p=0.5 flag=0 u=7", 0},
        {{"-n", "10"}, "n=10 m=-1 name=none p=0.5 flag=0 u=7", 0},
        {{"7", "n=-2147483648", "m=9223372036854775807", "-name", "a b=c", "p=1e-3", "flag=true", "u=4294967295"},
         "n=-2147483648 m=9223372036854775807 name=a b=c p=0.001 flag=1 u=4294967295", 0},
        // A negative number is a plain argument; "-name" takes what follows, an "x=y" too.
        {{"-5", "-x", "n=3", "n=4"}, "n=4 m=-1 name=none p=0.5 flag=0 u=7", 0},
        {{}, fail + "\"n\" is missing\n", 3},
        {{"m=5"}, fail + "\"n\" is missing\n", 3},
        {{"n=1", "-n", "2"}, fail + "\"n\" is given twice\n", 3},
        {{"n=1", "-u"}, fail + "\"u\" has no value after it\n", 3},
        {{"n="}, fail + "\"n\" is \"\", not a 32-bit integer\n", 3},
        {{"n=2147483648"}, fail + "\"n\" is \"2147483648\", not a 32-bit integer\n", 3},
        {{"n=+1"}, fail + "\"n\" is \"+1\", not a 32-bit integer\n", 3},
        {{"n=1", "m=9223372036854775808"}, fail + "\"m\" is \"9223372036854775808\", not a 64-bit integer\n", 3},
        {{"n=1", "u=-1"}, fail + "\"u\" is \"-1\", not a 32-bit unsigned integer\n", 3},
        {{"n=1", "p=1.5x"}, fail + "\"p\" is \"1.5x\", not a real number\n", 3},
        {{"n=1", "p=nan"}, fail + "\"p\" is \"nan\", not a real number\n", 3},
        {{"n=1", "flag=yes"}, fail + "\"flag\" is \"yes\", not true, false, 1 or 0\n", 3},
        {{"n=" + std::string(70, '9')},
         fail + "\"n\" is \"" + std::string(30, '9') + "..." + std::string(31, '9') + "\", not a 32-bit integer\n", 3},
    };
    for (const Case& c : cases) {
        harness::Invocation invocation;
        invocation.program = "options_probe";
        invocation.args = c.args;
        harness::Result r = harness::run(invocation);
        std::string expected = c.exitCode == 0 ? c.out + " seed=" + seedOf(c.args) + "\n" : c.out;
        EXPECT_EQ(r.out, expected) << c.out;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.out;
    }
}

TEST(Options, HasOpt) {
    harness::Result r = harness::runWithInput("options_probe", "", {"has", "n", "has", "-x", "y=1", "x"});
    // "has" itself is the first argument; "-x" takes "y=1" as its value.
    EXPECT_EQ(r.out, "n 0\nhas 0\n-x 0\ny=1 0\nx 1\n");
    EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
