/*
 * Turns a command into a bubblewrap call that runs it inside its own namespaces and control group,
 * then reads back how it went. Sandbox::open gathers the system folders and proves the setup with
 * one trial run. For each run, prepare works before the fork: it replaces the launch's argument
 * list and hangs a Box of descriptors and the group on the launch. After the run has ended,
 * finishBox turns the helper's report and the group's counters into the Result, and must come
 * before releaseBox, which removes the group those counters live in.
 */
#include "sandbox.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "launch.h"

namespace runner {

namespace {

const long long mebibyte = 1LL << 20;
// With the report and the folder this makes at most 18 passed descriptors, within the 32 that
// startChild can place.
const size_t maxFiles = 16;

bool executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

std::string Sandbox::readOnlyPath(const std::string& name) { return "/velmora/given/" + name; }

std::unique_ptr<Sandbox> Sandbox::open(const std::string& helper, std::string& why) {
    std::unique_ptr<Sandbox> s(new Sandbox);
    for (const char* candidate : {"/usr/bin/bwrap", "/bin/bwrap", "/usr/local/bin/bwrap"})
        if (s->bwrap_.empty() && executable(candidate)) s->bwrap_ = candidate;
    if (s->bwrap_.empty()) return why = "bubblewrap (bwrap) is not installed", nullptr;
    if (!executable(helper)) return why = "the helper " + helper + " is not built", nullptr;
    s->helper_ = helper;
    // The system, read-only; top-level links (merged /usr) stay links.
    for (const char* dir : {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/etc"}) {
        struct stat st;
        if (lstat(dir, &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            // readlink does not end the text with a zero, so its length n bounds the string built
            // below.
            ssize_t n = readlink(dir, target, sizeof target - 1);
            if (n <= 0) continue;
            s->system_.insert(s->system_.end(), {"--symlink", std::string(target, size_t(n)), dir});
        } else if (S_ISDIR(st.st_mode)) {
            s->system_.insert(s->system_.end(), {"--ro-bind", dir, dir});
        }
    }
    // Needed before the trial run, whose own prepare already makes a group.
    if (!s->cgroups_.open(why)) return nullptr;
    // One run of the helper itself shows whether the namespaces can be made.
    Command probe;
    probe.program = "/bin/true";
    probe.sandbox = s.get();
    probe.limits.wallSeconds = 20;
    Result r = run(probe);
    if (!r.fault.empty() || r.exitCode != 0) {
        why = "bubblewrap cannot make a sandbox here" + (r.fault.empty() ? std::string() : ": " + r.fault);
        if (r.fault.empty() && !r.err.empty()) why += ": " + r.err.substr(0, r.err.find('\n'));
        s->cgroups_.close();
        return nullptr;
    }
    return s;
}

// The runs' groups must be gone by now, so a Sandbox has to outlive its runs.
Sandbox::~Sandbox() { cgroups_.close(); }

bool Sandbox::prepare(const Command& command, Launch& l, std::string& why) const {
    const Limits& limits = command.limits;
    long long output = limits.outputBytes > 0 ? limits.outputBytes : 64 * mebibyte;
    long long tmp = limits.memoryBytes > 0 ? limits.memoryBytes : 256 * mebibyte;
    // Without a limit the group gets 1 TiB, while /tmp above is still held to 256 MiB.
    long long memory = limits.memoryBytes > 0 ? limits.memoryBytes : 1LL << 40;
    int processes = limits.processes > 0 ? limits.processes : 64;

    auto box = new Box;
    // Handed over before anything can fail, so that Launch::release frees a half-filled box after
    // each early return.
    l.box = box;
    l.sandboxed = true;
    std::vector<std::string> procs;
    if (!cgroups_.make(box->group, memory, processes, procs, why)) return false;
    for (const auto& p : procs) {
        int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return why = "cannot enter the control group " + p + ": " + std::strerror(errno), false;
        l.joinGroups.push_back(fd);
    }
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return why = "cannot make a pipe", false;
    box->reportRead = report[0];
    box->reportWrite = report[1];
    // finishBox reads this end once, and must not hang when the helper wrote nothing.
    fcntl(box->reportRead, F_SETFL, O_NONBLOCK);
    // A run without a folder of its own has nothing copied in or out.
    const std::string& dir = command.dir;
    if (!dir.empty()) {
        box->outside = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (box->outside < 0) return why = "cannot open the run folder " + dir + ": " + std::strerror(errno), false;
    }
    // Inside: descriptor 3 the report, 4 the run folder, 5 … its files.
    std::vector<std::string> a = {bwrap_, "--unshare-all", "--die-with-parent", "--as-pid-1", "--new-session"};
    a.insert(a.end(), system_.begin(), system_.end());
    // Each --size applies to the --tmpfs after it, so the order matters. The run folder lies in
    // the second one, so files copied in use up the output allowance too.
    a.insert(a.end(), {"--dev", "/dev", "--proc", "/proc", "--size", std::to_string(tmp), "--tmpfs", "/tmp",
                       "--size", std::to_string(output), "--tmpfs", "/velmora", "--dir", "/velmora/run",
                       "--dir", "/velmora/streams", "--dir", "/velmora/given", "--dir", "/velmora/bin",
                       "--ro-bind", helper_, "/velmora/helper"});
    std::string program = "/velmora/bin/" + baseName(command.program);
    a.insert(a.end(), {"--ro-bind", command.program, program});
    // The run folder's files are copied in, and copied back out afterwards.
    std::vector<std::string> names;
    if (DIR* d = dir.empty() ? nullptr : opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            struct stat st;
            if (lstat((dir + "/" + e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(e->d_name);
        }
        closedir(d);
    }
    // Checked before the loop below removes the first file, so a refused folder is left as it was.
    if (names.size() > maxFiles) return why = "more than " + std::to_string(maxFiles) + " files in " + dir, false;
    for (const auto& name : names) {
        std::string path = dir + "/" + name;
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return why = "cannot read " + path + ": " + std::strerror(errno), false;
        box->files.push_back(fd);
        // The count already includes this file: the first gets 4 + 1 = 5, its place in l.passed
        // counted from 3.
        a.insert(a.end(), {"--file", std::to_string(4 + box->files.size()), "/velmora/run/" + name});
        // The open descriptor keeps the contents readable for bubblewrap after the name is gone.
        unlink(path.c_str());
    }
    for (const auto& f : command.readOnly) a.insert(a.end(), {"--ro-bind", f.first, readOnlyPath(f.second)});
    a.insert(a.end(), {"--chdir", "/velmora/run", "--", "/velmora/helper", program});
    a.insert(a.end(), command.args.begin(), command.args.end());
    l.words = a;
    // The old pointers referred to the words just replaced.
    l.argv.clear();
    for (auto& w : l.words) l.argv.push_back(&w[0]);
    l.argv.push_back(nullptr);
    // bubblewrap starts in this process's folder, so relative paths in the binds still resolve;
    // --chdir sets the folder inside.
    l.cwd.clear();
    // Without a run folder the report fills place 4 as well, so the numbering holds.
    l.passed = {box->reportWrite, box->outside >= 0 ? box->outside : box->reportWrite};
    l.passed.insert(l.passed.end(), box->files.begin(), box->files.end());
    return true;
}

void finishBox(Box& box, const Command& command, Result& r) {
    closeFd(box.reportWrite);
    char buf[4096];
    ssize_t n = read(box.reportRead, buf, sizeof buf - 1);
    std::string line = n > 0 ? std::string(buf, size_t(n)) : "";
    // Figures of the whole group, kept when no report came; otherwise the helper's CPU time
    // replaces them, 1234567 microseconds becoming 1234 ms.
    r.cpuMs = (long long)(Cgroups::cpuSeconds(box.group) * 1000);
    r.peakKiB = Cgroups::peakBytes(box.group) / 1024;
    r.memoryStopped = Cgroups::oomKills(box.group) > 0;
    std::istringstream in(line);
    int status = 0, full = 0, error = 0;
    long long cpuMicroseconds = 0;
    std::string name;
    if (in >> status >> full >> cpuMicroseconds >> error) {
        r.cpuMs = cpuMicroseconds / 1000;
        std::getline(in >> std::ws, name);
        // The reported wait status replaces bubblewrap's own: 256 gives exit code 1, while 9 gives
        // signal 9 and exit code -1.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        r.outputStopped = full != 0 || r.signal == SIGXFSZ;
        if (error) {
            std::string where = name == "stdout"   ? command.io.stdoutFile
                                : name == "stderr" ? command.io.stderrFile
                                                   : (command.dir.empty() ? "." : command.dir) + "/" + name;
            r.fault = "cannot write " + where + ": " + std::strerror(error);
        }
    } else if (!r.cpuStopped && !r.wallStopped && !r.interrupted && !r.memoryStopped) {
        // The helper did not report: bubblewrap itself failed (its message is
        // on the run's standard error).
        r.fault = "the sandbox failed (exit code " + std::to_string(r.exitCode) + ")";
    }
}

void releaseBox(Box*& box) {
    if (!box) return;
    // Does nothing for a plain run, which has no box; otherwise the group goes first, with
    // whatever still runs in it.
    Cgroups::remove(box->group);
    closeFd(box->reportRead);
    closeFd(box->reportWrite);
    closeFd(box->outside);
    for (int& fd : box->files) closeFd(fd);
    delete box;
    box = nullptr;
}

}  // namespace runner
