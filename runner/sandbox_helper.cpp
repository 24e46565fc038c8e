// velmora_sandbox: the first process inside a run's sandbox (process 1 of its
// own PID namespace). It starts the program with its standard output and
// error on files inside the run's capped space, waits for it, ends every
// process the run left, copies the streams out to its own standard output and
// error and the run folder's entries into the folder it was given, and
// reports through a descriptor how the program ended:
//   velmora_sandbox <program> <args...>
// Descriptors: 0 the program's standard input; 1 and 2 where its streams go;
// 3 the report, one line "<wait status> <space full> <CPU microseconds of
// every process of the run> <errno> <name>"; 4 the
// run folder outside. The program's folder is /velmora/run; the streams and
// the folder share one file system, whose size is the run's output limit.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const int reportFd = 3, outsideFd = 4;
const int maxEntries = 1000;  // of the run folder that are copied out

// Copies everything from `from` (read from its start) to `to`; 0 or errno.
int copy(int from, int to) {
    if (lseek(from, 0, SEEK_SET) < 0) return errno;
    char buf[65536];
    for (;;) {
        ssize_t got = read(from, buf, sizeof buf);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        for (ssize_t done = 0; done < got;) {
            ssize_t put = write(to, buf + done, size_t(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            done += put;
        }
    }
}

// One entry of the run folder, as it is: a regular file with one link is
// copied; anything else (a link, a folder, a file with a second name) leaves
// a symbolic link, so that outside it is seen as not a regular file.
int copyEntry(int folder, const char* name) {
    struct stat st;
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    if (S_ISREG(st.st_mode) && st.st_nlink == 1) {
        int from = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (from < 0) return 0;
        int to = openat(outsideFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        int e = to < 0 ? errno : copy(from, to);
        if (to >= 0 && close(to) != 0 && e == 0) e = errno;
        close(from);
        return e;
    }
    char target[4096] = "(not a regular file)";
    if (S_ISLNK(st.st_mode)) {
        ssize_t n = readlinkat(folder, name, target, sizeof target - 1);
        target[n > 0 ? n : 0] = '\0';
    }
    return symlinkat(target, outsideFd, name) == 0 || errno == EEXIST ? 0 : errno;
}

void report(int status, bool full, int error, const std::string& name) {
    // Every process of the run has been reaped here, by its parent or by this
    // one, so the children's times hold the whole run's and nothing of the
    // sandbox's own start.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
                    usage.ru_stime.tv_usec;
    std::string line = std::to_string(status) + " " + (full ? "1" : "0") + " " + std::to_string(cpu) + " " +
                       std::to_string(error) + " " + name + "\n";
    if (write(reportFd, line.data(), line.size()) < 0) _exit(125);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 125;
    int out = open("/velmora/streams/stdout", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int err = open("/velmora/streams/stderr", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || err < 0) return 125;
    pid_t child = fork();
    if (child < 0) return 125;
    if (child == 0) {
        dup2(out, 1);
        dup2(err, 2);
        for (int fd = 3; fd < 1000; ++fd) close(fd);
        for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    // As process 1 this one reaps every orphan of the run too.
    int status = 0;
    for (;;) {
        int st = 0;
        pid_t p = wait(&st);
        if (p == child) {
            status = st;
            break;
        }
        if (p < 0 && errno != EINTR) break;
    }
    kill(-1, SIGKILL);
    while (wait(nullptr) > 0 || errno == EINTR) {}

    struct statvfs space;
    bool full = statvfs("/velmora", &space) == 0 && space.f_bavail == 0;
    int e = copy(out, 1);
    if (e) return report(status, full, e, "stdout"), 0;
    e = copy(err, 2);
    if (e) return report(status, full, e, "stderr"), 0;
    // Without a folder outside (descriptor 4 is then the report's again) nothing is copied.
    struct stat a, b;
    bool outside = fstat(outsideFd, &a) == 0 && fstat(reportFd, &b) == 0 && S_ISDIR(a.st_mode);
    int folder = outside ? open("/velmora/run", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (DIR* d = folder >= 0 ? fdopendir(folder) : nullptr) {
        int entries = 0;
        while (dirent* entry = readdir(d)) {
            if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
            if (++entries > maxEntries) break;
            e = copyEntry(folder, entry->d_name);
            if (e) return report(status, full, e, entry->d_name), 0;
        }
        closedir(d);
    }
    report(status, full, 0, "");
    return 0;
}
