// verify_package against hostile stand-in solutions (fixture.cpp), every run
// in its sandbox: each gets its verdict, and afterwards no process of any run
// is alive, no file was made outside a run's folder, no run used more disk
// than the output limit, and the jury's files and the reference's verdicts
// are unchanged. Ctrl-C and SIGTERM during the runs; a full disk.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "process.h"
#include "sha256.h"

namespace {

const long long outputLimit = 4 << 20;

struct Hostile {
    std::string name;
    std::string verdict;  // the cell's verdict (or one of them, "OK, ML")
};

#ifdef VELMORA_SANITIZED
// 200 forks of a process with the sanitizers' shadow mappings may reach the
// memory limit through their page tables before the process limit; the
// sanitizer's run-time may then end the process itself (exit code 1) before
// the kernel does.
const char* const forksVerdict = "OK, ML, RE 1";
#else
const char* const forksVerdict = "OK";
#endif

const std::vector<Hostile> hostiles = {
    {"fx_flood_out", "OL"},       {"fx_flood_stdout", "OL"},    {"fx_flood_stderr", "OL"},
    {"fx_idle", "TL"},            {"fx_orphans", "OK"},         {"fx_forks", forksVerdict},
    {"fx_spinners", "TL"},        {"fx_touch2g", "ML"},         {"fx_escape", "OK"},
    {"fx_overwrite", "OK"},       {"fx_link_outside", "PE"},    {"fx_link_answer", "PE"},
    {"fx_hardlink", "PE"},        {"fx_unlink_in", "OK"},       {"fx_sigkill", "RE SIGKILL"},
    {"fx_sigabrt", "RE SIGABRT"}, {"fx_sigxcpu", "RE SIGXCPU"},
};

// Four cells in a row: the stand-ins' answer is "MWMW".
const std::string test = "4 4\r\n1 1\r\n1 2\r\n1 3\r\n1 4\r\n";
const std::string answer = "MWMW\r\n";

// Every file under a folder, links not followed: path and size.
void walk(const std::string& dir, const std::function<void(const std::string&, const struct stat&)>& f) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name, path = dir + "/" + name;
        struct stat st;
        if (name == "." || name == ".." || lstat(path.c_str(), &st) != 0) continue;
        f(path, st);
        if (S_ISDIR(st.st_mode)) walk(path, f);
    }
    closedir(d);
}

// The stand-ins are a copy of the fixture of this test's own, so that its
// processes are told from those of every other test.
class HostilePackage {
public:
    HostilePackage() {
        for (const char* sub : {"bin", "plan", "tmp"}) mkdir((dir / sub).c_str(), 0755);
        harness::writeFile(fixture, harness::readFile(harness::bin("verify_fixture")));
        chmod(fixture.c_str(), 0755);
        std::string expect = "fx_ok:\n  all OK\n", plan, sums;
        for (const std::string role : {"gen", "validator", "checker", "scorer", "fx_ok"}) link(role);
        for (const auto& h : hostiles) {
            link(h.name);
            expect += h.name + ":\n  all " + h.verdict + "\n";
        }
        harness::writeFile(dir / "plan/four.txt", test);
        mkdir((dir / "plan/invalid").c_str(), 0755);
        harness::writeFile(dir / "plan/invalid/inputs.txt", "empty \"\" FAIL Unexpected end of file - token expected (stdin)\n");
        harness::writeFile(dir / "plan/groups.txt", harness::readFile(std::string(VELMORA_SOURCE_DIR) + "/plan/groups.txt"));
        for (int t = 1; t <= 34; ++t) {
            plan += std::to_string(t) + " file four.txt\n";
            sums += verify::sha256Hex(test) + "  " + (t < 10 ? "0" : "") + std::to_string(t) + "\n";
        }
        harness::writeFile(dir / "plan/plan.txt", plan);
        harness::writeFile(dir / "plan/sha256sums", sums);
        harness::writeFile(dir / "expect.txt", expect);
        harness::writeFile(dir / "mark.shared", answer);
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        setenv("FX_MARK", (dir / "mark").c_str(), 1);
    }
    ~HostilePackage() {
        unsetenv("TMPDIR");
        unsetenv("FX_MARK");
    }

    std::vector<std::string> args(const std::string& solutions, const std::string& tests) const {
        return {"--bin",  dir / "bin",  "--plan", dir / "plan", "--expect", dir / "expect.txt", "--jury",
                "fx_ok",  "--tl",       "0.3",    "--ml",       "64",       "--ol",             "4",
                "--jobs", "4",          "--tests", tests,       "--solutions", solutions,       "--json",
                dir / "report.json",    "--html", dir / "report.html"};
    }

    harness::Result verify(const std::string& solutions, const std::string& tests, std::vector<std::string> extra = {}) {
        harness::Invocation s;
        s.program = "verify_package";
        s.args = args(solutions, tests);
        s.args.insert(s.args.end(), extra.begin(), extra.end());
        return harness::run(s);
    }

    nlohmann::json report() const { return nlohmann::json::parse(harness::readFile(dir / "report.json")); }

    // The sandbox's state from the report, or empty when every run had one.
    std::string noSandbox() const {
        std::string state = report().value("sandbox", "");
        return state == "every run in a sandbox" ? "" : state;
    }

    // Processes of the stand-ins that are still alive.
    int alive() const {
        int n = 0;
        walkProc([&](const std::string& exe) { n += exe == fixture; });
        return n;
    }

    harness::TempDir dir;
    const std::string fixture = dir / "fixture";

private:
    void link(const std::string& role) { ASSERT_EQ(symlink(fixture.c_str(), (dir / ("bin/" + role)).c_str()), 0); }
    static void walkProc(const std::function<void(const std::string&)>& f) {
        DIR* d = opendir("/proc");
        while (dirent* e = d ? readdir(d) : nullptr) {
            char exe[4096];
            ssize_t n = readlink(("/proc/" + std::string(e->d_name) + "/exe").c_str(), exe, sizeof exe - 1);
            if (n > 0) f(std::string(exe, size_t(n)));
        }
        if (d) closedir(d);
    }
};

std::string allHostiles() {
    std::string s = "fx_ok";
    for (const auto& h : hostiles) s += "," + h.name;
    return s;
}

TEST(Sandbox, HostileSolutionsGetTheirVerdictAndLeaveNothingBehind) {
    HostilePackage p;
    harness::Result r = p.verify(allHostiles(), "20", {"--keep"});
    std::string missing = p.noSandbox();
    if (!missing.empty()) GTEST_SKIP() << "no sandbox on this machine: " << missing;
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const nlohmann::json report = p.report();
    for (const auto& s : report["solutions"]) {
        std::string name = s["name"], cell = s["runs"][0]["cell"];
        std::string want = "OK";
        for (const auto& h : hostiles)
            if (h.name == name) want = h.verdict;
        std::string verdict = cell.substr(0, cell.rfind(' '));
        EXPECT_TRUE(want == verdict || want.find(verdict + ",") == 0 || want.find(", " + verdict) != std::string::npos)
            << name << ": " << s["runs"][0].dump();
    }
    EXPECT_EQ(p.alive(), 0);

    // The kept work folder: the jury's files as made, nothing escaped, every
    // run's files within the output limit.
    std::string work;
    walk(p.dir / "tmp", [&](const std::string& path, const struct stat&) {
        if (work.empty() && path.find("/velmora-verify-") != std::string::npos) work = path;
    });
    ASSERT_FALSE(work.empty());
    EXPECT_EQ(harness::readFile(work + "/answers/20"), answer);
    EXPECT_EQ(harness::readFile(work + "/tests/20"), test);
    EXPECT_FALSE(harness::readFile(p.dir / "mark.escaped") == "out");
    walk(p.dir.path(), [&](const std::string& path, const struct stat&) {
        EXPECT_EQ(path.find("escaped"), std::string::npos) << path;
    });
    for (const auto& h : hostiles) {
        long long bytes = 0;
        const std::string stem = work + "/runs/" + h.name + "/20";
        walk(stem, [&](const std::string&, const struct stat& st) { bytes += S_ISREG(st.st_mode) ? st.st_size : 0; });
        for (const char* stream : {".stdout", ".stderr"}) {
            struct stat st;
            if (lstat((stem + stream).c_str(), &st) == 0) bytes += st.st_size;
        }
        EXPECT_LE(bytes, outputLimit) << h.name;
    }
}

// An interrupted verification stops its runs at once, removes its work
// folder, says so in its report and ends with 128 + the signal.
TEST(Sandbox, InterruptionStopsEveryRunAndCleansUp) {
    struct Case {
        const char* signal;
        int exitCode;
    };
    for (const Case& c : {Case{"INT", 130}, Case{"TERM", 143}}) {
        SCOPED_TRACE(c.signal);
        HostilePackage p;
        harness::Invocation s;
        s.program = "/usr/bin/timeout";
        s.args = {"--preserve-status", "-s", c.signal, "1.5", harness::bin("verify_package")};
        for (const auto& a : p.args("fx_ok,fx_idle,fx_orphans", "1-34")) s.args.push_back(a);
        harness::Result r = harness::run(s);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_EQ(p.report()["interrupted"], std::string("SIG") + c.signal);
        EXPECT_NE(r.out.find("verification interrupted by SIG" + std::string(c.signal)), std::string::npos) << r.out;
        EXPECT_EQ(p.alive(), 0);
        int left = 0;
        walk(p.dir / "tmp", [&](const std::string&, const struct stat&) { ++left; });
        EXPECT_EQ(left, 0);
    }
}

// A full disk under the work folder: one message naming the file, exit
// code 2, and the work folder gone.
TEST(Sandbox, FullDiskEndsWithOneMessage) {
    HostilePackage p;
    harness::Invocation s;
    s.program = "/usr/bin/unshare";
    std::string command = "mount -t tmpfs -o size=256k tmpfs \"$TMPDIR\" || exit 77; \"$0\" \"$@\"; code=$?; "
                          "ls -A \"$TMPDIR\" | wc -l >&2; exit $code";
    s.args = {"--mount", "sh", "-c", command, harness::bin("verify_package")};
    for (const auto& a : p.args("fx_ok,fx_flood_out", "20")) s.args.push_back(a);
    harness::Result r = harness::run(s);
    if (r.exitCode == 77 || (r.exitCode == 1 && r.err.find("unshare") != std::string::npos))
        GTEST_SKIP() << "no small file system can be mounted here: " << r.err;
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    // Besides the progress lines, one message; then the count of what is left.
    const std::string start = "verify_package: cannot write " + (p.dir / "tmp") + "/velmora-verify-";
    // Which file meets the full disk first (the flood's output or another
    // run's file) is a race; the message names whichever it was.
    const std::string end = ": No space left on device\n0\n";
    size_t at = r.err.find("verify_package: ");
    ASSERT_NE(at, std::string::npos) << r.err;
    std::string message = r.err.substr(at);
    EXPECT_EQ(message.compare(0, start.size(), start), 0) << r.err;
    ASSERT_GE(message.size(), end.size());
    EXPECT_EQ(message.substr(message.size() - end.size()), end) << r.err;
    EXPECT_EQ(message.find('\n'), message.size() - 3) << r.err;
}

// Where no sandbox can be made (here: verify_package copied away from its
// helper), one line at the start says why, the report says so too, and the
// runs go on under the plain limits.
TEST(Sandbox, WithoutItsHelperSaysSoOnceAndRunsUnderThePlainLimits) {
    HostilePackage p;
    const std::string alone = p.dir / "alone/verify_package";
    mkdir((p.dir / "alone").c_str(), 0755);
    harness::writeFile(alone, harness::readFile(harness::bin("verify_package")));
    chmod(alone.c_str(), 0755);
    harness::Invocation s;
    s.program = alone;
    s.args = p.args("fx_ok", "1-34");
    // Memory is then judged by the peak resident set, which a sanitized
    // stand-in exceeds at the hostile table's 64 MiB.
    for (size_t i = 0; i + 1 < s.args.size(); ++i)
        if (s.args[i] == "--ml") s.args[i + 1] = "1024";
    harness::Result r = harness::run(s);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string why = "the helper " + (p.dir / "alone") + "/velmora_sandbox is not built";
    const std::string line = "verify_package: no sandbox (" + why + "); the runs go without it, under the plain limits\n";
    EXPECT_EQ(r.err.compare(0, line.size(), line), 0) << r.err;
    EXPECT_EQ(r.err.find("no sandbox", line.size()), std::string::npos) << r.err;
    EXPECT_EQ(p.noSandbox(), "without a sandbox: " + why);
}

}  // namespace
