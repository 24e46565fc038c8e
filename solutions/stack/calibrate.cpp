// Measures the stack of a program that asks for a number of levels of its
// recursion (the two stack variants) on the program's own code, and writes
// the definition of support::stackForLevels that the program is linked with:
//
//   stack_calibration <trial program> <program name> <output .cpp>
//
// The trial program is the program's object code linked with trial.cpp. The
// deepest recursion of the method is one closed trail, t edges deep in t + 1
// levels; a trail has even length, so a test can only ever need an odd number
// of levels. The staircase (1,1), (1,2), (2,2), ... of m cells, m even, is one
// trail of m + 2 edges, m + 3 levels. The stack that holds exactly L levels is
// the smallest (in steps of 16 bytes, the frames' alignment) on which a trail
// of L levels passes; for L even, a trail of L + 1 levels' stack less one
// level's frame, measured as half the difference to a trail two levels less.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr long long kStep = 16;

std::string folder;
std::string trial;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "stack_calibration: %s\n", why.c_str());
    std::exit(1);
}

// Runs the trial in the folder with the given arguments and its standard
// output into outPath; true when it ends with exit code 0.
bool runTrial(const std::string& argument, const std::string& outPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = trial;
    char* argv[] = {program.data(), const_cast<char*>(argument.c_str()), nullptr};
    if (argument.empty()) argv[1] = nullptr;
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) fail("cannot run " + trial);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) fail("lost the run of " + trial);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The staircase of a trail of the given (odd) number of levels.
void writeTrail(long long levels) {
    long long m = levels - 3;
    std::ofstream in(folder + "/velmora.in", std::ios::binary | std::ios::trunc);
    in << m / 2 + 2 << ' ' << m << "\r\n";
    for (long long j = 0; j < m; ++j) in << j / 2 + 1 << ' ' << (j + 1) / 2 + 1 << "\r\n";
    if (!in) fail("cannot write the test");
}

bool passes(long long bytes) { return runTrial(std::to_string(bytes), "/dev/null"); }

// The smallest stack above `low` (which fails) on which the trail in the
// folder passes.
long long smallestPassing(long long low, long long high) {
    while (!passes(high)) {
        low = high;
        high *= 2;
        if (high > (1LL << 34)) fail("the trail does not pass even on a stack of " + std::to_string(low) + " bytes");
    }
    while (high - low > kStep) {
        long long middle = low + (high - low) / 2 / kStep * kStep;
        (passes(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) fail("usage: stack_calibration <trial program> <program name> <output .cpp>");
    trial = argv[1];
    const std::string name = argv[2], outputPath = argv[3];
    char folderTemplate[] = "/tmp/velmora-stack-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) fail("cannot make a folder");
    folder = folderTemplate;

    const std::string levelsPath = folder + "/levels";
    if (!runTrial("", levelsPath)) fail(trial + " did not say its levels");
    long long levels = 0;
    std::ifstream(levelsPath) >> levels;
    if (levels < 3) fail(trial + " asks for no levels");

    const long long deepest = levels % 2 == 1 ? levels : levels + 1;
    writeTrail(deepest);
    const long long deepStack = smallestPassing(0, deepest * 64);
    writeTrail(deepest - 2);
    long long low = deepStack - 64 * kStep;
    while (low > 0 && passes(low)) low -= 64 * kStep;
    if (low <= 0) fail("a shorter trail needs no less stack");
    const long long shallowStack = smallestPassing(low, deepStack);
    const long long frame = (deepStack - shallowStack) / 2;
    const long long stack = levels == deepest ? deepStack : deepStack - frame;
    std::string cleanup = "rm -rf '" + folder + "'";
    if (std::system(cleanup.c_str()) != 0) fail("cannot remove " + folder);

    std::ostringstream text;
    text << "// Made when " << name << " was built (solutions/stack/calibrate.cpp): one level\n"
         << "// of its walk takes " << frame << " bytes of stack, and this stack holds " << levels << " levels.\n"
         << "#include \"support/runtime.h\"\n\n"
         << "std::size_t support::stackForLevels(std::int64_t) { return " << stack << "; }\n";
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out << text.str();
    if (!out) fail("cannot write " + outputPath);
    std::printf("%s: %lld levels of %lld bytes on a stack of %lld bytes\n", name.c_str(), levels, frame, stack);
    return 0;
}
