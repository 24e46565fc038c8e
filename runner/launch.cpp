#include "launch.h"

#include "sandbox.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace runner {

namespace {

void setLimit(int resource, rlim_t soft, rlim_t hard) {
    rlimit r;
    r.rlim_cur = soft;
    r.rlim_max = hard;
    setrlimit(resource, &r);
}

int openFile(const std::string& path, bool write) {
    int flags = write ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
    return open(path.empty() ? "/dev/null" : path.c_str(), flags | O_CLOEXEC, 0644);
}

// A pipe whose ends are not inherited by the runs that other threads start.
bool makePipe(int& readEnd, int& writeEnd) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    readEnd = fds[0];
    writeEnd = fds[1];
    return true;
}

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// A pseudo-terminal whose output processing is off.
bool openTerminal(int& master, int& slave) {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0)
        return false;
    slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios t;
    if (slave < 0 || tcgetattr(slave, &t) != 0) return false;
    t.c_oflag &= static_cast<tcflag_t>(~OPOST);
    return tcsetattr(slave, TCSANOW, &t) == 0;
}

// The program's path: a name without a slash is looked up in PATH; a
// relative path is made absolute, since the run starts in another folder.
std::string locate(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        char here[4096];
        if (program[0] == '/' || !getcwd(here, sizeof here)) return program;
        return std::string(here) + "/" + program;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return program;
}

}  // namespace

bool prepare(const Command& command, Launch& l, std::string& why) {
    l.limits = command.limits;
    l.cwd = command.dir;
    l.words = {locate(command.program)};
    l.words.insert(l.words.end(), command.args.begin(), command.args.end());
    const Streams& io = command.io;
    // Given descriptors are the launch's from here on, closed with it in every case.
    l.in = io.stdinFd;
    l.out = io.stdoutFd;
    if (l.in >= 0) {
    } else if (io.inherit) {
        l.in = fcntl(0, F_DUPFD_CLOEXEC, 3);
    } else if (io.feedInput) {
        if (!makePipe(l.in, l.inPipe)) return why = "cannot make a pipe", false;
        if (io.input.empty()) closeFd(l.inPipe);
        else fcntl(l.inPipe, F_SETFL, O_NONBLOCK);
        // A run that closes its input early must not end this process.
        signal(SIGPIPE, SIG_IGN);
    } else {
        l.in = openFile(io.stdinFile, false);
    }
    if (l.out >= 0) {
        l.err = io.inherit ? fcntl(2, F_DUPFD_CLOEXEC, 3) : openFile(io.stderrFile, true);
    } else if (io.inherit) {
        l.out = fcntl(1, F_DUPFD_CLOEXEC, 3);
        l.err = fcntl(2, F_DUPFD_CLOEXEC, 3);
    } else if (io.terminal) {
        if (!openTerminal(l.outPipe, l.out)) return why = "cannot open a terminal", false;
        l.err = openFile(io.stderrFile, true);
    } else if (io.capture) {
        if (!makePipe(l.outPipe, l.out) || !makePipe(l.errPipe, l.err)) return why = "cannot make a pipe", false;
    } else {
        l.out = openFile(io.stdoutFile, true);
        l.err = openFile(io.stderrFile, true);
    }
    if (l.in < 0) return why = "cannot open " + io.stdinFile + ": " + std::strerror(errno), false;
    if (l.out < 0) return why = "cannot write " + io.stdoutFile + ": " + std::strerror(errno), false;
    if (l.err < 0) return why = "cannot write " + io.stderrFile + ": " + std::strerror(errno), false;
    for (auto& w : l.words) l.argv.push_back(&w[0]);
    l.argv.push_back(nullptr);
    return !command.sandbox || command.sandbox->prepare(command, l, why);
}

void Launch::startChild() {
    setpgid(0, 0);
    for (int fd : joinGroups)
        if (write(fd, "0", 1) != 1) _exit(127);
    // Standard streams first, then the passed descriptors from 3 on; every
    // other descriptor is closed on exec.
    int target[3] = {in, out, err};
    for (int i = 0; i < 3; ++i) {
        if (target[i] == i) fcntl(i, F_SETFD, 0);
        else if (dup2(target[i], i) < 0) _exit(127);
    }
    // Moved out of the way first, so that no dup2 overwrites one still to come.
    int high[32];
    for (size_t i = 0; i < passed.size() && i < 32; ++i) high[i] = fcntl(passed[i], F_DUPFD_CLOEXEC, 1000);
    for (size_t i = 0; i < passed.size() && i < 32; ++i)
        if (high[i] < 0 || dup2(high[i], int(3 + i)) < 0) _exit(127);
    for (int fd = int(3 + passed.size()); fd < 1000; ++fd) close(fd);
    signal(SIGPIPE, SIG_DFL);
    if (limits.cpuSeconds > 0) {
        // The kernel's limit stops a run that the watcher somehow misses.
        rlim_t seconds = static_cast<rlim_t>(std::ceil(limits.cpuSeconds)) + 1;
        setLimit(RLIMIT_CPU, seconds, seconds + 1);
    }
    if (limits.addressBytes > 0) setLimit(RLIMIT_AS, rlim_t(limits.addressBytes), rlim_t(limits.addressBytes));
    if (limits.fileBytes > 0) setLimit(RLIMIT_FSIZE, rlim_t(limits.fileBytes), rlim_t(limits.fileBytes));
    setLimit(RLIMIT_CORE, 0, 0);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
}

void Launch::afterFork() {
    closeFd(in);
    closeFd(out);
    closeFd(err);
}

void Launch::killAll(pid_t pid) {
    kill(-pid, SIGKILL);
    if (box) Cgroups::killAll(box->group);
}

double Launch::cpuSeconds() const { return box ? Cgroups::cpuSeconds(box->group) : -1; }

void Launch::finish(const Command& command, Result& r) {
    if (box) finishBox(*box, command, r);
    // A file that reached the size limit stopped the run's writing.
    else if (r.signal == SIGXFSZ) r.outputStopped = true;
    release();
}

void Launch::release() {
    for (int* fd : {&in, &out, &err, &inPipe, &outPipe, &errPipe}) closeFd(*fd);
    passed.clear();  // the sandbox's own, closed with it
    for (int& fd : joinGroups) closeFd(fd);
    releaseBox(box);
}

}  // namespace runner
