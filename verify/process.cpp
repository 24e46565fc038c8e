/*
 * Runs a program as a child process with redirected streams and resource limits, then tells how it
 * ended and what it used. runProcess prepares the strings and forks; in the child, startChild sets
 * up the process group, streams, limits and folder before it executes the program. The parent
 * meanwhile polls the child and kills its whole group once CPU or wall time runs out.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>

namespace verify {

namespace {

void setLimit(int resource, rlim_t soft, rlim_t hard) {
    rlimit r;
    r.rlim_cur = soft;
    r.rlim_max = hard;
    setrlimit(resource, &r);
}

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void startChild(const char* program, char* const* argv, const char* dir,
                             const char* in, const char* out, const char* err, const Limits& limits) {
    setpgid(0, 0);
    // Opened before chdir, so relative stream paths start from the verifier's own folder.
    int fdIn = open(in, O_RDONLY);
    int fdOut = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int fdErr = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A setup failure exits with 127, as a failed execv does, so the parent sees it as an ordinary
    // exit code.
    if (fdIn < 0 || fdOut < 0 || fdErr < 0) _exit(127);
    dup2(fdIn, 0);
    dup2(fdOut, 1);
    dup2(fdErr, 2);
    // Descriptors that other threads of the verifier hold must not reach the run.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    // An ignored signal stays ignored across execv, so the default action is restored here.
    signal(SIGPIPE, SIG_DFL);
    if (limits.cpuSeconds > 0) {
        // The kernel's limit stops a run that the watcher somehow misses.
        rlim_t seconds = static_cast<rlim_t>(std::ceil(limits.cpuSeconds)) + 1;
        // A limit of 1.5 s gives a soft limit of 3 s, which sends SIGXCPU, and a hard one of 4 s,
        // which kills.
        setLimit(RLIMIT_CPU, seconds, seconds + 1);
    }
    if (limits.addressBytes > 0) setLimit(RLIMIT_AS, rlim_t(limits.addressBytes), rlim_t(limits.addressBytes));
    if (limits.fileBytes > 0) setLimit(RLIMIT_FSIZE, rlim_t(limits.fileBytes), rlim_t(limits.fileBytes));
    setLimit(RLIMIT_CORE, 0, 0);
    if (chdir(dir) != 0) _exit(127);
    // Comes after chdir, so a relative program path is looked up from dir.
    execv(program, argv);
    _exit(127);
}

// CPU time used so far by a running child, or -1 when it cannot be read.
double cpuSecondsOf(pid_t pid) {
    clockid_t clock;
    timespec ts;
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return -1;
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& dir, const Redirect& io, const Limits& limits) {
    // Everything the child needs is prepared before fork.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, which must stay unchanged until the fork.
    for (auto& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    const std::string devNull = "/dev/null";
    const std::string& in = io.stdinFile.empty() ? devNull : io.stdinFile;
    const std::string& out = io.stdoutFile.empty() ? devNull : io.stdoutFile;
    const std::string& err = io.stderrFile.empty() ? devNull : io.stderrFile;

    ProcessResult r;
    pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) startChild(program.c_str(), argv.data(), dir.c_str(), in.c_str(), out.c_str(), err.c_str(), limits);
    // Parent and child both set the group, so it exists whichever of them runs first; the kill
    // below needs it.
    setpgid(pid, pid);
    r.started = true;

    auto start = std::chrono::steady_clock::now();
    int status = 0;
    rusage usage{};
    auto pause = std::chrono::milliseconds(2);
    for (;;) {
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) break;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // An unreadable clock gives -1, which is never above the limit, so the run simply goes on.
        bool overCpu = limits.cpuSeconds > 0 && cpuSecondsOf(pid) > limits.cpuSeconds;
        bool overWall = wall > limits.wallSeconds;
        if (overCpu || overWall) {
            // When both limits are passed at once, the CPU limit is the one reported.
            r.cpuStopped = overCpu;
            r.wallStopped = !overCpu;
            // The negative pid reaches the processes the child has started in its group; the
            // second call aims at the child itself.
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            // Waits for the killed child to be reaped, which also fills in its usage.
            while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
            break;
        }
        std::this_thread::sleep_for(pause);
        // The pauses grow 2, 4, 8, 16 ms and then stay at 16, so short runs are noticed quickly
        // and long ones cost little polling.
        if (pause < std::chrono::milliseconds(10)) pause *= 2;
    }
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    r.peakKiB = usage.ru_maxrss;
    // A run the kernel's CPU limit ended counts as having used up its time too.
    if (r.signal == SIGXCPU) r.cpuStopped = true;
    return r;
}

}  // namespace verify
