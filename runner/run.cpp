#include "run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "launch.h"
#include "sandbox.h"

namespace runner {

namespace {

std::atomic<bool> stopping{false};

const double sandboxStartAllowance = 0.05;  // seconds of CPU time

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// CPU time used so far by a running process, or -1 when it cannot be read.
double cpuSecondsOf(pid_t pid) {
    clockid_t clock;
    timespec ts;
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return -1;
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// A descriptor that becomes readable when the process ends, or -1.
int processFd(pid_t pid) {
#ifdef SYS_pidfd_open
    return int(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// Feeds standard input and drains standard output and error until the
// run ends or `tick` has passed.
void pump(Launch& l, int endFd, const std::string& input, size_t& fed, Result& r, int tickMs) {
    pollfd fds[4];
    int n = 0;
    if (endFd >= 0) fds[n++] = {endFd, POLLIN, 0};
    if (l.outPipe >= 0) fds[n++] = {l.outPipe, POLLIN, 0};
    if (l.errPipe >= 0) fds[n++] = {l.errPipe, POLLIN, 0};
    if (l.inPipe >= 0) fds[n++] = {l.inPipe, POLLOUT, 0};
    if (n == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(tickMs));
        return;
    }
    if (poll(fds, nfds_t(n), tickMs) <= 0) return;
    char buf[65536];
    for (int i = 0; i < n; ++i) {
        if (!fds[i].revents) continue;
        int fd = fds[i].fd;
        if (fd == endFd) continue;
        if (fd == l.inPipe) {
            ssize_t w = write(fd, input.data() + fed, input.size() - fed);
            if (w > 0) fed += size_t(w);
            if ((w < 0 && errno != EAGAIN && errno != EINTR) || fed >= input.size()) closeFd(l.inPipe);
            continue;
        }
        ssize_t got = read(fd, buf, sizeof buf);
        if (got > 0) {
            (fd == l.outPipe ? r.out : r.err).append(buf, size_t(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            closeFd(fd == l.outPipe ? l.outPipe : l.errPipe);
        }
    }
}

}  // namespace

std::string Command::visible(const std::string& path) const {
    if (!sandbox) return path;
    for (const auto& f : readOnly)
        if (f.first == path) return Sandbox::readOnlyPath(f.second);
    return path;
}

void stopAll() { stopping = true; }

Result run(const Command& command) {
    Result r;
    Launch l;
    std::string why;
    if (!prepare(command, l, why)) {
        r.fault = why;
        l.release();
        return r;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        r.fault = std::string("cannot start a process: ") + std::strerror(errno);
        l.release();
        return r;
    }
    if (pid == 0) l.startChild();
    setpgid(pid, pid);
    l.afterFork();
    r.started = true;
    r.sandboxed = l.sandboxed;
    int endFd = processFd(pid);

    const Limits& limits = command.limits;
    size_t fed = 0;
    int status = 0;
    rusage usage{};
    int tick = 2;
    bool ended = false;
    while (!ended) {
        pump(l, endFd, command.io.input, fed, r, tick);
        if (tick < 10) tick *= 2;
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        double cpu = l.sandboxed ? l.cpuSeconds() : cpuSecondsOf(pid);
        // A sandbox's group also holds the sandbox's own start (bubblewrap,
        // the helper): it gets a small allowance, and the run's own time,
        // counted by the helper, decides afterwards.
        bool overCpu = limits.cpuSeconds > 0 && cpu > limits.cpuSeconds + (l.sandboxed ? sandboxStartAllowance : 0);
        bool overWall = limits.wallSeconds > 0 && secondsSince(start) > limits.wallSeconds;
        if (overCpu || overWall || stopping) {
            r.cpuStopped = overCpu;
            r.wallStopped = !overCpu;
            r.interrupted = stopping && !overCpu && !overWall;
            l.killAll(pid);
            while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
            ended = true;
        }
    }
    // Whatever the run left behind goes with it; the pipes are drained to
    // their end (a process that kept them open is gone now).
    l.killAll(pid);
    auto end = std::chrono::steady_clock::now();
    while ((l.outPipe >= 0 || l.errPipe >= 0) && secondsSince(end) < 2) pump(l, -1, command.io.input, fed, r, 50);
    closeFd(l.outPipe);
    closeFd(l.errPipe);
    closeFd(l.inPipe);
    if (endFd >= 0) close(endFd);
    r.wallSeconds = secondsSince(start);
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    r.peakKiB = usage.ru_maxrss;
    l.finish(command, r);
    return r;
}

}  // namespace runner
