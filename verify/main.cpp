// verify_package: builds the package's tests from the plan and verifies the
// whole package end to end (see verify/README.md).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "expectations.h"
#include "report.h"
#include "session.h"
#include "stress.h"
#include "text.h"
#include "usage_text.h"

using namespace verify;

namespace {

// The list of solutions that the build writes beside the programs.
const char* solutionList = "solutions.txt";

// Outlives main's locals, so that its control groups go even on std::exit.
std::unique_ptr<runner::Sandbox> sandbox;

// Keeps the first signal, which later decides the exit code. The flag is set before the runs are
// stopped, so code that sees a run end because of this can already tell it was interrupted.
void interrupt(int signal) {
    if (!interruptedBy) interruptedBy = signal;
    runner::stopAll();
}

// Exit code 2 separates a verification that couldn't be carried out from 1, a finished one that
// didn't pass.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "verify_package: %s\n", message.c_str());
    std::exit(2);
}

// "/w/build/bin" gives "/w/build", "/bin" gives "/", and a name without a slash gives the current
// folder.
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string ownFolder() {
    char buf[PATH_MAX];
    // readlink adds no terminator, so one byte of the buffer is held back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = '\0';
    return directoryOf(buf);
}

std::string currentFolder() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? buf : ".";
}

// The source folder that a build folder was configured from, if it is one.
std::string sourceOfBuild(const std::string& buildDir) {
    std::string cache;
    // An unreadable cache simply means that this is no build folder; findCheckout skips the empty
    // result.
    if (!readFile(buildDir + "/CMakeCache.txt", cache)) return "";
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (const auto& line : lines(cache))
        if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    return "";
}

// The checkout: the current folder when it holds the plan, else the source
// of the build folder that we stand in or that this program was built in.
std::string findCheckout(const std::string& binDir) {
    // The order is the preference: the first candidate that holds plan/plan.txt wins.
    std::vector<std::string> candidates{currentFolder(), sourceOfBuild(currentFolder()),
                                        sourceOfBuild(directoryOf(binDir))};
    for (const auto& c : candidates)
        if (!c.empty() && fileExists(c + "/plan/plan.txt")) return c;
    return "";
}

// Empty items are dropped, so "a, b,,c" gives a, b and c. After a trailing comma start equals the
// text's size, and the loop makes one last pass that adds nothing.
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string item = trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

bool runnable(const std::string& path) { return access(path.c_str(), X_OK) == 0 && fileExists(path); }

// The names of the build's list of solutions, or false when there is none.
bool builtSolutions(const std::string& binDir, std::vector<std::string>& names) {
    std::string text;
    if (!readFile(binDir + "/" + solutionList, text)) return false;
    for (const auto& line : lines(text)) {
        // Text from '#' on is a comment, which may also follow a name.
        std::string name = trim(line.substr(0, line.find('#')));
        if (!name.empty()) names.push_back(name);
    }
    return true;
}

}  // namespace

// The order of the stages counts: options first, since --bin decides the default report, cache and
// stress paths; then the check that every program exists; then the group table, which the
// expectations are parsed against; then the sandbox and signal handlers, and only after that the
// runs.
int main(int argc, char** argv) {
    Config config;
    std::string jsonFile, htmlFile, expectFile, colour = "auto";
    bool noSandbox = false;
    config.binDir = ownFolder();
    config.jobs = availableCores();
    // This default gives way as a whole to --jury, even if that names just one program.
    config.alsoCorrect = {"velmora_full"};

    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        if (opt == "--help" || opt == "-h") {
            std::fputs(usageText, stdout);
            return 0;
        }
        if (opt == "--keep") {
            config.keep = true;
            continue;
        }
        if (opt == "--no-sandbox") {
            noSandbox = true;
            continue;
        }
        if (opt == "--no-cache") {
            config.useCache = false;
            continue;
        }
        // Options without a value were handled above; everything left must be in this list. It is
        // searched before the value is looked for, so a mistyped option at the end of the command
        // line is reported as unknown and not as lacking a value.
        const std::vector<std::string> valued{"--solutions", "--tests", "--tl",   "--ml",   "--ol",  "--jobs",   "--json",
                                              "--html",      "--bin",   "--plan", "--expect", "--jury", "--color",
                                              "--stress",    "--seed",  "--max-n", "--max-m"};
        if (std::find(valued.begin(), valued.end(), opt) == valued.end()) fail("unknown option " + opt + " (see --help)");
        if (i + 1 >= argc) fail("option " + opt + " needs a value (see --help)");
        std::string value = argv[++i];
        long long number;
        char* end = nullptr;
        if (opt == "--stress") {
            if (!parseInt(value, 1, 1000000, number)) fail("--stress expects a number of tests, 1 or more");
            // The range check above keeps the number small enough for int, so the narrowing loses
            // nothing.
            config.stress.count = int(number);
        } else if (opt == "--seed") {
            if (!parseInt(value, 0, 1LL << 62, number)) fail("--seed expects a number of 0 or more");
            config.stress.seed = static_cast<unsigned long long>(number);
        } else if (opt == "--max-n") {
            if (!parseInt(value, 1, 100000, number)) fail("--max-n expects a number of 1-100000");
            config.stress.maxN = int(number);
        } else if (opt == "--max-m") {
            if (!parseInt(value, 1, 100000, number)) fail("--max-m expects a number of 1-100000");
            config.stress.maxM = int(number);
        } else if (opt == "--solutions") {
            config.solutions = commaList(value);
            if (config.solutions.empty()) fail("--solutions needs at least one name");
            // Each name is counted among the ones before it: for a,b,a the third finds one match
            // and is refused.
            for (size_t k = 0; k < config.solutions.size(); ++k)
                if (std::count(config.solutions.begin(), config.solutions.begin() + long(k), config.solutions[k]))
                    fail("--solutions names " + config.solutions[k] + " twice");
        } else if (opt == "--tests") {
            if (!parseRanges(value, 1, testCount, config.tests)) fail("--tests expects test numbers and ranges of 1-34, e.g. 1-5,31");
        } else if (opt == "--tl") {
            config.limits.cpuSeconds = std::strtod(value.c_str(), &end);
            // *end is not zero when text follows the number, as in "2s". An empty value reads as 0
            // and fails the comparison, and because the range test is negated, "nan" fails as
            // well.
            if (*end || !(config.limits.cpuSeconds > 0 && config.limits.cpuSeconds <= 3600)) fail("--tl expects seconds above 0");
        } else if (opt == "--ml") {
            if (!parseInt(value, 1, 1 << 20, number)) fail("--ml expects mebibytes, 1 or more");
            // The shift turns mebibytes into bytes: 256 becomes 268435456. The upper bound of 2^20
            // gives at most 2^40, well within long long.
            config.limits.memoryBytes = number << 20;
        } else if (opt == "--ol") {
            if (!parseInt(value, 1, 1 << 16, number)) fail("--ol expects mebibytes, 1 or more");
            config.limits.outputBytes = number << 20;
        } else if (opt == "--jobs") {
            if (!parseInt(value, 1, 1024, number)) fail("--jobs expects a number of 1 or more");
            config.jobs = int(number);
        } else if (opt == "--json") {
            jsonFile = value;
        } else if (opt == "--html") {
            htmlFile = value;
        } else if (opt == "--bin") {
            config.binDir = value;
        } else if (opt == "--plan") {
            config.planDir = value;
        } else if (opt == "--expect") {
            expectFile = value;
        } else if (opt == "--jury") {
            std::vector<std::string> names = commaList(value);
            if (names.empty()) fail("--jury needs a program name");
            // The first name becomes the jury program and the remaining ones replace alsoCorrect,
            // so a single name leaves that list empty.
            config.jury = names[0];
            config.alsoCorrect.assign(names.begin() + 1, names.end());
        } else if (opt == "--color") {
            if (value != "auto" && value != "always" && value != "never") fail("--color expects auto, always or never");
            colour = value;
        }
    }

    std::vector<std::string> built;
    // The list is read even when --solutions was given, because the hint for a missing program and
    // the search for unbuilt solutions use it too.
    bool haveList = builtSolutions(config.binDir, built);
    if (config.solutions.empty()) {
        if (!haveList)
            fail("cannot read the list of solutions " + config.binDir + "/" + solutionList +
                 " (build the package first, or name them with --solutions)");
        if (built.empty()) fail(config.binDir + "/" + solutionList + " names no solution");
        config.solutions = built;
    }

    std::string checkout = findCheckout(config.binDir);
    // The checkout matters only as a source of defaults; with both --plan and --expect given, none
    // has to be found.
    if (config.planDir.empty() || expectFile.empty()) {
        if (checkout.empty()) fail("cannot find the checkout (no plan/plan.txt here); start from its top or its build folder, or use --plan and --expect");
        if (config.planDir.empty()) config.planDir = checkout + "/plan";
        if (expectFile.empty()) expectFile = checkout + "/verify/expectations.txt";
    }
    // Reports, cache and stress results go beside the program folder: a binDir of /w/build/bin
    // puts them in /w/build.
    std::string buildDir = directoryOf(config.binDir);
    if (jsonFile.empty()) jsonFile = buildDir + "/verify-report.json";
    if (htmlFile.empty()) htmlFile = buildDir + "/verify-report.html";
    config.cacheDir = buildDir + "/verify-cache";
    config.stress.outDir = buildDir + "/stress";

    // Every program is looked for before anything runs, so a missing one shows up at once and not
    // halfway through. A name that occurs twice is just checked twice.
    std::vector<std::string> programs{"gen", "validator", "checker", "scorer", config.jury};
    programs.insert(programs.end(), config.alsoCorrect.begin(), config.alsoCorrect.end());
    programs.insert(programs.end(), config.solutions.begin(), config.solutions.end());
    for (const auto& p : programs)
        if (!runnable(config.binDir + "/" + p)) {
            // The extra hint is for a solution that was asked for but that the build's own list
            // doesn't name.
            bool solution = std::find(config.solutions.begin(), config.solutions.end(), p) != config.solutions.end() &&
                            std::find(built.begin(), built.end(), p) == built.end();
            fail("cannot find the program " + config.binDir + "/" + p + " (build the package first" +
                 (solution ? "; a solution is built once solutions/CMakeLists.txt declares it: velmora_solution(" + p + "))"
                           : ")"));
        }

    config.groups = readGroups(config.planDir);
    if (!config.groups.errors.empty()) {
        // All the table's errors are printed before failing, so they can be corrected in one go.
        for (const auto& e : config.groups.errors) std::fprintf(stderr, "%s\n", e.c_str());
        fail("the group table cannot be read");
    }

    std::string expectText;
    if (!readFile(expectFile, expectText)) fail("cannot read the expectations " + expectFile);
    Expectations expectations = parseExpectations(expectText, expectFile, config.groups);
    if (!expectations.errors.empty()) {
        for (const auto& e : expectations.errors) std::fprintf(stderr, "%s\n", e.c_str());
        fail("the expectations cannot be read");
    }
    // An expectation for a solution that is neither listed nor runnable doesn't stop the
    // verification; its name is recorded instead.
    for (const auto& entry : expectations.bySolution)
        if (std::find(built.begin(), built.end(), entry.first) == built.end() &&
            !runnable(config.binDir + "/" + entry.first))
            config.unbuilt.push_back(entry.first);

    // Every run in a sandbox; where there cannot be one, one line says why.
    if (noSandbox) {
        config.sandboxState = "without a sandbox (--no-sandbox)";
    } else {
        std::string why;
        // The sandbox program is sought beside this executable, even when --bin points elsewhere.
        // A null result leaves its reason in why and the work goes on without a sandbox. config
        // gets a plain pointer; the global keeps ownership.
        sandbox = runner::Sandbox::open(ownFolder() + "/velmora_sandbox", why);
        config.sandbox = sandbox.get();
        config.sandboxState = sandbox ? "every run in a sandbox" : "without a sandbox: " + why;
        if (!sandbox)
            std::fprintf(stderr, "verify_package: no sandbox (%s); the runs go without it, under the plain limits\n",
                         why.c_str());
    }
    // The empty braces zero sa_flags, so SA_RESTART is off and a blocking system call cut short by
    // one of these signals can return with EINTR.
    struct sigaction onSignal {};
    onSignal.sa_handler = interrupt;
    sigemptyset(&onSignal.sa_mask);
    sigaction(SIGINT, &onSignal, nullptr);
    sigaction(SIGTERM, &onSignal, nullptr);

    Progress progress(isatty(2) != 0);
    Report report;
    try {
        // A stress count other than 0 replaces the normal verification; the two don't run
        // together.
        report = config.stress.count ? stressPackage(config, expectations, progress)
                                     : verifyPackage(config, expectations, progress);
    } catch (const std::exception& e) {
        // Exceptions from the runs, such as a failed write or a runner fault, end here as a
        // message and exit code 2, and no report is written.
        fail(e.what());
    }

    // Auto looks at standard output, where the table goes, whereas the progress display above
    // depends on standard error.
    bool useColour = colour == "always" || (colour == "auto" && isatty(1));
    std::string text = report.stress.run ? stressTextReport(report, useColour) : textReport(report, useColour);
    // Both files are written before the table is printed, so the line that names them appears only
    // once they exist.
    if (!writeFile(jsonFile, jsonReport(report))) fail("cannot write " + jsonFile);
    if (!writeFile(htmlFile, htmlReport(report))) fail("cannot write " + htmlFile);
    text += "reports: " + jsonFile + ", " + htmlFile + "\n";
    std::fputs(text.c_str(), stdout);
    // Output is buffered, so a full disk or a closed pipe may not show before the flush.
    if (std::fflush(stdout) != 0) fail(std::string("cannot write the table: ") + std::strerror(errno));
    // After an interruption the reports are still written, but the signal decides the exit code
    // whatever the results: SIGINT, number 2, gives 130.
    if (interruptedBy) return 128 + interruptedBy;
    return report.passed() ? 0 : 1;
}
