/*
 * Runs a program's entry function in a forked child and judges from outside how the child ended.
 * The parent prepares a working folder and a shared memory region once, then for each case refills
 * the folder, forks and waits. The child redirects its streams, calls the entry and leaves through
 * the wrapped exits, which copy its coverage counters into the shared region. The parent takes
 * those counters over before it checks signal, exit code and peak memory, and aborts on the first
 * check that fails.
 */
#include "child_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The coverage counters of the whole binary lie between these two symbols,
// which the linker provides for the counters' section.
extern "C" {
// Weak, so a binary without this section still links: both addresses are then null, the size comes
// out as 0 and the copies are skipped.
extern std::uint8_t __start___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
extern std::uint8_t __stop___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
// Names of the linker's --wrap option: calls to exit and _exit land in the __wrap_ functions, and
// the __real_ names reach the C library.
[[noreturn]] void __real_exit(int code);
[[noreturn]] void __real__exit(int code);
[[noreturn]] void __wrap_exit(int code);
[[noreturn]] void __wrap__exit(int code);
}

namespace fuzz {
namespace {

// Shared between the fuzzer's process and the child: the counters as the
// child left them, and whether it got to copy them.
struct Shared {
    // Cleared by the parent before each fork and set by the child after the counters, so a child
    // killed earlier leaves it 0.
    volatile int copied;
    // Only the start of the array; setUp maps counterBytes more bytes behind the struct.
    std::uint8_t counters[1];
};

Shared* shared = nullptr;
std::size_t counterBytes = 0;
bool inChild = false;
std::string folder;

unsigned long limitFromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtoul(text, nullptr, 10);
}

// Empties the folder but keeps it. lstat does not follow links, so a link to a directory is
// unlinked and its target left alone.
void removeEntries(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string path = dir + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            removeEntries(path);
            rmdir(path.c_str());
        } else {
            unlink(path.c_str());
        }
    }
    closedir(d);
}

void removeFolder() {
    if (inChild || folder.empty()) return;
    removeEntries(folder);
    rmdir(folder.c_str());
}

// Does its work on the first call only. The region must be mapped shared before any fork, or the
// child's writes would stay in its own copy.
void setUp() {
    if (shared) return;
    counterBytes = static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
    void* region = mmap(nullptr, sizeof(Shared) + counterBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                        -1, 0);
    if (region == MAP_FAILED) {
        std::perror("fuzz: mmap");
        std::abort();
    }
    shared = static_cast<Shared*>(region);
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/velmora-fuzz-XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        std::perror("fuzz: mkdtemp");
        std::abort();
    }
    folder = buf.data();
    std::atexit(removeFolder);
}

void writeFile(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(("fuzz: cannot write " + path).c_str());
        std::abort();
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    close(fd);
}

// A sanitizer report in the child ends it by a signal the fuzzer's process sees.
void dieBySignal() {
    signal(SIGABRT, SIG_DFL);
    std::abort();
}

// Ends with the real _exit, so the exit handlers and static destructors inherited from the fuzzer
// do not run in the child.
[[noreturn]] void finishChild(int code) {
    if (counterBytes) std::memcpy(shared->counters, __start___sancov_cntrs, counterBytes);
    shared->copied = 1;
    __real__exit(code);
}

[[noreturn]] void runInChild(Entry entry, const char* program, const Case& run, unsigned long seconds) {
    inChild = true;
    // The fuzzer's own handlers belong to the fuzzer's process.
    for (int s : {SIGABRT, SIGALRM, SIGINT, SIGTERM, SIGUSR1, SIGUSR2, SIGXFSZ, SIGFPE, SIGPIPE}) signal(s, SIG_DFL);
    __sanitizer_set_death_callback(dieBySignal);
    // Must come before the opening of standard input, whose name is relative to this folder.
    if (chdir(folder.c_str()) != 0) dieBySignal();
    // The program's own output is dropped (VELMORA_FUZZ_SHOW=1 keeps it);
    // sanitizer reports still reach the fuzzer's standard error.
    int in = open(run.stdinFile.empty() ? "/dev/null" : run.stdinFile.c_str(), O_RDONLY);
    if (in < 0) dieBySignal();
    dup2(in, 0);
    close(in);
    if (limitFromEnvironment("VELMORA_FUZZ_SHOW", 0) == 0) {
        // The duplicate is taken before descriptor 2 is redirected below, so reports keep the
        // original target.
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(dup(2))));
        int null = open("/dev/null", O_WRONLY);
        if (null < 0) dieBySignal();
        dup2(null, 1);
        dup2(null, 2);
        close(null);
    }
    // The fork also copied the stream's end-of-file and error marks, which would outlast the
    // change of descriptor.
    std::clearerr(stdin);
    alarm(static_cast<unsigned>(seconds));
    std::vector<std::string> args{program};
    args.insert(args.end(), run.args.begin(), run.args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must be complete before this and stay
    // unchanged after it.
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    // A plain return from the entry thus takes the same path through __wrap_exit as the program's
    // own call of exit.
    std::exit(entry(static_cast<int>(args.size()), argv.data()));
}

// Removes the folder itself, because abort runs no exit handlers.
[[noreturn]] void finding(const char* program, const std::string& what) {
    std::fprintf(stderr, "fuzz: %s: %s\n", program, what.c_str());
    removeFolder();
    std::abort();
}

}  // namespace

void runCase(const char* program, Entry entry, const Case& run, std::initializer_list<int> acceptedExitCodes) {
    setUp();
    static const unsigned long seconds = limitFromEnvironment("VELMORA_FUZZ_RUN_SECONDS", 10);
    // In kilobytes, the unit of ru_maxrss on Linux: 1536 MB gives 1572864.
    static const unsigned long rssLimitKb = limitFromEnvironment("VELMORA_FUZZ_RSS_MB", 1536) * 1024;
    removeEntries(folder);
    for (const auto& f : run.files) writeFile(folder + "/" + f.first, f.second);
    shared->copied = 0;
    // Text still buffered here would be copied by the fork and written a second time when the
    // child flushes.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) finding(program, "fork failed");
    if (pid == 0) runInChild(entry, program, run, seconds);

    int status = 0;
    struct rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) finding(program, "wait failed");
    }
    // The child started from a copy of the parent's counters, so overwriting them keeps what was
    // counted before the fork.
    if (shared->copied && counterBytes) std::memcpy(__start___sancov_cntrs, shared->counters, counterBytes);
    if (WIFSIGNALED(status)) {
        int s = WTERMSIG(status);
        finding(program, s == SIGALRM ? "no ending within " + std::to_string(seconds) + " s"
                                      : "ended by signal " + std::to_string(s) + " (" + strsignal(s) + ")");
    }
    int code = WEXITSTATUS(status);
    if (std::find(acceptedExitCodes.begin(), acceptedExitCodes.end(), code) == acceptedExitCodes.end())
        finding(program, "exit code " + std::to_string(code) + " is none of the program's own");
    // Judged after the ending; the limit does not stop a child while it runs.
    if (static_cast<unsigned long>(usage.ru_maxrss) > rssLimitKb)
        finding(program, "peak memory " + std::to_string(usage.ru_maxrss / 1024) + " MB");
}

}  // namespace fuzz

// The program's exits end the child where the counters are copied first.
extern "C" void __wrap_exit(int code) {
    if (!fuzz::inChild) __real_exit(code);
    // finishChild ends with _exit, which writes out no stdio buffers.
    std::fflush(nullptr);
    fuzz::finishChild(code);
}

extern "C" void __wrap__exit(int code) {
    if (!fuzz::inChild) __real__exit(code);
    fuzz::finishChild(code);
}
